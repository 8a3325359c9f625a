/*
 * Tests for the answer-pool commands. `poolAnswers` collects the answer lines of the selected
 * questions into a [POOLx] block returned as result text. `insertPool` puts such a block into the
 * script after any header lines and existing pools. Helpers turn line numbers of a CR LF script
 * into the selection a `CommandInput` needs, and `tenPools` builds a script that fills every
 * letter A to J. The last test runs the two commands in turn.
 */
#include "skrib/text/commands/Pools.h"

#include "skrib/text/ScriptText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skrib;

namespace {

// The offset of line `line` of a CR LF script.
std::size_t offsetOfLine(const std::string& script, int line)
{
    // Steps past `line` CR LF pairs; the line must exist in the script.
    std::size_t at = 0;
    for (int i = 0; i < line; ++i)
        at = script.find("\r\n", at) + 2;
    return at;
}

// Lines first..last selected (last < 0: the caret on line first, nothing selected).
CommandInput onLines(const std::string& script, int first, int last = -1, std::string tag = {})
{
    // With `last` below zero the length stays 0 and the caret sits at the start of line `first`.
    // Otherwise the selection runs to the end of line `last`, or to the end of a script with no
    // final CR LF.
    const std::size_t start = offsetOfLine(script, first);
    std::size_t length = 0;
    if (last >= 0) {
        const std::size_t end = script.find("\r\n", offsetOfLine(script, last));
        length = (end == std::string::npos ? script.size() : end) - start;
    }
    CommandInput input(script, start, length);
    // A non-empty `poolTag` switches to pooling the lines under that tag.
    input.choices.poolTag = std::move(tag);
    return input;
}

std::string tenPools()
{
    std::string pools;
    for (char letter = 'A'; letter <= 'J'; ++letter)
        pools += std::string("[POOL") + letter + "]\r\nx\r\n[/POOL" + letter + "]\r\n";
    return pools;
}

struct PoolCase {
    const char* name;
    std::string script;
    int first;
    int last; // -1: the caret on `first`
    std::string tag;
    std::string pool;    // the block shown, or empty when `message` is told
    std::string message; // what stops the command
};

} // namespace

TEST(PoolCommands, PoolSelectedCollectsSortsAndRefuses)
{
    // Within the range, the line after a blank line or the range start is the question and is
    // skipped. Tag lines before the answers don't count, and '*' is dropped. Untagged pooling
    // leaves out help lines. Answers come back once each, sorted ignoring case. Cutting `tenPools`
    // before [POOLJ] leaves 27 lines, so the caret at 27 is on Q and the next letter is J.
    const std::vector<PoolCase> cases = {
        {"the right-answer mark is dropped and the help line is not pooled",
         "Q1?\r\n*Right\r\nWrong\r\n?Help\r\n\r\n", 0, -1, "", "[POOLA]\r\nRight\r\nWrong\r\n[/POOLA]", ""},
        {"repeated answers once, sorted without regard to case; case variants both kept",
         "Q1\r\nbeta\r\n*Alpha\r\nBeta\r\n\r\nQ2\r\n*beta\r\nalpha\r\nGamma\r\n\r\n", 0, -1, "",
         "[POOLA]\r\nAlpha\r\nalpha\r\nBeta\r\nbeta\r\nGamma\r\n[/POOLA]", ""},
        {"a range starting on a tag line pools as if it were not there", "[MC]\r\nQ\r\n*a\r\nb\r\n\r\nQ2\r\nc\r\n", 0,
         -1, "", "[POOLA]\r\na\r\nb\r\nc\r\n[/POOLA]", ""},
        {"a tag after the question is no answer", "Q\r\n[pa]\r\n*a\r\n[BL]\r\nb\r\n", 0, -1, "",
         "[POOLA]\r\na\r\nb\r\n[/POOLA]", ""},
        {"chapter lines are not counted; one after the answers is pooled",
         "'Chapter 1\r\nQ1\r\n*a\r\n'late\r\n\r\n'Chapter 2\r\n[PA]\r\nQ2\r\nb\r\n\r\n", 0, -1, "",
         "[POOLA]\r\n'late\r\na\r\nb\r\n[/POOLA]", ""},
        {"the blank line restarts the count, so each question line is skipped",
         "Q1\r\na1\r\n\r\nQ2\r\na2\r\n  \r\nQ3\r\na3", 0, -1, "", "[POOLA]\r\na1\r\na2\r\na3\r\n[/POOLA]", ""},
        {"only the selected lines",
         "Q1\r\na1\r\n\r\nQ2\r\na2\r\nb2\r\n\r\nQ3\r\na3\r\n", 3, 5, "", "[POOLA]\r\na2\r\nb2\r\n[/POOLA]", ""},
        {"the caret's line to the end", "Q1\r\na1\r\n\r\nQ2\r\na2\r\n", 3, -1, "", "[POOLA]\r\na2\r\n[/POOLA]", ""},
        {"questions tagged: the lines under the tag up to the blank line, the tag in small letters too",
         "Q1\r\n[pb]\r\nx1\r\n?help\r\n\r\nQ2\r\n[PA]\r\ny\r\n\r\n[PB]\r\nQ3\r\nz\r\n\r\nQ4\r\nw\r\n", 0, -1, "[PB]",
         "[POOLA]\r\n?help\r\nQ3\r\nx1\r\nz\r\n[/POOLA]", ""},
        {"questions tagged: '*' dropped, other tags' lines left", "[PC]\r\n*one\r\n\r\n[PA]\r\ntwo\r\n", 0, -1, "[PC]",
         "[POOLA]\r\none\r\n[/POOLA]", ""},
        {"the second pool is B", "TITL: T\r\n[POOLA]\r\nx\r\n[/POOLA]\r\nQ\r\n*a\r\n\r\n", 4, -1, "",
         "[POOLB]\r\na\r\n[/POOLB]", ""},
        {"the tenth pool is J", tenPools().substr(0, tenPools().rfind("[POOLJ]")) + "Q\r\n*a\r\n", 27, -1, "",
         "[POOLJ]\r\na\r\n[/POOLJ]", ""},
        {"ten pools are full", tenPools() + "Q\r\n*a\r\n", 30, -1, "", "", "Your Pools are all filled!"},
        {"an unclosed pool", "[POOLA]\r\nx\r\nQ\r\n*a\r\n", 2, -1, "", "", std::string(kUnclosedPoolMessage)},
        {"questions without answers", "Q1\r\n\r\nQ2\r\n", 0, -1, "", "", "No answers were found to pool!"},
        {"a lone '*' is no answer", "Q1\r\n*\r\n* \r\n", 0, -1, "", "", "No answers were found to pool!"},
        {"the tag is nowhere in the range", "Q1\r\n[PA]\r\na\r\n", 0, -1, "[PB]", "",
         "No answers were found to pool!"},
        {"an empty script", "", 0, -1, "", "", "No answers were found to pool!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandResult result = poolAnswers(onLines(c.script, c.first, c.last, c.tag));
        EXPECT_FALSE(result.script) << "building a pool leaves the script alone";
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.resultText, c.pool);
        // A caption is expected only when a pool was built.
        EXPECT_EQ(result.resultCaption, c.pool.empty() ? "" : "Answer Pool - Press Ctrl + I to Insert Pool.");
    }
}

TEST(PoolCommands, OnlyAScriptOfTwoLinesOrMoreHasAnythingToPool)
{
    // Only a CR LF counts as a line end; a lone CR or LF leaves a single line.
    EXPECT_FALSE(hasLinesToPool(""));
    EXPECT_FALSE(hasLinesToPool("Question with a lone\rCR and\nLF"));
    EXPECT_TRUE(hasLinesToPool("Question\r\n"));
    EXPECT_TRUE(hasLinesToPool("Q\r\n*a"));
}

TEST(PoolCommands, InsertPutsThePoolInFrontOfTheLineAfterThePools)
{
    struct Case {
        const char* name;
        std::string script;
        std::string pool;
        std::string expected; // empty: refused with `message`
        std::string message;
    };
    // A one-pool block with no final CR LF, the form in which `poolAnswers` returns it.
    const std::string a = "[POOLA]\r\nx\r\n[/POOLA]";
    const std::vector<Case> cases = {
        {"after the header lines", "TITL: T\r\nAUTH: A\r\nQ\r\n*a\r\n", a,
         "TITL: T\r\nAUTH: A\r\n" + a + "\r\nQ\r\n*a\r\n", ""},
        {"at the top without a header", "'Chapter\r\nQ\r\n*a", a, a + "\r\n'Chapter\r\nQ\r\n*a", ""},
        {"after the last pool", "TITL: T\r\n" + a + "\r\nQ\r\n*a\r\n", "[POOLB]\r\ny\r\n[/POOLB]",
         "TITL: T\r\n" + a + "\r\n[POOLB]\r\ny\r\n[/POOLB]\r\nQ\r\n*a\r\n", ""},
        {"the text as the author edited it", "Q\r\n*a\r\n", "[POOLA]\r\nedited\r\n\r\n[/POOLA]",
         "[POOLA]\r\nedited\r\n\r\n[/POOLA]\r\nQ\r\n*a\r\n", ""},
        {"a script of header lines only gets the pool as its last line", "TITL: T", a, "TITL: T\r\n" + a, ""},
        {"a script ending in a line end after its pools", "TITL: T\r\n" + a + "\r\n", "[POOLB]\r\n[/POOLB]",
         "TITL: T\r\n" + a + "\r\n[POOLB]\r\n[/POOLB]\r\n", ""},
        {"an emptied script", "", a, a + "\r\n", ""},
        {"a pool left unclosed since", "[POOLA]\r\nx\r\nQ\r\n", a, "", std::string(kUnclosedPoolMessage)},
        {"ten pools since", tenPools() + "Q\r\n", a, "", "Your Pools are all filled!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pool arrives as the answer. The script's header lines and pools are found again on
        // this run, and a pool left unclosed or ten existing pools make the command refuse.
        const CommandResult result = insertPool(CommandInput(c.script).answered(c.pool));
        EXPECT_EQ(result.message, c.message);
        // An empty `expected` stands for a refusal, where no script is returned.
        if (c.expected.empty())
            EXPECT_FALSE(result.script);
        else
            EXPECT_EQ(result.script.value_or("(unchanged)"), c.expected);
    }
}

TEST(PoolCommands, EachRunMakesTheNextPoolAndInsertsItAfterTheOthers)
{
    std::string script = "TITL: Planets\r\nMVER: 2.9\r\nQ1\r\n*Mars\r\nVenus\r\n\r\nQ2\r\n[PA]\r\n*Earth\r\n\r\n";
    CommandResult first = poolAnswers(onLines(script, 2, 4));
    ASSERT_EQ(first.resultText, "[POOLA]\r\nMars\r\nVenus\r\n[/POOLA]");
    script = *insertPool(CommandInput(script).answered(first.resultText)).script;
    EXPECT_EQ(script, "TITL: Planets\r\nMVER: 2.9\r\n[POOLA]\r\nMars\r\nVenus\r\n[/POOLA]\r\n"
                      "Q1\r\n*Mars\r\nVenus\r\n\r\nQ2\r\n[PA]\r\n*Earth\r\n\r\n");

    const CommandResult second = poolAnswers(onLines(script, 10));
    ASSERT_EQ(second.resultText, "[POOLB]\r\nEarth\r\n[/POOLB]");
    // The author adds a header line before pressing Ctrl+I: the pool still
    // goes after the pools, found again in the script as it is now.
    script = "NOTE: n\r\n" + script;
    EXPECT_EQ(*insertPool(CommandInput(script).answered(second.resultText)).script,
              "NOTE: n\r\nTITL: Planets\r\nMVER: 2.9\r\n[POOLA]\r\nMars\r\nVenus\r\n[/POOLA]\r\n"
              "[POOLB]\r\nEarth\r\n[/POOLB]\r\nQ1\r\n*Mars\r\nVenus\r\n\r\nQ2\r\n[PA]\r\n*Earth\r\n\r\n");
}
