/*
 * Shows the essay question as two plain text boxes: an editable answer box (0) and a read-only
 * expected-answer box (1). State keeps text with CRLF line ends, while the boxes use LF. show
 * loads TypedAnswer into the answer box, and keepAnswer converts the box's text back and stores
 * it. showChecked shows the text that checkEssay returns and, for a wrong answer with feedback on,
 * the expected answer.
 */
#include "orba/runner/panels/EssayPanel.h"

#include "orba/runner/logic/Checking.h"
#include "orba/state/QuizState.h"
#include "quizfile/Ansi.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

namespace {

QString shownLines(const std::string& ansi)
{
    // "a\r\nb" becomes "a\nb", since QPlainTextEdit would otherwise show the CR.
    return quizfile::toQString(ansi).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

EssayPanel::EssayPanel(const QuizParts& parts) : QuestionPanel(parts)
{
    for (int i = 0; i < 2; ++i) {
        auto* essay = new QPlainTextEdit(&body_);
        essay->setObjectName(QStringLiteral("txtEssay%1").arg(i));
        essay->setAccessibleName(i == 0 ? QStringLiteral("Answer") : QStringLiteral("Expected answer"));
        // Lines are never wrapped, so they stay as typed, with scroll bars when they overflow.
        essay->setLineWrapMode(QPlainTextEdit::NoWrap);
        essay->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        essay->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        if (i == 0) {
            setColours(essay, colours::Black, QColor(0x00, 0xff, 0x00));
            // The window's key preview sees the keys typed in the answer box.
            essay->installEventFilter(&keyWatcher_);
            // Enter starts a new line here, so Tab is the keyboard's only way on to Submit.
            essay->setTabChangesFocus(true);
        } else {
            essay->setReadOnly(true);
            setColours(essay, colours::BrightGreen, Qt::black);
        }
        essay->hide();
        txtEssay[static_cast<std::size_t>(i)] = essay;
    }
}

void EssayPanel::clear()
{
    for (QPlainTextEdit* e : txtEssay)
        e->hide();
}

void EssayPanel::layOut(const QuizMeasures& m)
{
    const EssayLayout l = essayLayout(m);
    placeTwips(txtEssay[0], l.input);
    placeTwips(txtEssay[1], l.expected);
}

void EssayPanel::show()
{
    layOut(measuresOf(body_));
    txtEssay[0]->setPlainText(quizfile::toQString(state_.TypedAnswer[shown()]));
    // The box is made writable again, undoing lock or a graded showing.
    txtEssay[0]->setReadOnly(false);
    txtEssay[0]->show();
    // The answer box takes the focus only when the window is visible.
    if (windowVisible())
        txtEssay[0]->setFocus();
}

bool EssayPanel::showChecked()
{
    const std::size_t q = shown();
    // The layout is redone here because showGraded reaches this method without calling show.
    layOut(measuresOf(body_));
    const EssayCheck result = checkEssay(state_.QuizKind[q], state_.QuizChoices[q], state_.TypedAnswer[q]);
    txtEssay[0]->setPlainText(shownLines(result.shown));
    // The answer stays editable only while the question is answerable.
    txtEssay[0]->setReadOnly(!view_.IsAnswerable());
    txtEssay[0]->show();
    if (result.wrong && state_.FeedbackMode != modes::Feedback::NoFeedback) {
        txtEssay[1]->setPlainText(shownLines(result.expected));
        txtEssay[1]->show();
    }
    return result.wrong;
}

// The graded essay draws itself whole: the input is not given the focus.
bool EssayPanel::showGraded() { return showChecked(); }

void EssayPanel::keepAnswer(std::size_t q)
{
    // LF goes back to CRLF, so the round trip with shownLines keeps the text: "a\nb" is stored as
    // "a\r\nb".
    state_.TypedAnswer[q] =
        quizfile::fromQString(txtEssay[0]->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

void EssayPanel::lock() { txtEssay[0]->setReadOnly(true); }

void EssayPanel::setFont(const QFont& font)
{
    for (QPlainTextEdit* e : txtEssay)
        e->setFont(font);
}

void EssayPanel::alignText(Qt::Alignment alignment)
{
    for (QPlainTextEdit* e : txtEssay) {
        // The alignment is set on each document's default text option, which covers all of its
        // paragraphs.
        QTextOption option = e->document()->defaultTextOption();
        option.setAlignment(alignment);
        e->document()->setDefaultTextOption(option);
    }
}

bool EssayPanel::isInput(const QObject* target) const { return target == txtEssay[0]; }
