/*
 * Shows a flash card as one centred label holding a fixed prompt in the user's language.
 * showChecked shows the same prompt again and always returns false, so a card is never graded
 * wrong.
 */
#include "orba/runner/panels/FlashCardPanel.h"

#include "orba/prefs/LanguageTable.h"
#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"

#include <QLabel>

FlashCardPanel::FlashCardPanel(const QuizParts& parts) : QuestionPanel(parts)
{
    txtFlash = new QLabel(&body_);
    txtFlash->setObjectName(QStringLiteral("txtFlash"));
    txtFlash->setAlignment(Qt::AlignCenter);
    txtFlash->setWordWrap(true);
    txtFlash->setFrameShape(QFrame::Box);
    txtFlash->setFont(namedFont("Tahoma", 12, true, true));
    setColours(txtFlash, colours::Grey, Qt::black);
    txtFlash->hide();
}

void FlashCardPanel::clear() { txtFlash->hide(); }

void FlashCardPanel::layOut(const QuizMeasures& m) { placeTwips(txtFlash, flashCardLayout(m).txtFlash); }

void FlashCardPanel::show()
{
    // The text is built with CRLF breaks and turned into LF for the label further down.
    std::string text = "\r\n" + lang_.text("Flash Card Mode") + "\r\n\r\n(" + lang_.text("answer to yourself, hit submit answer");
    // The hint about the help button is added only when the AutoHelp setting is off.
    if (!platform_.settings.get(keys::AutoHelp))
        text += lang_.text(", check the help [?] button");
    text += ")";
    txtFlash->setText(quizfile::toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    layOut(measuresOf(body_));
    txtFlash->show();
}

bool FlashCardPanel::showChecked()
{
    show();
    return false;
}
