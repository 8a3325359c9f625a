/*
 * Implementations of the platform interfaces that return at once, with no window, output, sound or
 * network, and a main that runs Google Benchmark inside a QApplication. The benchmarks hand these
 * objects to Platform, and the editor under test then talks only to them. Each dialog method gives
 * the same answer whatever it is asked. The shell and printer report success without doing
 * anything. runWindowBenchmarks must be the program's main, because widgets need the QApplication
 * it creates before any benchmark runs.
 */
#pragma once

// Dialogs and shell that answer at once, for benchmarks that drive windows.

#include "platform/Dialogs.h"
#include "platform/Downloader.h"
#include "platform/PrintTarget.h"
#include "platform/SeedSource.h"
#include "platform/Shell.h"
#include "platform/SkinEngine.h"
#include "platform/TrayIcon.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// message() answers Ok to every question, and every chooser or input box returns an empty string
// or empty optional. owner() stays null whatever setOwner() was given.
class QuietDialogs final : public Dialogs {
public:
    void setOwner(QWidget*) override {}
    QWidget* owner() const override { return nullptr; }
    MsgAnswer message(const std::string&, MsgIcon, MsgButtons, const std::string&) override { return MsgAnswer::Ok; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string openFile(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string saveFile(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::optional<FontChoice> pickFont(const FontChoice&) override { return {}; }
    std::optional<std::string> browseFolder(const std::string&) override { return {}; }
};

// Both methods report success without opening or starting anything.
class QuietShell final : public Shell {
public:
    bool openDocument(const std::string&) override { return true; }
    bool startProgram(const std::string&, const QStringList&) override { return true; }
};

// Prints nothing: the benchmarks never print.
class QuietPrinter final : public PrintTarget {
public:
    bool hasPrinter() const override { return false; }
    // print() reports Cancelled, while the default-printer and PDF paths report success without
    // writing any file.
    quizfile::Result<PrintDone> print(const std::string&, const PaintPages&) override { return PrintDone::Cancelled; }
    quizfile::Status printToDefaultPrinter(const std::string&, const PaintPages&) override { return quizfile::success(); }
    quizfile::Status printToPdf(const std::string&, const std::string&, const PaintPages&) override { return quizfile::success(); }
    void preview(const std::string&, const PaintPages&) override {}
};

// The same seed at every reseed, so that every run draws alike.
class QuietSeeds final : public SeedSource {
public:
    std::uint64_t nextSeed() override { return 1; }
};

// No skins, no tray and no network: decoration the benchmarks leave out.
class QuietSkins final : public SkinEngine {
public:
    bool load(const std::string&) override { return false; }
    void apply(QWidget&) override {}
    void remove(QWidget&) override {}
};

// The tray reports itself unavailable, and show() drops its callback, so that callback is never
// called.
class QuietTray final : public TrayIcon {
public:
    bool available() const override { return false; }
    void show(const std::string&, std::function<void()>) override {}
    void hide() override {}
};

class QuietDownloader final : public Downloader {
public:
    // Neither the Progress nor the Done callback is ever invoked.
    void get(const std::string&, Progress, Done) override {}
};

// The main of a benchmark that drives windows: offscreen unless
// QT_QPA_PLATFORM says otherwise.
inline int runWindowBenchmarks(int argc, char** argv)
{
    // This has to happen before QApplication is constructed, because Qt picks its platform plugin
    // then. An unset variable and an empty one both count as empty here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already taken its own arguments, and Initialize then consumes the benchmark
    // flags.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
