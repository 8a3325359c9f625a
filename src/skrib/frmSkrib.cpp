/*
 * Runs the editor's main window, where one QPlainTextEdit holds the script. Commands read it
 * through scriptText or caretOffset and write back through setScriptText or placeCaret, which
 * convert between the box's Unicode text and positions and the Windows-1252 script and its
 * offsets. SkribState carries the shared text-changed flag and font size; Platform supplies the
 * settings and dialogs. The constructor builds the widgets, and start then restores the place and
 * font size, shows the window and perhaps the tip, and opens a file. Closing asks first, saves the
 * place and closes the tool windows.
 */
#include "skrib/frmSkrib.h"

#include "platform/Platform.h"
#include "platform/ShellCommands.h"
#include "platform/Server.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "settings/SettingsStore.h"
#include "shared_ui/frmAbout.h"
#include "skrib/BusyCursor.h"
#include "skrib/ScriptBox.h"
#include "skrib/SkribPlace.h"
#include "skrib/SkribState.h"
#include "skrib/frmFind.h"
#include "skrib/frmQTip.h"
#include "skrib/frmReplace.h"
#include "skrib/text/ScriptText.h"
#include "skrib/text/commands/FileInfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

constexpr int kMinWidth = 11835;
constexpr int kMinHeight = 3150;

} // namespace

frmSkrib::frmSkrib(SkribState& state, Platform& platform, QWidget* parent)
    : QMainWindow(parent), state_(state), platform_(platform)
{
    setObjectName(QStringLiteral("frmSkrib"));
    txtT = new QPlainTextEdit(this);
    txtT->setObjectName(QStringLiteral("txtT"));
    txtT->setAccessibleName(QStringLiteral("Quiz script"));
    txtT->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab is typed into the script instead of moving focus.
    txtT->setTabChangesFocus(false);
    setCentralWidget(txtT);
    buildMenusAndToolbar();
    ResetFormatting();
    // Any edit, whether by the author or by code, marks the script as changed.
    connect(txtT, &QPlainTextEdit::textChanged, this, [this] { state_.TextChanged = true; });
    setMinimumSize(twipsToPixels(kMinWidth), twipsToPixels(kMinHeight));
    updateTitle();
}

frmSkrib::~frmSkrib() = default;

void frmSkrib::start(const std::string& file)
{
    refreshRecentFiles();
    const bool maximized = skrib::restorePlace(*this, platform_.settings, skrib::kEditorPlace);
    int size = platform_.settings.get(keys::SkribFSize);
    // Only the four sizes in the View menu are accepted; any other stored value falls back to 10.
    if (size != 10 && size != 12 && size != 14 && size != 16)
        size = 10;
    state_.EditorFontSize = size;
    for (int k = 0; k < 4; ++k)
        mnuViewSize[static_cast<std::size_t>(k)]->setChecked(10 + 2 * k == size);
    ResetFormatting();
    if (maximized)
        showMaximized();
    else
        show();
    // This is the same "QTips" setting that the tip window's check box writes.
    if (platform_.settings.get(keys::QTips)) {
        tip_ = new frmQTip(platform_, this);
        tip_->adjustSize();
        QRect r(QPoint(0, 0), tip_->size());
        // Centred on the editor now that the editor is shown and adjustSize has given the tip its
        // final size.
        r.moveCenter(geometry().center());
        tip_->move(r.topLeft());
        tip_->show();
    }
    // Cleared after setup so the window opens as unchanged before any file loads.
    state_.TextChanged = false;
    if (!file.empty())
        openFile(file);
}

// --- Text ----------------------------------------------------------------------------------

std::string frmSkrib::scriptText() const
{
    return quizfile::utf16ToAnsi(shownScript());
}

void frmSkrib::setScriptText(const std::string& text)
{
    showScript(quizfile::ansiToUtf16(text));
}

std::u16string frmSkrib::shownScript() const
{
    return skrib::boxScript(*txtT);
}

void frmSkrib::showScript(std::u16string_view script)
{
    skrib::showScriptIn(*txtT, script);
}

std::size_t frmSkrib::caretOffset() const
{
    // The box's cursor position is converted, over the shown text, into an offset into
    // scriptText().
    return skrib::scriptOffset(skrib::shownText(*txtT), txtT->textCursor().position());
}

void frmSkrib::placeCaret(std::size_t offset)
{
    QTextCursor cursor = txtT->textCursor();
    cursor.setPosition(skrib::shownPosition(skrib::shownText(*txtT), offset));
    txtT->setTextCursor(cursor);
    // Focus and scrolling come with every placement, so the author sees where a command put the
    // caret.
    txtT->setFocus();
    txtT->ensureCursorVisible();
}

// --- Edit and View --------------------------------------------------------------------------------

void frmSkrib::addFileInfo()
{
    BusyCursor busy;
    const skrib::FileInfoResult result = skrib::AddFileInfo(scriptText());
    if (result.changed) {
        // One undo step that puts the header in front; the rest of the text
        // stays as it is, characters a quiz file cannot hold included.
        QTextCursor cursor(txtT->document());
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::Start);
        cursor.insertText(skrib::shownFromAnsi(skrib::kFileInfoTemplate));
        cursor.endEditBlock();
    }
    // The caret moves even when no header was added.
    placeCaret(result.caret);
}

void frmSkrib::jumpToQuestion1()
{
    BusyCursor busy;
    const skrib::FirstQuestion first = skrib::FindFirstQuestion(skrib::SplitScript(scriptText()));
    if (first.aborted) {
        // The wait cursor is taken off while the message waits for the author and pushed back
        // afterwards. This leaves the override-cursor stack as it was when busy was made.
        QGuiApplication::restoreOverrideCursor();
        platform_.dialogs.message(std::string(skrib::kUnclosedPoolMessage));
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    placeCaret(first.offset);
}

void frmSkrib::ResetFormatting()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(state_.EditorFontSize);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    txtT->setFont(font);
    // Sets the document's default font as well as the widget's, with every style off, so all the
    // text shows in one monospace size.
    txtT->document()->setDefaultFont(font);
}

void frmSkrib::setFontSize(int k)
{
    // k runs from 0 to 3; for example, k = 1 gives 12 points.
    state_.EditorFontSize = 10 + 2 * k;
    for (int i = 0; i < 4; ++i)
        mnuViewSize[static_cast<std::size_t>(i)]->setChecked(i == k);
    ResetFormatting();
    // Stored so the next start opens in this size.
    platform_.settings.set(keys::SkribFSize, state_.EditorFontSize);
}

// --- Tool windows, help and the web page ----------------------------------------------------------

namespace {

// Find and Replace stay open beside the editor; a second call brings the
// window that is already open to the front. Closing deletes the window and
// drops the editor's hold on it at once, so the next call opens a fresh one.
template <class Window>
void showSearchWindow(QPointer<Window>& window, QPlainTextEdit& text, Platform& platform, QWidget* editor)
{
    if (!window) {
        window = new Window(text, platform, editor);
        QObject::connect(window, &SearchWindow::closed, editor, [&window] { window = nullptr; });
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void frmSkrib::showFind() { showSearchWindow(find_, *txtT, platform_, this); }

void frmSkrib::showReplace() { showSearchWindow(replace_, *txtT, platform_, this); }

frmFind* frmSkrib::findWindow() const { return find_; }

frmReplace* frmSkrib::replaceWindow() const { return replace_; }

void frmSkrib::showAbout()
{
    // There is one About window, made on first use and reused after that.
    if (!about_)
        about_ = new frmAbout(platform_, this);
    about_->showAbout();
}

void frmSkrib::showHelpContents() { ::showHelpContents(platform_, help_section::Editor); }

void frmSkrib::showQuizzesPage() { showWebPage(platform_, serverAddress(platform_.settings) + "/dloads/list.html"); }

// --- Closing ----------------------------------------------------------------------------------------

void frmSkrib::exitProgram()
{
    // Set only while close() runs from here, and cleared again when the close is refused.
    closingByProgram_ = true;
    if (!close())
        closingByProgram_ = false;
}

void frmSkrib::closeEvent(QCloseEvent* event)
{
    // When ConfirmDiscardChanges returns false, the window stays open and nothing is saved.
    if (!ConfirmDiscardChanges()) {
        event->ignore();
        return;
    }
    skrib::savePlace(*this, platform_.settings, skrib::kEditorPlace);
    // Each tool window the editor still holds is closed along with it.
    for (QWidget* tool : {static_cast<QWidget*>(find_), static_cast<QWidget*>(replace_), static_cast<QWidget*>(about_),
                          static_cast<QWidget*>(tip_)})
        if (tool)
            tool->close();
    event->accept();
    // Emitted only after the close has been accepted.
    Q_EMIT programEnded();
}
