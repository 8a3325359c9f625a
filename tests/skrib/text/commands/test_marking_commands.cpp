/*
 * Tests for the marking commands. These put '^' in front of lines, one for a mark and two for a
 * double mark, and delete lines by their marks or by being blank. `runCases` gives each command a
 * `CommandInput` holding the script, plus an answer when the case has one. It then checks the
 * returned script and message, and that no question, caret or caption comes back. Two further
 * tests walk the ask-then-answer exchange of the text-based markers and a mark-then-delete run on
 * a pasted quiz.
 */
#include "skrib/text/commands/Marking.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace skrib;

namespace {

// One command run on a script, answered when `answer` is set; `expected`
// unset means the script must be left as it was.
struct Case {
    const char* name;
    // The command under test is part of the case, so one table can mix several commands.
    TextCommand command;
    std::string script;
    std::optional<std::string> answer;
    std::optional<std::string> expected;
    // The text-based markers and `deleteMarkedLines`/`deleteUnmarkedLines` report a count; the
    // shape-based markers, the stretch deleter and the blank-line deleter leave the message empty.
    std::string message;
};

void runCases(const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommandInput input(c.script);
        // `answered` returns a new input carrying the answer. Without an answer the text-based
        // markers ask instead, so every case for them supplies one.
        if (c.answer)
            input = input.answered(*c.answer);
        const CommandResult r = c.command(input);
        EXPECT_EQ(r.ask, Question::None);
        EXPECT_EQ(r.script, c.expected);
        EXPECT_EQ(r.message, c.message);
        // None of these commands sets a caret position.
        EXPECT_FALSE(r.caret.has_value());
        EXPECT_TRUE(r.resultCaption.empty());
    }
}

} // namespace

TEST(MarkingCommands, MarkLinesByTextAndByTheirShape)
{
    // One name serves for both unset answers and unset expected scripts in the table.
    const std::optional<std::string> none;
    // Searching is case-sensitive, and a line is counted once however often it holds the text. A
    // numbered or lettered line starts with one to three digits or a letter A to H, then a full
    // stop and a space. An article must be a whole first word with more text after it. After a
    // blank line the next line is marked; after two blank lines the second blank line takes the
    // mark.
    const std::vector<Case> cases = {
        // By a search text.
        {"marks every line holding the text", markLinesWithText, "cat\r\ndog\r\nconcat\r\nCAT", "cat",
         "^cat\r\ndog\r\n^concat\r\nCAT", "2 lines marked."},
        {"small letters do not find capitals", markLinesWithText, "Paris\r\nPARIS", "paris", "Paris\r\nPARIS",
         "0 lines marked."},
        {"a line holding the text twice is one line", markLinesWithText, "aa aa\r\nb", "aa", "^aa aa\r\nb",
         "1 lines marked."},
        {"double mark", doubleMarkLinesWithText, "x1\r\ny\r\nx2\r\nx3", "x", "^^x1\r\ny\r\n^^x2\r\n^^x3",
         "3 lines double marked."},
        {"marking twice gives a double mark", markLinesWithText, "^x\r\ny", "x", "^^x\r\ny", "1 lines marked."},
        {"the text may hold a mark itself", markLinesWithText, "^a\r\nb\r\n", "^", "^^a\r\nb\r\n",
         "1 lines marked."},
        {"empty lines and the final CR LF stay", markLinesWithText, "\r\nx\r\n", "x", "\r\n^x\r\n",
         "1 lines marked."},
        {"empty answer leaves the script", markLinesWithText, "x", "", none, ""},
        {"empty answer to the double mark", doubleMarkLinesWithText, "x", "", none, ""},
        {"empty script", markLinesWithText, "", "x", none, ""},

        // Numbered, lettered and help lines.
        {"numbers of one to three digits, letters A to H, help", markNumberedLetteredHelp,
         "12. What is it?\r\nb. Rome\r\n? help\r\n1. One\r\n123. Many\r\nH. last\r\n?. odd",
         none, "^12. What is it?\r\n^b. Rome\r\n^? help\r\n^1. One\r\n^123. Many\r\n^H. last\r\n^?. odd", ""},
        {"four digits, roman numerals, letters past H and missing spaces", markNumberedLetteredHelp,
         "1234. Year\r\nI. Nile\r\nz. Zed\r\n1.5 litres\r\n1a. Mixed\r\nText. Then more\r\n12.No space\r\n",
         none, "1234. Year\r\nI. Nile\r\nz. Zed\r\n1.5 litres\r\n1a. Mixed\r\nText. Then more\r\n12.No space\r\n",
         ""},
        {"only the first full stop and space counts", markNumberedLetteredHelp, "Q. 1. x\r\nSee p. 4\r\n12 a. b",
         none, "Q. 1. x\r\nSee p. 4\r\n12 a. b", ""},
        {"a help line is marked whatever follows", markNumberedLetteredHelp, "? A. Lincoln\r\n?I. x\r\n?",
         none, "^? A. Lincoln\r\n^?I. x\r\n^?", ""},

        // Lines beginning with an article.
        {"The, A and An in any case", markArticleLines, "The Nile\r\na river\r\nAn ocean\r\nTHE END\r\nAN apple",
         none, "^The Nile\r\n^a river\r\n^An ocean\r\n^THE END\r\n^AN apple", ""},
        {"words that only begin like an article", markArticleLines,
         "Theory\r\nAtlas\r\nThe\r\nA\r\nAnd so\r\nthere\r\n a b", none,
         "Theory\r\nAtlas\r\nThe\r\nA\r\nAnd so\r\nthere\r\n a b", ""},

        // Lines after blank lines.
        {"the line after a blank line", markLinesAfterBlank, "Q1\r\nA1\r\n\r\nQ2\r\n   \r\nQ3", none,
         "Q1\r\nA1\r\n\r\n^Q2\r\n   \r\n^Q3", ""},
        {"after two blank lines the second carries the mark", markLinesAfterBlank, "a\r\n\r\n\r\nb", none,
         "a\r\n\r\n^\r\nb", ""},
        {"after three blank lines the text line is marked again", markLinesAfterBlank, "a\r\n\r\n\r\n\r\nb", none,
         "a\r\n\r\n^\r\n\r\n^b", ""},
        {"the first line is never marked", markLinesAfterBlank,
         "\r\na\r\n", none, "\r\n^a\r\n", ""},
        {"the empty line after a final blank line is marked too", markLinesAfterBlank, "a\r\n\r\n", none,
         "a\r\n\r\n^", ""},
        {"empty script", markLinesAfterBlank, "", none, none, ""},
        {"empty script", markArticleLines, "", none, none, ""},
        {"empty script", markNumberedLetteredHelp, "", none, none, ""},
    };
    runCases(cases);
}

TEST(MarkingCommands, DeleteMarkedUnmarkedAndBlankLines)
{
    const std::optional<std::string> none;
    // Stretch deletion drops every line from a '^' line through the next '^^' line, and a stretch
    // left open runs to the end of the script. `deleteUnmarkedLines` keeps marked lines with one
    // '^' removed. Only lines of spaces or nothing count as blank, so a tab or a lone CR does not.
    // Dropping the last line leaves the script ending in CR LF.
    const std::vector<Case> cases = {
        // From "^" to "^^".
        {"a stretch from ^ to ^^ goes", deleteMarkedStretches, "a\r\n^b\r\nc\r\n^^d\r\ne", none, "a\r\ne", ""},
        {"a ^^ line opens a stretch that never closes", deleteMarkedStretches, "a\r\n^^b\r\nc", none, "a\r\n", ""},
        {"a ^ inside a stretch goes with it", deleteMarkedStretches, "a\r\n^b\r\n^c\r\nd\r\n^^e\r\nf\r\n^g\r\nh",
         none, "a\r\nf\r\n", ""},
        {"two single marks close a stretch", deleteMarkedStretches, "a\r\n^b\r\nc\r\n^^b\r\nd", none, "a\r\nd", ""},
        {"nothing marked", deleteMarkedStretches, "a\r\nb", none, "a\r\nb", ""},

        // Marked lines.
        {"marked and double-marked lines go", deleteMarkedLines, "a\r\n^b\r\nc\r\n^^d\r\ne", none, "a\r\nc\r\ne",
         "2 lines deleted."},
        {"a dropped last line leaves a final CR LF", deleteMarkedLines, "a\r\nb\r\n^c", none, "a\r\nb\r\n",
         "1 lines deleted."},
        {"a mark not at the start does not count", deleteMarkedLines, " ^a\r\nb^", none, " ^a\r\nb^",
         "0 lines deleted."},
        {"every line marked", deleteMarkedLines, "^a\r\n^b", none, "", "2 lines deleted."},

        // Unmarked lines.
        {"kept lines lose one mark", deleteUnmarkedLines, "^a\r\nb\r\n^^c", none, "a\r\n^c", "1 lines deleted."},
        {"an unmarked last line leaves a final CR LF", deleteUnmarkedLines, "^a\r\nb\r\nc\r\n", none, "a\r\n",
         "3 lines deleted."},
        {"a lone mark becomes an empty line", deleteUnmarkedLines, "^\r\nx\r\n^y", none, "\r\ny",
         "1 lines deleted."},

        // Blank lines.
        {"blank lines go, other lines keep their spaces", deleteAllBlankLines, " a \r\n\r\n   \r\nb\r\n\t", none,
         " a \r\nb\r\n\t", ""},
        {"a blank last line leaves a final CR LF", deleteAllBlankLines, "a\r\n\r\nb\r\n", none, "a\r\nb\r\n", ""},
        {"a lone CR is not blank", deleteAllBlankLines, "a\r\n\r\r\nb", none, "a\r\n\r\r\nb", ""},
        {"nothing but blank lines", deleteAllBlankLines, " \r\n\r\n", none, "", ""},

        {"empty script", deleteMarkedStretches, "", none, none, ""},
        {"empty script", deleteMarkedLines, "", none, none, ""},
        {"empty script", deleteUnmarkedLines, "", none, none, ""},
        {"empty script", deleteAllBlankLines, "", none, none, ""},
    };
    runCases(cases);
}

TEST(MarkingCommands, MarkingByTextAsksForTheTextFirst)
{
    // `TextCommand` values are compared by address below to tell the single run from the double
    // run.
    for (const TextCommand command : {markLinesWithText, doubleMarkLinesWithText}) {
        SCOPED_TRACE(command == markLinesWithText ? "single" : "double");

        // An empty script returns at once, with no prompt, no script and no message.
        const CommandResult onEmpty = command(CommandInput{""});
        EXPECT_EQ(onEmpty.ask, Question::None) << "an empty script is left without asking";
        EXPECT_FALSE(onEmpty.script.has_value());
        EXPECT_TRUE(onEmpty.message.empty());

        const CommandInput input{"one\r\ntwo"};
        // With no answer the command only asks, and single and double marking use the same prompt.
        const CommandResult asked = command(input);
        EXPECT_EQ(asked.ask, Question::InputBox);
        EXPECT_EQ(asked.prompt, "Mark all lines with specified text:");
        EXPECT_FALSE(asked.script.has_value());
        EXPECT_TRUE(asked.message.empty());

        // An empty answer acts as a cancel and leaves the script unset.
        const CommandResult cancelled = command(input.answered(""));
        EXPECT_EQ(cancelled.ask, Question::None);
        EXPECT_FALSE(cancelled.script.has_value());
        EXPECT_TRUE(cancelled.message.empty());

        const CommandResult answered = command(input.answered("two"));
        EXPECT_EQ(answered.ask, Question::None);
        ASSERT_TRUE(answered.script.has_value());
        EXPECT_EQ(*answered.script, command == markLinesWithText ? "one\r\n^two" : "one\r\n^^two");
    }
}

TEST(MarkingCommands, MarkThenDeleteCleansAPastedQuiz)
{
    // The usual use: mark the lines to throw away, then delete them.
    const std::string pasted = "Page 1 of 3\r\n1. Capital of France?\r\n*Paris\r\nRome\r\n\r\nPage 2 of 3\r\n"
                               "2. Capital of Italy?\r\nParis\r\n*Rome\r\nPage 3 of 3";
    // Three lines start with "Page ", which gives "3 lines marked."; the marked script then goes
    // straight into `deleteMarkedLines`.
    const CommandResult marked = markLinesWithText(CommandInput{pasted}.answered("Page "));
    ASSERT_TRUE(marked.script.has_value());
    EXPECT_EQ(marked.message, "3 lines marked.");
    const CommandResult cleaned = deleteMarkedLines(CommandInput{*marked.script});
    ASSERT_TRUE(cleaned.script.has_value());
    // Dropping the last line, "^Page 3 of 3", leaves the script ending in CR LF.
    EXPECT_EQ(*cleaned.script, "1. Capital of France?\r\n*Paris\r\nRome\r\n\r\n2. Capital of Italy?\r\nParis\r\n"
                               "*Rome\r\n");
    EXPECT_EQ(cleaned.message, "3 lines deleted.");
}
