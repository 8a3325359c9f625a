/*
 * Drives the fill-in-the-blank controls. The constructor makes the prompt box, the input line and
 * five accepted-answer lines, all hidden. show and showChecked lay them out from the body size and
 * load TypedAnswer for the shown question. keepAnswer writes the line back to TypedAnswer.
 * showChecked grades through checkBlank and, with feedback on, fills the answer lines.
 */
#include "orba/runner/panels/BlankPanel.h"

#include "orba/runner/logic/Checking.h"
#include "orba/state/QuizState.h"
#include "quizfile/Ansi.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"

#include <QLineEdit>

using quizfile::toQString;

BlankPanel::BlankPanel(const QuizParts& parts) : QuestionPanel(parts)
{
    const QFont blankFont = namedFont("Courier New", 15.75, true);
    const QColor green(0x00, 0xff, 0x00);
    // The prompt box is read-only and takes no focus, so typing only ever goes to txtBlank, which
    // is raised over it.
    txtBlankBack = new QLineEdit(QStringLiteral(">"), &body_);
    txtBlankBack->setObjectName(QStringLiteral("txtBlankBack"));
    txtBlankBack->setAccessibleName(QStringLiteral("Prompt"));
    txtBlankBack->setReadOnly(true);
    txtBlankBack->setFocusPolicy(Qt::NoFocus);
    txtBlankBack->setFont(blankFont);
    setColours(txtBlankBack, colours::Black, green);
    txtBlank = new QLineEdit(&body_);
    txtBlank->setObjectName(QStringLiteral("txtBlank"));
    txtBlank->setAccessibleName(QStringLiteral("Answer"));
    txtBlank->setFrame(false);
    txtBlank->setMaxLength(56);
    txtBlank->setFont(blankFont);
    setColours(txtBlank, colours::Black, green);
    // keyWatcher_ sees the line's key events before the line itself does.
    txtBlank->installEventFilter(&keyWatcher_);
    for (int i = 0; i < 5; ++i) {
        auto* ans = new QLineEdit(&body_);
        ans->setObjectName(QStringLiteral("txtBlankAns%1").arg(i));
        ans->setAccessibleName(QStringLiteral("Accepted answer %1").arg(i + 1));
        ans->setReadOnly(true);
        ans->setFocusPolicy(Qt::NoFocus);
        ans->setFont(blankFont);
        setColours(ans, colours::BrightGreen, Qt::black);
        ans->hide();
        // These stay hidden until a wrong answer is shown with feedback.
        txtBlankAns[static_cast<std::size_t>(i)] = ans;
    }
    txtBlankBack->hide();
    txtBlank->hide();
}

void BlankPanel::clear()
{
    txtBlank->hide();
    txtBlankBack->hide();
    for (QLineEdit* a : txtBlankAns)
        a->hide();
}

void BlankPanel::layOut(const QuizMeasures& m)
{
    const BlankLayout l = blankLayout(m);
    placeTwips(txtBlankBack, l.txtBlankBack);
    placeTwips(txtBlank, l.txtBlank);
    for (std::size_t i = 0; i < 5; ++i)
        placeTwips(txtBlankAns[i], l.txtBlankAns[i]);
}

void BlankPanel::show()
{
    layOut(measuresOf(body_));
    // shown() must index an existing TypedAnswer entry; going back to a question restores what was
    // typed.
    txtBlank->setText(toQString(state_.TypedAnswer[shown()]));
    txtBlank->setReadOnly(false);
    txtBlankBack->show();
    txtBlank->show();
    // The input line overlaps the back box and must stay on top of it.
    txtBlank->raise();
    if (windowVisible())
        txtBlank->setFocus();
}

bool BlankPanel::showChecked()
{
    const std::size_t q = shown();
    layOut(measuresOf(body_));
    txtBlank->setText(toQString(state_.TypedAnswer[q]));
    // Once graded, the line can no longer be edited.
    txtBlank->setReadOnly(!view_.IsAnswerable());
    txtBlankBack->show();
    txtBlank->show();
    txtBlank->raise();
    const BlankCheck result = checkBlank(state_.QuizKind[q], state_.QuizChoices[q], state_.TypedAnswer[q]);
    // A right answer, or no feedback, returns the verdict without showing any accepted answer.
    if (!result.wrong || state_.FeedbackMode == modes::Feedback::NoFeedback)
        return result.wrong;
    // At most five lines are filled even if checkBlank offers more. Lines past the count are not
    // touched here.
    for (std::size_t k = 0; k < result.shownAnswers.size() && k < 5; ++k) {
        txtBlankAns[k]->setText(toQString(result.shownAnswers[k]));
        txtBlankAns[k]->show();
    }
    return result.wrong;
}

// The graded blank draws itself whole: the input line is not given the focus.
bool BlankPanel::showGraded() { return showChecked(); }

void BlankPanel::keepAnswer(std::size_t q) { state_.TypedAnswer[q] = quizfile::fromQString(txtBlank->text()); }

void BlankPanel::lock() { txtBlank->setReadOnly(true); }

// Returns false while the line is hidden, so the caller can put the focus elsewhere.
bool BlankPanel::takeFocusBack()
{
    if (!txtBlank->isVisible())
        return false;
    txtBlank->setFocus();
    return true;
}
