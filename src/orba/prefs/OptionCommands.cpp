/*
 * Turns each Options-menu click into the new ticks and the settings writes, worked out from the
 * stored value and the current ticks without touching the store. The intro screen command sets all
 * three intro keys together, while music and tips share one helper that also switches the intro
 * screen on when either is turned on while it is off. Intro keys are written as "True"/"False",
 * the forced splash and the switches as "-1"/"0".
 */
#include "orba/prefs/OptionCommands.h"

namespace options {

namespace {

std::string trueFalse(bool v) { return v ? "True" : "False"; }

// Music or tips: store the new value; either switched on needs the intro screen.
IntroOutcome toggleIntroPart(const Setting<bool>& key, bool stored, IntroTicks ticks, bool IntroTicks::*tick)
{
    const bool v = !stored;
    IntroOutcome out{ticks, {{key.key, trueFalse(v)}}};
    out.ticks.*tick = v;
    // Only switching on forces the intro screen: music off to on with splash unticked gives writes
    // Music=True then Splash=-1, and ticks of true for splash and music.
    if (!out.ticks.splash && v) {
        out.writes.push_back({keys::Splash.key, "-1"});
        out.ticks.splash = true;
    }
    return out;
}

} // namespace

IntroOutcome toggleIntroScreen(bool storedSplash)
{
    const bool v = !storedSplash;
    return {{v, v, v},
            {{keys::Splash.key, trueFalse(v)}, {keys::Music.key, trueFalse(v)}, {keys::Tips.key, trueFalse(v)}}};
}

IntroOutcome toggleIntroMusic(bool storedMusic, IntroTicks ticks)
{
    return toggleIntroPart(keys::Music, storedMusic, ticks, &IntroTicks::music);
}

IntroOutcome toggleIntroTips(bool storedTips, IntroTicks ticks)
{
    return toggleIntroPart(keys::Tips, storedTips, ticks, &IntroTicks::tips);
}

// The tick is the current state, so a ticked entry stores "0" and an unticked one "-1".
Write toggleSwitch(const Setting<bool>& key, bool tick) { return {key.key, tick ? "0" : "-1"}; }

} // namespace options

namespace options {

bool skinsOff(std::string_view storedSkin, bool fileExists)
{
    std::string lower(storedSkin);
    // Only ASCII letters are folded, so "NONE" and "None" both become "none".
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.empty() || lower == "none" || !fileExists;
}

} // namespace options
