#pragma once

#include "skrib/text/commands/Command.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Platform;
struct SkribState;
class QAction;
class QPlainTextEdit;
class QToolBar;
class frmAbout;
class frmFind;
class frmQTip;
class frmReplace;
class frmPool;
namespace skrib {
struct EditorCommand;
}

// The Quiz Script Editor: one plain-text box holding the whole script, the
// file commands (plain and encrypted), and the tool windows. Its menus and
// toolbar come from the command table (EditorCommands.h).
class frmSkrib final : public QMainWindow {
    Q_OBJECT

public:
    frmSkrib(SkribState& state, Platform& platform, QWidget* parent = nullptr);
    ~frmSkrib() override;

    // Places the window, sets the font size, shows it and the tip of the day,
    // then opens `file` (the command line's) when one is given.
    void start(const std::string& file = {});

    // The script as the commands see it: Windows-1252, lines joined by CR LF.
    std::string scriptText() const;
    void setScriptText(const std::string& text);
    // The caret as an offset into scriptText().
    std::size_t caretOffset() const;

    // The menu entry of a command of the table, by its name.
    QAction* command(std::string_view name) const;

    // The commands the table runs.
    void newScript();
    void openScript();
    bool openFile(const std::string& path);
    void save();
    void saveAs();
    void saveEncrypted();
    void saveEncryptedAs();
    bool SaveScript(bool encrypted);
    bool ConfirmDiscardChanges();
    void exitProgram();
    void addFileInfo();
    void jumpToQuestion1();
    void ResetFormatting();
    void setFontSize(int k);
    void openRecentFile(int n);
    void convertTxtToQzf();
    void revertQzfToTxt();
    void showFind();
    void showReplace();
    void showQuizzesPage();
    void showHelpContents();
    void showAbout();
    void showPoolAnswers();
    void showInsertTrim();
    void showSplitLines();
    void showCombineFiles();
    void showBlendFiles();
    void showFileNames();
    // A command of the table that works on the text alone, as one undo step.
    void runTextCommand(const skrib::EditorCommand& command);

    // The script and selection as a text command takes them. Unset when the
    // script holds characters a quiz file cannot hold and the author chose
    // not to let a command turn them into "?".
    struct CommandText {
        QString shown;      // the box's text, as it was
        std::string script; // Windows-1252, CR LF
        std::size_t selStart = 0;
        std::size_t selLength = 0;
        skrib::CommandInput input() const;
    };
    std::optional<CommandText> commandText();
    // Puts a command's result into the editor: the new script as one undo
    // step (the view kept where it was), the caret, the message, the result
    // window. `from` is what the command was given.
    void applyCommandResult(const CommandText& from, const skrib::CommandResult& result);

    QPlainTextEdit* txtT;
    QToolBar* Toolbar1;
    std::array<QAction*, 4> mnuEditorPreviousFile{};
    QAction* mnuEditorPreviousFileLine = nullptr;
    std::array<QAction*, 4> mnuViewSize{};
    frmFind* findWindow() const;
    frmReplace* replaceWindow() const;
    // The result window of the last command that showed one.
    frmPool* poolWindow() const;

Q_SIGNALS:
    // The window closed: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenusAndToolbar();
    void refreshRecentFiles();
    void rememberFile(const std::string& path);
    void updateTitle();
    void placeCaret(std::size_t offset);
    // The script as the widget holds it, characters a quiz file cannot hold included.
    std::u16string shownScript() const;
    void showScript(std::u16string_view script);
    bool saveAsWith(bool encrypted);
    // Puts the script into the box in place of the shown text `before`, as
    // one undo step; returns the new shown text.
    QString replaceScript(const QString& before, const std::string& script);

    SkribState& state_;
    Platform& platform_;
    // One per row of the command table, in its order.
    std::vector<QAction*> commands_;
    QPointer<frmFind> find_;
    QPointer<frmReplace> replace_;
    QPointer<frmPool> pool_;
    frmAbout* about_ = nullptr;
    frmQTip* tip_ = nullptr;
    bool closingByProgram_ = false;
};
