/*
 * Tests the script-checking commands, each of which takes a CommandInput and returns a
 * CommandResult. In that result, script holds replacement text only when the command changes the
 * script, message holds a text shown to the user, and ask with prompt holds a question put before
 * any work is done. deleteExtraBlankLines and the confirmed checkScript are driven over the same
 * texts and must give the same text back. lineCount is checked against the sentence built from
 * SplitScript's line count. listDuplicateQuestions reports either a message or a list in
 * resultText with a caption.
 */
#include "skrib/text/commands/Checking.h"

#include "skrib/text/ScriptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skrib;

namespace {

// The checker's message is this text followed by the line-count sentence of the repaired script.
const std::string kRemoved = "Extraneous lines removed.\r\n\r\n";
const std::string kConfirmation = "The Script Checker will perform automated processes on your\r\n"
                                  "Quiz Script, removing potential problems with the format of your script.\r\n\r\n"
                                  "Would you like to continue?";

// Gives the answer "OK" up front, so checkScript does its repair instead of asking first.
CommandResult checkConfirmed(const std::string& text) { return checkScript(CommandInput{text}.answered("OK")); }

} // namespace

// The repair of "Delete Extra Blank Lines" and of the checker after OK, with
// the checker's line count of the repaired text.
TEST(CheckingCommands, ExtraBlankLinesGoAndTheCheckerCountsWhatIsLeft)
{
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        const char* count;
    };
    // Only spaces make a line blank, while a tab or a lone LF counts as text. Each run of blank
    // lines shrinks to one empty line, and leading blank lines go. A blank last line becomes empty
    // but keeps the CR LF before it, so "word\r\n  " gives "word\r\n", which is 2 lines.
    const std::vector<Case> cases = {
        {"two spaces around a word", "  word  ", "word", "There is 1 line of text."},
        {"spaces around every text line", " Q \r\n *a\r\nb ", "Q\r\n*a\r\nb", "There are 3 lines of text."},
        {"a line of spaces between text becomes empty", "Q\r\n   \r\nR", "Q\r\n\r\nR", "There are 3 lines of text."},
        {"a tab is text and stays", "Q\r\n\t\r\n\tR\t", "Q\r\n\t\r\n\tR\t", "There are 3 lines of text."},
        {"three blank lines become one", "Q1\r\n*a\r\n\r\n  \r\n\r\nQ2\r\n*b", "Q1\r\n*a\r\n\r\nQ2\r\n*b",
         "There are 5 lines of text."},
        {"two runs each shrink to one", "a\r\n\r\n\r\nb\r\n \r\n \r\nc", "a\r\n\r\nb\r\n\r\nc",
         "There are 5 lines of text."},
        {"leading blank lines go", "\r\n   \r\n\r\nQ\r\n*a", "Q\r\n*a", "There are 2 lines of text."},
        {"word CR LF CR LF stays the same", "word\r\n\r\n", "word\r\n\r\n", "There are 3 lines of text."},
        {"a dropped last line leaves the CR LF before it", "word\r\n\r\n   ", "word\r\n\r\n",
         "There are 3 lines of text."},
        {"a blank last line is kept empty without a break", "word\r\n  ", "word\r\n", "There are 2 lines of text."},
        {"nothing but spaces", "   ", "", "There are no lines of text."},
        {"nothing but line breaks", "\r\n\r\n", "", "There are no lines of text."},
        {"a lone LF is text, not a line break", "a\r\n\n\r\nb", "a\r\n\n\r\nb", "There are 3 lines of text."},
        {"already clean", "Q\r\n*a\r\nb\r\n\r\nR\r\n*c", "Q\r\n*a\r\nb\r\n\r\nR\r\n*c",
         "There are 6 lines of text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain command replaces the text silently, with no message and no question.
        const CommandResult deleted = deleteExtraBlankLines(CommandInput{c.text});
        ASSERT_TRUE(deleted.script.has_value());
        EXPECT_EQ(*deleted.script, c.expected);
        EXPECT_TRUE(deleted.message.empty());
        EXPECT_EQ(deleted.ask, Question::None);

        const CommandResult checked = checkConfirmed(c.text);
        ASSERT_TRUE(checked.script.has_value());
        EXPECT_EQ(*checked.script, c.expected);
        EXPECT_EQ(checked.message, kRemoved + c.count);
    }

    // An empty text gives no replacement script at all, rather than an unchanged empty one.
    const CommandResult empty = deleteExtraBlankLines(CommandInput{""});
    EXPECT_FALSE(empty.script.has_value()) << "an empty text ends the command";
    EXPECT_TRUE(empty.message.empty());
}

TEST(CheckingCommands, LineCountSaysHowManyLinesTheScriptHolds)
{
    // Builds 12345 lines: one "x", then 12344 more, each after a CR LF. The sentence must print
    // the count without a thousands separator.
    std::string manyLines = "x";
    for (int i = 1; i < 12345; ++i)
        manyLines += "\r\nx";
    struct Case {
        const char* name;
        std::string text;
        std::string sentence;
    };
    // Only CR LF ends a line. A final CR LF adds an empty last line, and an empty text counts as
    // no lines rather than one.
    const std::vector<Case> cases = {
        {"empty text", "", "There are no lines of text."},
        {"one line", "Q", "There is 1 line of text."},
        {"a final CR LF counts its empty last line", "Q\r\n", "There are 2 lines of text."},
        {"a line break alone", "\r\n", "There are 2 lines of text."},
        {"three lines", "Q\r\n*a\r\nb", "There are 3 lines of text."},
        {"lone CR and LF do not end a line", "a\rb\nc", "There is 1 line of text."},
        {"a CR before CR LF stays in its line", "a\r\r\nb", "There are 2 lines of text."},
        {"no thousands separator", manyLines, "There are 12345 lines of text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult r = lineCount(CommandInput{c.text});
        EXPECT_EQ(r.message, c.sentence);
        EXPECT_FALSE(r.script.has_value());
        EXPECT_EQ(r.ask, Question::None);
        // The count in the sentence must be the number of entries SplitScript gives for the same
        // text.
        EXPECT_EQ(r.message, lineCountSentence(static_cast<long long>(SplitScript(c.text).size())))
            << "the count agrees with the line view";
    }
}

TEST(CheckingCommands, TheCheckerAsksFirstExceptOnAnEmptyScript)
{
    const CommandResult empty = checkScript(CommandInput{""});
    EXPECT_EQ(empty.ask, Question::None);
    EXPECT_EQ(empty.message, "You must have a quiz script to work with before running the Script Checker.");
    EXPECT_FALSE(empty.script.has_value());

    // A leading blank line and spaces around Q, so a confirmed check would change this text.
    const std::string text = "\r\n  Q  \r\n*a";
    const CommandResult asked = checkScript(CommandInput{text});
    EXPECT_EQ(asked.ask, Question::OkCancel);
    EXPECT_EQ(asked.prompt, kConfirmation);
    EXPECT_FALSE(asked.script.has_value());
    EXPECT_TRUE(asked.message.empty());

    // Any answer other than exactly "OK" cancels, including an empty answer and lower-case "ok",
    // and the text stays as it was.
    for (const char* answer : {"", "Cancel", "ok"}) {
        SCOPED_TRACE(answer);
        const CommandResult cancelled = checkScript(CommandInput{text}.answered(answer));
        EXPECT_EQ(cancelled.ask, Question::None);
        EXPECT_FALSE(cancelled.script.has_value()) << "the text stays as it was";
        EXPECT_TRUE(cancelled.message.empty());
    }

    // One line takes the singular form of the sentence.
    const CommandResult oneLine = checkConfirmed("Q");
    EXPECT_EQ(oneLine.ask, Question::None);
    EXPECT_EQ(oneLine.script, std::optional<std::string>("Q"));
    EXPECT_EQ(oneLine.message, "Extraneous lines removed.\r\n\r\nThere is 1 line of text.");
}

TEST(CheckingCommands, DuplicateQuestionsAreListedInCaseInsensitiveOrder)
{
    const std::string unclosed(kUnclosedPoolMessage);
    struct Case {
        const char* name;
        std::string text;
        std::string listed;  // the result window's text; none shows the message
        std::string message;
    };
    // Only question lines are compared: the first line of the text or of a block after an empty
    // line, after any header, chapter or [MC] lines. The comparison is exact, so case and trailing
    // spaces make questions differ. A question found n times is listed n-1 times, and the list is
    // sorted without regard to case. Lines inside closed pools are skipped, while an unclosed pool
    // ends the search with its message. Two runs of two empty lines make an empty line read as a
    // question twice, so the list is a single CR LF.
    const std::vector<Case> cases = {
        {"empty script", "", "", "No questions, no duplicates."},
        {"no duplicates", "Q1\r\n*a\r\n\r\nQ2\r\n*a", "", "No duplicate questions found."},
        {"a question three times is listed twice", "Q1\r\n*a\r\n\r\nQ2\r\n*b\r\n\r\nQ1\r\n*c\r\n\r\nQ1\r\n*d",
         "Q1\r\nQ1\r\n", ""},
        {"a difference in case is not a duplicate", "Capital\r\n*a\r\n\r\ncapital\r\n*b", "",
         "No duplicate questions found."},
        {"equal lines meet across one differing in case", "Abc\r\n*x\r\n\r\nabc\r\n*x\r\n\r\nAbc\r\n*x", "Abc\r\n",
         ""},
        {"listed in case-insensitive order, accented letters too",
         "\xC9" "b\r\n*1\r\n\r\n\xE9" "a\r\n*1\r\n\r\nBanana\r\n*1\r\n\r\napple\r\n*1\r\n\r\n"
         "apple\r\n*1\r\n\r\nBanana\r\n*1\r\n\r\n\xE9" "a\r\n*1\r\n\r\n\xC9" "b\r\n*1",
         "apple\r\nBanana\r\n\xE9" "a\r\n\xC9" "b\r\n", ""},
        {"two runs of empty lines give an empty duplicate", "Q1\r\n*a\r\n\r\n\r\nQ2\r\n*b\r\n\r\n\r\nQ3\r\n*c",
         "\r\n", ""},
        {"answers and help comments are never compared", "Q1\r\n*Paris\r\n?see map\r\n\r\nQ2\r\n*Paris\r\n?see map",
         "", "No duplicate questions found."},
        {"spaces make a different question", "Q1\r\n*a\r\n\r\nQ1 \r\n*a", "", "No duplicate questions found."},
        {"the first question counts after header and chapter lines",
         "TITL: t\r\n'Chapter\r\n[MC]\r\nQ1\r\n*a\r\n\r\nQ1\r\n*b", "Q1\r\n", ""},
        {"lines in the pools are not questions", "[POOLA]\r\n\r\nx\r\n\r\nx\r\n[/POOLA]\r\nQ\r\n*a", "",
         "No duplicate questions found."},
        {"after closed pools", "[POOLA]\r\nx\r\n[/POOLA]\r\nQ\r\n*a\r\n\r\nQ\r\n*b", "Q\r\n", ""},
        {"an unclosed pool stops the search", "[POOLA]\r\nx\r\n\r\nQ\r\n*a\r\n\r\nQ\r\n*b", "", unclosed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult r = listDuplicateQuestions(CommandInput{c.text});
        EXPECT_EQ(r.ask, Question::None);
        EXPECT_FALSE(r.script.has_value());
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.resultText, c.listed);
        // The caption is set only when there is a list to show. When there is none, the message is
        // used instead.
        EXPECT_EQ(r.resultCaption, c.listed.empty() ? "" : "List Duplicate Questions.");
    }
}
