/*
 * Table-driven tests for the line tools. `targetLines` picks which lines of a `LineRange` a
 * `ToolChoices` pattern hits. The `insertIntoLines`, `trimLines` and `splitLines` commands are
 * each run through `runCases`, which builds a `CommandInput` from a script, a selection, an answer
 * and choices, then checks the `CommandResult`. The builders `every`, `pattern` and `order` fill
 * only the `ToolChoices` fields a case needs. A refused run must leave the script unset and show
 * one of the library's message constants, without asking a further question.
 */
#include "skrib/text/commands/LineTools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace skrib;

namespace {

// One run of a command on a script with a selection; `expected` unset means
// the script must be left as it was and `message` shown.
struct Case {
    const char* name;
    std::string script;
    // `selStart` and `selLength` are byte offsets into `script`, with each CR LF counted as two
    // bytes.
    std::size_t selStart;
    std::size_t selLength;
    ToolChoices choices;
    // The text typed into the box; `insertIntoLines` treats an unset answer like an empty one, as
    // a case below checks.
    std::optional<std::string> answer;
    std::optional<std::string> expected;
    // Defaults to empty, so cases that change the script need not give a message.
    std::string_view message = {};
};

ToolChoices every(int n, LinePlace place = LinePlace::Start)
{
    ToolChoices c;
    c.pattern = LinePattern::Every;
    c.every = n;
    c.place = place;
    return c;
}

ToolChoices pattern(LinePattern p, LinePlace place = LinePlace::Start)
{
    ToolChoices c;
    c.pattern = p;
    c.place = place;
    return c;
}

// Only the order flag is set, since the `splitLines` cases read nothing else from the choices.
ToolChoices order(bool rightThenLeft)
{
    ToolChoices c;
    c.rightThenLeft = rightThenLeft;
    return c;
}

// `SCOPED_TRACE` tags any failure with the case name, so a failing entry can be told from the
// others in the table.
void runCases(TextCommand command, const std::vector<Case>& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommandInput input(c.script, c.selStart, c.selLength);
        input.answer = c.answer;
        input.choices = c.choices;
        const CommandResult r = command(input);
        EXPECT_EQ(r.ask, Question::None);
        // `r.script` is optional, so comparing it with an unset `expected` checks that no new
        // script came back.
        EXPECT_EQ(r.script, c.expected);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(r.resultCaption.empty());
    }
}

// Five one-letter lines with no final CR LF, 13 bytes in all; each line starts 3 bytes after the
// one before, so offset 6 is the start of line c.
const std::string kFive = "a\r\nb\r\nc\r\nd\r\ne";

} // namespace

TEST(LineTools, TargetLinesFollowThePattern)
{
    // Line 0 is above the selection in most cases: the range is 1..6.
    const std::vector<std::string> lines = {"top", "", "x", "", "", "", "y", "after"};
    // Both ends count: `every(1)` over {1, 6} returns six lines.
    const LineRange range{1, 6};
    struct {
        const char* name;
        ToolChoices choices;
        std::vector<int> expected;
    } cases[] = {
        {"every 2nd from the first selected line", every(2), {1, 3, 5}},
        {"every 1st is every line", every(1), {1, 2, 3, 4, 5, 6}},
        {"every 9th is the first line only", every(9), {1}},
        // The empty line 1 makes line 0, just above the range, a target;
        // the empty lines 4 and 5 target the empty lines before them.
        {"before blank lines", pattern(LinePattern::BeforeBlank), {0, 2, 3, 4}},
        // Line 1 empty -> 2; 3 empty -> 4, which is then no longer empty;
        // 5 empty -> 6. The walk stops before the range's last line.
        {"after blank lines", pattern(LinePattern::AfterBlank), {2, 4, 6}},
        {"marked lines: none marked", pattern(LinePattern::Marked), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(targetLines(lines, range, c.choices), c.expected);
    }
    // Line 0 has no line above it; the last line of the range is not walked past.
    EXPECT_EQ(targetLines({"", "a", ""}, {0, 2}, pattern(LinePattern::BeforeBlank)), std::vector<int>{1});
    EXPECT_EQ(targetLines({"a", ""}, {0, 1}, pattern(LinePattern::AfterBlank)), std::vector<int>{});
    EXPECT_EQ(targetLines({"^a", "b", "^", "x^"}, {1, 3}, pattern(LinePattern::Marked)), std::vector<int>{2});
    // A list with no lines and a last index before the first gives no targets.
    EXPECT_EQ(targetLines({}, {0, -1}, every(1)), std::vector<int>{});
}

TEST(LineTools, InsertPutsTheTextIntoTheTargetLines)
{
    // Trace of the first case: the selection starts at offset 3, the start of a, and covers 13
    // bytes to the end of e, so `every(2)` targets a, c and e. With nothing selected, the range
    // runs from the caret's line to the last line. The Unique place adds the answer as a line of
    // its own, so an empty answer still adds an empty line.
    runCases(insertIntoLines,
             {
                 // Lines b..f are selected (offset 3 to the end of f).
                 {"every 2nd of five selected lines changes the 1st, 3rd and 5th", "x\r\n" + kFive, 3, 13, every(2),
                  "> ", "x\r\n> a\r\nb\r\n> c\r\nd\r\n> e"},
                 {"at the end of line", kFive, 0, 0, every(3, LinePlace::End), "!", "a!\r\nb\r\nc\r\nd!\r\ne"},
                 {"the caret's line to the end when nothing is selected", kFive, 6, 0, every(1), "-",
                  "a\r\nb\r\n-c\r\n-d\r\n-e"},
                 {"a unique empty line before each line that precedes a blank line", "q1\r\n*a\r\n\r\nq2\r\n\r\n", 0,
                  0, pattern(LinePattern::BeforeBlank, LinePlace::Unique), "",
                  "q1\r\n\r\n*a\r\n\r\n\r\nq2\r\n\r\n\r\n"},
                 {"a unique line with text after blank lines", "a\r\n\r\nb\r\n\r\nc", 0, 0,
                  pattern(LinePattern::AfterBlank, LinePlace::Unique), "[MC]",
                  "a\r\n\r\n[MC]\r\nb\r\n\r\n[MC]\r\nc"},
                 {"^marked lines", "^a\r\nb\r\n^c", 0, 0, pattern(LinePattern::Marked, LinePlace::End), "?",
                  "^a?\r\nb\r\n^c?"},
                 {"no text to insert keeps the window open", kFive, 0, 0, every(1), "", std::nullopt,
                  kNothingToInsertMessage},
                 {"an unset answer counts as empty", kFive, 0, 0, every(1, LinePlace::End), std::nullopt,
                  std::nullopt, kNothingToInsertMessage},
                 {"a marker-like byte in the script is kept", "\x01" "a\r\nb", 0, 0, every(1), "\x01",
                  "\x01\x01" "a\r\n\x01" "b"},
             });
}

TEST(LineTools, TrimTakesCharactersFromTheTargetLines)
{
    // The count is read from the answer. The Unique place trims from the end, as End does, and a
    // count longer than the line empties it. A missing number, a word, zero or a negative count
    // leaves the script unset and shows a message.
    runCases(trimLines,
             {
                 {"3 from the end of a two-character line", "ab\r\nabcd", 0, 0, every(1, LinePlace::End), "3",
                  "\r\na"},
                 {"6 from the start of a header line", "TITL: x", 0, 0, every(1), "6", "x"},
                 {"unique place trims from the end", "abc\r\nxyz", 0, 0, every(2, LinePlace::Unique), "1",
                  "ab\r\nxyz"},
                 {"the last line is trimmed and kept", "a\r\n\r\nlast!", 3, 0, every(1, LinePlace::End), "1",
                  "a\r\n\r\nlast"},
                 {"before blank lines reaches above the selection", "one\r\n\r\ntwo\r\n\r\n", 5, 0,
                  pattern(LinePattern::BeforeBlank, LinePlace::End), "1", "on\r\n\r\ntw\r\n\r\n"},
                 {"no number keeps the window open", "abc", 0, 0, every(1), "", std::nullopt, kTrimCountMessage},
                 {"a word is no number", "abc", 0, 0, every(1), "x", std::nullopt, kTrimCountMessage},
                 {"zero", "abc", 0, 0, every(1), "0", std::nullopt, kTrimCountMessage},
                 {"a negative count is refused", "abc", 0, 0, every(1), "-3", std::nullopt, kNegativeTrimMessage},
             });
}

TEST(LineTools, SplitLinesBreaksAtTheSeparator)
{
    // `splitLines` works on every line, whatever the selection. Left-then-right breaks at each
    // occurrence of the separator; right-then-left swaps the two sides of the first occurrence, so
    // "a,b,c" gives "b,c" and then "a".
    runCases(splitLines,
             {
                 {"left then right", "Paris | France\r\nRome", 0, 0, order(false), " | ", "Paris\r\nFrance\r\nRome"},
                 {"right then left", "Paris | France\r\nRome", 0, 0, order(true), " | ", "France\r\nParis\r\nRome"},
                 {"left then right breaks at every occurrence", "a,b,,c", 0, 0, order(false), ",",
                  "a\r\nb\r\n\r\nc"},
                 {"right then left uses the first occurrence only", "a,b,c\r\n", 0, 0, order(true), ",",
                  "b,c\r\na\r\n"},
                 {"both ignore the selection", "a-b\r\nc-d", 5, 3, order(true), "-", "b\r\na\r\nd\r\nc"},
                 {"an empty separator is refused", "a b", 0, 0, order(false), "", std::nullopt,
                  kEmptySeparatorMessage},
                 {"no separator in the text", "abc", 0, 0, order(false), "|", "abc"},
             });
}
