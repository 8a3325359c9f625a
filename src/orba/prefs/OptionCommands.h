#pragma once

// The rules of the quiz window's Options menu: which key each ticked entry
// reads, with its default, and what each command stores and ticks. Pure: the
// window reads the store, calls these and writes back what they return.

#include "settings/Keys.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace options {

// The ticked entries restored from the store when the quiz window loads, in
// menu order.
struct TickedEntry {
    std::string_view name; // the menu entry's object name
    std::string_view caption;
    Setting<bool> key;
};
inline constexpr std::array<TickedEntry, 8> kTickedEntries{{
    {"mnuOptionsSplash", "&Intro Screen", keys::Splash},
    {"mnuOptionsMusic", "Intro Screen &Music", keys::Music},
    {"mnuOptionsTips", "Show &Tips at Startup", keys::Tips},
    {"mnuOptionsAutoPic", "Auto Show &Pictures", keys::AutoPic},
    {"mnuOptionsAutoHelp", "Auto Show &Help Comment / Flash Card Answer", keys::AutoHelp},
    {"mnuOptionsTurnOffExplain", "Turn Off &Explanation Pictures after Answer", keys::TurnOffExplain},
    {"mnuOptionsPicOnTop", "Picture Form &Always on Top", keys::PicOnTop},
    {"mnuOptionsSoundResponses", "So&und Responses", keys::SoundResponses},
}};

// One text to store under a key of section "Settings".
struct Write {
    std::string_view key;
    std::string text;

    friend bool operator==(const Write&, const Write&) = default;
};

// The ticks of the intro screen, its music and the tips at start-up.
struct IntroTicks {
    bool splash = true;
    bool music = false;
    bool tips = true;

    friend bool operator==(const IntroTicks&, const IntroTicks&) = default;
};

struct IntroOutcome {
    IntroTicks ticks;
    std::vector<Write> writes; // in the order they are stored
};

// "&Intro Screen": the opposite of the stored "Splash" goes to all three
// keys and ticks, so that without the intro screen there is no music or tips.
IntroOutcome toggleIntroScreen(bool storedSplash);
// "Intro Screen &Music": the opposite of the stored "Music". Music needs the
// intro screen, so switching it on while the intro screen is off switches
// that on too (stored as "-1").
IntroOutcome toggleIntroMusic(bool storedMusic, IntroTicks ticks);
// "Show &Tips at Startup": as the music, with "Tips".
IntroOutcome toggleIntroTips(bool storedTips, IntroTicks ticks);

// The five switches ("AutoPic", "AutoHelp", "TurnOffExplain", "PicOnTop",
// "SoundResponses"): the opposite of the entry's tick, stored as "-1"/"0".
Write toggleSwitch(const Setting<bool>& key, bool tick);

// "Change &Skin" without a skin to choose from, and "Turn Skins &Off": the
// setting they store.
inline constexpr std::string_view kNoSkin = "None";

} // namespace options

namespace options {

// "Turn Skins &Off" is ticked unless "Skin" names a skin file that exists;
// "none" in any letter case, or nothing, means no skin.
bool skinsOff(std::string_view storedSkin, bool fileExists);

} // namespace options
