// Opening a 50,000-line script in the editor, saving it encrypted and
// replacing a word on every question: each should take well under half a
// second. Runs offscreen.

#include "QuietPlatform.h"
#include "platform/Platform.h"
#include "quizfile/Rng.h"
#include "settings/Keys.h"
#include "settings/SettingsStore.h"
#include "skrib/SkribState.h"
#include "skrib/frmReplace.h"
#include "skrib/frmSkrib.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QAction>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// 50,000 lines in blocks of a question, four answers, a help line and a blank.
std::string bigScript()
{
    // The two header lines count toward `lines`, and each block adds 7: chapter comment, question,
    // three answers, help and blank. 2 + 7 × 7142 = 49996 is still under 50000, so one more block
    // gives 7143 questions and 50003 lines.
    std::string s = "TITL: A large quiz\r\nMVER: 2.9\r\n";
    int lines = 2;
    for (int q = 1; lines < 50000; ++q) {
        s += "'Chapter " + std::to_string(q % 25) + "\r\n";
        s += "Question number " + std::to_string(q) + ": which of these answers is the right one?\r\n";
        s += "*The right answer to question " + std::to_string(q) + "\r\n";
        s += "A wrong answer with some more words in it\r\n";
        // Bytes above 0x7F, so the file is not plain ASCII.
        s += "Another wrong answer, d\xE9j\xE0 vu\r\n";
        s += "?Help comment explaining question " + std::to_string(q) + "\r\n\r\n";
        lines += 7;
    }
    return s;
}

// Members are built in declaration order. dir comes before settings, whose path it supplies, and
// every part comes before platform, which is given references to them. editor, declared later, is
// destroyed before any of them.
struct Fixture {
    QTemporaryDir dir;
    SettingsStore settings{(dir.path() + QStringLiteral("/ORBA.ini")).toStdString()};
    QuietDialogs dialogs;
    QuietShell shell;
    quizfile::Rng rng{1};
    SilentSoundPlayer sound;
    QuietSeeds seeds;
    ProgramFolder folder;
    QuietPrinter printer;
    // Sound and music are two separate silent players.
    SilentSoundPlayer music;
    QuietSkins skins;
    QuietTray tray;
    QuietDownloader downloader;
    Platform platform{dialogs, shell, rng, settings, sound, seeds, folder, {}, printer, music, skins, tray, downloader};
    SkribState state;
    std::unique_ptr<frmSkrib> editor;
    std::string path;

    Fixture()
    {
        settings.set(keys::QTips, false);
        path = (dir.path() + QStringLiteral("/big.txt")).toStdString();
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the editor opens it.
        std::ofstream(path, std::ios::binary) << bigScript();
        editor = std::make_unique<frmSkrib>(state, platform);
        editor->start();
    }
};

void openScript(benchmark::State& st)
{
    Fixture f;
    for (auto _ : st) {
        // Each iteration reopens the same file. processEvents() runs whatever the open queued, so
        // that work falls inside the timed region.
        f.editor->openFile(f.path);
        QCoreApplication::processEvents();
    }
    // Counts the text box's blocks after the last open.
    st.counters["lines"] = static_cast<double>(f.editor->txtT->blockCount());
}

void saveEncrypted(benchmark::State& st)
{
    Fixture f;
    f.editor->openFile(f.path);
    // The encrypted save goes to a new file beside the script, not over it.
    f.state.ScriptPath = f.path + ".qzf";
    f.state.EditorPassword = "benchmark";
    f.state.AutoSaveEncrypted = true;
    for (auto _ : st) {
        if (!f.editor->SaveScript(true))
            st.SkipWithError("the encrypted save failed");
    }
}

// Two Find Next and a Replace All of "answer" (three on every question).
void replaceAll(benchmark::State& st)
{
    Fixture f;
    f.editor->openFile(f.path);
    // Captured once. Each iteration restores it with the clock stopped, so every timed replace
    // starts from the same text.
    const QString original = f.editor->txtT->toPlainText();
    // The dialog works directly on the editor's text box, with the editor as its parent.
    frmReplace replace(*f.editor->txtT, f.platform, f.editor.get());
    replace.txtFind->setText(QStringLiteral("answer"));
    replace.txtReplace->setText(QStringLiteral("reply"));
    for (auto _ : st) {
        st.PauseTiming();
        f.editor->txtT->setPlainText(original);
        st.ResumeTiming();
        replace.cmdFindNext->click();
        replace.cmdFindNext->click();
        replace.cmdReplaceAll->click();
    }
    // Only the text after the last iteration is checked. contains() is case-sensitive, so only
    // lowercase matches count.
    if (f.editor->txtT->toPlainText().contains(QStringLiteral("answer")))
        st.SkipWithError("Replace All left a match");
}

// A line command run from its menu entry, text box update and undo step
// included: one that changes lines all through the script, and one that
// changes a single line in its middle.
void runLineCommand(benchmark::State& st, const char* name, bool selectMiddle)
{
    Fixture f;
    f.editor->openFile(f.path);
    const QString original = f.editor->txtT->toPlainText();
    for (auto _ : st) {
        st.PauseTiming();
        f.editor->txtT->setPlainText(original);
        if (selectMiddle) {
            QTextCursor cursor = f.editor->txtT->textCursor();
            // A six-character selection from the middle: for a text of 1,000,000 UTF-16 units it
            // runs from 500000 to 500006.
            cursor.setPosition(static_cast<int>(original.size() / 2));
            cursor.setPosition(static_cast<int>(original.size() / 2) + 6, QTextCursor::KeepAnchor);
            f.editor->txtT->setTextCursor(cursor);
        }
        st.ResumeTiming();
        // Looks up the menu action by its name and triggers it as the menu would.
        f.editor->command(name)->trigger();
    }
    if (f.editor->txtT->toPlainText() == original)
        st.SkipWithError("the command changed nothing");
}

void deleteBlankLinesInWindow(benchmark::State& st) { runLineCommand(st, "delete-blank-lines", false); }
void fillBlankInWindow(benchmark::State& st) { runLineCommand(st, "fill-blank", true); }

} // namespace

// Real time, so the run covers wall-clock work beyond the main thread's CPU time. Benchmarks run
// in the order they are registered here.
BENCHMARK(deleteBlankLinesInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(fillBlankInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(openScript)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(saveEncrypted)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(replaceAll)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
