/*
 * Tests the find and replace helpers on byte strings: findNext over a table of caret positions,
 * directions, case settings and earlier-match flags, and the message for each outcome. It also
 * covers findAfterReplace continuing after a replacement, replaceAllExact with withLineBreak, and
 * searches over a text of about two million bytes. Each search request gives, in order, the text,
 * the find text, the caret, the direction, case sensitivity and whether a match was found before.
 */
#include "skrib/text/FindReplace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace skrib;

namespace {

// Short names keep the table rows on one line.
constexpr auto Up = SearchDirection::Up;
constexpr auto Down = SearchDirection::Down;

// One findNext case; start is checked only when the outcome is Match, so the other rows put 0
// there.
struct FindCase {
    const char* name;
    std::string text;
    std::string what;
    std::size_t caret;
    SearchDirection direction;
    bool caseSensitive;
    bool foundBefore;
    FindOutcome outcome;
    std::size_t start; // of the match
};

} // namespace

TEST(FindNext, Outcomes)
{
    const auto M = FindOutcome::Match;
    // These rows pin down where a search begins. A downward first search takes a match starting at
    // the caret; after a match it starts past the caret, so in "aaa" from 0 it finds "aa" at 1,
    // overlapping the last match. Up takes only matches that end at or before the caret: in "ab ab
    // ab", caret 5 finds 3, while caret 4 cuts that match and finds 0. A caret at an end gives
    // NothingBelow or NothingAbove on a first search but NoMoreMatches after a match.
    const std::vector<FindCase> cases = {
        {"down from a match at the caret finds it", "cat cat", "cat", 4, Down, false, false, M, 4},
        {"down again finds the next, not the same", "cat cat", "cat", 0, Down, false, true, M, 4},
        {"down again may overlap the last match", "aaa", "aa", 0, Down, false, true, M, 1},
        {"down again past the last match", "cat cat", "cat", 4, Down, false, true, FindOutcome::NoMoreMatches, 0},
        {"down again at the very end", "cat", "cat", 3, Down, false, true, FindOutcome::NoMoreMatches, 0},
        {"down from the end of the text", "cat", "cat", 3, Down, false, false, FindOutcome::NothingBelow, 0},
        {"down in an empty text", "", "cat", 0, Down, false, false, FindOutcome::NothingBelow, 0},
        {"a caret past the end counts as the end", "cat", "cat", 99, Down, false, false, FindOutcome::NothingBelow, 0},
        {"down, not there", "dog dog", "cat", 0, Down, false, false, FindOutcome::NotFound, 0},
        {"up from the start of the text", "cat", "cat", 0, Up, false, false, FindOutcome::NothingAbove, 0},
        {"up again from the start", "cat", "cat", 0, Up, false, true, FindOutcome::NoMoreMatches, 0},
        {"up takes a match ending at the caret", "ab ab ab", "ab", 5, Up, false, false, M, 3},
        {"up skips a match the caret cuts", "ab ab ab", "ab", 4, Up, false, false, M, 0},
        {"up again lies wholly before the match", "ab ab ab", "ab", 3, Up, false, true, M, 0},
        {"up again, none before", "ab ab ab", "ab", 0, Up, false, true, FindOutcome::NoMoreMatches, 0},
        {"up, not there", "dog cat", "cat", 6, Up, false, false, FindOutcome::NotFound, 0},
        {"up with a caret inside the only match", "xcat", "cat", 3, Up, false, false, FindOutcome::NotFound, 0},
        {"small letters find capitals", "The CAT sat", "cat", 0, Down, false, false, M, 4},
        {"case sensitive does not", "The CAT sat", "cat", 0, Down, true, false, FindOutcome::NotFound, 0},
        {"case sensitive finds the exact form", "CAT cat", "cat", 0, Down, true, false, M, 4},
        {"capitals find small letters upward", "a cat", "CAT", 5, Up, false, false, M, 2},
        {"accented capitals fold", "ETE \xC9T\xC9", "\xE9t\xE9", 0, Down, false, false, M, 4},
        {"S with caron folds", "\x8A" "ed", "\x9A" "ED", 0, Down, false, false, M, 0},
        {"times is no capital of divide", "\xD7", "\xF7", 0, Down, false, false, FindOutcome::NotFound, 0},
        {"across line ends", "one\r\ntwo\r\nthree", "two", 1, Down, false, false, M, 5},
        {"an empty find text ends the search", "cat", "", 0, Down, false, false, FindOutcome::EmptyFindText, 0},
        {"also after a match", "cat", "", 0, Up, false, true, FindOutcome::EmptyFindText, 0},
    };
    for (const FindCase& c : cases) {
        const FindResult r = findNext({c.text, c.what, c.caret, c.direction, c.caseSensitive, c.foundBefore});
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        // A match must be as long as the find text, so its length is compared with what.size().
        if (c.outcome == FindOutcome::Match) {
            EXPECT_EQ(r.start, c.start) << c.name;
            EXPECT_EQ(r.length, c.what.size()) << c.name;
        }
    }
}

TEST(FindNext, MessageTexts)
{
    EXPECT_EQ(findMessage(FindOutcome::NoMoreMatches, Down), "No more matches below your cursor.");
    EXPECT_EQ(findMessage(FindOutcome::NoMoreMatches, Up), "No more matches above your cursor.");
    EXPECT_EQ(findMessage(FindOutcome::NothingAbove, Up), "There is nothing above your cursor!");
    EXPECT_EQ(findMessage(FindOutcome::NothingBelow, Down), "There is nothing below your cursor!");
    EXPECT_EQ(findMessage(FindOutcome::NotFound, Up), "Search string not found above your cursor.");
    EXPECT_EQ(findMessage(FindOutcome::NotFound, Down), "Search string not found below your cursor.");
    // Match and EmptyFindText return empty strings.
    EXPECT_EQ(findMessage(FindOutcome::Match, Down), "");
    EXPECT_EQ(findMessage(FindOutcome::EmptyFindText, Up), "");
}

TEST(FindNext, AfterReplaceNeitherSkipsNorRefindsTheReplacement)
{
    // "foofoo": the first "foo" became "bar"; the second follows at once.
    FindResult r = findAfterReplace({"barfoo", "foo", 0, Down, false, true}, 3);
    // The search goes on from 3, where the new "bar" ends, so the "foo" right after it is found
    // rather than skipped.
    EXPECT_EQ(r.outcome, FindOutcome::Match);
    EXPECT_EQ(r.start, 3u);

    // Upward, "cat" became "cats": the new text must not be found again.
    r = findAfterReplace({"cat cats", "cat", 4, Up, false, true}, 4);
    // Upward from 4, where "cats" now begins, the earlier "cat" at 0 is found, not the "cat"
    // inside the replacement.
    EXPECT_EQ(r.outcome, FindOutcome::Match);
    EXPECT_EQ(r.start, 0u);

    r = findAfterReplace({"xx bar", "foo", 3, Down, false, true}, 3);
    // After an earlier match, nothing left below 3 gives NoMoreMatches.
    EXPECT_EQ(r.outcome, FindOutcome::NoMoreMatches);
    // Replace before any Find Next: a first search, from the end of the replacement.
    r = findAfterReplace({"bar", "foo", 0, Down, false, false}, 3);
    // Without an earlier match, the search starts at 3, the end of "bar" and of the text, so the
    // outcome is NothingBelow. In "barfoo", the case-insensitive search then finds "FOO" at 3.
    EXPECT_EQ(r.outcome, FindOutcome::NothingBelow);
    r = findAfterReplace({"barfoo", "FOO", 0, Down, false, false}, 3);
    EXPECT_EQ(r.outcome, FindOutcome::Match);
    EXPECT_EQ(r.start, 3u);
}

TEST(ReplaceAll, ComparesExactly)
{
    struct Case {
        std::string text, what, with, expected;
    };
    // Matches are taken left to right without overlap, and the inserted text is not searched
    // again: "aaa" gives "ba", and "a a" with "aa" gives "aa aa". Case must match exactly, and an
    // empty find text changes nothing.
    const std::vector<Case> cases = {
        {"cat Cat CAT cat", "cat", "dog", "dog Cat CAT dog"},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {"a a", "a", "aa", "aa aa"},
        {"one, two", ", ", "", "onetwo"},
        {"nothing here", "x", "y", "nothing here"},
        {"empty find text", "", "y", "empty find text"},
        {"", "a", "b", ""},
        {"line\r\nline", "\r\n", " ", "line line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replaceAllExact(c.text, c.what, c.with), c.expected) << c.text << " / " << c.what;
}

TEST(ReplaceAll, TwoLineBreaksForEverySpace)
{
    // withLineBreak appends CR LF, so applying it twice to an empty string gives two breaks;
    // replacing each space with them turns the two spaces after "it?" into four breaks.
    const std::string with = withLineBreak(withLineBreak(""));
    EXPECT_EQ(with, "\r\n\r\n");
    EXPECT_EQ(replaceAllExact("What is it?  A cat", " ", with), "What\r\n\r\nis\r\n\r\nit?\r\n\r\n\r\n\r\nA\r\n\r\ncat");
    EXPECT_EQ(withLineBreak("end."), "end.\r\n");
}

TEST(FindNext, SearchesALargeScriptToItsEnds)
{
    // Over two million bytes of repeated questions with "Zanzibar" only at the very end, so the
    // downward search from 0 must scan the whole text and the upward one from the end must reach
    // the start.
    std::string text;
    while (text.size() < 2'000'000)
        text += "What is the capital of France?\r\n*Paris\r\nLyon\r\nNice\r\n\r\n";
    const std::string last = "Zanzibar";
    text += last;

    for (bool caseSensitive : {false, true}) {
        const FindResult down = findNext({text, "zanzibar", 0, Down, caseSensitive, false});
        // Only the case-insensitive search finds "zanzibar"; an absent text searched upward after
        // an earlier match reports NoMoreMatches.
        EXPECT_EQ(down.outcome, caseSensitive ? FindOutcome::NotFound : FindOutcome::Match);
        const FindResult up = findNext({text, "nowhere", text.size(), Up, caseSensitive, true});
        EXPECT_EQ(up.outcome, FindOutcome::NoMoreMatches);
    }
    // Every CR LF gains a second one, so the result must be longer than the input.
    const std::string replaced = replaceAllExact(text, "\r\n", "\r\n\r\n");
    EXPECT_GT(replaced.size(), text.size());
}
