#pragma once

// Everything a window needs from the platform, for one test: scripted
// dialogs, a recording shell, a generator that always reseeds from the same
// number, a settings store in a temporary INI file of its own, and the
// program folder (the real one unless the test names its own).
//
//   TestPlatform tp;
//   tp.dialogs.expectMessage(MsgAnswer::Yes);
//   frmSomething window(state, tp.platform);

#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/SeedSource.h"
#include "quizfile/Rng.h"
#include "settings/SettingsStore.h"
#include "support/RecordingPrintTarget.h"
#include "support/RecordingShell.h"
#include "support/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Records what would have been played.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const std::string& path) override { played.push_back(path); }
    void stop() override { ++stops; }
    std::vector<std::string> played;
    int stops = 0;
};

// Loads any file that exists and records what it was asked.
class RecordingSkinEngine final : public SkinEngine {
public:
    bool load(const std::string& path) override;
    void apply(QWidget& window) override { applied.push_back(&window); }
    void remove(QWidget& window) override
    {
        removed.push_back(&window);
        loaded.clear();
    }
    std::string loaded; // the skin loaded last; empty after a removal
    std::vector<QWidget*> applied;
    std::vector<QWidget*> removed;
};

// A notification area the test can click, or take away.
class FakeTrayIcon final : public TrayIcon {
public:
    bool available() const override { return hasTray; }
    void show(const std::string& shownTip, std::function<void()> onClick) override
    {
        shown = true;
        tip = shownTip;
        clicked = std::move(onClick);
    }
    void hide() override { shown = false; }
    // A click on the icon, as a person makes it.
    void click()
    {
        if (shown && clicked)
            clicked();
    }
    bool hasTray = true;
    bool shown = false;
    std::string tip;
    std::function<void()> clicked;
};

// Answers downloads when the test says so, and records what was asked.
class ScriptedDownloader final : public Downloader {
public:
    void get(const std::string& url, Progress progress, Done done) override
    {
        requests.push_back({url, std::move(progress), std::move(done)});
    }
    // Answers the oldest open request; false when none is open.
    bool answer(const DownloadResult& result);
    struct Request {
        std::string url;
        Progress progress;
        Done done;
    };
    std::vector<Request> requests; // every request made, answered or not
    std::size_t answered = 0;
};

// Hands out the same seed every time: each reseed starts the same draw.
class FixedSeedSource final : public SeedSource {
public:
    explicit FixedSeedSource(std::uint64_t seed) : seed(seed) {}
    std::uint64_t nextSeed() override
    {
        ++asked;
        return seed;
    }
    std::uint64_t seed;
    int asked = 0; // how often a window reseeded
};

class TestPlatform final {
public:
    explicit TestPlatform(std::uint64_t seed = 1);
    TestPlatform(const TestPlatform&) = delete;
    TestPlatform& operator=(const TestPlatform&) = delete;

    // A folder for the test's own files; removed with the platform.
    std::string dir() const;

private:
    // Declared first: it must outlive the settings file inside it.
    QTemporaryDir dir_;

public:
    ScriptedDialogs dialogs;
    RecordingShell shell;
    quizfile::Rng rng;
    SettingsStore settings;
    RecordingSoundPlayer sound;
    RecordingSoundPlayer music;
    RecordingSkinEngine skins;
    FakeTrayIcon tray;
    ScriptedDownloader downloader;
    FixedSeedSource seeds;
    ProgramFolder folder;
    RecordingPrintTarget printer;
    Platform platform;
};

// Points a platform's program folder at a folder of the test for one scope,
// then restores the previous one.
class ScopedProgramFolder final {
public:
    ScopedProgramFolder(ProgramFolder& folder, std::string path);
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    ProgramFolder& folder_;
    std::string previous_;
};
