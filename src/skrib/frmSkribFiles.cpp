// The editor's file commands: new, open, save (plain and encrypted), the
// recent files and the Convert menu.

#include "skrib/frmSkrib.h"

#include "platform/Platform.h"
#include "platform/qt/SafeFile.h"
#include "quizfile/Ansi.h"
#include "quizfile/Container.h"
#include "quizfile/Conversion.h"
#include "quizfile/Grammar.h"
#include "quizfile/KeyLine.h"
#include "settings/Keys.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "skrib/BusyCursor.h"
#include "skrib/ScriptBox.h"
#include "skrib/SkribState.h"
#include "skrib/frmLogin.h"
#include "skrib/text/EditorText.h"
#include "skrib/text/EncryptedSave.h"
#include "skrib/text/ScriptText.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>

#include <filesystem>
#include <optional>

namespace {

// Appended after the file name, or after "Untitled", to form the window title.
constexpr const char* kTitleSuffix = " - Quiz Script Editor";
// Filter for the Save As dialog, written as description|pattern pairs; the Open dialog passes its
// own filter, which adds an All Files entry.
constexpr const char* kFilter = "ORBA Quizzes & Text Files (*.qzf;*.txt)|*.qzf;*.txt";

// Turns a stored path into a QString through Qt's local file-name decoding, for showing it in the
// recent-files menu.
QString qPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Returns the part after the last '/', for example "/home/q/quiz.qzf" gives "quiz.qzf"; a path
// with no '/' comes back whole, and an empty path gives an empty name.
std::string fileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// An empty ScriptPath means the script has never been saved or opened, so the title reads
// "Untitled - Quiz Script Editor".
void frmSkrib::updateTitle()
{
    setWindowTitle(QString::fromStdString((state_.ScriptPath.empty() ? std::string("Untitled") : fileName(state_.ScriptPath))
                                          + kTitleSuffix));
}

// --- Recent files ---------------------------------------------------------------------------

void frmSkrib::refreshRecentFiles()
{
    // Each of the four menu slots takes the list entry at the same index; an empty entry hides its
    // slot and leaves its caption blank.
    const PreviousFileList list = readPreviousFiles(platform_.settings, keys::EditorPreviousFiles);
    for (int n = 0; n < 4; ++n) {
        QAction* entry = mnuEditorPreviousFile[static_cast<std::size_t>(n)];
        const std::string& path = list[static_cast<std::size_t>(n)];
        // The caption "&1 - path" gives the entry a keyboard mnemonic, and each '&' in the path is
        // doubled so Qt shows it literally, so "a&b.qzf" appears as "a&&b.qzf".
        entry->setText(path.empty() ? QString()
                                    : QStringLiteral("&%1 - ").arg(n + 1) + qPath(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setVisible(!path.empty());
    }
    // The separator below the entries is shown only when the first entry is filled.
    mnuEditorPreviousFileLine->setVisible(!list[0].empty());
}

// Called after each successful open and save: the list is read, given the path through
// withFileAdded, written back, and the menu is rebuilt from the stored list.
void frmSkrib::rememberFile(const std::string& path)
{
    writePreviousFiles(platform_.settings, keys::EditorPreviousFiles,
                       withFileAdded(readPreviousFiles(platform_.settings, keys::EditorPreviousFiles), path));
    refreshRecentFiles();
}

void frmSkrib::openRecentFile(int n)
{
    // The path is read from settings again at click time, so the entry matches what the menu
    // showed after its last refresh.
    const std::string path = readPreviousFiles(platform_.settings, keys::EditorPreviousFiles)[static_cast<std::size_t>(n)];
    // The error_code overload makes a missing or unreadable path simply count as not a regular
    // file, instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // A file that has gone is taken off the list before the user is asked about unsaved
        // changes, so nothing is saved for a file that cannot be opened.
        platform_.dialogs.message(std::string(kMovedOrRenamedMessage));
        writePreviousFiles(platform_.settings, keys::EditorPreviousFiles,
                           withFileRemoved(readPreviousFiles(platform_.settings, keys::EditorPreviousFiles), path));
        refreshRecentFiles();
        return;
    }
    // The existence check runs before this, so the save-changes question is asked only when the
    // open can go ahead.
    if (ConfirmDiscardChanges())
        openFile(path);
}

// --- File commands -----------------------------------------------------------------------------

bool frmSkrib::ConfirmDiscardChanges()
{
    // Returns true when the caller may throw the current text away.
    if (!state_.TextChanged)
        return true;
    const MsgAnswer answer = platform_.dialogs.message(
        "The current quiz has been changed.\r\n\r\nDo you want to save the changes?", MsgIcon::Warning,
        MsgButtons::YesNoCancel);
    // Cancel stops the command that asked, and the text is kept.
    if (answer == MsgAnswer::Cancel)
        return false;
    // No discards the changes without saving.
    if (answer == MsgAnswer::No)
        return true;
    // A quiz opened encrypted is saved encrypted again: answering Yes must
    // not put its answers on disk in plain text.
    if (!state_.ScriptPath.empty() && !state_.EncryptionHeader.empty())
        saveEncrypted();
    else
        save();
    // Proceed only when the text really went to disk.
    return !state_.ScriptPath.empty() && !state_.SaveFailed && !state_.TextChanged;
}

// The cleared path and flags make the next save go through Save As, and the title shows
// "Untitled".
void frmSkrib::newScript()
{
    if (!ConfirmDiscardChanges())
        return;
    // TextChanged is reset only after the clear, so the emptied editor counts as unchanged.
    txtT->clear();
    state_.ScriptPath.clear();
    state_.TextChanged = false;
    state_.AutoSaveEncrypted = false;
    updateTitle();
}

void frmSkrib::openScript()
{
    if (!ConfirmDiscardChanges())
        return;
    // An empty path means the dialog was cancelled.
    const std::string path = platform_.dialogs.openFile("Open", "ORBA Quizzes & Text Files (*.qzf;*.txt)|*.qzf;*.txt|All Files|*.*");
    if (path.empty())
        return;
    std::error_code ec;
    // A name typed into the dialog may not exist, or may be a folder.
    if (!std::filesystem::is_regular_file(path, ec)) {
        platform_.dialogs.message("There is no such quiz to open.", MsgIcon::Warning);
        return;
    }
    openFile(path);
}

// Returns false on every failure, and in that case ScriptPath, TextChanged and the recent list
// stay as they were; they are set only after the text is shown.
bool frmSkrib::openFile(const std::string& path)
{
    const auto bytes = readFileBytes(path);
    if (!bytes.ok()) {
        platform_.dialogs.message("The file " + quizfile::utf8ToAnsi(path) + " could not be opened.\r\n\r\n"
                                      + quizfile::utf8ToAnsi(bytes.error()),
                                  MsgIcon::Warning);
        return false;
    }
    std::u16string text;
    const bool encrypted = quizfile::isEncrypted(bytes.value());
    if (encrypted) {
        // The key line is checked before any password is asked for, so a malformed file is turned
        // away without a prompt; its remember flag presets the login window.
        const auto keyLine = quizfile::encryptedKeyLine(bytes.value());
        if (!keyLine.ok()) {
            platform_.dialogs.message(std::string(quizfile::kMalformedKeyLineMessage));
            return false;
        }
        // The answer counts only once it opens the file: a wrong or cancelled
        // password leaves the one of the script being edited alone.
        frmLogin login(platform_.dialogs, keyLine.value().remember, this);
        const std::optional<LoginAnswer> answer = login.ask();
        // A cancelled login (no answer) and an empty password both end the open quietly.
        if (!answer || answer->password.empty())
            return false;
        // A wrong password shows up as an error from readEncrypted, and its message is shown as it
        // is.
        const auto lines = quizfile::readEncrypted(bytes.value(), answer->password);
        if (!lines.ok()) {
            platform_.dialogs.message(lines.error());
            return false;
        }
        // The decrypted lines are joined into one Windows-1252 script and widened to UTF-16 for
        // the editor.
        text = quizfile::ansiToUtf16(skrib::JoinScript(lines.value()));
        state_.EditorPassword = answer->password;
        // With remember set, later encrypted saves reuse this password without asking (see
        // SaveScript).
        state_.AutoSaveEncrypted = answer->remember;
    } else {
        BusyCursor busy;
        text = skrib::scriptFromPlainFile(bytes.value());
        state_.AutoSaveEncrypted = false;
    }
    {
        BusyCursor busy;
        // The cursor's own scope restores the pointer as soon as the widget is filled.
        showScript(text);
    }
    if (encrypted)
        state_.EncryptionHeader = std::string(quizfile::kEncryptedMagic);
    state_.ScriptPath = path;
    // This is set after showScript, so the freshly loaded text counts as unchanged.
    state_.TextChanged = false;
    rememberFile(path);
    updateTitle();
    return true;
}

// A script with no file yet is routed to Save As, which asks for a name.
void frmSkrib::save()
{
    if (state_.ScriptPath.empty())
        saveAs();
    else
        SaveScript(false);
}

void frmSkrib::saveEncrypted()
{
    if (state_.ScriptPath.empty())
        saveEncryptedAs();
    else
        SaveScript(true);
}

void frmSkrib::saveAs() { saveAsWith(false); }

// Clearing AutoSaveEncrypted makes SaveScript ask for a password for the new file instead of
// reusing the remembered one.
void frmSkrib::saveEncryptedAs()
{
    state_.AutoSaveEncrypted = false;
    saveAsWith(true);
}

bool frmSkrib::saveAsWith(bool encrypted)
{
    // The current file name is offered as the default; it is empty for an untitled script.
    const std::string path = platform_.dialogs.saveFile("Save As", kFilter, fileName(state_.ScriptPath));
    if (path.empty())
        return false;
    std::error_code ec;
    // Only Yes overwrites an existing file; No and Cancel both abort.
    if (std::filesystem::exists(path, ec)) {
        const MsgAnswer answer = platform_.dialogs.message(
            quizfile::utf8ToAnsi(path) + " already exists.\r\n\r\nDo you want to replace it?", MsgIcon::Warning,
            MsgButtons::YesNoCancel);
        if (answer != MsgAnswer::Yes)
            return false;
    }
    // SaveScript writes to state_.ScriptPath, so the new path is put in first and the old one
    // restored if the write fails, leaving the editor tied to its old file.
    const std::string previous = state_.ScriptPath;
    state_.ScriptPath = path;
    const bool saved = SaveScript(encrypted);
    // SaveFailed is what ConfirmDiscardChanges reads after a Save As started from its Yes answer.
    state_.SaveFailed = !saved;
    if (!saved)
        state_.ScriptPath = previous;
    return saved;
}

bool frmSkrib::SaveScript(bool encrypted)
{
    // The widget text is taken as the script, with CR LF line breaks.
    const std::u16string script = shownScript();
    // Characters Windows-1252 cannot hold would be saved as "?": ask first.
    const auto unmappable = skrib::unmappableCharacters(script);
    // Only Ok goes on; Cancel returns before anything is written or changed.
    if (!unmappable.empty()
        && platform_.dialogs.message(skrib::unmappableQuestion(unmappable), MsgIcon::Warning, MsgButtons::OkCancel)
               != MsgAnswer::Ok)
        return false;
    // Unmappable characters become "?" here, as the question just warned.
    const std::string text = quizfile::utf16ToAnsi(script);

    // Nothing of the editor's state changes before the file is written: a
    // failed save leaves the script as encrypted (or plain) as it was.
    std::string bytes;
    // These copies hold the new password and flags until the write succeeds; they are committed to
    // state_ only after that.
    std::string password = state_.EditorPassword;
    bool remember = state_.AutoSaveEncrypted;
    std::string header;
    std::size_t controlsReplaced = 0;
    if (encrypted) {
        // With remember set, the password already held is used and no login window appears.
        if (!remember) {
            frmLogin login(platform_.dialogs, false, this);
            const std::optional<LoginAnswer> answer = login.ask();
            // A cancelled login leaves the password empty, which the next check rejects.
            password = answer ? answer->password : std::string();
            remember = answer && answer->remember;
        }
        if (password.empty()) {
            platform_.dialogs.message("You need a password to Save Encrypted.");
            return false;
        }
        // The random source goes into the key line; an empty result means makeKeyLine would not
        // accept this password.
        const std::string keyLine = quizfile::makeKeyLine(password, remember, platform_.rng);
        if (keyLine.empty()) {
            platform_.dialogs.message("That password cannot be used. Please choose another one.");
            return false;
        }
        // The header (magic, CR LF, key line) is kept as EncryptionHeader once the file is
        // written.
        header = std::string(quizfile::kEncryptedMagic) + "\r\n" + keyLine;
        // The encrypted bytes come with a count of the tabs and control characters turned into
        // spaces, reported after the save.
        const skrib::EncryptedSave save = skrib::encryptedSaveBytes(text, keyLine);
        controlsReplaced = save.controlsReplaced;
        bytes = save.bytes;
    } else {
        // A plain save writes the text passed through collapseDoubleCr.
        bytes = skrib::collapseDoubleCr(text);
    }

    quizfile::Status written = quizfile::success();
    {
        BusyCursor busy;
        // The busy cursor covers only the write and is restored before any message appears.
        written = writeFileSafely(state_.ScriptPath, bytes);
    }
    // On a failed write only the error message appears, and the editor's state is left as it was.
    if (!written.ok()) {
        platform_.dialogs.message("The file " + quizfile::utf8ToAnsi(state_.ScriptPath) + " could not be saved.\r\n\r\n"
                                      + quizfile::utf8ToAnsi(written.error()),
                                  MsgIcon::Critical);
        return false;
    }

    // The save succeeded, so the password, remember flag and header become the editor's.
    if (encrypted) {
        state_.EditorPassword = password;
        state_.AutoSaveEncrypted = remember;
        state_.EncryptionHeader = header;
        if (controlsReplaced > 0)
            platform_.dialogs.message(std::to_string(controlsReplaced)
                                      + " tab or control character(s) were saved as spaces, because an encrypted quiz "
                                        "file cannot hold them.");
    } else if (!state_.EncryptionHeader.empty()) {
        // Saving plain a script that was encrypted drops its header and remembered password mode,
        // and the user is told.
        state_.AutoSaveEncrypted = false;
        state_.EncryptionHeader.clear();
        platform_.dialogs.message("File saved UNENCRYPTED.");
    }
    // The editor shows what the file now holds.
    if (!unmappable.empty() || text.find("\r\r") != std::string::npos) {
        // The caret's byte offset is taken before the widget is refilled and put back after, so
        // the cursor stays where it was.
        const std::size_t caret = caretOffset();
        setScriptText(skrib::collapseDoubleCr(text));
        placeCaret(caret);
    }
    // Cleared last, after setScriptText, so the refill does not count as an edit.
    state_.TextChanged = false;
    rememberFile(state_.ScriptPath);
    updateTitle();
    return true;
}

void frmSkrib::convertTxtToQzf()
{
    // A cancelled dialog gives an empty path, which is handed on to the conversion; the status it
    // returns decides what is shown.
    const std::string path = platform_.dialogs.openFile("Open", "Text files (*.txt)|*.txt");
    const quizfile::Status done = quizfile::convertTxtToQzf(path);
    if (!done.ok()) {
        // The editor words this one without the dot.
        platform_.dialogs.message(done.error() == quizfile::kQzfExistsMessage ? "There's already a qzf file with that name."
                                                                              : done.error());
        return;
    }
    // When the converted file is the one being edited, its last three characters become "qzf", so
    // "/q/a.txt" becomes "/q/a.qzf".
    if (path == state_.ScriptPath)
        state_.ScriptPath = path.substr(0, path.size() - 3) + "qzf";
}

void frmSkrib::revertQzfToTxt()
{
    // The status of the revert is shown only when it failed.
    const std::string path = platform_.dialogs.openFile("Open", "ORBA Quizzes (*.qzf)|*.qzf");
    const quizfile::Status done = quizfile::revertQzfToTxt(path);
    if (!done.ok())
        platform_.dialogs.message(done.error());
}
