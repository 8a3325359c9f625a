/*
 * Drives the quiz's progress rules over a QuizState: recording answers with per-chapter tallies,
 * recycling a missed question into a later place, stepping among reached positions and the buttons
 * that allows, the modes the summary hands back for review and retake, timer text, expiry and the
 * window's keys. Per-question arrays are indexed by quiz position from 1, index 0 unused. A seeded
 * quizfile::Rng makes recycling repeatable, so a twin generator with the same seed predicts where
 * a copy lands. answerNext follows the window's order: reach, show, tick, then record.
 */
#include "orba/runner/logic/QuizProgress.h"

#include "orba/results/SummaryText.h"

#include "orba/state/QuizState.h"
#include "quizfile/Numbers.h"
#include "quizfile/Rng.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A quiz of n multiple-choice questions "Q1".."Qn"; letters[i-1] is the
// chapter letter of question i ('@' when letters is short).
QuizState makeQuiz(int n, const std::string& letters = "")
{
    // resetForNewScript runs before the per-question vectors are appended, and the tests expect
    // question i at index i; createAnswerArrays then sizes the answer arrays for BankCount and
    // resetTallies clears the counts. Each code is the chapter letter plus a four-digit number, 5
    // characters per question, and only choice 0 is starred.
    QuizState s;
    s.resetForNewScript();
    s.BankCount = n;
    s.QuizLength = n;
    for (int i = 1; i <= n; ++i) {
        const std::string name = "Q" + std::to_string(i);
        s.QuizQuestion.push_back(name);
        s.QuizKind.push_back(i % 2 ? "" : "[SO]");
        s.QuizChoices.push_back({"*" + name + " right", name + " wrong"});
        s.QuizHelp.push_back("?help " + name);
        const char letter = static_cast<std::size_t>(i) <= letters.size() ? letters[static_cast<std::size_t>(i) - 1] : '@';
        s.QuizCodes += letter + quizfile::zeroPadded(i, 4);
    }
    s.createAnswerArrays(s.BankCount);
    s.resetTallies();
    return s;
}

// Shows the next question and answers it, as the quiz window does.
SubmitTag answerNext(QuizState& s, bool wrong, quizfile::Rng& rng)
{
    // The tick matches the flag handed to recordAnswer, choice 0 being the starred one, so the
    // review tests later find a wrong answer's tick on choice 1.
    ++s.ReachedNumber;
    s.ShownNumber = s.ReachedNumber;
    s.ChoiceChecked[static_cast<std::size_t>(s.ReachedNumber)][wrong ? 1 : 0] = true;
    return recordAnswer(s, wrong, rng);
}

} // namespace

// '@' counts in chapter 0 and 'A', 'B' in 1 and 2. IncorrectList begins with a 0 before the wrong
// positions, and the percentage is rounded: 1 / 3 gives "33%".
TEST(QuizProgress, AnswersAreCountedPerChapter)
{
    QuizState s = makeQuiz(3, "AB@");
    quizfile::Rng rng(1);
    EXPECT_EQ(answerNext(s, false, rng), SubmitTag::Answered);
    EXPECT_EQ(s.ScorePercent, "100%");
    EXPECT_EQ(answerNext(s, true, rng), SubmitTag::Answered);
    EXPECT_EQ(s.ScorePercent, "50%");
    EXPECT_EQ(answerNext(s, true, rng), SubmitTag::Ended);

    EXPECT_EQ(s.AnsweredCount, 3);
    EXPECT_EQ(s.CorrectCount, 1);
    EXPECT_EQ(s.IncorrectCount, 2);
    EXPECT_EQ(s.IncorrectList, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(s.ScorePercent, "33%");
    EXPECT_EQ(s.ChapterAsked[0], 1);
    EXPECT_EQ(s.ChapterAsked[1], 1);
    EXPECT_EQ(s.ChapterAsked[2], 1);
    EXPECT_EQ(s.ChapterCorrect[1], 1);
    EXPECT_EQ(s.ChapterCorrect[2], 0);
    EXPECT_EQ(s.QuizLength, 3); // no recycling unless the quiz asks for it
}

// Cards go into ChapterFlashCards, not AnsweredCount, and ScorePercent stays empty until something
// is graded. Both 'c' and 'C' land in chapter 3.
TEST(QuizProgress, FlashCardsAreCountedButNotScored)
{
    QuizState s = makeQuiz(3, "cCA");
    s.QuizKind[1] = "[FC]";
    s.QuizKind[2] = "[FC]";
    quizfile::Rng rng(1);
    EXPECT_EQ(answerNext(s, true, rng), SubmitTag::Answered);
    EXPECT_EQ(answerNext(s, false, rng), SubmitTag::Answered);
    EXPECT_EQ(s.ChapterFlashCards[3], 2); // a card's lower-case letter counts from 96
    EXPECT_EQ(s.AnsweredCount, 0);
    EXPECT_EQ(s.IncorrectCount, 0);
    EXPECT_EQ(s.ScorePercent, "");
    EXPECT_EQ(answerNext(s, false, rng), SubmitTag::Ended);
    EXPECT_EQ(s.ScorePercent, "100%");
}

// An upper-case letter counts from 64 and a lower-case one from 96, giving 'Y' 25 and 'c' 3 for
// cards and graded questions alike; '@', other characters and positions outside 1..n give 0.
TEST(QuizProgress, ChapterIndexOfAQuestion)
{
    QuizState s = makeQuiz(5, "@AYc!");
    const std::vector<std::tuple<int, bool, int>> cases = {
        {1, false, 0}, {2, false, 1}, {3, false, 25}, {3, true, 25}, {4, true, 3},
        {4, false, 3}, // a graded question never counts outside the chapters
        {5, false, 0}, {5, true, 0}, {0, false, 0}, {6, false, 0},
    };
    for (const auto& [q, card, chapter] : cases)
        EXPECT_EQ(chapterIndexForTally(s, q, card), chapter) << q << (card ? " card" : "");
}

// With c = 3 and n = 10 the copy goes to a place t in 4..11; positions before t keep their
// question, t holds a copy of Q3, and later ones move up by one, codes included. Answers at
// positions below t stay put and the copy's answers are empty.
TEST(QuizProgress, RecyclingInsertsACopyAtARandomLaterPlace)
{
    const int n = 10;
    const int c = 3;
    std::set<int> places;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        QuizState s = makeQuiz(n, "ABCDEFGHIJ");
        s.TypedAnswer[3] = "kept";
        s.ChoiceChecked[2][1] = true;
        quizfile::Rng rng(seed);
        quizfile::Rng twin(seed);
        // Relies on recycleQuestion taking exactly this first draw: t = c + 1 + truncated fraction
        // x (n - c + 1).
        const int t = c + 1 + static_cast<int>(twin.fraction() * (n - c + 1));
        recycleQuestion(s, c, rng);
        places.insert(t);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", t " + std::to_string(t));

        ASSERT_EQ(s.QuizLength, n + 1);
        ASSERT_EQ(s.QuizCodes.size(), 55u);
        ASSERT_EQ(s.QuizQuestion.size(), 12u);
        ASSERT_EQ(s.QuizKind.size(), 12u);
        ASSERT_EQ(s.QuizChoices.size(), 12u);
        ASSERT_EQ(s.QuizHelp.size(), 12u);
        for (int k = 1; k <= n + 1; ++k) {
            const int from = k < t ? k : k == t ? c : k - 1;
            const auto at = static_cast<std::size_t>(k);
            const std::string name = "Q" + std::to_string(from);
            EXPECT_EQ(s.QuizQuestion[at], name) << k;
            EXPECT_EQ(s.QuizKind[at], from % 2 ? "" : "[SO]") << k;
            EXPECT_EQ(s.QuizChoices[at][0], "*" + name + " right") << k;
            EXPECT_EQ(s.QuizHelp[at], "?help " + name) << k;
            EXPECT_EQ(s.QuizCodes.substr(5 * at - 5, 5), std::string(1, static_cast<char>('A' + from - 1)) +
                                                               quizfile::zeroPadded(from, 4))
                << k;
        }
        // Answers already given stay with their questions; the copy is new.
        EXPECT_EQ(s.TypedAnswer[3], "kept");
        EXPECT_TRUE(s.ChoiceChecked[2][1]);
        EXPECT_EQ(s.TypedAnswer[static_cast<std::size_t>(t)], "");
        EXPECT_GE(s.TypedAnswer.size(), 12u);
        EXPECT_GE(s.DropSlot.size(), 12u);
    }
    // Over 300 seeds every place from c + 1 to n + 1 occurs.
    EXPECT_EQ(places, (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11}));
}

// Missing the last of ten with RecycleIncorrect set grows the quiz to 11 and returns Answered
// rather than Ended; with c = n the copy can only go to 11. The answer arrays, sized for a bank of
// 25, grow to 27 entries, and 10 right of 11 rounds to "91%".
TEST(QuizProgress, RecyclingTheLastQuestionOffersNextQuestion)
{
    QuizState s = makeQuiz(10);
    s.RecycleIncorrect = true;
    s.BankCount = 25; // answer arrays sized for the bank are never shrunk
    s.createAnswerArrays(25);
    quizfile::Rng rng(7);
    for (int i = 1; i < 10; ++i)
        answerNext(s, false, rng);
    EXPECT_EQ(answerNext(s, true, rng), SubmitTag::Answered);
    EXPECT_EQ(s.QuizLength, 11);
    EXPECT_EQ(s.QuizCodes.size(), 55u);
    EXPECT_EQ(s.QuizQuestion[11], "Q10");
    EXPECT_EQ(s.IncorrectList, (std::vector<int>{0, 10}));
    EXPECT_EQ(s.TypedAnswer.size(), 27u);

    EXPECT_EQ(answerNext(s, false, rng), SubmitTag::Ended);
    EXPECT_EQ(s.AnsweredCount, 11);
    EXPECT_EQ(s.ScorePercent, "91%");
}

// c = 0 and c past QuizLength are ignored.
TEST(QuizProgress, RecyclingOutsideTheQuizDoesNothing)
{
    QuizState s = makeQuiz(4);
    quizfile::Rng rng(1);
    recycleQuestion(s, 0, rng);
    recycleQuestion(s, 5, rng);
    EXPECT_EQ(s.QuizLength, 4);
    EXPECT_EQ(s.QuizCodes.size(), 20u);
}

// step keeps ShownNumber within 1..ReachedNumber, clamping at either end, and never moves
// ReachedNumber.
TEST(QuizProgress, SteppingThroughAnsweredPositions)
{
    struct Case {
        int shown;
        Step where;
        int expected;
    };
    const std::vector<Case> cases = {
        {3, Step::Previous, 2}, {1, Step::Previous, 1}, {2, Step::Next, 3}, {3, Step::Next, 3},
        {3, Step::First, 1},    {1, Step::Last, 3},     {3, Step::Last, 3},
    };
    for (const Case& c : cases) {
        QuizState s = makeQuiz(5);
        s.ReachedNumber = 3;
        s.ShownNumber = c.shown;
        step(s, c.where);
        EXPECT_EQ(s.ShownNumber, c.expected) << "from " << c.shown << " by " << static_cast<int>(c.where);
        EXPECT_EQ(s.ReachedNumber, 3);
    }

    // back needs a position before ShownNumber, up one after it up to ReachedNumber, and submit is
    // offered only at the reached position.
    struct Buttons {
        int shown, reached;
        bool back, up, submit;
    };
    for (const Buttons& b : std::vector<Buttons>{
             {3, 3, true, false, true}, {2, 3, true, true, false}, {1, 3, false, true, false}, {1, 1, false, false, true}}) {
        QuizState s = makeQuiz(5);
        s.ShownNumber = b.shown;
        s.ReachedNumber = b.reached;
        const StepButtons got = stepButtons(s);
        EXPECT_EQ(got.back, b.back) << b.shown << "/" << b.reached;
        EXPECT_EQ(got.up, b.up) << b.shown << "/" << b.reached;
        EXPECT_EQ(got.submit, b.submit) << b.shown << "/" << b.reached;
    }
}

// Q2 and Q4 are each missed once and recycled; their copies land later and are answered right, so
// the quiz grows to 7 with two wrong. The review list holds their first places: Q2 stays at 2, but
// Q4 moves to 5 when Q2's copy lands in front of it.
TEST(QuizProgress, ReviewOfIncorrectAnswersFollowsRecycledQuestions)
{
    std::set<int> placesOfQ4;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        QuizState s = makeQuiz(5);
        s.RecycleIncorrect = true;
        s.FeedbackMode = modes::Feedback::NoFeedback;
        quizfile::Rng rng(seed);
        // Q2 and Q4 are missed the first time; their copies are answered right.
        std::set<std::string> missed;
        SubmitTag tag = SubmitTag::Answered;
        while (tag != SubmitTag::Ended) {
            const std::string next = s.QuizQuestion[static_cast<std::size_t>(s.ReachedNumber) + 1];
            const bool wrong = (next == "Q2" || next == "Q4") && missed.insert(next).second;
            tag = answerNext(s, wrong, rng);
        }
        ASSERT_EQ(s.QuizLength, 7);
        ASSERT_EQ(s.IncorrectCount, 2);

        s.WindowMode = modes::Window::ReviewIncorrect;
        // Taking the mode hands WindowMode back to Summary, turns NoFeedback into Reviewing and
        // shows the first listed position with its wrong tick kept.
        ASSERT_EQ(takeWindowMode(s), ModeTaken::Review);
        EXPECT_EQ(s.WindowMode, modes::Window::Summary);
        EXPECT_EQ(s.FeedbackMode, modes::Feedback::Reviewing);
        EXPECT_TRUE(s.ReviewingIncorrect);
        EXPECT_EQ(s.ReviewPosition, 1);
        EXPECT_EQ(s.ShownNumber, 2);
        EXPECT_EQ(s.QuizQuestion[2], "Q2");
        EXPECT_TRUE(s.ChoiceChecked[2][1]); // the wrong tick is still there to be marked
        // The buttons follow the list, not positions: at entry 1 back is off although ShownNumber
        // is 2, and at the last entry up is off and submit on.
        EXPECT_FALSE(stepButtons(s).back);
        EXPECT_TRUE(stepButtons(s).up);
        EXPECT_FALSE(stepButtons(s).submit);

        step(s, Step::Next);
        EXPECT_EQ(s.ReviewPosition, 2);
        EXPECT_EQ(s.QuizQuestion[static_cast<std::size_t>(s.ShownNumber)], "Q4");
        EXPECT_TRUE(s.ChoiceChecked[static_cast<std::size_t>(s.ShownNumber)][1]);
        placesOfQ4.insert(s.ShownNumber);
        const StepButtons last = stepButtons(s);
        EXPECT_TRUE(last.back);
        EXPECT_FALSE(last.up);
        EXPECT_TRUE(last.submit);

        const int lastShown = s.ShownNumber;
        step(s, Step::Next);
        EXPECT_EQ(s.ShownNumber, lastShown);
        step(s, Step::First);
        EXPECT_EQ(s.ReviewPosition, 1);
        EXPECT_EQ(s.ShownNumber, 2);
    }
    // Q4 was pushed one place on by the copy of Q2 in some runs.
    EXPECT_EQ(placesOfQ4, (std::set<int>{4, 5}));
}

TEST(QuizProgress, ReviewIncorrectWithWrongAnswersAtTwoAndFive)
{
    QuizState s = makeQuiz(5);
    quizfile::Rng rng(1);
    for (int i = 1; i <= 5; ++i)
        answerNext(s, i == 2 || i == 5, rng);
    s.WindowMode = modes::Window::ReviewIncorrect;
    ASSERT_EQ(takeWindowMode(s), ModeTaken::Review);
    EXPECT_EQ(s.ShownNumber, 2);
    step(s, Step::Next);
    EXPECT_EQ(s.ShownNumber, 5);
    EXPECT_FALSE(stepButtons(s).up);
    EXPECT_TRUE(stepButtons(s).submit);
    step(s, Step::Previous);
    EXPECT_EQ(s.ShownNumber, 2);
}

// With no wrong answers there is nothing to review: no mode is taken and nothing changes.
TEST(QuizProgress, ReviewIncorrectWithNothingWrongTakesNoMode)
{
    QuizState s = makeQuiz(3);
    s.ShownNumber = 3;
    s.ReachedNumber = 3;
    s.FeedbackMode = modes::Feedback::NoFeedback;
    s.WindowMode = modes::Window::ReviewIncorrect;
    EXPECT_EQ(takeWindowMode(s), ModeTaken::None);
    EXPECT_FALSE(s.ReviewingIncorrect);
    EXPECT_EQ(s.ShownNumber, 3);
    EXPECT_EQ(s.FeedbackMode, modes::Feedback::NoFeedback);
}

// Review modes turn NoFeedback into Reviewing and keep Shown; Retake turns Reviewing into
// NoFeedback and keeps the rest; both hand WindowMode back to Summary. Summary, Quiz and None are
// not taken and leave everything as it was.
TEST(QuizProgress, ModesHandedOverByTheSummary)
{
    using modes::Feedback;
    using modes::Window;
    struct Case {
        Window mode;
        Feedback feedback;
        ModeTaken taken;
        Feedback feedbackAfter;
        Window modeAfter;
    };
    const std::vector<Case> cases = {
        {Window::ReviewEntire, Feedback::NoFeedback, ModeTaken::Review, Feedback::Reviewing, Window::Summary},
        {Window::ReviewEntire, Feedback::Shown, ModeTaken::Review, Feedback::Shown, Window::Summary},
        {Window::ReviewIncorrect, Feedback::NoFeedback, ModeTaken::Review, Feedback::Reviewing, Window::Summary},
        {Window::Retake, Feedback::Reviewing, ModeTaken::Retake, Feedback::NoFeedback, Window::Summary},
        {Window::Retake, Feedback::NoFeedback, ModeTaken::Retake, Feedback::NoFeedback, Window::Summary},
        {Window::Retake, Feedback::Shown, ModeTaken::Retake, Feedback::Shown, Window::Summary},
        {Window::Summary, Feedback::Reviewing, ModeTaken::None, Feedback::Reviewing, Window::Summary},
        {Window::Quiz, Feedback::NoFeedback, ModeTaken::None, Feedback::NoFeedback, Window::Quiz},
        {Window::None, Feedback::NoFeedback, ModeTaken::None, Feedback::NoFeedback, Window::None},
    };
    for (const Case& c : cases) {
        const std::string name(modes::windowModeText(c.mode));
        QuizState s = makeQuiz(4);
        quizfile::Rng rng(1);
        for (int i = 1; i <= 4; ++i)
            answerNext(s, i == 3, rng);
        s.ShownNumber = 4;
        s.FeedbackMode = c.feedback;
        s.WindowMode = c.mode;
        EXPECT_EQ(takeWindowMode(s), c.taken) << name;
        EXPECT_EQ(s.FeedbackMode, c.feedbackAfter) << name << " " << static_cast<int>(c.feedback);
        EXPECT_EQ(s.WindowMode, c.modeAfter) << name;
        if (c.mode == Window::ReviewEntire) {
            EXPECT_EQ(s.ShownNumber, 1);
            EXPECT_FALSE(s.ReviewingIncorrect);
            EXPECT_EQ(s.AnsweredCount, 4); // a review counts nothing
        }
        if (c.taken == ModeTaken::None) {
            EXPECT_EQ(s.ShownNumber, 4) << name;
        }
    }
}

// A retake keeps the grown length of 5 but clears counts, chapter tallies, review state and every
// stored answer, sizing the answer arrays for 5 positions plus index 0.
TEST(QuizProgress, RetakeStartsAfreshWithAnswerArraysForTheGrownQuiz)
{
    QuizState s = makeQuiz(4, "AABB");
    s.RecycleIncorrect = true;
    s.TimerSeconds = 50;
    quizfile::Rng rng(3);
    answerNext(s, true, rng); // grows the quiz to 5
    s.TypedAnswer[1] = "typed";
    s.DropSlot[1][1] = 9;
    s.ReviewingIncorrect = true;
    s.WindowMode = modes::Window::Retake;
    ASSERT_EQ(takeWindowMode(s), ModeTaken::Retake);
    EXPECT_EQ(s.QuizLength, 5);
    EXPECT_FALSE(s.ReviewingIncorrect);
    EXPECT_EQ(s.ReachedNumber, 0);
    EXPECT_EQ(s.AnsweredCount, 0);
    EXPECT_EQ(s.CorrectCount, 0);
    EXPECT_EQ(s.IncorrectCount, 0);
    EXPECT_EQ(s.ScorePercent, "");
    EXPECT_EQ(s.ChapterAsked[1], 0);
    EXPECT_EQ(s.TypedAnswer.size(), 6u);
    EXPECT_EQ(s.TypedAnswer[1], "");
    EXPECT_EQ(s.DropSlot[1][1], 0);
    EXPECT_FALSE(s.ChoiceChecked[1][1]);
    EXPECT_EQ(s.TimerSeconds, 50); // counting resumes from what is left
}

// Minutes are unpadded and unbounded, seconds always two digits; negative times show "0:00".
TEST(QuizProgress, TimerText)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {605, "10:05"}, {59, "0:59"}, {3600, "60:00"}, {90, "1:30"}, {89, "1:29"},
        {0, "0:00"},    {6001, "100:01"}, {-3, "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(timerText(seconds), text) << seconds;
}

// Expiry counts every unanswered position as wrong: 2 right of 10 gives "20%". An empty quiz stays
// at 0 with no percentage.
TEST(QuizProgress, ExpiryCountsUnansweredQuestionsAsWrong)
{
    QuizState s = makeQuiz(10);
    quizfile::Rng rng(1);
    answerNext(s, false, rng);
    answerNext(s, true, rng);
    answerNext(s, false, rng);
    ASSERT_EQ(s.ScorePercent, "67%");
    expireQuiz(s, true);
    EXPECT_EQ(s.AnsweredCount, 10);
    EXPECT_EQ(s.CorrectCount, 2);
    EXPECT_EQ(s.ScorePercent, "20%");

    QuizState empty = makeQuiz(0);
    expireQuiz(empty, false);
    EXPECT_EQ(empty.AnsweredCount, 0);
    EXPECT_EQ(empty.ScorePercent, "");
}

// Cross-checks after expiry that IncorrectList, IncorrectCount, AnsweredCount, the chapter
// tallies, the summary text and the score panel agree. A question on screen but not submitted
// counts wrong even with the right choice ticked, and its answers are cleared; a flash card never
// reached is left out of the count.
TEST(QuizProgress, ExpiryAgreesInScoreChaptersAndIncorrectList)
{
    struct Case {
        const char* name;
        std::string letters; // chapter letter per position
        std::string cards;   // 'F' where the position is a flash card
        std::vector<bool> graded; // answers graded before the time ran out, true = wrong
        bool onePending;     // the next question was on screen, ticked but not submitted
        std::vector<int> incorrect;
        int answered;
        std::vector<std::string> lines; // chapter lines the summary must hold
    };
    const std::vector<Case> cases = {
        {"two right of four, the third on screen", "@@@@", "", {false, false}, true, {3, 4}, 4,
         {"Total score for this test:  -  2 / 4   (50%)"}},
        {"two right of four, the second just graded", "@@@@", "", {false, false}, false, {3, 4}, 4,
         {"Total score for this test:  -  2 / 4   (50%)"}},
        {"by chapter", "AABB", "", {false, true}, true, {2, 3, 4}, 4,
         {"One  -  1 / 2   (50%)", "Two  -  0 / 2   (0%)"}},
        {"a flash card is never graded", "@@@@", "@@@F", {false}, true, {2, 3}, 3,
         {"Total score for this test:  -  1 / 3   (33%)"}},
        {"nothing answered yet", "@@@", "", {}, false, {1, 2, 3}, 3,
         {"Total score for this test:  -  0 / 3   (0%)"}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.letters.size());
        QuizState s = makeQuiz(n, c.letters);
        s.QuizName = "quiz";
        // Chapter names are used only when the letters include 'A'; the '@' cases expect the total
        // line instead.
        s.ChapterCount = c.letters.find('A') == std::string::npos ? 0 : 2;
        s.ChapterNames[1] = "One";
        s.ChapterNames[2] = "Two";
        for (std::size_t i = 0; i < c.cards.size(); ++i)
            if (c.cards[i] == 'F')
                s.QuizKind[i + 1] = "[FC]";
        quizfile::Rng rng(1);
        for (const bool wrong : c.graded)
            answerNext(s, wrong, rng);
        const auto kept = s.ChoiceChecked;
        if (c.onePending) {
            ++s.ReachedNumber;
            s.ShownNumber = s.ReachedNumber;
            // The right answer ticked, never submitted: it still counts wrong.
            s.ChoiceChecked[static_cast<std::size_t>(s.ReachedNumber)][0] = true;
            s.TypedAnswer[static_cast<std::size_t>(s.ReachedNumber)] = "typed";
            s.DropSlot[static_cast<std::size_t>(s.ReachedNumber)][1] = 1;
        }
        // In these cases the second argument is false exactly when a shown question is still
        // unsubmitted.
        expireQuiz(s, !c.onePending);

        std::vector<int> expected{0};
        expected.insert(expected.end(), c.incorrect.begin(), c.incorrect.end());
        EXPECT_EQ(s.IncorrectList, expected) << c.name;
        EXPECT_EQ(s.IncorrectCount, static_cast<int>(c.incorrect.size())) << c.name;
        EXPECT_EQ(s.AnsweredCount, c.answered) << c.name;
        // Expiry grades every counted position, so right and wrong add up to the answered count.
        EXPECT_EQ(s.AnsweredCount, s.CorrectCount + s.IncorrectCount) << c.name;
        int asked = 0;
        for (const int a : s.ChapterAsked)
            asked += a;
        EXPECT_EQ(asked, s.AnsweredCount) << c.name;
        EXPECT_EQ(s.ChapterFlashCards, (std::array<int, 26>{})) << c.name;
        for (const int q : c.incorrect) {
            EXPECT_TRUE(countedWrong(s, q)) << c.name << " " << q;
            const auto at = static_cast<std::size_t>(q);
            if (static_cast<std::size_t>(q) > c.graded.size()) {
                EXPECT_EQ(s.ChoiceChecked[at], (std::array<bool, 8>{})) << c.name << " " << q;
                EXPECT_EQ(s.TypedAnswer[at], "") << c.name << " " << q;
                EXPECT_EQ(s.DropSlot[at], (std::array<std::uint8_t, 9>{})) << c.name << " " << q;
            }
        }
        for (std::size_t q = 1; q <= c.graded.size(); ++q)
            EXPECT_EQ(s.ChoiceChecked[q], kept[q]) << c.name << " graded answers stay";

        const std::string summary = summaryText(s);
        for (const std::string& line : c.lines)
            EXPECT_NE(summary.find(line), std::string::npos) << c.name << ":\n" << summary;
        // The panel is the count line, "\r\n", and the score, its percentage from
        // quizfile::percentText.
        EXPECT_EQ(scorePanelText(s), " " + std::to_string(s.CorrectCount) + " out of " + std::to_string(c.answered)
                                         + "\r\n  YOUR SCORE: " + quizfile::percentText(s.CorrectCount, c.answered))
            << c.name;
    }
}

// Maps a key to an action for the shown question. Escape opens a picture whenever there is one;
// keypad minus and plus step only where a step exists and no text is being typed, judged by list
// entry while reviewing incorrect answers. Letters A to H in either case and keypad 1 to 8 toggle
// choices 0 to 7 unless typing or the question is graded. Enter submits, in a blank or on a graded
// question too, except in the essay box, and choice is -1 whenever none is named.
TEST(QuizProgress, KeyboardOfTheQuizWindow)
{
    using K = QuizKeyPress::Kind;
    using A = QuizKeyCommand::Action;
    struct Case {
        const char* name;
        QuizKeyPress key;
        int shown; // ShownNumber of 3 reached; 0 for the incorrect list at entry 1 of 2
        bool typing;
        bool picture;
        A action;
        int choice;
        bool answerable = true; // false once the shown question is graded
    };
    const std::vector<Case> cases = {
        {"escape opens the picture", {K::Escape}, 3, false, true, A::OpenPicture, -1},
        {"escape in a blank too", {K::Escape}, 3, true, true, A::OpenPicture, -1},
        {"escape without a picture", {K::Escape}, 3, false, false, A::None, -1},
        {"minus steps back", {K::KeypadMinus}, 2, false, false, A::StepBack, -1},
        {"minus at the first", {K::KeypadMinus}, 1, false, false, A::None, -1},
        {"plus steps forward", {K::KeypadPlus}, 2, false, false, A::StepForward, -1},
        {"plus at the last", {K::KeypadPlus}, 3, false, false, A::None, -1},
        {"minus in a blank", {K::KeypadMinus}, 2, true, false, A::None, -1},
        {"list: minus at entry 1", {K::KeypadMinus}, 0, false, false, A::None, -1},
        {"list: plus at entry 1 of 2", {K::KeypadPlus}, 0, false, false, A::StepForward, -1},
        {"A", {K::Letter, 'A'}, 3, false, false, A::ToggleChoice, 0},
        {"E", {K::Letter, 'E'}, 3, false, false, A::ToggleChoice, 4},
        {"h", {K::Letter, 'h'}, 3, false, false, A::ToggleChoice, 7},
        {"I", {K::Letter, 'I'}, 3, false, false, A::None, -1},
        {"C in an essay", {K::Letter, 'C'}, 3, true, false, A::None, -1},
        {"pad 1", {K::KeypadDigit, 0, 1}, 3, false, false, A::ToggleChoice, 0},
        {"pad 3", {K::KeypadDigit, 0, 3}, 3, false, false, A::ToggleChoice, 2},
        {"pad 8", {K::KeypadDigit, 0, 8}, 3, false, false, A::ToggleChoice, 7},
        {"pad 9", {K::KeypadDigit, 0, 9}, 3, false, false, A::None, -1},
        {"pad 0", {K::KeypadDigit, 0, 0}, 3, false, false, A::None, -1},
        {"pad 3 in a blank", {K::KeypadDigit, 0, 3}, 3, true, false, A::None, -1},
        {"other", {K::Other}, 2, false, true, A::None, -1},
        {"Enter after ticking", {K::Enter}, 3, false, false, A::Submit, -1},
        {"Enter in a blank", {K::Enter}, 3, true, false, A::Submit, -1},
        {"Enter in the essay box is a new line", {K::Enter, 0, 0, true}, 3, true, false, A::None, -1},
        {"Enter on a graded question goes on", {K::Enter}, 3, false, false, A::Submit, -1, false},
        {"A on a graded question", {K::Letter, 'A'}, 3, false, false, A::None, -1, false},
        {"pad 3 on a graded question", {K::KeypadDigit, 0, 3}, 3, false, false, A::None, -1, false},
        {"stepping from a graded question", {K::KeypadMinus}, 2, false, false, A::StepBack, -1, false},
    };
    for (const Case& c : cases) {
        QuizState s = makeQuiz(5);
        s.ReachedNumber = 3;
        s.ShownNumber = c.shown;
        if (c.shown == 0) {
            s.ReviewingIncorrect = true;
            s.IncorrectCount = 2;
            s.IncorrectList = {0, 2, 3};
            s.ReviewPosition = 1;
            s.ShownNumber = 2; // a step back exists in positions, not in the list
        }
        const QuizKeyCommand got = quizKeyCommand(c.key, s, c.typing, c.picture, c.answerable);
        EXPECT_EQ(got.action, c.action) << c.name;
        EXPECT_EQ(got.choice, c.choice) << c.name;
    }
}

