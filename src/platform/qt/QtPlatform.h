#pragma once

// The platform of a running program, built the same way by every main():
// Qt dialogs and shell, the user's settings store, a generator seeded from
// the clock, sound, and the data files beside the executable. Create it
// once the QApplication exists; it owns every part that platform() hands out.

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/SeedSource.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtDownloader.h"
#include "platform/qt/QtPrintTarget.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtSkinEngine.h"
#include "platform/qt/QtSoundPlayer.h"
#include "platform/qt/QtTrayIcon.h"
#include "quizfile/Rng.h"
#include "settings/SettingsStore.h"

#include <string>

class QtPlatform final {
public:
    // programTitle (Windows-1252) is the title of messages given none.
    explicit QtPlatform(std::string programTitle);
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Platform& platform() { return platform_; }

private:
    ProgramFolder folder_;
    ClockSeedSource seeds_;
    SettingsStore settings_;
    QtDialogs dialogs_;
    QtShell shell_;
    QtPrintTarget printer_{dialogs_};
    quizfile::Rng rng_;
    // Responses and the intro tune each have their own player, so that
    // neither cuts the other off.
    QtSoundPlayer sound_;
    QtSoundPlayer music_;
    QtSkinEngine skins_;
    QtTrayIcon tray_;
    QtDownloader downloader_;
    Platform platform_;
};
