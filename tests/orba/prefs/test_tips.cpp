#include "orba/prefs/TipsText.h"
#include "quizfile/TipList.h"

#include <gtest/gtest.h>

#include <string>

TEST(TipHeadings, FirstAndLastThenByTopic)
{
    struct Case {
        int current, count;
        std::string tip;
        std::string_view heading;
    };
    const Case cases[] = {
        // The first tip's heading wins over the last's and over any topic.
        {1, 1, "creating quiz scripts", "Did you know . . ."},
        {1, 5, "Quiz Script Editor", "Did you know . . ."},
        {5, 5, "creating pools", "Guess what???"},
        {2, 5, "When CREATING QUIZ scripts, use chapters.", "A Script Making Tip:"},
        {2, 5, "Creating Pools of answers", "A Script Making Tip:"},
        // A script tip that also names the editor is still a script tip.
        {3, 5, "the quiz script editor helps when creating quizzes", "A Script Making Tip:"},
        {3, 5, "Open the QUIZ SCRIPT EDITOR.", "A Tip on Using the Quiz Script Editor:"},
        // Across a line break the words are not found.
        {3, 5, "creating\r\nquiz", "A Quiz Taking Tip:"},
        {4, 5, "Press Next to go on.", "A Quiz Taking Tip:"},
        {2, 5, "", "A Quiz Taking Tip:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tips::heading(c.current, c.count, c.tip), c.heading) << c.current << "/" << c.count << " " << c.tip;
}

TEST(TipHeadings, ShownAtStartOnlyInEnglish)
{
    struct Case {
        bool tips;
        std::string_view language;
        bool shown;
    };
    const Case cases[] = {
        {true, "", true},     {true, "Eng", true},  {true, "Deu", false}, {true, "Nor", false},
        {true, "deu", true}, // not a language code: English
        {false, "", false},   {false, "Eng", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tips::shownAtStart(c.tips, c.language), c.shown) << c.tips << " " << c.language;
}

// What the window opens on and what "TipNum" becomes, by tip count and the
// stored number.
TEST(TipNumbering, OpeningShowsTheStoredTipAndStoresTheNext)
{
    struct Case {
        int count, stored;
        int shown;
        bool next, previous;
        int toStore;
    };
    const Case cases[] = {
        {5, 1, 1, true, false, 2},  // a fresh store
        {5, 3, 3, true, true, 4},
        {5, 5, 5, false, true, 1},  // the last wraps to the first
        {1, 1, 1, false, false, 1}, // one tip, over and over
        {5, 9, 1, true, false, 2},  // the file was shortened: start over
        {5, 0, 1, true, false, 2},
        {5, -3, 1, true, false, 2},
    };
    for (const Case& c : cases) {
        const quizfile::TipNavigator nav(c.count, c.stored);
        EXPECT_EQ(nav.current(), c.shown) << c.count << "/" << c.stored;
        EXPECT_EQ(nav.canGoNext(), c.next) << c.count << "/" << c.stored;
        EXPECT_EQ(nav.canGoPrevious(), c.previous) << c.count << "/" << c.stored;
        EXPECT_FALSE(nav.canMark());
        EXPECT_EQ(nav.numberToStore(), c.toStore) << c.count << "/" << c.stored;
    }
}

TEST(TipNumbering, NoTipsShowsNothingAndGoesNowhere)
{
    quizfile::TipNavigator nav(0, 4);
    EXPECT_FALSE(nav.hasTips());
    EXPECT_EQ(nav.current(), 0);
    nav.next();
    nav.previous();
    EXPECT_EQ(nav.current(), 0);
    EXPECT_FALSE(nav.canGoNext() || nav.canGoPrevious() || nav.canMark());
}

TEST(TipLines, LineBreaksAndBlankLines)
{
    const auto tips = quizfile::tipLines("one~two\r\n\r\n  \r\nthree~~\nfour");
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[0], "one\r\ntwo");
    EXPECT_EQ(tips[1], "three\r\n\r\n");
    EXPECT_EQ(tips[2], "four");
}
