/*
 * Drives the quiz script editor window and its command-line front end through gtest cases: opening
 * and saving plain and encrypted quiz files, the password dialog, recent files, menus and toolbar,
 * and the --apply, --encrypt and --decrypt modes. Window tests build an Editor fixture, or a
 * frmSkrib on a TestPlatform, whose dialog stub is told each expected message, save-file or
 * open-file answer before the call that shows it. Modal frmLogin dialogs are answered by a handler
 * registered with whenModalShown before the action that opens them. Command-line tests build a
 * command with parseEditorCommand, run it with runEditorCommand, and check the exit code and the
 * out and err strings.
 */
#include "EditorFixture.h"

#include "platform/ProgramFolder.h"
#include "platform/Server.h"
#include "quizfile/Ansi.h"
#include "quizfile/Container.h"
#include "quizfile/Grammar.h"
#include "settings/Keys.h"
#include "settings/RecentFiles.h"
#include "skrib/EditorCommandLine.h"
#include "skrib/EditorCommands.h"
#include "skrib/SkribState.h"
#include "skrib/frmLogin.h"
#include "skrib/frmSkrib.h"
#include "skrib/text/ScriptText.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/ToolWindowSupport.h"
#include "support/WindowHelpers.h"

#include "orba/setup/StartUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

namespace {

// Queues a handler for the next frmLogin dialog that types the password key by key, saves a
// screenshot, sets the remember box and clicks OK. Each test calls it before the action that shows
// the dialog.
void typePassword(const QString& password, bool remember = false)
{
    // The password and flag are captured by value because the handler runs later, when the dialog
    // appears, after this function has returned.
    whenModalShown<frmLogin>([password, remember](frmLogin* login) {
        QTest::keyClicks(login->txtPassword, password);
        saveScreenshot(login, "frmLogin");
        // Set explicitly so the box ends up as requested even when the dialog preset it from a
        // file's key line, as the wrong-password test relies on.
        login->chkAutoSaveEncrypted->setChecked(remember);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
    });
}

// CR LF line ends throughout with a final line break, a non-ASCII byte in the chapter line, a
// starred answer, a ? help line and a fill-in-the-blank block. Round-trip tests compare saved and
// reopened text with it byte for byte.
const char* const kScript = "TITL: Round trip\r\nMODI: today\r\n'Chapter \xE9t\xE9\r\nQuestion?\r\n*yes\r\nno\r\n?because\r\n\r\n"
                            "Fill _____\r\n[BL]\r\nword\r\n";

} // namespace

// A fresh editor is untitled, uses Courier New at 10 points with the first size entry checked, and
// has no pending change. A second window whose settings hold size 11 still starts at 10, and
// choosing size entry 3 gives 16 points.
TEST(Skrib, StartsUntitledWithItsFontSize)
{
    Editor e;
    EXPECT_EQ(e.window.windowTitle(), QStringLiteral("Untitled - Quiz Script Editor"));
    EXPECT_EQ(e.window.txtT->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(e.window.txtT->font().pointSize(), 10);
    EXPECT_TRUE(e.window.mnuViewSize[0]->isChecked());
    EXPECT_FALSE(e.state.TextChanged);

    // A separate platform keeps the stored size 11 and the QTips setting out of e's settings.
    TestPlatform odd;
    odd.settings.setText(keys::SkribFSize, "11");
    odd.settings.set(keys::QTips, false);
    SkribState state;
    frmSkrib window(state, odd.platform);
    window.start();
    // The stored "11" does not become EditorFontSize; the size stays at 10.
    EXPECT_EQ(state.EditorFontSize, 10);
    // Entry 3 is the fourth size entry (Extra Large Font in the View menu) and maps to 16 points.
    // The choice is written back to settings as text, and the check mark moves from entry 0 to
    // entry 3.
    window.setFontSize(3);
    EXPECT_EQ(window.txtT->font().pointSize(), 16);
    EXPECT_EQ(odd.settings.getText(keys::SkribFSize), "16");
    EXPECT_TRUE(window.mnuViewSize[3]->isChecked());
    EXPECT_FALSE(window.mnuViewSize[0]->isChecked());
}

// "skrib FILE", as the desktop's "Open with" starts it: the editor opens with the
// file in it, an encrypted one after its password, and a file that cannot be read
// says so and leaves an untitled editor.
TEST(Skrib, StartsWithTheFileOfItsCommandLine)
{
    TestPlatform tp;
    tp.settings.set(keys::QTips, false);
    // The program folder is pointed at the test directory through folder before any window starts.
    ScopedProgramFolder folder{tp.folder, tp.dir()};
    const std::string plain = tp.dir() + "/plain quiz.txt";
    writeAll(plain, kScript);
    {
        SkribState state;
        frmSkrib window(state, tp.platform);
        // start with a path opens that file: the text, the title, ScriptPath and the first
        // recent-files entry all reflect it, and loading does not count as a change.
        window.start(plain);
        EXPECT_EQ(window.scriptText(), kScript);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("plain quiz.txt - Quiz Script Editor"));
        EXPECT_EQ(state.ScriptPath, plain);
        EXPECT_FALSE(state.TextChanged);
        EXPECT_EQ(readPreviousFiles(tp.settings, keys::EditorPreviousFiles)[0], plain);
    }
    const std::string secret = tp.dir() + "/secret.qzf";
    {
        std::string out, err;
        std::istringstream noInput;
        // The encrypted copy is made through the --encrypt command, so this also checks that the
        // window reads what the command line writes.
        ASSERT_EQ(runEditorCommand(parseEditorCommand({"--encrypt", plain, "--out", secret, "--password", "pw"}), out,
                                   err, noInput),
                  0)
            << err;
        SkribState state;
        frmSkrib window(state, tp.platform);
        // Queued before start because start shows the password dialog while it opens the encrypted
        // file.
        typePassword(QStringLiteral("pw"));
        window.start(secret);
        EXPECT_EQ(window.scriptText(), kScript);
        EXPECT_EQ(state.ScriptPath, secret);
        // A non-empty header marks the session as encrypted. A later plain save checks this header
        // before it warns "File saved UNENCRYPTED.".
        EXPECT_FALSE(state.EncryptionHeader.empty());
    }
    {
        SkribState state;
        frmSkrib window(state, tp.platform);
        // Counting the messages first keeps the assertion independent of any earlier messages on
        // the shared tp.
        const std::size_t before = tp.dialogs.messageTexts().size();
        // Arms the stub for the one message the failed open must show.
        tp.dialogs.expectMessage();
        window.start(tp.dir() + "/missing.txt");
        ASSERT_EQ(tp.dialogs.messageTexts().size(), before + 1);
        EXPECT_NE(tp.dialogs.messageTexts().back().find("missing.txt could not be opened"), std::string::npos)
            << tp.dialogs.messageTexts().back();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Untitled - Quiz Script Editor"));
        EXPECT_TRUE(state.ScriptPath.empty());
    }
}

// Saves one script both plainly and encrypted, and checks that the encrypted file starts with the
// magic line and hides the title. dumpScript must read both files as the same bank, and a second
// editor opens the encrypted file only with the exact password.
TEST(Skrib, EncryptedSaveLoadsTheSameBankInTheQuizTaker)
{
    Editor e;
    e.window.setScriptText(kScript);
    std::filesystem::create_directories(e.path("plain"));
    std::filesystem::create_directories(e.path("secret"));
    e.state.ScriptPath = e.path("plain/quiz.txt");
    // false selects the plain save. It returns true on success and sets the title from the file
    // name.
    ASSERT_TRUE(e.window.SaveScript(false));
    EXPECT_EQ(readAll(e.path("plain/quiz.txt")), kScript); // no line break added at the end
    EXPECT_EQ(e.window.windowTitle(), QStringLiteral("quiz.txt - Quiz Script Editor"));

    e.state.ScriptPath = e.path("secret/quiz.qzf");
    typePassword(QStringLiteral("Open Sesame"));
    ASSERT_TRUE(e.window.SaveScript(true));
    const std::string file = readAll(e.path("secret/quiz.qzf"));
    // rfind(x, 0) == 0 is a starts-with test: the file begins with kEncryptedMagic followed by CR
    // LF.
    EXPECT_EQ(file.rfind(std::string(quizfile::kEncryptedMagic) + "\r\n", 0), 0u);
    // The TITL value must not appear in clear text anywhere in the encrypted file.
    EXPECT_EQ(file.find("Round trip"), std::string::npos);

    saveScreenshot(&e.window, "frmSkrib-script");
    std::string plainDump, secretDump, err;
    EXPECT_EQ(dumpScript(e.path("plain/quiz.txt"), 5, plainDump, err), 0) << err;
    EXPECT_EQ(dumpScript(e.path("secret/quiz.qzf"), 5, secretDump, err), 0) << err;
    // Equal dumps show that reading the encrypted file yields the same bank as the plain one.
    EXPECT_EQ(plainDump, secretDump);
    // The dump writes the chapter's single-byte accented text as multi-byte UTF-8, so the dump
    // converts the quiz file's encoding.
    EXPECT_NE(plainDump.find("Chapter \xC3\xA9t\xC3\xA9"), std::string::npos);

    // The editor opens it again with the password, and only with it.
    Editor other;
    // This password differs from the saved one only in letter case, so the comparison is
    // case-sensitive. The open fails with Invalid Password and the editor stays empty.
    typePassword(QStringLiteral("open sesame"));
    other.tp.dialogs.expectMessage();
    EXPECT_FALSE(other.window.openFile(e.path("secret/quiz.qzf")));
    EXPECT_EQ(other.tp.dialogs.messageTexts(), std::vector<std::string>{"Invalid Password."});
    EXPECT_TRUE(other.window.txtT->toPlainText().isEmpty());

    // Cancelling the dialog fails the open but shows no message, so the count stays at the single
    // message from the wrong password.
    whenModalShown<frmLogin>([](frmLogin* login) { QTest::mouseClick(login->cmdCancel, Qt::LeftButton); });
    EXPECT_FALSE(other.window.openFile(e.path("secret/quiz.qzf")));
    EXPECT_EQ(other.tp.dialogs.messages().size(), 1u); // a cancelled dialog says nothing

    typePassword(QStringLiteral("Open Sesame"));
    ASSERT_TRUE(other.window.openFile(e.path("secret/quiz.qzf")));
    EXPECT_EQ(other.window.scriptText(), kScript);
    // After a good open the state keeps the magic line as EncryptionHeader, and loading is not a
    // change.
    EXPECT_EQ(other.state.EncryptionHeader, std::string(quizfile::kEncryptedMagic));
    EXPECT_FALSE(other.state.TextChanged);
}

// The file starts with the magic line but its key line is too short, so the open is refused with
// the format message and the editor stays untitled. No password handler is queued for this open.
TEST(Skrib, MalformedKeyLine)
{
    Editor e;
    writeAll(e.path("bad.qzf"), std::string(quizfile::kEncryptedMagic) + "\r\nshort\r\nxyz");
    e.tp.dialogs.expectMessage();
    EXPECT_FALSE(e.window.openFile(e.path("bad.qzf")));
    EXPECT_EQ(e.tp.dialogs.messageTexts(),
              std::vector<std::string>{"Improper Encryption Format.  This file may be unrecoverable."});
    EXPECT_EQ(e.window.windowTitle(), QStringLiteral("Untitled - Quiz Script Editor"));
}

// An encrypted file that is opened and then saved with plain Save is written unencrypted with one
// warning. A second plain save adds no message, because the first save cleared the encryption
// state.
TEST(Skrib, PlainSaveAfterEncryptedOpenSaysSoOnce)
{
    Editor e;
    e.window.setScriptText(kScript);
    e.state.ScriptPath = e.path("q.qzf");
    typePassword(QStringLiteral("pw"));
    ASSERT_TRUE(e.window.SaveScript(true));

    Editor other;
    typePassword(QStringLiteral("pw"));
    ASSERT_TRUE(other.window.openFile(e.path("q.qzf")));
    other.tp.dialogs.expectMessage();
    other.window.save();
    EXPECT_EQ(other.tp.dialogs.messageTexts(), std::vector<std::string>{"File saved UNENCRYPTED."});
    // The .qzf path now holds the plain script bytes.
    EXPECT_EQ(readAll(e.path("q.qzf")), kScript);
    other.window.save();
    EXPECT_EQ(other.tp.dialogs.messages().size(), 1u);
}

// With the remember box ticked, the key line stores remember and AutoSaveEncrypted is set, so a
// later Save Encrypted reuses the password without a dialog. Save Encrypted As asks again, and
// because its box is left clear, auto-save turns off.
TEST(Skrib, RememberedPasswordSavesWithoutAsking)
{
    Editor e;
    e.window.setScriptText(kScript);
    e.state.ScriptPath = e.path("r.qzf");
    typePassword(QStringLiteral("secret"), true);
    e.window.saveEncrypted();
    ASSERT_TRUE(e.state.AutoSaveEncrypted);
    // encryptedKeyLine parses the key line of the saved file; its remember flag follows the
    // checkbox.
    auto key = quizfile::encryptedKeyLine(readAll(e.path("r.qzf")));
    ASSERT_TRUE(key.ok());
    EXPECT_TRUE(key.value().remember);

    // An edit gives the second save something to write; TextChanged must be false again
    // afterwards.
    e.type(QStringLiteral("x"));
    e.window.saveEncrypted(); // no dialog: an unexpected one would fail the test
    EXPECT_FALSE(e.state.TextChanged);

    // Save Encrypted As always asks.
    e.tp.dialogs.expectSaveFile(e.path("s.qzf"));
    typePassword(QStringLiteral("other"));
    e.window.saveEncryptedAs();
    EXPECT_FALSE(e.state.AutoSaveEncrypted);
    // Reading s.qzf with "other" succeeds, so the new file uses the new password.
    EXPECT_TRUE(quizfile::readEncrypted(readAll(e.path("s.qzf")), "other").ok());
}

// Clicking OK with the password box empty refuses the encrypted save with a message, and no file
// is created.
TEST(Skrib, SaveEncryptedWithoutAPasswordWritesNothing)
{
    Editor e;
    e.window.setScriptText(kScript);
    e.state.ScriptPath = e.path("none.qzf");
    whenModalShown<frmLogin>([](frmLogin* login) { QTest::mouseClick(login->cmdOK, Qt::LeftButton); });
    e.tp.dialogs.expectMessage();
    EXPECT_FALSE(e.window.SaveScript(true));
    EXPECT_EQ(e.tp.dialogs.messageTexts(), std::vector<std::string>{"You need a password to Save Encrypted."});
    EXPECT_FALSE(std::filesystem::exists(e.path("none.qzf")));
}

// After five files are opened in turn, four entries remain, newest first, with &N - accelerators.
// Reopening an entry moves it to the top. A recent file that has vanished gives a message, is
// dropped, and the last slot is hidden.
TEST(Skrib, RecentFilesKeepTheNewestFirst)
{
    Editor e;
    std::vector<std::string> files;
    for (int i = 1; i <= 5; ++i) {
        files.push_back(e.path("f" + std::to_string(i) + ".txt"));
        writeAll(files.back(), "Q" + std::to_string(i) + "\r\n*a\r\n");
        ASSERT_TRUE(e.window.openFile(files.back()));
    }
    // entry(n) reads the caption of the recent-file menu entry at index n, counting from 0.
    auto entry = [&e](int n) { return e.window.mnuEditorPreviousFile[static_cast<std::size_t>(n)]->text(); };
    EXPECT_TRUE(entry(0).endsWith(QStringLiteral("f5.txt")));
    EXPECT_TRUE(entry(3).endsWith(QStringLiteral("f2.txt"))); // f1 pushed out
    EXPECT_TRUE(entry(2).startsWith(QStringLiteral("&3 - ")));
    // The order is now f5, f4, f3, f2, so index 2 is f3.
    e.window.openRecentFile(2); // f3
    EXPECT_TRUE(entry(0).endsWith(QStringLiteral("f3.txt")));
    EXPECT_TRUE(entry(1).endsWith(QStringLiteral("f5.txt")));
    EXPECT_TRUE(entry(2).endsWith(QStringLiteral("f4.txt")));
    EXPECT_EQ(e.window.scriptText(), "Q3\r\n*a\r\n");

    // files[3] is f4. After f3 was reopened the list is f3, f5, f4, f2, so f4 sits at index 2.
    std::filesystem::remove(files[3]); // f4
    e.tp.dialogs.expectMessage();
    e.window.openRecentFile(2);
    EXPECT_EQ(e.tp.dialogs.messageTexts(),
              std::vector<std::string>{"Whoops!  Looks like that file has either been moved or renamed."});
    // With f4 dropped the list is f3, f5, f2: f2 moves up to index 2 and the fourth slot is
    // hidden.
    EXPECT_TRUE(entry(2).endsWith(QStringLiteral("f2.txt")));
    EXPECT_FALSE(e.window.mnuEditorPreviousFile[3]->isVisible());
}

// Add File Info on an empty script inserts five header lines and leaves the caret after "TITL: ",
// offset 6. Jump to Question 1 skips the header, the pools, the chapter line and the [MC] line. An
// unclosed pool stops the jump with a message.
TEST(Skrib, FileInfoAndJumpToQuestionOne)
{
    Editor e;
    e.window.addFileInfo();
    EXPECT_EQ(e.window.scriptText(), "TITL: \r\nCOMP: \r\nMVER: \r\nNOTE: \r\nTIME: \r\n");
    EXPECT_EQ(e.window.caretOffset(), 6u);

    e.window.setScriptText("TITL: x\r\n[POOLA]\r\na\r\n[/POOLA]\r\n[POOLB]\r\nb\r\n[/POOLB]\r\n'Ch\r\n[MC]\r\nFirst?\r\n*y\r\n");
    e.window.jumpToQuestion1();
    // Block 9, counting from 0, is "First?": blocks 0 to 8 are the TITL line, two pools of three
    // lines each, the chapter line and [MC].
    EXPECT_EQ(e.window.txtT->textCursor().blockNumber(), 9);
    EXPECT_EQ(e.window.txtT->textCursor().positionInBlock(), 0);

    e.window.setScriptText("[POOLA]\r\nx\r\nQ\r\n");
    e.tp.dialogs.expectMessage();
    e.window.jumpToQuestion1();
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    // The message text starts with the unclosed-pool sentence.
    EXPECT_EQ(e.tp.dialogs.messages()[0].text.rfind("You have a pool that needs closing.", 0), 0u);
}

// Discarding changes asks Yes/No/Cancel. Cancel keeps the text. Yes runs Save As and keeps the
// text if that dialog is dismissed, and resets to an untitled script after a real save. Closing
// asks the same question, and only No lets the window end.
TEST(Skrib, DiscardingChangesAsksFirst)
{
    Editor e;
    e.type(QStringLiteral("Some work"));
    EXPECT_TRUE(e.state.TextChanged);
    e.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    e.window.newScript();
    EXPECT_EQ(e.window.txtT->toPlainText(), QStringLiteral("Some work"));
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    // The question offers three buttons, so Cancel can stop the New command.
    EXPECT_EQ(e.tp.dialogs.messages()[0].buttons, MsgButtons::YesNoCancel);

    // Yes saves first; a dismissed Save As keeps the text.
    e.tp.dialogs.expectMessage(MsgAnswer::Yes);
    e.tp.dialogs.expectSaveFile("");
    e.window.newScript();
    EXPECT_EQ(e.window.txtT->toPlainText(), QStringLiteral("Some work"));

    e.tp.dialogs.expectMessage(MsgAnswer::Yes);
    e.tp.dialogs.expectSaveFile(e.path("work.txt"));
    e.window.newScript();
    // The Yes path wrote the typed text to the chosen file before clearing the editor.
    EXPECT_EQ(readAll(e.path("work.txt")), "Some work");
    EXPECT_TRUE(e.window.txtT->toPlainText().isEmpty());
    EXPECT_EQ(e.window.windowTitle(), QStringLiteral("Untitled - Quiz Script Editor"));

    e.type(QStringLiteral("more"));
    e.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    e.window.close();
    // Cancel on close keeps the window visible and does not end it.
    EXPECT_TRUE(e.window.isVisible());
    EXPECT_EQ(e.ended, 0);
    e.tp.dialogs.expectMessage(MsgAnswer::No);
    e.window.close();
    // ended counts the window endings the fixture observed; No lets the close go through once.
    EXPECT_EQ(e.ended, 1);
    EXPECT_EQ(e.tp.settings.getText(keys::SkribposWS), "0");
}

// A directory named taken.txt makes the plain save fail. The message names the file, and
// TextChanged stays set so the work is not treated as saved. A Save As into a missing folder sets
// SaveFailed and keeps the old ScriptPath.
TEST(Skrib, AFailedSaveSaysWhyAndKeepsTheChanges)
{
    Editor e;
    std::filesystem::create_directories(e.path("taken.txt"));
    e.type(QStringLiteral("precious"));
    e.state.ScriptPath = e.path("taken.txt");
    e.tp.dialogs.expectMessage();
    EXPECT_FALSE(e.window.SaveScript(false));
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    EXPECT_NE(e.tp.dialogs.messages()[0].text.find("taken.txt could not be saved"), std::string::npos);
    EXPECT_TRUE(e.state.TextChanged);

    // A failed Save As keeps its path off the script and counts as failed.
    e.tp.dialogs.expectSaveFile(e.path("missing-folder/x.txt"));
    e.tp.dialogs.expectMessage();
    e.window.saveAs();
    EXPECT_TRUE(e.state.SaveFailed);
    // The failed Save As target never replaces the script's path.
    EXPECT_EQ(e.state.ScriptPath, e.path("taken.txt"));
}

// Characters that Windows-1252 lacks make the save ask first. Cancel writes nothing, and Ok writes
// each of them as ? while the accented letter keeps its single byte.
TEST(Skrib, CharactersWindows1252CannotHoldAreNotLostSilently)
{
    Editor e;
    e.window.txtT->setPlainText(QStringLiteral("Caf\u00e9 \u0416\u0416"));
    e.state.ScriptPath = e.path("cyr.txt");
    e.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    EXPECT_FALSE(e.window.SaveScript(false));
    // The message counts 2, one per character that cannot be held.
    EXPECT_NE(e.tp.dialogs.messages()[0].text.find("2 characters"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(e.path("cyr.txt")));
    e.tp.dialogs.expectMessage(MsgAnswer::Ok);
    EXPECT_TRUE(e.window.SaveScript(false));
    EXPECT_EQ(readAll(e.path("cyr.txt")), "Caf\xE9 ??");
}

// Convert .txt to .qzf on the open file renames it and moves ScriptPath to the new name. When the
// target name already exists, each direction refuses with a message and leaves the .txt as it was.
TEST(Skrib, ConvertRenamesAndFollowsTheEditedFile)
{
    Editor e;
    writeAll(e.path("a.txt"), "Q\r\n*a\r\n");
    ASSERT_TRUE(e.window.openFile(e.path("a.txt")));
    e.tp.dialogs.expectOpenFile(e.path("a.txt"));
    e.window.convertTxtToQzf();
    EXPECT_EQ(e.state.ScriptPath, e.path("a.qzf"));
    EXPECT_TRUE(std::filesystem::exists(e.path("a.qzf")));

    // Recreates a.txt so that the a.qzf left by the first conversion blocks the second one.
    writeAll(e.path("a.txt"), "other");
    e.tp.dialogs.expectOpenFile(e.path("a.txt"));
    e.tp.dialogs.expectMessage();
    e.window.convertTxtToQzf();
    EXPECT_EQ(e.tp.dialogs.messageTexts(), std::vector<std::string>{"There's already a qzf file with that name."});
    // Reverting a.qzf finds a.txt in the way, so neither file changes.
    e.tp.dialogs.expectOpenFile(e.path("a.qzf"));
    e.tp.dialogs.expectMessage();
    e.window.revertQzfToTxt();
    EXPECT_EQ(e.tp.dialogs.messageTexts().back(), "There's already a .txt file with that name.");
    EXPECT_EQ(readAll(e.path("a.txt")), "other");
}

// Every argument list must parse to its expected mode, and every Error case must also give usage
// text whose non-empty lines all start with "skrib: ". Later checks cover the split --apply list,
// the error for a window-only command, quote stripping on a lone file, and the contents of
// editorUsage.
TEST(SkribCommandLine, ParseTable)
{
    using M = EditorCommand::Mode;
    struct Case { std::vector<std::string> args; M mode; };
    const Case cases[] = {
        {{}, M::Window},
        {{"--help"}, M::Help},
        {{"--version"}, M::Version},
        {{"--encrypt", "a.txt", "--out", "a.qzf", "--password", "p"}, M::Encrypt},
        {{"--encrypt", "a.txt", "--out", "a.qzf", "--password", "p", "--remember"}, M::Encrypt},
        {{"--encrypt", "a.txt", "--out", "a.qzf", "--password-file", "-"}, M::Encrypt},
        {{"--decrypt", "a.qzf", "--password", "p"}, M::Decrypt},
        {{"--decrypt", "a.qzf", "--password-file", "pw.txt"}, M::Decrypt},
        {{"--encrypt", "a.txt", "--password", "p"}, M::Error},
        {{"--decrypt", "a.qzf"}, M::Error},
        {{"--password", "p"}, M::Error},
        // A lone file is the one the editor opens; more than one, or with an option of
        // another mode, is a usage error.
        {{"a.txt"}, M::Window},
        {{"a.txt", "b.txt"}, M::Error},
        {{"a.txt", "--out", "b.txt"}, M::Error},
        {{"a.txt", "--password", "p"}, M::Error},
        // Conflicting or repeated options are refused, never half obeyed.
        {{"--encrypt", "a.txt", "--out", "a.qzf", "--decrypt", "b.qzf", "--password", "p"}, M::Error},
        {{"--decrypt", "a.qzf", "--password", "p", "--password", "q"}, M::Error},
        {{"--decrypt", "a.qzf", "--password", "p", "--remember"}, M::Error},
        {{"--decrypt", "a.qzf", "--password", "p", "--out", "b.txt"}, M::Error},
        {{"--encrypt", "a.txt", "--out", "a.qzf", "--out", "b.qzf", "--password", "p"}, M::Error},
        {{"--encrypt", "a.txt", "--out", "a.qzf", "--password", "p", "--remember", "--remember"}, M::Error},
        {{"--decrypt", "a.qzf", "--password", "p", "--password-file", "pw.txt"}, M::Error},
        {{"--decrypt", "a.qzf", "--password-file"}, M::Error},
        // --apply takes the commands that need no window, and one file.
        {{"--apply", "add-file-info", "a.txt"}, M::Apply},
        {{"--apply", "add-file-info,add-file-info", "a.txt", "--out", "b.txt"}, M::Apply},
        {{"a.txt", "--out", "b.txt", "--apply", "add-file-info"}, M::Apply},
        {{"--apply", "find", "a.txt"}, M::Error},
        {{"--apply", "no-such-command", "a.txt"}, M::Error},
        {{"--apply", "add-file-info,", "a.txt"}, M::Error},
        {{"--apply", "add-file-info"}, M::Error},
        {{"--apply", "add-file-info", "a.txt", "b.txt"}, M::Error},
        {{"--apply", "add-file-info", "a.txt", "--password", "p"}, M::Error},
        {{"--apply", "add-file-info", "a.txt", "--remember"}, M::Error},
        {{"--apply", "add-file-info", "--encrypt", "a.txt", "--out", "b.qzf", "--password", "p"}, M::Error},
        {{"--encrypt", "a.txt", "--out", "b.qzf", "--password", "p", "--apply", "add-file-info"}, M::Error},
        {{"--apply", "add-file-info", "a.txt", "--apply", "add-file-info"}, M::Error},
        // What stands for the input box and the selection goes only with a command that uses it.
        {{"--apply", "mark-text", "--text", "Rome", "a.txt"}, M::Apply},
        {{"--apply", "flip-flop", "--range", "3-7", "a.txt"}, M::Apply},
        {{"--apply", "fill-blank", "--selection", "120,5", "a.txt"}, M::Apply},
        {{"--apply", "fill-blank", "--range", "0-0", "a.txt"}, M::Apply},
        {{"--apply", "--list"}, M::List},
        {{"--apply", "--list", "a.txt"}, M::Error},
        {{"--apply", "delete-marked", "--text", "Rome", "a.txt"}, M::Error},
        {{"--apply", "mark-text", "--range", "1-2", "a.txt"}, M::Error},
        {{"--apply", "flip-flop", "--range", "7-3", "a.txt"}, M::Error},
        {{"--apply", "flip-flop", "--range", "-3", "a.txt"}, M::Error},
        {{"--apply", "fill-blank", "--selection", "5", "a.txt"}, M::Error},
        {{"--apply", "fill-blank", "--selection", "1,2", "--range", "1-2", "a.txt"}, M::Error},
        {{"--apply", "mark-text", "--text", "a", "--text", "b", "a.txt"}, M::Error},
        {{"--apply", "flip-flop,delete-marked", "a.txt"}, M::Error},
        {{"--text", "Rome"}, M::Error},
    };
    for (const auto& c : cases) {
        const EditorCommand command = parseEditorCommand(c.args);
        // PrintToString names the argument list of the failing case.
        EXPECT_EQ(command.mode, c.mode) << ::testing::PrintToString(c.args);
        if (command.mode != M::Error)
            continue;
        // Every line of a usage error names the program.
        const QStringList lines = QString::fromStdString(usageErrorText(command)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_FALSE(lines.isEmpty());
        for (const QString& line : lines)
            EXPECT_TRUE(line.startsWith(QStringLiteral("skrib: "))) << line.toStdString();
    }
    // A repeated command name is kept twice, in the order given.
    EXPECT_EQ(parseEditorCommand({"--apply", "add-file-info,add-file-info", "a.txt"}).commands,
              (std::vector<std::string>{"add-file-info", "add-file-info"}));
    EXPECT_EQ(parseEditorCommand({"--apply", "find", "a.txt"}).error, "find needs the editor window");
    EXPECT_EQ(parseEditorCommand({"My Quiz.qzf"}).input, "My Quiz.qzf");
    // Double quotes around a lone file argument are removed from input.
    EXPECT_EQ(parseEditorCommand({"\"My Quiz.qzf\""}).input, "My Quiz.qzf");
    EXPECT_EQ(parseEditorCommand({}).input, "");
    const std::string usage = editorUsage();
    // Each phrase is checked on its own, so a failure names the phrase that is missing from the
    // usage text.
    for (const char* option : {"--help", "--version", "--password-file", "visible", "other local users", "--apply"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    // The commands --apply takes are listed from the table, and only they.
    EXPECT_NE(usage.find("  add-file-info                 Add / Jump to File info\n"), std::string::npos) << usage;
    // jump-to-question-1 is not an --apply command, so the list built from the table leaves it
    // out.
    EXPECT_EQ(usage.find("jump-to-question-1"), std::string::npos) << usage;
}

// --apply reads a script, runs the commands, and writes Windows-1252 text with CR LF ends to out
// or to --out, warning on err about characters turned into ?. The input is never written. A second
// Add File Info changes nothing. Encrypted, missing or unwritable paths give exit code 1 and no
// output file.
TEST(SkribCommandLine, ApplyRunsTextCommandsAsTheEditorWould)
{
    TestPlatform tp;
    const std::string in = tp.dir() + "/in.txt";
    std::istringstream noInput;
    // run clears both strings first, so each check sees only that call's output.
    auto run = [&](const std::vector<std::string>& args, std::string& out, std::string& err) {
        out.clear();
        err.clear();
        return runEditorCommand(parseEditorCommand(args), out, err, noInput);
    };
    std::string out, err;

    // A UTF-8 script with LF line ends, as the editor would open and save it.
    writeAll(in, "Caf\xC3\xA9 \xC5\x81?\n*yes\nno\n");
    ASSERT_EQ(run({"--apply", "add-file-info", in}, out, err), 0) << err;
    // The UTF-8 input comes out as single-byte text with CR LF ends. The one character a quiz file
    // cannot hold becomes ?, which sits next to the question mark already there.
    EXPECT_EQ(out, "TITL: \r\nCOMP: \r\nMVER: \r\nNOTE: \r\nTIME: \r\nCaf\xE9 ??\r\n*yes\r\nno\r\n");
    EXPECT_EQ(err, "skrib: 1 character(s) were saved as \"?\", because a quiz file cannot hold them.\n");
    EXPECT_EQ(readAll(in), "Caf\xC3\xA9 \xC5\x81?\n*yes\nno\n") << "IN is only read";

    // With --out the result goes to the file; a second run finds the header and changes nothing.
    const std::string once = tp.dir() + "/once.txt";
    ASSERT_EQ(run({"--apply", "add-file-info", in, "--out", once}, out, err), 0) << err;
    EXPECT_TRUE(out.empty());
    const std::string twice = tp.dir() + "/twice.txt";
    // The header is already in once.txt, so neither pass of Add File Info adds another, and there
    // is nothing to warn about.
    ASSERT_EQ(run({"--apply", "add-file-info,add-file-info", once, "--out", twice}, out, err), 0) << err;
    EXPECT_EQ(readAll(twice), readAll(once));
    EXPECT_TRUE(err.empty()) << err;

    // What it cannot read, it refuses and writes nothing.
    const std::string secret = tp.dir() + "/s.qzf";
    // Builds an encrypted file with writeEncrypted and the platform's rng to feed to --apply.
    writeAll(secret, quizfile::writeEncrypted({"Q?", "*a"}, "pw", false, tp.rng));
    const std::string none = tp.dir() + "/none.txt";
    EXPECT_EQ(run({"--apply", "add-file-info", secret, "--out", none}, out, err), 1);
    EXPECT_EQ(err, "skrib: " + secret + ": this is an encrypted quiz file; --decrypt it first\n");
    EXPECT_EQ(run({"--apply", "add-file-info", tp.dir() + "/missing.txt", "--out", none}, out, err), 1);
    EXPECT_EQ(err.rfind("skrib: " + tp.dir() + "/missing.txt: ", 0), 0u) << err;
    // Neither failed run created none.txt.
    EXPECT_FALSE(std::filesystem::exists(none));
    EXPECT_EQ(run({"--apply", "add-file-info", in, "--out", tp.dir() + "/no-folder/x.txt"}, out, err), 1);
    // The error for an unwritable --out names that path.
    EXPECT_NE(err.find("no-folder/x.txt: "), std::string::npos) << err;
}

// Four --apply steps clean the pasted example quiz: answers become starred with ^ marks, the
// marked lines go, then question numbers and answer letters are removed. Later checks show how
// --text, --range and --selection supply what the window would ask for, and how check and
// list-duplicates report.
TEST(SkribCommandLine, APastedQuizBecomesAScriptInFourCommands)
{
    TestPlatform tp;
    std::istringstream noInput;
    std::string file = ORBA_SOURCE_DIR "/examples/pasted-quiz.txt";
    std::string out, err;
    // apply appends the current file, runs the command, and writes out to a step file named from
    // the exit code and the command, for example step0delete-marked.txt. That file becomes the
    // input for the next call.
    auto apply = [&](std::vector<std::string> args) {
        out.clear();
        err.clear();
        args.push_back(file);
        const int code = runEditorCommand(parseEditorCommand(args), out, err, noInput);
        file = tp.dir() + "/step" + std::to_string(code) + args[1] + ".txt";
        writeAll(file, out);
        return code;
    };
    ASSERT_EQ(apply({"--apply", "convert-answer-style"}), 0) << err;
    EXPECT_NE(out.find("A. Rome\r\n*B. Paris\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\n^ACD\r\n"), std::string::npos) << out;
    ASSERT_EQ(apply({"--apply", "delete-marked"}), 0) << err;
    // delete-marked reports its count on err even though it succeeds.
    EXPECT_EQ(err, "3 lines deleted.\n");
    ASSERT_EQ(apply({"--apply", "remove-numbers-dot"}), 0) << err;
    ASSERT_EQ(apply({"--apply", "remove-letters-dot"}), 0) << err;
    EXPECT_EQ(out, "TITL: Capitals, planets and colours\r\nWhat is the capital of France?\r\nRome\r\n*Paris\r\nMadrid\r\n"
                   "Berlin\r\n\r\nWhich planet is known as the red planet?\r\nVenus\r\n*Mars\r\nJupiter\r\n\r\n"
                   "Which of these are primary colours of paint?\r\n*Red\r\nGreen\r\n*Blue\r\n*Yellow\r\n");
    EXPECT_TRUE(err.empty()) << err;

    // What the editor asks for comes from --text, --range and --selection.
    writeAll(tp.dir() + "/lines.txt", "Rome\nParis\nrome\n");
    // file is reset before each call because apply moved it on to its own step output.
    file = tp.dir() + "/lines.txt";
    ASSERT_EQ(apply({"--apply", "mark-text", "--text", "Rome"}), 0) << err;
    EXPECT_EQ(out, "^Rome\r\nParis\r\nrome\r\n");
    EXPECT_EQ(err, "1 lines marked.\n");
    file = tp.dir() + "/lines.txt";
    ASSERT_EQ(apply({"--apply", "mark-text"}), 0) << "no --text is a cancelled input box";
    EXPECT_EQ(out, "Rome\r\nParis\r\nrome\r\n");
    EXPECT_TRUE(err.empty()) << err;
    file = tp.dir() + "/lines.txt";
    // Offsets count characters of the script with CR LF ends. "Rome\r\n" is 6 characters, so 6,5
    // selects "Paris", and the line of underscores goes in before that line.
    ASSERT_EQ(apply({"--apply", "fill-blank", "--selection", "6,5"}), 0) << err;
    EXPECT_EQ(out, "Rome\r\n_______\r\nParis\r\nrome\r\n");
    file = tp.dir() + "/lines.txt";
    ASSERT_EQ(apply({"--apply", "unify-selection", "--range", "0-1"}), 0) << err;
    EXPECT_EQ(out, "Rome Paris\r\n\r\nrome\r\n");
    file = tp.dir() + "/lines.txt";
    EXPECT_EQ(apply({"--apply", "flip-flop", "--range", "2-4"}), 1);
    EXPECT_EQ(err, "skrib: --range 2-4: the script has lines 0 to 3\n") << "four lines: the text ends in a line break";
    file = tp.dir() + "/lines.txt";
    // The script is 6 + 7 + 6 = 19 characters, so a selection starting at 20 lies beyond its end.
    EXPECT_EQ(apply({"--apply", "fill-blank", "--selection", "20,1"}), 1);
    EXPECT_EQ(err, "skrib: --selection 20,1 goes past the end of the script (19 characters)\n");

    // The checker runs as if OK was pressed; a result window prints its text instead of the script.
    writeAll(tp.dir() + "/twice.txt", "  Q?\n*a\n\n\n\nQ?\n*a\n");
    file = tp.dir() + "/twice.txt";
    // check drops the leading spaces and the extra blank lines, prints the fixed script, and puts
    // its report on err.
    ASSERT_EQ(apply({"--apply", "check"}), 0) << err;
    EXPECT_EQ(out, "Q?\r\n*a\r\n\r\nQ?\r\n*a\r\n");
    EXPECT_EQ(err, "Extraneous lines removed.\n\nThere are 6 lines of text.\n");
    // list-duplicates prints its result text instead of the script: the question that appears
    // twice.
    ASSERT_EQ(apply({"--apply", "list-duplicates"}), 0) << err;
    EXPECT_EQ(out, "Q?\r\n");

    // --apply --list prints one padded line per text command with its menu caption.
    ASSERT_EQ(runEditorCommand(parseEditorCommand({"--apply", "--list"}), out, err, noInput), 0);
    EXPECT_NE(out.find("delete-marked                 Delete ^ Marked Lines\n"), std::string::npos) << out;
}

// --encrypt turns LF ends into CR LF and the tab into a space, reports the tab on err, and
// --remember sets the key line flag. --decrypt prints the script, and refuses a password in the
// wrong case or a damaged key line with exit code 1.
TEST(SkribCommandLine, EncryptThenDecrypt)
{
    TestPlatform tp;
    const std::string plain = tp.dir() + "/in.txt";
    const std::string secret = tp.dir() + "/out.qzf";
    // LF line ends and a tab: the quiz file gets CR LF, and a space for the tab.
    writeAll(plain, "TITL: CLI\nQ\t1\n*yes\nno\n");
    std::string out, err;
    std::istringstream noInput;
    ASSERT_EQ(runEditorCommand(parseEditorCommand({"--encrypt", plain, "--out", secret, "--password", "pw", "--remember"}),
                               out, err, noInput),
              0)
        << err;
    EXPECT_NE(err.find("1 tab"), std::string::npos);
    EXPECT_TRUE(quizfile::encryptedKeyLine(readAll(secret)).value().remember);

    out.clear();
    err.clear();
    EXPECT_EQ(runEditorCommand(parseEditorCommand({"--decrypt", secret, "--password", "pw"}), out, err, noInput), 0);
    EXPECT_EQ(out, "TITL: CLI\r\nQ 1\r\n*yes\r\nno\r\n");

    out.clear();
    // "PW" differs only in case and is refused; nothing is printed.
    EXPECT_EQ(runEditorCommand(parseEditorCommand({"--decrypt", secret, "--password", "PW"}), out, err, noInput), 1);
    EXPECT_EQ(err, "skrib: " + secret + ": Invalid Password.\n");
    EXPECT_TRUE(out.empty());

    // Overwrites the file with the magic line and a short key line, so decrypting hits the format
    // error.
    writeAll(secret, std::string(quizfile::kEncryptedMagic) + "\r\nbad\r\n");
    EXPECT_EQ(runEditorCommand(parseEditorCommand({"--decrypt", secret, "--password", "pw"}), out, err, noInput), 1);
    EXPECT_EQ(err, "skrib: " + secret + ": Improper Encryption Format.  This file may be unrecoverable.\n");
}

namespace {

// Writes lines as an encrypted quiz file under the editor's folder, passing true as the third
// argument of writeEncrypted, and returns the file's path.
std::string writeEncryptedFile(Editor& e, const std::string& name, const std::vector<std::string>& lines,
                               const std::string& password)
{
    const std::string path = e.path(name);
    writeAll(path, quizfile::writeEncrypted(lines, password, true, e.tp.rng));
    return path;
}

// Decrypts the file at path and joins its lines with CR LF, with no final line break, as the
// expected values show. On failure it returns the error text in angle brackets, so a failed
// comparison shows why.
std::string decrypted(const std::string& path, const std::string& password)
{
    const auto lines = quizfile::readEncrypted(readAll(path), password);
    return lines.ok() ? skrib::JoinScript(lines.value()) : "<" + lines.error() + ">";
}

} // namespace

// Opening B with a wrong or a cancelled password must leave the editor on A: the password,
// auto-save, header, path, title and text all stay. A later Save Encrypted on A still needs no
// dialog, and A still opens with "alpha".
TEST(Skrib, AWrongOrCancelledPasswordForAnotherFileChangesNothing)
{
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "wrong password");
        Editor e;
        const std::string a = writeEncryptedFile(e, "A.qzf", {"Question A?", "*yes"}, "alpha");
        const std::string b = writeEncryptedFile(e, "B.qzf", {"Question B?", "*no"}, "beta");
        typePassword(QStringLiteral("alpha"), true);
        ASSERT_TRUE(e.window.openFile(a));
        // A copy of the state before the failed open, compared field by field afterwards.
        const SkribState before = e.state;
        const QString title = e.window.windowTitle();

        if (cancel) {
            whenModalShown<frmLogin>([](frmLogin* login) { QTest::mouseClick(login->cmdCancel, Qt::LeftButton); });
        } else {
            // B's key line presets the remember box; the typo must not become A's password.
            typePassword(QStringLiteral("alhpa"), true);
            // Only the wrong password shows a message; the cancel case arms none.
            e.tp.dialogs.expectMessage();
        }
        EXPECT_FALSE(e.window.openFile(b));
        EXPECT_EQ(e.state.EditorPassword, before.EditorPassword);
        EXPECT_EQ(e.state.AutoSaveEncrypted, before.AutoSaveEncrypted);
        EXPECT_EQ(e.state.EncryptionHeader, before.EncryptionHeader);
        EXPECT_EQ(e.state.ScriptPath, a);
        EXPECT_EQ(e.window.windowTitle(), title);
        EXPECT_EQ(e.window.scriptText(), "Question A?\r\n*yes");

        // Ctrl+D on A goes without asking, and "alpha" still opens it.
        e.type(QStringLiteral("Edited "));
        e.window.saveEncrypted();
        EXPECT_EQ(decrypted(a, "alpha"), "Edited Question A?\r\n*yes");
    }
}

// Closing with unsaved changes and answering Yes saves the file encrypted, not plain. Without a
// remembered password the dialog asks again. Either way the only message is the save question.
TEST(Skrib, ClosingAnEncryptedQuizWithChangesSavesItEncrypted)
{
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered password" : "asks for the password");
        Editor e;
        const std::string a = writeEncryptedFile(e, "A.qzf", {"Secret question?", "*secret answer"}, "alpha");
        typePassword(QStringLiteral("alpha"), remember);
        ASSERT_TRUE(e.window.openFile(a));
        e.type(QStringLiteral("New "));
        e.tp.dialogs.expectMessage(MsgAnswer::Yes); // "Do you want to save the changes?"
        if (!remember)
            typePassword(QStringLiteral("alpha"));
        e.window.close();
        EXPECT_EQ(e.ended, 1);
        EXPECT_EQ(e.tp.dialogs.messages().size(), 1u); // no "File saved UNENCRYPTED."
        EXPECT_EQ(readAll(a).find("secret answer"), std::string::npos);
        EXPECT_EQ(decrypted(a, "alpha"), "New Secret question?\r\n*secret answer");
    }
}

// A plain Save that fails must keep the encrypted state. Only after a plain save succeeds is the
// UNENCRYPTED notice shown and the header and auto-save cleared.
TEST(Skrib, APlainSaveOfAnEncryptedQuizSaysUnencryptedOnlyOnceWritten)
{
    Editor e;
    std::filesystem::create_directories(e.path("sub"));
    const std::string a = writeEncryptedFile(e, "sub/A.qzf", {"Q?", "*a"}, "alpha");
    typePassword(QStringLiteral("alpha"), true);
    ASSERT_TRUE(e.window.openFile(a));
    // Removing the folder makes the next save fail to write.
    std::filesystem::remove_all(e.path("sub"));

    e.tp.dialogs.expectMessage();
    e.window.save();
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    EXPECT_NE(e.tp.dialogs.messages()[0].text.find("A.qzf could not be saved"), std::string::npos);
    EXPECT_EQ(e.state.EncryptionHeader, std::string(quizfile::kEncryptedMagic));
    EXPECT_TRUE(e.state.AutoSaveEncrypted);

    std::filesystem::create_directories(e.path("sub"));
    e.tp.dialogs.expectMessage();
    e.window.save();
    EXPECT_EQ(e.tp.dialogs.messageTexts().back(), "File saved UNENCRYPTED.");
    EXPECT_EQ(readAll(a), "Q?\r\n*a");
    EXPECT_TRUE(e.state.EncryptionHeader.empty());
    EXPECT_FALSE(e.state.AutoSaveEncrypted);
}

// Characters a quiz file cannot hold stay in the editor through opening, a rewriting command and
// typing. The first save lists them by U+ code and line, names at most five, and counts the rest.
TEST(Skrib, CharactersAQuizFileCannotHoldStayUntilTheSaveNamesThem)
{
    Editor e;
    // A UTF-8 script from another editor, with LF line ends.
    const std::string utf8 = "TITL: Caf\xC3\xA9\nWho wrote \xC5\x81\xC3\xB3" "d\xC5\xBA?\n*Tuwim \xF0\x9F\x98\x80\nno\n"
                             "\xCF\x80 and \xE6\x97\xA5\xE6\x9C\xAC\n";
    writeAll(e.path("u.txt"), utf8);
    ASSERT_TRUE(e.window.openFile(e.path("u.txt")));
    EXPECT_EQ(e.window.txtT->toPlainText(), QString::fromUtf8(utf8));
    EXPECT_FALSE(e.state.TextChanged);

    // Ctrl+S without an edit asks first, naming every one.
    e.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    e.window.save();
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    // Six such characters are found: five are named with their lines and the sixth is summed up as
    // "and 1 more".
    EXPECT_EQ(e.tp.dialogs.messages()[0].text,
              "6 characters of this script cannot be stored in a quiz file and would be saved as \"?\": U+0141 on "
              "line 2, U+017A on line 2, U+1F600 on line 3, U+03C0 on line 5, U+65E5 on line 5 and 1 more."
              "\r\n\r\nSave anyway?");
    // Cancel wrote nothing, and the editor still shows the original characters.
    EXPECT_EQ(readAll(e.path("u.txt")), utf8);
    EXPECT_EQ(e.window.txtT->toPlainText(), QString::fromUtf8(utf8));

    // Commands that rewrite the text keep them too.
    Editor other;
    // Add File Info on a second editor keeps such characters, and the caret ends after "TITL: ".
    other.window.txtT->setPlainText(QStringLiteral("Who wrote \u0141\u00f3d\u017a?\n*Tuwim"));
    other.window.addFileInfo();
    EXPECT_EQ(other.window.txtT->toPlainText(),
              QStringLiteral("TITL: \nCOMP: \nMVER: \nNOTE: \nTIME: \nWho wrote \u0141\u00f3d\u017a?\n*Tuwim"));
    EXPECT_EQ(other.window.caretOffset(), 6u);

    // Typed ones count as well.
    e.window.txtT->moveCursor(QTextCursor::Start);
    e.window.txtT->insertPlainText(QStringLiteral("\u0416 ")); // pasted: a key click cannot type it
    e.tp.dialogs.expectMessage(MsgAnswer::Ok);
    e.window.save();
    EXPECT_EQ(e.tp.dialogs.messages()[1].text.rfind("7 characters of this script cannot be stored in a quiz file and "
                                                    "would be saved as \"?\": U+0416 on line 1, U+0141 on line 2",
                                                    0),
              0u);
    // After the save each such character is a ?, and the editor shows the text as written, so the
    // file, scriptText and the view all agree.
    const std::string saved = "? TITL: Caf\xE9\r\nWho wrote ?\xF3" "d??\r\n*Tuwim ?\r\nno\r\n? and ??\r\n";
    EXPECT_EQ(readAll(e.path("u.txt")), saved);
    EXPECT_EQ(e.window.scriptText(), saved);
    // The view holds the saved bytes converted back, with LF ends.
    EXPECT_EQ(e.window.txtT->toPlainText(), quizfile::toQString(saved).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_FALSE(e.state.TextChanged);
    std::string dump, err;
    EXPECT_EQ(dumpScript(e.path("u.txt"), 5, dump, err), 0) << err;
    EXPECT_NE(dump.find("Who wrote ?\xC3\xB3" "d??"), std::string::npos) << dump;
}

// Every byte value from 0 to 255 inside 16 lines, plus a line of non-break spaces, must survive a
// plain open and save unchanged. When saved encrypted, the bytes below 32 that are not part of a
// CR LF pair become spaces.
TEST(Skrib, AScriptOpenedAndSavedWithoutEditsComesBackByteForByte)
{
    // Every byte value inside the lines, lone CR and LF and no-break spaces included.
    std::string all;
    for (int line = 0; line < 16; ++line) {
        if (line > 0)
            all += "\r\n";
        for (int k = 0; k < 16; ++k)
            all += static_cast<char>(16 * line + k);
    }
    all += "\xA0\xA0 \r\n";

    Editor e;
    writeAll(e.path("all.txt"), all);
    ASSERT_TRUE(e.window.openFile(e.path("all.txt")));
    e.window.save();
    EXPECT_EQ(readAll(e.path("all.txt")), all);

    // An encrypted file keeps every byte from 32 up; the cipher cannot hold
    // the bytes below, which are saved as spaces and counted.
    std::string expected = all;
    // Builds the expected decrypted text: a CR LF pair is stepped over as a whole, and every other
    // byte below 32 becomes a space.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const bool lineEnd = expected.compare(i, 2, "\r\n") == 0;
        if (lineEnd)
            ++i;
        else if (static_cast<unsigned char>(expected[i]) < 32)
            expected[i] = ' ';
    }
    e.state.ScriptPath = e.path("all.qzf");
    typePassword(QStringLiteral("pw"), true);
    e.tp.dialogs.expectMessage();
    e.window.saveEncrypted();
    // Bytes 0 to 31 fill the first two lines and none of them form a CR LF pair, so all 32 are
    // counted.
    EXPECT_EQ(e.tp.dialogs.messageTexts().back().rfind("32 tab or control character(s)", 0), 0u);
    EXPECT_EQ(decrypted(e.path("all.qzf"), "pw"), expected);

    // A second editor opening the encrypted file gets the spaced text, and saving it encrypted
    // again changes nothing, so the bytes are lost only once.
    Editor other;
    typePassword(QStringLiteral("pw"), true);
    ASSERT_TRUE(other.window.openFile(e.path("all.qzf")));
    EXPECT_EQ(other.window.scriptText(), expected);
    other.window.saveEncrypted();
    EXPECT_EQ(decrypted(e.path("all.qzf"), "pw"), expected);
}

// A pasted password with characters outside Windows-1252 shows as two stars. OK is refused with a
// message that names Windows-1252 while the dialog stays open, and a plain password typed after
// that saves the file.
TEST(Skrib, PasswordBoxShowsStarsAndRefusesWhatAQuizFileCannotHold)
{
    Editor e;
    e.window.setScriptText(kScript);
    e.state.ScriptPath = e.path("x.qzf");
    QString shown;
    bool stayedOpen = false;
    whenModalShown<frmLogin>([&](frmLogin* login) {
        login->txtPassword->insert(QStringLiteral("\u5BC6\u7801")); // pasted: a key click cannot type it
        shown = login->txtPassword->displayText();
        // Armed inside the handler, just before the OK click that raises the message.
        e.tp.dialogs.expectMessage();
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        // Read right after the click, while the dialog must still be open.
        stayedOpen = login->isVisible();
        login->txtPassword->clear();
        QTest::keyClicks(login->txtPassword, QStringLiteral("pw"));
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
    });
    ASSERT_TRUE(e.window.SaveScript(true));
    EXPECT_EQ(shown, QStringLiteral("**"));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    EXPECT_NE(e.tp.dialogs.messages()[0].text.find("Windows-1252"), std::string::npos);
    EXPECT_EQ(decrypted(e.path("x.qzf"), "pw"), kScript);
}

// --encrypt refuses input that is already encrypted, and passwords a quiz file cannot hold, with
// exit code 1, leaving the earlier output intact. A Windows-1252 letter given in UTF-8 is accepted
// and stored in its single-byte form.
TEST(SkribCommandLine, RefusesWhatWouldMakeABadQuizFile)
{
    TestPlatform tp;
    const std::string plain = tp.dir() + "/in.txt";
    const std::string secret = tp.dir() + "/out.qzf";
    writeAll(plain, "Q?\r\n*yes\r\n");
    std::istringstream noInput;
    auto run = [&](const std::vector<std::string>& args, std::string& err) {
        std::string out;
        err.clear();
        return runEditorCommand(parseEditorCommand(args), out, err, noInput);
    };
    std::string err;
    // The first good run gives the bytes the refused runs must leave unchanged.
    ASSERT_EQ(run({"--encrypt", plain, "--out", secret, "--password", "pw"}, err), 0) << err;
    const std::string once = readAll(secret);

    // Enciphering twice would show the magic line as question 1 in the quiz.
    const std::string again = tp.dir() + "/twice.qzf";
    EXPECT_EQ(run({"--encrypt", secret, "--out", again, "--password", "pw"}, err), 1);
    EXPECT_EQ(err.rfind("skrib: " + secret + ": this is already an encrypted quiz file", 0), 0u) << err;
    EXPECT_FALSE(std::filesystem::exists(again));

    // Both would be stored as "??" and open each other's files.
    for (const char* password : {"\xE5\xAF\x86\xE7\xA0\x81", "\xE5\xA5\xBD\xE5\xA5\xBD", "tab\there"}) {
        // Each password is refused before anything is written to out.qzf.
        EXPECT_EQ(run({"--encrypt", plain, "--out", secret, "--password", password}, err), 1) << password;
        EXPECT_EQ(err.rfind("skrib: that password cannot be used", 0), 0u) << err;
    }
    EXPECT_EQ(readAll(secret), once);
    // A Windows-1252 letter typed in UTF-8 is fine.
    ASSERT_EQ(run({"--encrypt", plain, "--out", secret, "--password", "caf\xC3\xA9"}, err), 0) << err;
    // The password given in UTF-8 decrypts with its single-byte Windows-1252 form.
    EXPECT_TRUE(quizfile::readEncrypted(readAll(secret), "caf\xE9").ok());

    // Characters the quiz file cannot hold are not lost without a word.
    writeAll(plain, "Who wrote \xC5\x81\xC3\xB3" "d\xC5\xBA?\r\n*Tuwim\r\n");
    // The file is still written, and err reports the two characters turned into ?.
    ASSERT_EQ(run({"--encrypt", plain, "--out", secret, "--password", "pw"}, err), 0) << err;
    EXPECT_EQ(err, "skrib: 2 character(s) were saved as \"?\", because a quiz file cannot hold them.\n");
}

// --password-file reads the first line of a file, or of standard input for "-", without its line
// end. A missing file, an empty first line or empty input fail with exit code 1 and an error that
// names the source.
TEST(SkribCommandLine, PasswordFromAFileOrStandardInput)
{
    TestPlatform tp;
    const std::string plain = tp.dir() + "/in.txt";
    const std::string secret = tp.dir() + "/out.qzf";
    const std::string pwFile = tp.dir() + "/pw.txt";
    writeAll(plain, "Q?\r\n*yes");
    writeAll(pwFile, "from file\r\nsecond line ignored\n");
    std::string out, err;
    std::istringstream noInput;
    ASSERT_EQ(runEditorCommand(parseEditorCommand({"--encrypt", plain, "--out", secret, "--password-file", pwFile}), out,
                               err, noInput),
              0)
        << err;
    // Only "from file" is the password; the line end and the second line are not part of it.
    EXPECT_TRUE(quizfile::readEncrypted(readAll(secret), "from file").ok());

    std::istringstream typed("from file\n");
    EXPECT_EQ(runEditorCommand(parseEditorCommand({"--decrypt", secret, "--password-file", "-"}), out, err, typed), 0)
        << err;
    EXPECT_EQ(out, "Q?\r\n*yes");

    struct Bad { std::string file; std::string input; };
    // The first line of empty.txt is empty; the password on its second line is not used.
    writeAll(tp.dir() + "/empty.txt", "\r\nfrom file\r\n");
    for (const Bad& bad : {Bad{tp.dir() + "/none.txt", ""}, Bad{tp.dir() + "/empty.txt", ""}, Bad{"-", ""}}) {
        std::istringstream input(bad.input);
        err.clear();
        EXPECT_EQ(runEditorCommand(parseEditorCommand({"--decrypt", secret, "--password-file", bad.file}), out, err, input), 1)
            << bad.file;
        EXPECT_EQ(err.rfind("skrib: " + bad.file + ": ", 0), 0u) << err;
    }
}

// With no help file, the Help command names orbahelp.html as missing. A failed shell open of the
// download page names the list.html path. With the file present, Help opens it at the #editor
// anchor.
TEST(Skrib, HelpAndDownloadSayWhenTheyCannotOpen)
{
    Editor e; // its program folder holds no help file
    e.tp.dialogs.expectMessage();
    e.window.command("help-contents")->trigger();
    // succeed false makes the shell stub report failure, so the download command must show a
    // message.
    e.tp.shell.succeed = false;
    e.tp.dialogs.expectMessage();
    e.window.command("download-quizzes")->trigger();
    const auto texts = e.tp.dialogs.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("orbahelp.html is missing"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("/dloads/list.html"), std::string::npos) << texts[1];

    // With the help file there, it opens at the editor's section.
    writeFile(e.tp.dir(), "orbahelp.html", "<html></html>");
    e.tp.shell.succeed = true;
    e.window.command("help-contents")->trigger();
    ASSERT_FALSE(e.tp.shell.opened().empty());
    EXPECT_EQ(e.tp.shell.opened().back(), "file://" + e.tp.dir() + "/orbahelp.html#editor");
}

namespace {

// One line per menu entry: "caption\tshortcut", "-" for a separator, and a
// leading "(hidden) " for an entry not shown yet.
std::vector<std::string> menuLines(const QMenu& menu)
{
    std::vector<std::string> lines;
    for (const QAction* a : menu.actions()) {
        // A separator becomes "-", and a shortcut is written in PortableText form such as Ctrl+N,
        // so the expected strings do not depend on the platform.
        std::string line = a->isSeparator() ? "-" : a->text().toStdString();
        if (!a->shortcut().isEmpty())
            line += "\t" + a->shortcut().toString(QKeySequence::PortableText).toStdString();
        // The hidden prefix goes on last, in front of both the caption and the shortcut.
        if (!a->isVisible())
            line = "(hidden) " + line;
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// Checks the seven menus entry by entry and the toolbar buttons with their icons. Each command
// table row must have one named action, placed in a menu unless the row is toolbar-only or
// command-line-only. Several toolbar buttons are triggered to check that they run their commands.
TEST(Skrib, MenusAndToolbarHoldTheCommandsInTheirPlaces)
{
    Editor e;
    std::vector<std::string> titles;
    for (const QAction* a : e.window.menuBar()->actions())
        titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&View", "&Convert", "&Misc", "&Download", "&Help"}));

    const QList<QAction*> bar = e.window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 7);
    // File menu slots 7 to 10 are the empty, hidden recent-file entries, and slot 11 is their
    // hidden separator.
    const std::vector<std::vector<std::string>> expected = {
        {"&New\tCtrl+N", "&Open\tCtrl+O", "&Save\tCtrl+S", "Save &As", "Save &Encrypted\tCtrl+D", "Save E&ncrypted As",
         "-", "(hidden) ", "(hidden) ", "(hidden) ", "(hidden) ", "(hidden) -", "E&xit"},
        {"Add / Jump to File i&nfo\tCtrl+I", "&Jump to Question 1\tCtrl+J", "-", "&Pool Answers from Selected Text", "-",
         "&Find\tCtrl+F", "&Replace\tCtrl+H", "-", "^ &Mark Lines with Specified Text",
         "^^ Mar&k Lines with Specified Text", "-", "Delete All Lines from &^ to ^^", "&Delete ^ Marked Lines",
         "Delete Unmarked &Lines", "Delete Extra &Blank Lines", "Delete &All Blank Lines", "-", "&Insert / Trim", "-",
         "&Unify Selected Text\tCtrl+U", "&Split Lines", "-", "&Convert \"Answer:\" Style to *Answer", "-",
         "Add File Names from F&older"},
        {"&Small Font", "&Medium Font", "&Large Font", "&Extra Large Font"},
        {"&Convert .txt to .qzf", "&Revert .qzf. to .txt"},
        {"Insert Blank Line Before Numbered Lines - 1&. Style", "Insert Blank Line Before Numbered Lines - 1&) Style",
         "Insert Blank Line Before Numbered Lines - 1& Style", "Insert Blank Line Before Lines Beginning with \"&Q\"",
         "Insert Blank Line After &?Help Comments", "-", "Search for Numbered within Lines (1. )",
         "Remove &Numbers from Questions - 1. Style", "Remove Nu&mbers from Questions - 1) Style",
         "Remove Nu&mbers from Questions - 1& Style", "Remove L&etters from Answers - A. Style",
         "Remove Le&tters from Answers - A) Style", "-", "Add ? Line Before Each Blan&k Line",
         "Add ? to Line Follo&wing \"Answer: \"", "-", "^ Mark Numbered, Lettered and Help  (&1. A. ?)",
         "^ Mark Lines Beginning with The, A or An", "^ Mark Lines &After Blank Lines", "-", "&Unify at Each ^ Mark",
         "Unify at Each ^ Mark with &[CR] per Line ", "&Flip Flop Selected Questions and Answers",
         "Turn Selected Text into Fill-in-the-Blank\tCtrl+B", "-", "&Line Count", "List &Duplicate Questions", "-",
         "&Combine Files", "&Blend Files", "-", "Convert to Unformatted &Text\tCtrl+T"},
        {"Check User Submitted &Quizzes at " + serverSiteName(serverAddress(e.tp.settings))},
        {"&Contents and Index", "&About"},
    };
    for (std::size_t m = 0; m < expected.size(); ++m) {
        const QMenu* menu = bar[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr) << titles[m];
        EXPECT_EQ(menuLines(*menu), expected[m]) << titles[m];
    }
    for (const QAction* size : e.window.mnuViewSize)
        EXPECT_TRUE(size->isCheckable());

    // A file opened shows its entry and the separator after the entries.
    writeAll(e.path("one.txt"), "Q\r\n*a\r\n");
    ASSERT_TRUE(e.window.openFile(e.path("one.txt")));
    const std::vector<std::string> file = menuLines(*bar[0]->menu());
    // After an open, the first recent entry at slot 7 shows its path, and the separator at slot 11
    // is now plain "-".
    EXPECT_EQ(file[7], "&1 - " + e.path("one.txt"));
    EXPECT_EQ(file[11], "-");

    // The toolbar: the buttons in their groups; each runs its menu command.
    std::vector<std::string> tips;
    for (const QAction* a : e.window.Toolbar1->actions())
        tips.push_back(a->isSeparator() ? "-" : a->toolTip().toStdString());
    EXPECT_EQ(tips, (std::vector<std::string>{"Add / Jump to File Info", "Jump to Question 1", "-",
                                              "Pool Answers from Selected Text", "-", "Find", "Replace", "-",
                                              "^ Mark Lines with Specified Text", "^^ Mark Lines with Specified Text", "-",
                                              "Delete All Lines from ^ to ^^", "Delete ^ Marked Lines",
                                              "Delete Unmarked Lines", "Delete Extra Blank Lines",
                                              "Delete All Blank Lines", "-", "Insert / Trim Lines", "-",
                                              "Unify Selected Text", "Split Lines", "-",
                                              "Convert \"Answer:\" Style to *Answer", "-", "Add File Names from Folder",
                                              "-", "Quiz Script Checker"}));
    // Every button that is not a separator has an icon.
    for (const QAction* a : e.window.Toolbar1->actions())
        EXPECT_FALSE(a->icon().isNull() && !a->isSeparator());

    // Every row of the table is a menu entry (or a toolbar button, or a
    // command-line command), and every text command has its --apply name.
    const std::string list = commandList();
    std::set<std::string_view> names;
    // Walks the command table. Names must be unique, each row gets an action from command(), and
    // the action counts as placed in a menu when its first associated object is a QMenu.
    for (const skrib::EditorCommand& c : skrib::editorCommands()) {
        EXPECT_TRUE(names.insert(c.name).second) << "one name per row: " << c.name;
        const QAction* action = e.window.command(c.name);
        ASSERT_NE(action, nullptr) << c.name;
        const bool inMenu = !action->associatedObjects().isEmpty()
                            && qobject_cast<const QMenu*>(action->associatedObjects().constFirst()) != nullptr;
        EXPECT_EQ(inMenu, !(c.flags & (skrib::ToolbarOnly | skrib::CommandLineOnly))) << c.name;
        // A row needs a run handler or a text function. Text rows must appear in commandList().
        EXPECT_TRUE(c.run || c.text) << c.name << " runs something";
        if (c.text) {
            // Prefixing "\n" lets the first line match too, and the trailing space keeps a name
            // from matching a longer name that starts with it.
            EXPECT_NE(("\n" + list).find("\n" + std::string(c.name) + " "), std::string::npos) << c.name;
        }
        if (c.flags & skrib::ToolbarOnly) {
            // Toolbar-only rows need a positive toolbar button number.
            EXPECT_GT(c.toolbarButton, 0) << c.name;
        }
    }

    e.window.setScriptText("TITL: x\r\nQ?\r\n*a\r\n");
    e.window.Toolbar1->actions()[1]->trigger();
    // Offset 9 is just after "TITL: x\r\n" (7 + 2 characters), the start of "Q?".
    EXPECT_EQ(e.window.caretOffset(), 9u) << "Jump to Question 1";
    e.window.setScriptText("");
    // Button 0 on an empty script adds the whole header.
    e.window.Toolbar1->actions()[0]->trigger();
    EXPECT_EQ(e.window.scriptText(), "TITL: \r\nCOMP: \r\nMVER: \r\nNOTE: \r\nTIME: \r\n") << "Add / Jump to File Info";
    // Indexes count separators, so buttons 5 and 6 are Find and Replace; each opens its tool
    // window.
    e.window.Toolbar1->actions()[5]->trigger();
    EXPECT_NE(e.window.findWindow(), nullptr);
    e.window.Toolbar1->actions()[6]->trigger();
    EXPECT_NE(e.window.replaceWindow(), nullptr);
    // The window is shown so the screenshots render, and each menu is sized before its screenshot.
    e.window.show();
    for (QAction* a : e.window.menuBar()->actions()) {
        a->menu()->adjustSize();
        saveScreenshot(a->menu(), ("menu" + a->text().remove(QLatin1Char('&')).toStdString()).c_str());
    }
    saveScreenshot(e.window.Toolbar1, "Toolbar1");
}

// A leading UTF-8 byte order mark is dropped whatever encoding the rest of the file is in, even
// when the bytes after it are Windows-1252. The remaining text shows with LF ends.
TEST(Skrib, AByteOrderMarkNeverShowsWhateverTextFollowsIt)
{
    struct Case {
        const char* name;
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"Windows-1252", "\xEF\xBB\xBFTITL: Caf\xE9\r\nQ?\r\n*yes", QStringLiteral("TITL: Caf\u00E9\nQ?\n*yes")},
        {"UTF-8", "\xEF\xBB\xBFTITL: Caf\xC3\xA9\r\nQ?\r\n*yes", QStringLiteral("TITL: Caf\u00E9\nQ?\n*yes")},
        {"ASCII", "\xEF\xBB\xBFTITL: Cafe\r\nQ?\r\n*yes", QStringLiteral("TITL: Cafe\nQ?\n*yes")},
    };
    for (const Case& c : cases) {
        Editor e;
        writeAll(e.path("bom.txt"), c.bytes);
        ASSERT_TRUE(e.window.openFile(e.path("bom.txt"))) << c.name;
        EXPECT_EQ(e.window.txtT->toPlainText(), c.shown) << c.name;
    }
}
