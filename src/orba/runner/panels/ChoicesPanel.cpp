/*
 * Drives the multiple-choice controls: eight check boxes and their grading marks, made hidden and
 * placed by choicesLayout from the shown question's slots. show loads captions and ticks from
 * QuizChoices and ChoiceChecked, and keepAnswer writes the ticks back. showChecked grades through
 * checkChoices and draws a mark beside each flagged box; lock disables every box. The panel
 * filters its own boxes' mouse and Space events, so no box ticks while the question is not
 * answerable.
 */
#include "orba/runner/panels/ChoicesPanel.h"

#include "orba/runner/QuizArt.h"
#include "orba/runner/logic/Checking.h"
#include "orba/state/QuizState.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "shared_ui/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

ChoicesPanel::ChoicesPanel(const QuizParts& parts) : QuestionPanel(parts)
{
    for (int j = 0; j < 8; ++j) {
        auto* box = new QCheckBox(&body_);
        box->setObjectName(QStringLiteral("chk%1").arg(j));
        box->setText(QString(QChar(u'A' + j)) + QStringLiteral(") "));
        // Qt calls the filter installed last first, so keyWatcher_ sees each event before this
        // panel's filter.
        box->installEventFilter(this);
        box->installEventFilter(&keyWatcher_);
        box->hide();
        chk[static_cast<std::size_t>(j)] = box;
        auto* mark = new QLabel(&body_);
        mark->setObjectName(QStringLiteral("picYes%1").arg(j));
        mark->setScaledContents(true);
        mark->hide();
        picYes[static_cast<std::size_t>(j)] = mark;
    }
}

void ChoicesPanel::clear()
{
    for (std::size_t j = 0; j < 8; ++j) {
        chk[j]->hide();
        picYes[j]->hide();
    }
}

void ChoicesPanel::layOut(const QuizMeasures& m)
{
    const ChoicesLayout l = choicesLayout(m, state_.QuizChoices[shown()]);
    for (std::size_t j = 0; j < 8; ++j) {
        placeTwips(chk[j], l.chk[j]);
        placeTwips(picYes[j], l.picYes[j]);
    }
}

void ChoicesPanel::show()
{
    const std::size_t q = shown();
    const AnswerSlots& choices = state_.QuizChoices[q];
    // The layout is computed here only for lastChoice; layOut computes it again to place the
    // controls.
    const ChoicesLayout l = choicesLayout(measuresOf(body_), choices);
    layOut(measuresOf(body_));
    // All eight boxes are reset, including those past lastChoice, which this method does not show.
    for (std::size_t j = 0; j < 8; ++j) {
        chk[j]->setEnabled(true);
        chk[j]->setChecked(false);
        picYes[j]->hide();
    }
    for (int j = 0; j <= l.lastChoice; ++j) {
        const auto s = static_cast<std::size_t>(j);
        const std::string& slot = choices[s];
        chk[s]->setText(quizfile::toQString(choiceCaption(j, slot)));
        // A slot that is empty once its comment is removed gives a shown but disabled box that
        // cannot be ticked.
        chk[s]->setEnabled(!withoutChoiceComment(slot).empty());
        chk[s]->setChecked(state_.ChoiceChecked[q][s]);
        chk[s]->show();
    }
}

bool ChoicesPanel::showChecked()
{
    const std::size_t q = shown();
    const ChoicesCheck result = checkChoices(state_.QuizChoices[q], state_.ChoiceChecked[q]);
    // With no feedback the verdict still counts, but no marks are drawn.
    if (state_.FeedbackMode == modes::Feedback::NoFeedback)
        return result.wrong;
    // The marks are drawn at the 375-twip square that choicesLayout gives picYes.
    const int side = twipsToPixels(375);
    for (std::size_t j = 0; j < 8; ++j) {
        // A box with no mark keeps the mark hidden, as show() left it.
        if (result.marks[j] == ChoiceMark::None)
            continue;
        picYes[j]->setPixmap(result.marks[j] == ChoiceMark::ShouldBeChecked ? shouldBeCheckedMark(side)
                                                                              : shouldBeUncheckedMark(side));
        picYes[j]->show();
        picYes[j]->raise();
    }
    return result.wrong;
}

void ChoicesPanel::keepAnswer(std::size_t q)
{
    for (std::size_t j = 0; j < 8; ++j)
        state_.ChoiceChecked[q][j] = chk[j]->isChecked();
}

void ChoicesPanel::lock()
{
    for (QCheckBox* box : chk)
        box->setEnabled(false);
}

// isVisibleTo(&body_) also counts the boxes as on screen while the window itself is hidden.
bool ChoicesPanel::onScreen() const { return chk[0]->isVisible() || chk[0]->isVisibleTo(&body_); }

void ChoicesPanel::toggle(int j)
{
    QCheckBox* box = chk[static_cast<std::size_t>(j)];
    // This is the same rule the header gives for keys: a hidden or disabled box ignores the
    // letter.
    if (box->isVisible() && box->isEnabled())
        box->toggle();
}

void ChoicesPanel::setFont(const QFont& font)
{
    for (QCheckBox* box : chk)
        box->setFont(font);
}

bool ChoicesPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the event; only a toggling event on one of chk's boxes, while the
    // question is not answerable, is swallowed.
    bool toggles = false;
    switch (event->type()) {
    // Press, release and double-click are all caught, so no part of a click reaches a locked box.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        toggles = true;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Space and Select are the keys that toggle a check box.
        toggles = key == Qt::Key_Space || key == Qt::Key_Select;
        break;
    }
    default:
        break;
    }
    // A graded answer is fixed: no click or Space ticks a box.
    return toggles && std::find(chk.begin(), chk.end(), watched) != chk.end() && !view_.IsAnswerable();
}
