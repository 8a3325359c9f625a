#pragma once

// The operating-system services a window may use, handed to every window at
// construction. The programs' main() builds one through QtPlatform; tests
// build their own (TestPlatform).

#include "platform/Dialogs.h"
#include "platform/Downloader.h"
#include "platform/PrintTarget.h"
#include "platform/ProgramFolder.h"
#include "platform/SeedSource.h"
#include "platform/Shell.h"
#include "platform/SkinEngine.h"
#include "platform/SoundPlayer.h"
#include "platform/TrayIcon.h"
#include "quizfile/Rng.h"
#include "settings/SettingsStore.h"

#include <string>
#include <string_view>

struct Platform {
    Dialogs& dialogs;
    Shell& shell;
    quizfile::Rng& rng;
    SettingsStore& settings;
    SoundPlayer& sound;
    SeedSource& seeds;
    ProgramFolder& folder;
    // The user's own data folder (native path, may not exist yet): where
    // orba keeps the autosave of a quiz in progress. Tests point it at a
    // folder of their own.
    std::string userDataFolder;
    PrintTarget& printer;
    // The intro tune's own player, so that an answer's response never cuts
    // it off (and the other way round).
    SoundPlayer& music;
    SkinEngine& skins;
    TrayIcon& tray;
    Downloader& downloader;

    // Starts the generator afresh: where a window would reseed from the time
    // of day, it asks the seed source instead and never reads the clock.
    void reseed() { rng.seed(seeds.nextSeed()); }

    // A data file beside the programs: dataFile("tips.txt").
    std::string dataFile(std::string_view name) const { return folder.file(name); }
};
