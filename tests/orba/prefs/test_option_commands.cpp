/*
 * Tests the functions behind the option menu commands, each of which returns the new tick marks
 * and an ordered list of (key, value) writes for the caller to store. The intro screen, its music
 * and the start-up tips are toggled as a group: switching the screen sets all three, while turning
 * music or tips on also forces the screen on. Plain switches store their new state as "-1" or "0".
 * The ticked-entries table pins each caption to its Settings key and default, and skinsOff decides
 * when skins count as off.
 */
#include "orba/prefs/OptionCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace options;

namespace {

using Writes = std::vector<Write>;

// One intro-group command: which toggle runs, what its key held before, the ticks before and after
// in the order intro screen, music, tips, and the writes expected in order.
struct IntroCase {
    const char* name;
    int command; // 0 intro screen, 1 music, 2 tips
    bool stored; // the command's own key as stored
    IntroTicks before;
    IntroTicks after;
    Writes writes;
};

TEST(OptionCommands, IntroScreenGroup)
{
    // When music or tips come on with the screen off, the screen's tick turns on and it is written
    // as "-1" after the command's own key, while the other of music and tips keeps its tick.
    // Switching music or tips off never changes the screen.
    const IntroCase cases[] = {
        {"intro screen off takes music and tips with it", 0, true, {true, true, true}, {false, false, false},
         {{"Splash", "False"}, {"Music", "False"}, {"Tips", "False"}}},
        {"intro screen on brings music and tips back", 0, false, {false, false, false}, {true, true, true},
         {{"Splash", "True"}, {"Music", "True"}, {"Tips", "True"}}},
        // The command reads the store, not the tick.
        {"intro screen follows the store over its tick", 0, false, {true, false, true}, {true, true, true},
         {{"Splash", "True"}, {"Music", "True"}, {"Tips", "True"}}},
        {"music on while the intro screen is off switches it on as -1", 1, false, {false, false, false},
         {true, true, false}, {{"Music", "True"}, {"Splash", "-1"}}},
        {"music on with the intro screen on stores music only", 1, false, {true, false, true}, {true, true, true},
         {{"Music", "True"}}},
        {"music off leaves the intro screen as it is", 1, true, {true, true, false}, {true, false, false},
         {{"Music", "False"}}},
        {"music off with the intro screen off does not switch it on", 1, true, {false, true, false},
         {false, false, false}, {{"Music", "False"}}},
        {"tips on while the intro screen is off switches it on as -1", 2, false, {false, false, false},
         {true, false, true}, {{"Tips", "True"}, {"Splash", "-1"}}},
        {"tips off", 2, true, {true, true, true}, {true, true, false}, {{"Tips", "False"}}},
    };
    for (const IntroCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the screen toggle ignores the ticks; music and tips take the current ticks so they
        // can tell whether the screen has to be switched on.
        const IntroOutcome out = c.command == 0   ? toggleIntroScreen(c.stored)
                                 : c.command == 1 ? toggleIntroMusic(c.stored, c.before)
                                                  : toggleIntroTips(c.stored, c.before);
        EXPECT_EQ(out.ticks, c.after);
        EXPECT_EQ(out.writes, c.writes);
    }
}

TEST(OptionCommands, SwitchesStoreTheOppositeOfTheTickAsMinusOneOrZero)
{
    for (const Setting<bool>& key : {keys::AutoPic, keys::AutoHelp, keys::TurnOffExplain, keys::PicOnTop,
                                     keys::SoundResponses}) {
        SCOPED_TRACE(std::string(key.key));
        // Clicking a ticked entry turns it off and stores "0"; an unticked one stores "-1", the
        // stored form for on. The extra parentheses keep the braced Write's comma from splitting
        // the macro arguments.
        EXPECT_EQ(toggleSwitch(key, true), (Write{key.key, "0"}));
        EXPECT_EQ(toggleSwitch(key, false), (Write{key.key, "-1"}));
    }
}

TEST(OptionCommands, TickedEntriesReadTheirKeysWithTheirDefaults)
{
    struct Expect {
        std::string_view caption;
        std::string_view key;
        bool def;
    };
    const Expect expected[] = {
        {"&Intro Screen", "Splash", true},
        {"Intro Screen &Music", "Music", false},
        {"Show &Tips at Startup", "Tips", true},
        {"Auto Show &Pictures", "AutoPic", true},
        {"Auto Show &Help Comment / Flash Card Answer", "AutoHelp", true},
        {"Turn Off &Explanation Pictures after Answer", "TurnOffExplain", false},
        {"Picture Form &Always on Top", "PicOnTop", false},
        {"So&und Responses", "SoundResponses", true},
    };
    // Sizes are compared first so the index loop below cannot run past either array; the order is
    // then checked entry by entry.
    ASSERT_EQ(std::size(expected), kTickedEntries.size());
    for (std::size_t i = 0; i < kTickedEntries.size(); ++i) {
        SCOPED_TRACE(std::string(expected[i].caption));
        EXPECT_EQ(kTickedEntries[i].caption, expected[i].caption);
        // Every ticked entry lives in the Settings section.
        EXPECT_EQ(kTickedEntries[i].key.section, "Settings");
        EXPECT_EQ(kTickedEntries[i].key.key, expected[i].key);
        EXPECT_EQ(kTickedEntries[i].key.def, expected[i].def);
    }
}

TEST(OptionCommands, SkinsAreOffUnlessAnExistingSkinIsStored)
{
    struct Case {
        std::string_view stored;
        bool exists;
        bool off;
    };
    // A stored "None" means off in any letter case, even when a file by that name exists. An empty
    // value is off too, and a path turns skins on only when its file exists.
    const Case cases[] = {
        {"None", false, true}, {"NONE", true, true}, {"", false, true},
        {"/home/a/blue.skn", false, true}, {"/home/a/blue.skn", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored));
        EXPECT_EQ(skinsOff(c.stored, c.exists), c.off);
    }
}

} // namespace
