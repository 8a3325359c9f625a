/*
 * Checks that lineEdits turns an old UTF-16 text into a new one with replacements of whole-line
 * ranges. A helper applies the edits from last to first, so each replacement leaves earlier
 * offsets valid. A table of cases checks both the result and how many edits are reported. A seeded
 * random run checks the result and that the edits come in order without overlapping.
 */
#include "skrib/text/LineEdits.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using skrib::lineEdits;

namespace {

// Works back to front because replacing a later old range first keeps every earlier edit's oldFrom
// and oldTo pointing into unchanged text. Each edit copies newTo - newFrom characters of after,
// starting at newFrom.
std::u16string applied(std::u16string text, std::u16string_view after, const std::vector<skrib::LineEdit>& edits)
{
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
        text.replace(edit->oldFrom, edit->oldTo - edit->oldFrom,
                     after.substr(edit->newFrom, edit->newTo - edit->newFrom));
    return text;
}

} // namespace

TEST(LineEdits, RewriteOnlyTheLinesThatDiffer)
{
    struct Case {
        const char* name;
        std::u16string before;
        std::u16string after;
        std::size_t edits;
    };
    // Adjacent differing lines are merged into one edit. For example, "a\nb" becoming "A\nB" is
    // one edit, and one line split into three new lines is also one edit.
    const std::vector<Case> cases = {
        {"equal texts", u"a\nb\nc", u"a\nb\nc", 0},
        {"both empty", u"", u"", 0},
        {"from nothing", u"", u"a\nb", 1},
        {"to nothing", u"a\nb", u"", 1},
        {"a mark in front of two lines apart", u"a\nb\nc\nd", u"^a\nb\n^c\nd", 2},
        {"blank lines dropped", u"a\n\nb\n\nc\n", u"a\nb\nc\n", 2},
        {"a line added after the last", u"a", u"a\nb", 1},
        {"the last line break dropped", u"a\nb\n", u"a\nb", 1},
        {"neighbouring changes are one edit", u"a\nb\nc\nd", u"A\nB\nc\nd", 1},
        {"a line split in three", u"x 1. a 2. b\ny", u"x\n1. a\n2. b\ny", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto edits = lineEdits(c.before, c.after);
        EXPECT_EQ(applied(c.before, c.after, edits), c.after);
        EXPECT_EQ(edits.size(), c.edits);
    }
}

// Whatever the two texts, the edits turn one into the other: lines drawn
// from a small set, so that lines agree and differ in every pattern.
TEST(LineEdits, AlwaysTurnTheOldTextIntoTheNew)
{
    const std::vector<std::u16string> pieces = {u"", u"a", u"b", u"^a", u"Q?", u"*yes", u" "};
    // A fixed seed makes a failing round reproducible, and the round number is printed with the
    // failure.
    std::mt19937 rng(20261212);
    auto text = [&] {
        std::u16string t;
        const int lines = static_cast<int>(rng() % 12);
        for (int i = 0; i < lines; ++i)
            t += pieces[rng() % pieces.size()] + (rng() % 5 ? u"\n" : u"");
        return t;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::u16string before = text();
        const std::u16string after = text();
        const auto edits = lineEdits(before, after);
        ASSERT_EQ(applied(before, after, edits), after) << round;
        for (std::size_t k = 1; k < edits.size(); ++k)
            ASSERT_LT(edits[k - 1].oldTo, edits[k].oldFrom + 1) << "in order, not overlapping";
    }
}
