/*
 * Runs the reshaping commands through one table of scripts, each with a selection start and
 * length, and checks the new script, caret, message and result window that come back. The two
 * unify commands join marked lines, fill in the blank moves the selected text below its line and
 * leaves underscores in its place, and unify selected text joins the selected lines. Flip flop
 * leaves the script as it was and instead returns the swapped records as result text under a fixed
 * caption.
 */
#include "skrib/text/ScriptText.h"
#include "skrib/text/commands/Reshaping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace skrib;

namespace {

// What flipFlop reports when the records break the question, answer, blank-line pattern; the rows
// expect result text to come back with it.
const std::string kPatternMessage = "The selected text did not follow the specific,\r\n"
                                    "repeating three-line pattern of QUESTION | ANSWER | BLANK LINE\r\n"
                                    "that this command was built for.  Press OK to see the results anyway.";
const std::string kFlipFlopCaption = "Flip Flop Selected Questions and Answers.";

// One row. selStart and selLength default to zero, which means a caret at the start with nothing
// selected; an unset newScript or caret means the command must return none.
struct Case {
    const char* name;
    TextCommand command;
    std::string script;
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    // Unset: the script is left as it was.
    std::optional<std::string> newScript{};
    std::optional<std::size_t> caret{};
    std::string message{};
    // Set: the result window opens with this text.
    std::optional<std::string> resultText{};
};

} // namespace

// In the first unify-selection row, start 3 and length 32 cover "Line one" through "Line three"
// with their breaks. A single break becomes a space, the empty line becomes [CR][CR], and a CR LF
// follows the joined text.
TEST(ReshapingCommands, JoinSwapAndBlankAsTheAuthorExpects)
{
    // Offsets count CR LF as two characters. The first flip-flop record with its blank line is 10
    // characters, so start 10 and length 8 cover exactly the Q2 and A2 lines; start 11 lies inside
    // Q2's line and takes that line to the end. In the first blank row, 25 and 5 select "Paris",
    // which is replaced by seven underscores and moved to its own line, while the caret stays at
    // 25.
    const std::vector<Case> cases = {
        // Unify at each mark.
        {"unify: a broken question joins, the answer after the blank stays alone", unifyAtMarks,
         "^What is the\r\ncapital of\r\nFrance?\r\n\r\nParis", 0, 0, "What is the capital of France?\r\n\r\nParis"},
        {"unify: no second space where one is already there", unifyAtMarks, "^A \r\nb\r\n^c\r\n d", 0, 0,
         "A b\r\nc d"},
        {"unify: unmarked lines outside a run stay, a mark inside a run starts a new line", unifyAtMarks,
         "x\r\ny\r\n^a\r\nb\r\n^c\r\nd", 0, 0, "x\r\ny\r\na b\r\nc d"},
        {"unify: a line of spaces ends the run and becomes empty", unifyAtMarks, "^a\r\n   \r\nb\r\nc", 0, 0,
         "a\r\n\r\nb\r\nc"},
        {"unify: the empty last line is kept", unifyAtMarks, "^a\r\nb\r\n", 0, 0, "a b\r\n"},
        {"unify: lone CRs inside lines are dropped", unifyAtMarks, "^a\rb\r\nc", 0, 0, "ab c"},
        {"unify: empty script, silently", unifyAtMarks, ""},

        // Unify with [CR] per line.
        {"unify [CR]: question lines keep their breaks", unifyAtMarksWithCr,
         "^What is the\r\ncapital of\r\nFrance?\r\n\r\nParis", 0, 0, "What is the[CR]capital of[CR]France?\r\n\r\nParis"},
        {"unify [CR]: an answer letter runs straight on", unifyAtMarksWithCr, "^B. part one\r\npart two", 0, 0,
         "B. part onepart two"},
        {"unify [CR]: lower-case h is an answer letter, I is not", unifyAtMarksWithCr, "^h) x\r\ny\r\n^I. x\r\ny", 0, 0,
         "h) xy\r\nI. x[CR]y"},
        {"unify [CR]: no spaces added or taken", unifyAtMarksWithCr, "^x \r\n b", 0, 0, "x [CR] b"},
        {"unify [CR]: the letter is judged per marked line", unifyAtMarksWithCr, "^A.\r\nb\r\n^w\r\nd", 0, 0,
         "A.b\r\nw[CR]d"},

        // Flip flop: the script is never changed; the result window shows the swap.
        {"flip: two clean records", flipFlop, "Q1\r\nA1\r\n\r\nQ2\r\nA2\r\n", 0, 0, std::nullopt, std::nullopt, "",
         "A1\r\nQ1\r\n\r\nA2\r\nQ2\r\n\r\n"},
        {"flip: a missing blank line gives the message and the results anyway", flipFlop,
         "Q1\r\nA1\r\nQ2\r\nA2\r\n\r\n", 0, 0, std::nullopt, std::nullopt, kPatternMessage,
         "A1\r\nQ1\r\nQ2\r\n\r\nA2\r\n\r\n"},
        {"flip: help lines make four-line records", flipFlop, "Q1\r\nA1\r\n?h1\r\n\r\nQ2\r\nA2\r\n?h2\r\n\r\n", 0, 0,
         std::nullopt, std::nullopt, "", "A1\r\nQ1\r\n?h1\r\n\r\nA2\r\nQ2\r\n?h2\r\n\r\n"},
        {"flip: a help line as the last line ends the walk", flipFlop, "Q1\r\nA1\r\n?h1", 0, 0, std::nullopt,
         std::nullopt, "", "A1\r\nQ1\r\n?h1\r\n"},
        {"flip: a record without its blank at the end", flipFlop, "Q1\r\nA1", 0, 0, std::nullopt, std::nullopt, "",
         "A1\r\nQ1\r\n"},
        {"flip: only the selected record, taken whole", flipFlop, "Q1\r\nA1\r\n\r\nQ2\r\nA2\r\n\r\nQ3\r\nA3\r\n\r\n",
         10, 8, std::nullopt, std::nullopt, "", "A2\r\nQ2\r\n\r\n"},
        {"flip: the caret's line to the end", flipFlop, "Q1\r\nA1\r\n\r\nQ2\r\nA2\r\n\r\n", 11, 0, std::nullopt,
         std::nullopt, "", "A2\r\nQ2\r\n\r\n"},
        {"flip: a question with no answer is kept and announced", flipFlop, "Q1\r\nA1\r\n\r\nQ2", 0, 0, std::nullopt,
         std::nullopt, kPatternMessage, "A1\r\nQ1\r\n\r\nQ2\r\n"},
        {"flip: an empty question line breaks the pattern", flipFlop, "\r\nA1\r\n\r\n", 0, 0, std::nullopt,
         std::nullopt, kPatternMessage, "A1\r\n\r\n\r\n"},
        {"flip: empty script", flipFlop, "", 0, 0, std::nullopt, std::nullopt, "There's nothing to Flip Flop."},
        {"flip: unclosed pool", flipFlop, "[POOLA]\r\nx\r\nQ\r\nA", 0, 0, std::nullopt, std::nullopt,
         std::string(kUnclosedPoolMessage)},

        // Fill in the blank.
        {"blank: the selected word goes below its line", fillInTheBlank, "The capital of France is Paris.", 25, 5,
         "The capital of France is _______.\r\nParis", 25},
        {"blank: inside a script, only the line of the selection", fillInTheBlank,
         "Q1\r\nThe capital is Paris.\r\n*Paris", 19, 5, "Q1\r\nThe capital is _______.\r\nParis\r\n*Paris", 19},
        {"blank: no selection puts the blank at the caret and an empty line below", fillInTheBlank, "abc\r\ndef", 3, 0,
         "abc_______\r\n\r\ndef", 3},
        {"blank: a code-1 character already in the script stays", fillInTheBlank,
         "a\x01"
         "b\r\nc word",
         7, 4,
         "a\x01"
         "b\r\nc _______\r\nword",
         7},
        {"blank: a selection over a line break", fillInTheBlank, "one two\r\nthree four", 4, 10,
         "one _______ four\r\ntwo\r\nthree", 4},
        {"blank: a caret between CR and LF goes to the end of its line", fillInTheBlank, "ab\r\ncd", 3, 0,
         "ab_______\r\n\r\ncd", 2},
        {"blank: a selection ending between CR and LF leaves the break whole", fillInTheBlank, "ab\r\ncd", 0, 3,
         "_______\r\nab\r\ncd", 0},
        {"blank: a caret past the end is at the end", fillInTheBlank, "ab", 100, 5, "ab_______\r\n", 2},
        {"blank: empty script, silently", fillInTheBlank, "", 0, 0},

        // Unify selected text.
        {"unify selection: three lines with a blank after the first", unifySelectedText,
         "x\r\nLine one\r\n\r\nLine two\r\nLine three\r\ny", 3, 32,
         "x\r\nLine one[CR][CR]Line two Line three\r\n\r\ny", 3},
        {"unify selection: one space before each break goes", unifySelectedText, "a \r\nb  \r\nc", 0, 10,
         "a b  c\r\n", 0},
        {"unify selection: a line of one space counts as blank", unifySelectedText, "a\r\n \r\nb", 0, 7,
         "a[CR][CR]b\r\n", 0},
        {"unify selection: three breaks give two [CR] and a space", unifySelectedText, "a\r\n\r\n\r\nb", 0, 8,
         "a[CR][CR] b\r\n", 0},
        {"unify selection: nothing selected still breaks the line at the caret", unifySelectedText, "ab", 1, 0,
         "a\r\nb", 1},
        {"unify selection: a start between CR and LF takes the whole break", unifySelectedText, "ab\r\ncd", 3, 3,
         "ab cd\r\n", 2},
        {"unify selection: a length past the end is clamped", unifySelectedText, "a\r\nb", 1, 1000, "a b\r\n", 1},
        {"unify selection: empty script, silently", unifySelectedText, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No row supplies an answer, and every row expects no question back.
        const CommandResult r = c.command(CommandInput{c.script, c.selStart, c.selLength});
        EXPECT_EQ(r.ask, Question::None);
        EXPECT_EQ(r.script, c.newScript);
        EXPECT_EQ(r.caret, c.caret);
        EXPECT_EQ(r.message, c.message);
        // Only rows that set resultText expect the result window under the flip flop caption. All
        // other rows must have an empty caption and text, including the empty-script and
        // unclosed-pool flip flop rows.
        if (c.resultText) {
            EXPECT_EQ(r.resultCaption, kFlipFlopCaption);
            EXPECT_EQ(r.resultText, *c.resultText);
        } else {
            EXPECT_EQ(r.resultCaption, "");
            EXPECT_EQ(r.resultText, "");
        }
    }
}
