/*
 * Checks QuizState's own rules. The three resets each clear their own group of fields and leave
 * the rest, with array sizes following BankCount or QuizLength. The chapter of a question is read
 * from the first character of its five-character code. Window modes turn into text and back again,
 * and the test is exact about the spelling.
 */
#include "orba/state/QuizState.h"

#include <gtest/gtest.h>

TEST(QuizState, ResetsTouchOnlyTheirOwnFields)
{
    QuizState s;
    s.QuizPath = "/q.qzf";
    s.PendingPath = "/p.qzf";
    s.WindowMode = modes::Window::Quiz;
    s.TimerSeconds = 60;
    s.BankCount = 3;
    s.CorrectCount = 2;
    s.ChapterAsked[1] = 2;
    s.resetForNewScript();
    EXPECT_EQ(s.QuizPath, "/q.qzf");
    EXPECT_EQ(s.PendingPath, "/p.qzf");
    EXPECT_EQ(s.WindowMode, modes::Window::Quiz);
    EXPECT_EQ(s.TimerSeconds, 0);
    EXPECT_EQ(s.BankCount, 0);
    // The bank arrays shrink back to their single unused index 0, so question numbers keep
    // counting from 1.
    EXPECT_EQ(s.BankQuestion.size(), 1u); // index 0 stays
    EXPECT_EQ(s.CorrectCount, 2);         // tallies are not the script's

    s.resetTallies();
    EXPECT_EQ(s.CorrectCount, 0);
    EXPECT_EQ(s.ChapterAsked[1], 0);

    s.BankCount = 4;
    s.QuizLength = 6; // grown by recycling
    s.ReviewingIncorrect = true;
    s.resetForRetake();
    EXPECT_FALSE(s.ReviewingIncorrect);
    // The sizes follow QuizLength and not BankCount: 6 questions plus index 0 give 7, where
    // BankCount 4 would give 5.
    EXPECT_EQ(s.TypedAnswer.size(), 7u);
    EXPECT_EQ(s.DropSlot.size(), 7u);
}

TEST(QuizState, ChapterOfAQuestionComesFromItsCode)
{
    QuizState s;
    s.QuizCodes = "@0001A0002Y0003c0004Z0005";
    s.QuizLength = 5;
    // '@' is 64 and gives 0, 'A' gives 1, 'Y' (89) gives 25, and 'c' (99) gives 3 once 96 is taken
    // away.
    EXPECT_EQ(s.chapterOfQuestion(1), 0);
    EXPECT_EQ(s.chapterOfQuestion(2), 1);
    EXPECT_EQ(s.chapterOfQuestion(3), 25);
    EXPECT_EQ(s.chapterOfQuestion(4), 3);  // lower case counts from 96
    // Both the code Z (26) and question 6, past QuizLength 5, are expected to give 0.
    EXPECT_EQ(s.chapterOfQuestion(5), 0);  // out of range: no chapter
    EXPECT_EQ(s.chapterOfQuestion(6), 0);
}

// A saved test keeps the window mode as text: every mode reads back as
// itself, and only the exact spelling is a mode.
TEST(QuizState, WindowModeText)
{
    using modes::Window;
    for (const Window m : {Window::Chapters, Window::Quiz, Window::FileInfo, Window::SavedQuiz, Window::LoadSavedQuiz,
                           Window::Summary, Window::ReviewEntire, Window::ReviewIncorrect, Window::Retake}) {
        const std::string_view text = modes::windowModeText(m);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(modes::windowModeFromText(text), m) << text;
    }
    EXPECT_EQ(modes::windowModeText(Window::ReviewIncorrect), "ReviewIncorrect");
    EXPECT_EQ(modes::windowModeText(Window::LoadSavedQuiz), "LoadSavedQuiz");
    EXPECT_EQ(modes::windowModeText(Window::None), "");
    // A mode is only its exact text. Case, a trailing space and the empty text all fail, and so
    // does "None", though None's own text is empty.
    for (const char* notAMode : {"reviewentire", "RETAKE", "", "Summary ", "None"})
        EXPECT_EQ(modes::windowModeFromText(notAMode), std::nullopt) << notAMode;
}
