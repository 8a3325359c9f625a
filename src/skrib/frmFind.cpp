/*
 * Find Next, Replace and Replace All on the editor's text box, and the Find window that drives
 * them. EditorSearch works in the script's Windows-1252 text rather than the editor's own text:
 * each call reads the shown text, converts it, searches through the skrib find functions, and maps
 * the resulting offsets back to editor positions to select or rewrite. SearchWindow builds the
 * controls the Find and Replace windows share and routes Find Next to EditorSearch. A subclass
 * such as frmFind lays the controls out, then calls tabInReadingOrder and finishSetup.
 */
#include "skrib/frmFind.h"

#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "shared_ui/Accessible.h"
#include "shared_ui/ToolWindow.h"
#include "skrib/ScriptBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

using quizfile::fromQString;
using skrib::FindOutcome;
using skrib::FindResult;
using skrib::SearchDirection;
using skrib::ansiFromShown;
using skrib::scriptOffset;
using skrib::shownPosition;
using skrib::shownText;

// Fills both out-parameters with the new radio buttons so the caller can read the direction later.
// The frame is the parent of both buttons, which makes them exclusive with each other and with no
// other button. "Down" starts checked.
QGroupBox* directionFrame(QWidget* parent, QRadioButton*& optUp, QRadioButton*& optDown)
{
    auto* frame = new QGroupBox(QStringLiteral("Direction from Cursor"), parent);
    frame->setObjectName(QStringLiteral("fraDirection"));
    optUp = new QRadioButton(QStringLiteral("Up"), frame);
    optUp->setObjectName(QStringLiteral("optUp"));
    optDown = new QRadioButton(QStringLiteral("Down"), frame);
    optDown->setObjectName(QStringLiteral("optDown"));
    optDown->setChecked(true);
    auto* row = new QHBoxLayout(frame);
    row->addWidget(optUp);
    row->addWidget(optDown);
    row->addStretch(1);
    return frame;
}

EditorSearch::EditorSearch(Platform& platform, QPlainTextEdit& editor)
    : platform_(platform), editor_(editor)
{
}

// Shared ending of Find Next and Replace. The return value tells the window whether to stay open.
bool EditorSearch::select(const FindResult& result, SearchDirection direction, const QString& shown)
{
    // For every outcome except a match, findMessage supplies the text to show. An empty message,
    // as for an empty find text, ends the search silently, but the window still closes.
    if (result.outcome != FindOutcome::Match) {
        const std::string message = skrib::findMessage(result.outcome, direction);
        if (!message.empty())
            platform_.dialogs.message(message, MsgIcon::Information);
        return false;
    }
    // found_ is passed into every later search request and is never set back to false here.
    found_ = true;
    QTextCursor cursor = editor_.textCursor();
    // The anchor goes to the start and the cursor to the end, so the match is selected. Offsets
    // from the script text are mapped back to editor positions through the same shown text that
    // was searched.
    cursor.setPosition(shownPosition(shown, result.start));
    cursor.setPosition(shownPosition(shown, result.start + result.length), QTextCursor::KeepAnchor);
    editor_.setTextCursor(cursor);
    // Focus returns to the editor so the selection is visible and typing goes into the text.
    editor_.activateWindow();
    editor_.setFocus();
    return true;
}

bool EditorSearch::findNext(const QString& what, SearchDirection direction, bool caseSensitive)
{
    const QString shown = shownText(editor_);
    const std::string text = ansiFromShown(shown);
    const std::string find = fromQString(what);
    // The search starts from the start of the selection, converted to a script offset, and not
    // from its end.
    const std::size_t caret = scriptOffset(shown, editor_.textCursor().selectionStart());
    const FindResult result = skrib::findNext({text, find, caret, direction, caseSensitive, found_});
    return select(result, direction, shown);
}

// The selection is overwritten whatever it holds, even if it doesn't match `what`.
bool EditorSearch::replace(const QString& what, const QString& with, SearchDirection direction, bool caseSensitive)
{
    QTextCursor cursor = editor_.textCursor();
    if (!cursor.hasSelection()) {
        platform_.dialogs.message("There's nothing to replace!", MsgIcon::Information);
        // True keeps the window open; only a search that ends returns false.
        return true;
    }
    // The selection start is taken before insertText, which collapses the cursor to the end of the
    // inserted text.
    const int start = cursor.selectionStart();
    cursor.insertText(skrib::shownFromAnsi(fromQString(with)));
    const int end = cursor.position();
    editor_.setTextCursor(cursor);

    // The text is read again after the edit, so offsets account for the new text. For example,
    // replacing a 3-character selection at script offset 10 with "abcde" gives from=10 and
    // length=5.
    const QString shown = shownText(editor_);
    const std::string text = ansiFromShown(shown);
    const std::size_t from = scriptOffset(shown, start);
    const std::size_t length = scriptOffset(shown, end) - from;
    const FindResult result =
        skrib::findAfterReplace({text, fromQString(what), from, direction, caseSensitive, found_}, length);
    return select(result, direction, shown);
}

// Exact and case-sensitive, ignoring direction and the case tick.
void EditorSearch::replaceAll(const QString& what, const QString& with)
{
    const std::string find = fromQString(what);
    // An empty find text returns early; otherwise rfind would return the text's size.
    if (find.empty())
        return;
    const QString shown = shownText(editor_);
    const std::string text = ansiFromShown(shown);
    // If find never occurs, nothing is edited and no undo step is made.
    const std::size_t first = text.find(find);
    if (first == std::string::npos)
        return;
    // Only the stretch from the first occurrence to the end of the last one
    // changes; rewriting just that keeps a large script quick to update.
    const std::size_t end = text.rfind(find) + find.size();
    // Example: in "abXabYab" with find "ab", first=0 and rfind gives 6, so end=8; the whole
    // stretch [0,8) is rewritten. Text before first and after end is left as it is.
    const std::string replaced =
        skrib::replaceAllExact(std::string_view(text).substr(first, end - first), find, fromQString(with));

    // A fresh cursor on the document leaves the editor's own cursor alone. The edit block makes
    // the whole change a single undo step.
    QTextCursor cursor(editor_.document());
    cursor.beginEditBlock();
    cursor.setPosition(shownPosition(shown, first));
    cursor.setPosition(shownPosition(shown, end), QTextCursor::KeepAnchor);
    cursor.insertText(skrib::shownFromAnsi(replaced));
    cursor.endEditBlock();
}

// With no owner, the editor's top-level window becomes the parent, so the tool window stays over
// it. Qt::Tool keeps it off the taskbar.
SearchWindow::SearchWindow(QPlainTextEdit& txtT, Platform& platform, QWidget* owner, const QString& name,
                           const QString& title)
    : QDialog(owner ? owner : txtT.window(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      search_(platform, txtT)
{
    setObjectName(name);
    // Deleted on close, so a window must be created anew for each opening.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);

    lblFind = new QLabel(QStringLiteral("Find What:"), this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    accessible::nameAfter(txtFind, lblFind);
    txtFind->setMinimumWidth(240);
    cmdFindNext = new QPushButton(QStringLiteral("Find Next"), this);
    cmdFindNext->setObjectName(QStringLiteral("cmdFindNext"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    fraDirection = directionFrame(this, optUp, optDown);
    chkCase = new QCheckBox(QStringLiteral("case sensitive"), this);
    chkCase->setObjectName(QStringLiteral("chkCase"));
}

// Call this only after the subclass has laid out the controls, because centring uses the window's
// final size.
void SearchWindow::finishSetup()
{
    connect(cmdFindNext, &QPushButton::clicked, this, &SearchWindow::cmdFindNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // finished is emitted on close as well as on accept or reject, so closed() reaches listeners
    // on every way out.
    connect(this, &QDialog::finished, this, &SearchWindow::closed);
    centreOnOwner(*this, parentWidget());
}

// Links each control to the next in the list. A list of one or no controls changes nothing.
void SearchWindow::tabInReadingOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

SearchDirection SearchWindow::direction() const
{
    return optUp->isChecked() ? SearchDirection::Up : SearchDirection::Down;
}

// A false result, meaning no further match or an error message shown, closes the window.
void SearchWindow::cmdFindNext_Click()
{
    if (!search_.findNext(txtFind->text(), direction(), chkCase->isChecked()))
        close();
}

frmFind::frmFind(QPlainTextEdit& txtT, Platform& platform, QWidget* owner)
    : SearchWindow(txtT, platform, owner, QStringLiteral("frmFind"), QStringLiteral(" Find"))
{
    // Enter in the find box presses Find Next.
    cmdFindNext->setDefault(true);

    // Two rows by four columns. Row 0 holds the label, the find box spanning columns 1–2, and Find
    // Next. Row 1 holds the case tick, the direction frame and Cancel.
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->addWidget(lblFind, 0, 0);
    grid->addWidget(txtFind, 0, 1, 1, 2);
    grid->addWidget(cmdFindNext, 0, 3);
    grid->addWidget(chkCase, 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(fraDirection, 1, 2);
    grid->addWidget(cmdCancel, 1, 3, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    // SetFixedSize fixes the window at the layout's size hint. activate() computes the layout now
    // so the size is known before finishSetup centres the window.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->activate();
    tabInReadingOrder({txtFind, cmdFindNext, chkCase, optUp, optDown, cmdCancel});
    finishSetup();
}
