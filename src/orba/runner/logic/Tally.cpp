/*
 * Builds the tally box's text and colours for the question on screen. With NoFeedback it shows
 * only the "Q#n." label. Otherwise it adds the correct and answered counts and ScorePercent on a
 * second line, and picks colours by whether the question is answerable, is a flash card, or was
 * shown wrong.
 */
#include "orba/runner/logic/Tally.h"

#include "orba/prefs/LanguageTable.h"
#include "orba/state/QuizState.h"
#include "shared_ui/Colours.h"

namespace {

using colours::Black;
using colours::White;
constexpr std::uint32_t kAnswerableBack = colours::PaleYellow;
constexpr std::uint32_t kFlashCardBack = colours::PaleCyan;
constexpr std::uint32_t kWrongBack = colours::Red;
constexpr std::uint32_t kRightBack = colours::TallyGreen;

} // namespace

TallyLook tallyLook(const QuizState& state, const LanguageTable& lang, bool answerable, bool flashCard,
                    bool shownWrong)
{
    const int p = state.ShownNumber;
    const std::string label = " " + lang.text("Q") + "#" + std::to_string(p) + ".";
    TallyLook look;
    if (state.FeedbackMode == modes::Feedback::NoFeedback) {
        look.text = label;
        look.foreBgr = Black;
        look.backBgr = flashCard ? kFlashCardBack : kAnswerableBack;
        return look;
    }
    // Keeps the score column still as the question number grows.
    const std::size_t spaces = p < 10 ? 3 : p < 100 ? 2 : 1;
    // The label plus padding is always six characters up to 999: "#7." gets three spaces and
    // "#42." gets two. From 1000 on the column moves one place right.
    look.text = label + std::string(spaces, ' ') + std::to_string(state.CorrectCount) + " " + lang.text("out of") +
                " " + std::to_string(state.AnsweredCount) + "\r\n" + lang.text("       Your Score: ") +
                state.ScorePercent;
    // Answerable is tested first, so an open flash card is drawn pale yellow rather than cyan.
    if (answerable) {
        look.foreBgr = Black;
        look.backBgr = kAnswerableBack;
    } else if (flashCard) {
        look.foreBgr = Black;
        look.backBgr = kFlashCardBack;
    } else {
        // Only a graded, non-card question reaches here: white on red if shown wrong, else white
        // on green.
        look.foreBgr = White;
        look.backBgr = shownWrong ? kWrongBack : kRightBack;
    }
    return look;
}
