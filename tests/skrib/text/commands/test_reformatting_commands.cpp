/*
 * Exercises the reformatting text commands by calling each one on a script string and checking the
 * CommandResult it returns. The table test pairs a command with input text, an optional answer and
 * the expected script and message. It requires every row to come back with no question, no caret
 * and no result caption. Further tests run every command that does not ask on an empty script, run
 * two of the blank-line commands twice, and check the search command's two-step prompt. They also
 * compare that command with a plain pass-by-pass replace on random text, and chain several
 * commands to turn a pasted quiz into a script.
 */
#include "skrib/text/commands/Reformatting.h"
#include "skrib/text/ScriptText.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace skrib;

namespace {

// Builds the input from the script alone and attaches the answer. With the default unset answer,
// the search command returns its InputBox question instead of changing the text, while the other
// commands work at once.
CommandResult run(TextCommand command, const std::string& script, std::optional<std::string> answer = std::nullopt)
{
    CommandInput input{script};
    input.answer = std::move(answer);
    return command(input);
}

// The first prompt of the search command, and the message it gives for an answer that is not a
// whole number; results are compared against these exact strings.
constexpr const char* kHigh = "High end of search?";
constexpr const char* kWholeNumber = "Please type a whole number, such as 50.";

} // namespace

TEST(ReformattingCommands, Table)
{
    // One table row. An unset out means the command must return no script at all, which is how it
    // reports that the text stays as it was; an empty message is expected unless the row gives
    // one.
    struct Case {
        const char* name;
        TextCommand command;
        std::string in;
        std::optional<std::string> answer; // for the search command
        std::optional<std::string> out;    // unset: the text stays as it was
        std::string message = {};
    };
    // Copied into a std::string so it can fill the message field of the unclosed-pool row.
    const std::string unclosed(kUnclosedPoolMessage);
    // The search rows follow the pass-by-pass replace below. For "x 2. 1. y" with N = 2, k = 1
    // first turns the space before "1." into CR LF, so "2." loses its trailing space and stays
    // put. For "a 1. 1. 1. b" with N = 1, the first match ends at the second "1.", leaving that
    // one no leading space, so only the first and third "1." move to new lines. Half answers round
    // to even, so 2.5 acts as 2 and 3.5 as 4.
    const std::vector<Case> cases = {
        // Blank line before numbered lines: a digit first and the style
        // character second, third or fourth.
        {"dot: 12. and 1a. are numbered, 1234. and What 1. are not", blankBeforeNumberedDot,
         "12. What\r\n1a. What\r\n1234. What\r\nWhat 1.", {}, "\r\n12. What\r\n\r\n1a. What\r\n1234. What\r\nWhat 1."},
        {"dot: an empty line before is not looked at; final CR LF kept", blankBeforeNumberedDot,
         "Intro\r\n\r\n1. A\r\n", {}, "Intro\r\n\r\n\r\n1. A\r\n"},
        {"dot: a lone digit has no style character", blankBeforeNumberedDot, "5\r\n5)", {}, "5\r\n5)"},
        {"paren style", blankBeforeNumberedParen, "1) A\r\n1. B\r\n10) C\r\n1) ", {},
         "\r\n1) A\r\n1. B\r\n\r\n10) C\r\n\r\n1) "},
        {"space style: any space second to fourth", blankBeforeNumberedSpace, "7 Wonders\r\n1. x\r\n123 y\r\n1234 z",
         {}, "\r\n7 Wonders\r\n\r\n1. x\r\n\r\n123 y\r\n1234 z"},
        {"Q lines: any line beginning with Q or q", blankBeforeQLines, "Q1. a\r\nquick\r\n Q\r\n\r\nx", {},
         "\r\nQ1. a\r\n\r\nquick\r\n Q\r\n\r\nx"},
        {"help lines: a last help line ends the text with CR LF", blankAfterHelpLines,
         "Q\r\n?help\r\nnext\r\n?last", {}, "Q\r\n?help\r\n\r\nnext\r\n?last\r\n"},
        {"help lines: a ? later in the line does not count", blankAfterHelpLines, "Why?\r\n ?x", {}, "Why?\r\n ?x"},

        // Remove numbers: 3, 2, then 1 characters that read as a number,
        // followed by the separator.
        {"numbers dot", removeNumbersDot,
         "12. What is it?\r\n1.5 apples\r\n1. \r\n1. x\r\n123. Big\r\n1234. x\r\n-1. neg\r\n 1. sp\r\na1. x\r\n", {},
         "What is it?\r\n1.5 apples\r\n1. \r\nx\r\nBig\r\n1234. x\r\nneg\r\nsp\r\na1. x\r\n"},
        {"numbers paren", removeNumbersParen, "3) Three\r\n3. Three\r\n12)Twelve", {},
         "Three\r\n3. Three\r\n12)Twelve"},
        {"numbers space", removeNumbersSpace, "7 Wonders\r\n12 Angry Men\r\n1.5 apples\r\n7 W\r\nNo 1 here", {},
         "Wonders\r\nAngry Men\r\napples\r\n7 W\r\nNo 1 here"},

        // Remove letters: A to H only, upper or lower case, "*" kept in front.
        {"letters paren", removeLettersParen, "b) Rome\r\n*C)Paris\r\nI) Nile\r\nA)x\r\nh)  two\r\n*d) Oslo\r\nC. Dot",
         {}, "Rome\r\n*Paris\r\nI) Nile\r\nA)x\r\n two\r\n*Oslo\r\nC. Dot"},
        {"letters dot", removeLettersDot, "a. Lima\r\n*B.Quito\r\nb) Rome\r\n*. x\r\nJ. Nine", {},
         "Lima\r\n*Quito\r\nb) Rome\r\n*. x\r\nJ. Nine"},

        // "?" line before empty lines.
        {"? before empty lines, not before the final one", helpLineBeforeEmptyLines,
         "Q\r\n*a\r\n\r\nQ2\r\n  \r\n*b\r\n", {}, "Q\r\n*a\r\n?\r\n\r\nQ2\r\n  \r\n*b\r\n"},
        {"? before a first empty line", helpLineBeforeEmptyLines, "\r\n\r\nx", {}, "?\r\n\r\n?\r\n\r\nx"},
        {"? before empty lines: no empty line", helpLineBeforeEmptyLines, "Q\r\na", {}, "Q\r\na"},

        // "?" in front of the line after an answer line.
        {"? after answer lines", helpAfterAnswerLines,
         "Q\r\nAnswer: B\r\nParis is...\r\nANSWER: A\r\n  \r\nanswer: c\r\nAnswer: d\r\nx\r\nAnswer:\r\ny\r\nAnswer: z",
         {},
         "Q\r\nAnswer: B\r\n?Paris is...\r\nANSWER: A\r\n  \r\nanswer: c\r\n?Answer: d\r\nx\r\nAnswer:\r\n?y\r\nAnswer: z"},
        {"? after answer lines: 'Ans:' and leading spaces do not count", helpAfterAnswerLines,
         "Ans: b\r\nx\r\n Answer: b\r\ny", {}, "Ans: b\r\nx\r\n Answer: b\r\ny"},

        // Convert "Answer:" style.
        {"Answer: B marks the second choice", convertAnswerStyle,
         "Q\r\nRome\r\nParis\r\nOslo\r\nLima\r\nAnswer: B\r\n\r\nQ2\r\nx\r\ny\r\nz\r\nAnswer: AC", {},
         "Q\r\nRome\r\n*Paris\r\nOslo\r\nLima\r\n^B\r\n\r\nQ2\r\n*x\r\ny\r\n*z\r\n^AC"},
        {"Ans:, commas, spaces, lower case; letters beyond H and other characters ignored", convertAnswerStyle,
         "Q\r\na\r\nb\r\nc\r\nd\r\nANS: b , d\r\n\r\n\r\nQ2\r\ne\r\nf\r\nanswer: Z9,iB?", {},
         "Q\r\na\r\n*b\r\nc\r\n*d\r\n^BD\r\n\r\n\r\nQ2\r\ne\r\n*f\r\n^Z9IB?"},
        {"a letter given twice marks twice", convertAnswerStyle, "Q\r\na\r\nb\r\nAnswer: BB", {},
         "Q\r\na\r\n**b\r\n^BB"},
        {"a letter on or past the answer line marks nothing, not the next block", convertAnswerStyle,
         "Q\r\na\r\nb\r\nAnswer: DC\r\n\r\nQ2\r\nc", {}, "Q\r\na\r\nb\r\n^DC\r\n\r\nQ2\r\nc"},
        {"a letter beyond the end of the script", convertAnswerStyle, "Q\r\nAnswer: H", {}, "Q\r\n^H"},
        {"questions pasted without blank lines: each answer line ends its question", convertAnswerStyle,
         "Q1\r\na\r\nb\r\nAnswer: B\r\nQ2\r\nc\r\nd\r\nAnswer: A", {},
         "Q1\r\na\r\n*b\r\n^B\r\nQ2\r\n*c\r\nd\r\n^A"},
        {"an answer line as the question line takes no marks", convertAnswerStyle, "Answer: A\r\nx", {},
         "^A\r\nx"},
        {"the walk starts at the first question, after the header", convertAnswerStyle,
         "TITL: t\r\nQ\r\na\r\nAnswer: A", {}, "TITL: t\r\nQ\r\n*a\r\n^A"},
        {"an answer line before the first question is left alone", convertAnswerStyle,
         "[POOLA]\r\nAnswer: A\r\n[/POOLA]\r\nQ\r\na\r\nAnswer: A", {},
         "[POOLA]\r\nAnswer: A\r\n[/POOLA]\r\nQ\r\n*a\r\n^A"},
        {"an unclosed pool stops it", convertAnswerStyle, "[POOLA]\r\nx\r\nQ\r\nAnswer: A", {}, {}, unclosed},

        // Search for numbered items within lines.
        {"search: the capitals line", splitNumberedWithinLines, "Capitals: 1. Paris 2. Rome", "2",
         "Capitals:\r\n1. Paris\r\n2. Rome"},
        {"search: only up to N", splitNumberedWithinLines, "Capitals: 1. Paris 2. Rome", "1",
         "Capitals:\r\n1. Paris 2. Rome"},
        {"search: a smaller number takes the space first", splitNumberedWithinLines, "x 2. 1. y", "2",
         "x 2.\r\n1. y"},
        {"search: ascending numbers sharing spaces", splitNumberedWithinLines, "x 1. 2. y", "2",
         "x\r\n1.\r\n2. y"},
        {"search: the same number twice sharing a space", splitNumberedWithinLines, "a 1. 1. b", "1",
         "a\r\n1. 1. b"},
        {"search: the same number three times", splitNumberedWithinLines, "a 1. 1. 1. b", "1",
         "a\r\n1. 1.\r\n1. b"},
        {"search: both effects at once", splitNumberedWithinLines, "z 2. 2. 1. w", "2", "z\r\n2. 2.\r\n1. w"},
        {"search: no leading zeros, no start of line, no end of text", splitNumberedWithinLines,
         "1. a 01. b 10. c\r\n 3. x 3.", "10", "1. a 01. b\r\n10. c\r\n\r\n3. x 3."},
        {"search: a large N is one pass", splitNumberedWithinLines, "a 999999. b 1000001. c", "1000000",
         "a\r\n999999. b 1000001. c"},
        {"search: halves round to even", splitNumberedWithinLines, "a 1. b 2. c 3. d", "2.5",
         "a\r\n1. b\r\n2. c 3. d"},
        {"search: 3.5 rounds to 4", splitNumberedWithinLines, "a 4. b", "3.5", "a\r\n4. b"},
        {"search: spaces around the number", splitNumberedWithinLines, "a 1. b", " 1 ", "a\r\n1. b"},
        {"search: nothing found", splitNumberedWithinLines, "a b", "5", "a b"},
        {"search: N below 1 changes nothing", splitNumberedWithinLines, "a 1. b", "0", {}},
        {"search: a negative N changes nothing", splitNumberedWithinLines, "a 1. b", "-3", {}},
        {"search: cancelled", splitNumberedWithinLines, "a 1. b", "", {}},
        {"search: not a number", splitNumberedWithinLines, "a 1. b", "ten", {}, kWholeNumber},
        {"search: spaces only is not a number", splitNumberedWithinLines, "a 1. b", "  ", {}, kWholeNumber},
        {"search: an empty script", splitNumberedWithinLines, "", "5", {}},
    };
    // SCOPED_TRACE adds the row name to any failure in this iteration, since the checks below
    // print only values.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows for the other commands leave answer unset; every search row carries one, so no row
        // here should come back asking.
        const CommandResult r = run(c.command, c.in, c.answer);
        EXPECT_EQ(r.ask, Question::None);
        EXPECT_EQ(r.script, c.out);
        EXPECT_EQ(r.message, c.message);
        // None of these commands moves the caret or opens the result window, so both must be
        // absent for every row.
        EXPECT_FALSE(r.caret.has_value());
        EXPECT_TRUE(r.resultCaption.empty());
    }
}

TEST(ReformattingCommands, AnEmptyScriptIsLeftAloneSilently)
{
    // The search command is left out because it asks for its high end before looking at the
    // script, as SearchAsksForTheHighEndFirstEvenOnAnEmptyScript shows. For the rest, an empty
    // script must give no new script and no message.
    const TextCommand commands[] = {
        blankBeforeNumberedDot, blankBeforeNumberedParen, blankBeforeNumberedSpace, blankBeforeQLines,
        blankAfterHelpLines,    removeNumbersDot,         removeNumbersParen,       removeNumbersSpace,
        removeLettersDot,       removeLettersParen,       helpLineBeforeEmptyLines, helpAfterAnswerLines,
        convertAnswerStyle,
    };
    for (const TextCommand command : commands) {
        const CommandResult r = run(command, "");
        EXPECT_EQ(r.ask, Question::None);
        EXPECT_FALSE(r.script.has_value());
        EXPECT_TRUE(r.message.empty());
    }
}

TEST(ReformattingCommands, InsertingBlankLinesTwiceDoublesThem)
{
    // The commands do not look for a blank line already in place. The first run puts CR LF before
    // "1. A" and before "2. B"; on the second run the added empty lines are not numbered, so
    // another CR LF goes in front of each numbered line. The help-line command likewise adds a
    // second empty line after "?h".
    const std::string once = *run(blankBeforeNumberedDot, "1. A\r\nx\r\n2. B").script;
    EXPECT_EQ(*run(blankBeforeNumberedDot, once).script, "\r\n\r\n1. A\r\nx\r\n\r\n\r\n2. B");
    const std::string help = *run(blankAfterHelpLines, "?h\r\nQ").script;
    EXPECT_EQ(*run(blankAfterHelpLines, help).script, "?h\r\n\r\n\r\nQ");
}

TEST(ReformattingCommands, SearchAsksForTheHighEndFirstEvenOnAnEmptyScript)
{
    // Without an answer the command asks for the high end and returns no script, whether or not
    // the script is empty.
    for (const std::string script : {"", "a 1. b"}) {
        const CommandResult r = run(splitNumberedWithinLines, script);
        EXPECT_EQ(r.ask, Question::InputBox);
        EXPECT_EQ(r.prompt, kHigh);
        EXPECT_FALSE(r.script.has_value());
        EXPECT_TRUE(r.message.empty());
    }
    // The caller asks and runs it again with the answer.
    const CommandInput input{"a 1. b"};
    // This call carries the answer "1", so the command now works on the text instead of asking.
    EXPECT_EQ(splitNumberedWithinLines(input.answered("1")).script, std::optional<std::string>("a\r\n1. b"));
}

// Replacing " k. " by CR LF "k. " for k = 1..N, one whole-text replace after
// another, left to right, resuming after each match: the slow way the command
// must agree with.
std::string replacePassByPass(std::string text, int high)
{
    // Each k gets its own pass over the result of the pass before, so a break inserted for a
    // smaller k can take the space a larger number needed; a high of zero or less returns the text
    // unchanged.
    for (int k = 1; k <= high; ++k) {
        const std::string from = " " + std::to_string(k) + ". ";
        const std::string to = "\r\n" + std::to_string(k) + ". ";
        std::string out;
        std::size_t at = 0;
        // The next find starts at the end of the last match, so matches for one k never overlap:
        // the trailing space of one match cannot also be the leading space of the next.
        for (std::size_t hit = text.find(from); hit != std::string::npos; hit = text.find(from, at)) {
            // Copies the unmatched stretch between the end of the last match and this hit.
            out.append(text, at, hit - at);
            out.append(to);
            at = hit + from.size();
        }
        // Copies the tail after the last match, or the whole text when nothing matched; the result
        // then feeds the next k.
        out.append(text, at);
        text = std::move(out);
    }
    return text;
}

TEST(ReformattingCommands, SearchAgreesWithReplacingPassByPass)
{
    // A fixed seed gives the same 5000 texts on every run, so a failure can be reproduced.
    std::mt19937 rng(1234);
    // Pieces that run together into numbered items sharing their spaces.
    const std::vector<std::string> pieces = {"1. ", "2. ", "3. ", "12. ", "01. ", " ", "x", ".", "1", "\r\n"};
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    // Both ends are included, so empty texts are among the inputs.
    std::uniform_int_distribution<std::size_t> length(0, 10);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (std::size_t n = length(rng); n > 0; --n)
            text += pieces[pick(rng)];
        // 12 lets the "12. " pieces move; 40 runs many passes that have nothing to find.
        for (const int high : {1, 3, 12, 40}) {
            const CommandResult r = run(splitNumberedWithinLines, text, std::to_string(high));
            // value_or turns the unset script returned for an empty input into an empty string,
            // matching the expected empty text.
            const std::string expected = text.empty() ? std::string() : replacePassByPass(text, high);
            EXPECT_EQ(r.script.value_or(""), expected) << '"' << text << "\" N=" << high;
        }
    }
}

// A pasted numbered quiz turned into a script: blank lines before the
// numbers, numbers and letters removed, "Answer:" lines turned into marks.
TEST(ReformattingCommands, PastedQuizBecomesAScript)
{
    // The questions are pasted with numbers, lettered choices and Answer: lines, but with no blank
    // lines between them.
    std::string text = "1. Capital of France?\r\nA. Rome\r\nB. Paris\r\nC. Oslo\r\nAnswer: B\r\n"
                       "2. Capital of Peru?\r\na) Lima\r\nb) Quito\r\nAnswer: a";
    // Blank lines go in first, while the "1." and "2." that show where they belong are still in
    // the text; this also puts a CR LF at the very start.
    text = *run(blankBeforeNumberedDot, text).script;
    text = *run(removeNumbersDot, text).script;
    // Both letter styles are removed, since the first question uses "A." and the second "a)".
    text = *run(removeLettersDot, text).script;
    text = *run(removeLettersParen, text).script;
    // Last, each Answer: line marks its choice with "*" and becomes a "^" line; the lower-case "a"
    // comes out as "^A" and marks Lima.
    text = *run(convertAnswerStyle, text).script;
    EXPECT_EQ(text, "\r\nCapital of France?\r\nRome\r\n*Paris\r\nOslo\r\n^B\r\n"
                    "\r\nCapital of Peru?\r\n*Lima\r\nQuito\r\n^A");
}
