/*
 * Tests the font-preference helpers without any window. A set of four font rows becomes an ordered
 * list of key and stored-text pairs. Style text maps to bold and italic flags and back. Stored
 * alignments are read two ways: by the dialog from raw text, and by each quiz-window box from an
 * integer with its own fallback. The local defaults() builds every row from defaultRow, so each
 * test changes only the fields it checks.
 */
#include "orba/prefs/UserFonts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace userfonts;

namespace {

using Entries = std::vector<std::pair<std::string_view, std::string>>;

// Fills each of the RowCount rows from defaultRow(i), the same values the dialog shows on an empty
// store.
FontRows defaults()
{
    FontRows rows;
    for (int i = 0; i < RowCount; ++i)
        rows[static_cast<std::size_t>(i)] = defaultRow(i);
    return rows;
}

// Entries come row by row in the order Question, HelpComment, Essay, chk. Each row starts with its
// alignment, except chk, which has none, giving 19 pairs. The help row keeps its default Courier
// New 12 bold and changes only its alignment, which shows that untouched fields are still written.
TEST(UserFonts, SavesEveryKeyInItsOrderWithItsStoredForm)
{
    FontRows rows = defaults();
    rows[QuestionRow] = {"DejaVu Sans", "Bold Italic", "10.5", AlignRight};
    rows[HelpCommentRow].alignment = AlignLeft;
    rows[ChoicesRow].style = "Italic";
    rows[EssayRow] = {"Liberation Mono", "Regular", "20", AlignCentre};

    // Alignments are saved as AlignLeft "0", AlignRight "1" and AlignCentre "2"; the flags are
    // saved as "-1" for true and "0" for false.
    const Entries expected{
        {"QuestionAlign", "1"},          {"QuestionFontName", "DejaVu Sans"}, {"QuestionFontSize", "10.5"},
        {"QuestionFontBold", "-1"},      {"QuestionFontItalic", "-1"},        {"HelpAlign", "0"},
        {"HelpCommentFontName", "Courier New"}, {"HelpCommentFontSize", "12"}, {"HelpCommentFontBold", "-1"},
        {"HelpCommentFontItalic", "0"},  {"EssayAlign", "2"},                 {"EssayFontName", "Liberation Mono"},
        {"EssayFontSize", "20"},         {"EssayFontBold", "0"},              {"EssayFontItalic", "0"},
        {"chkFontName", "Tahoma"},       {"chkFontSize", "8"},                {"chkFontBold", "0"},
        {"chkFontItalic", "-1"}};
    EXPECT_EQ(savedEntries(rows), expected);
}

// The saved flags come from text matching, not from styleFlags: "Boldly" counts as bold because it
// begins with "Bold", while "Semi Bold" does not.
TEST(UserFonts, BoldAndItalicAreSavedFromTheStyleText)
{
    // Bold when the text begins with "Bold", italic when it holds "Italic",
    // whatever else the box says.
    const struct {
        const char* style;
        const char* bold;
        const char* italic;
    } cases[] = {{"Regular", "0", "0"},    {"Bold", "-1", "0"},      {"Italic", "0", "-1"},
                 {"Bold Italic", "-1", "-1"}, {"Boldly", "-1", "0"}, {"Semi Bold", "0", "0"},
                 {"", "0", "0"}};
    for (const auto& c : cases) {
        FontRows rows = defaults();
        rows[ChoicesRow].style = c.style;
        const Entries saved = savedEntries(rows);
        // Indexes 17 and 18 are the last two of the 19 entries, chkFontBold and chkFontItalic, as
        // laid out in the previous test.
        EXPECT_EQ(saved[17], (std::pair<std::string_view, std::string>{"chkFontBold", c.bold})) << c.style;
        EXPECT_EQ(saved[18], (std::pair<std::string_view, std::string>{"chkFontItalic", c.italic})) << c.style;
    }
}

// The two directions are tested as a round trip over the four texts the dialog itself produces.
TEST(UserFonts, StyleTextsAndTheirFlags)
{
    const struct {
        bool bold, italic;
        const char* text;
    } cases[] = {{false, false, "Regular"}, {true, false, "Bold"}, {false, true, "Italic"}, {true, true, "Bold Italic"}};
    for (const auto& c : cases) {
        EXPECT_EQ(styleText(c.bold, c.italic), c.text);
        const auto flags = styleFlags(c.text);
        ASSERT_TRUE(flags) << c.text;
        EXPECT_EQ(flags->bold, c.bold) << c.text;
        EXPECT_EQ(flags->italic, c.italic) << c.text;
    }
    // styleFlags accepts only those exact four texts, so a wrong case, a swapped word order or a
    // trailing space gives an empty result.
    for (const char* other : {"", "bold", "Italic Bold", "Bold "})
        EXPECT_FALSE(styleFlags(other)) << other;
}

// Only the exact texts "1" and "2" pick right and centre. Anything else, including "2.0", a
// leading space or trailing letters, falls back to left.
TEST(UserFonts, TheDialogReadsAnAlignmentAsText)
{
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"0", AlignLeft}, {"1", AlignRight}, {"2", AlignCentre}, {"7", AlignLeft}, {"-1", AlignLeft},
                 {"", AlignLeft},  {"2.0", AlignLeft}, {" 1", AlignLeft}, {"1x", AlignLeft}};
    for (const auto& c : cases)
        EXPECT_EQ(dialogAlignment(c.stored), c.expected) << '"' << c.stored << '"';
}

// Values 0 to 2 pass through unchanged for every box. Outside that range the question and essay
// boxes fall back to 0, left, and the help box to 2, centred; for example 7 reads as 0, 2 and 0.
TEST(UserFonts, TheQuizWindowReadsOutOfRangeAlignmentsPerBox)
{
    const struct {
        int stored;
        int question, help, essay;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {7, 0, 2, 0}, {3, 0, 2, 0}, {-1, 0, 2, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(quizQuestionAlignment(c.stored), c.question) << c.stored;
        EXPECT_EQ(quizHelpAlignment(c.stored), c.help) << c.stored;
        EXPECT_EQ(quizEssayAlignment(c.stored), c.essay) << c.stored;
    }
}

// Options 0 and 1 save as themselves, and 2 or anything above it, such as 5, saves as "2".
TEST(UserFonts, SavedAlignmentOfEachOption)
{
    EXPECT_EQ(savedAlignment(0), "0");
    EXPECT_EQ(savedAlignment(1), "1");
    EXPECT_EQ(savedAlignment(2), "2");
    EXPECT_EQ(savedAlignment(5), "2");
}

} // namespace
