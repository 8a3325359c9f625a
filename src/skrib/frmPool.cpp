#include "skrib/frmPool.h"

#include "platform/units.h"
#include "skrib/ScriptBox.h"
#include "skrib/ToolPlace.h"
#include "skrib/frmSkrib.h"
#include "skrib/text/commands/Pools.h"

#include <QKeyEvent>

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// One inch is 1440 twips, so the minimum is about 1.8 by 0.9 inches, converted to pixels at run
// time.
constexpr int kMinWidth = 2625;  // twips
constexpr int kMinHeight = 1320;

} // namespace

frmPool::frmPool(QWidget* editor) : ToolWindow(editor), editor_(editor)
{
    setObjectName(QStringLiteral("frmPool"));
    // Unlike the other tool windows this one is resized to read long lists.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    setSizeGripEnabled(true);
    // The window can be resized but not below this minimum.
    setMinimumSize(twipsToPixels(kMinWidth), twipsToPixels(kMinHeight));

    txtFill = new QPlainTextEdit(this);
    txtFill->setObjectName(QStringLiteral("txtFill"));
    txtFill->setAccessibleName(QStringLiteral("Pool"));
    txtFill->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtFill->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtFill->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(9);
    txtFill->setFont(font);
    // White on dark blue whatever the desktop's colours.
    QPalette colours = txtFill->palette();
    colours.setColor(QPalette::Base, QColor(0x00, 0x00, 0x80));
    colours.setColor(QPalette::Text, Qt::white);
    colours.setColor(QPalette::Highlight, Qt::white);
    colours.setColor(QPalette::HighlightedText, QColor(0x00, 0x00, 0x80));
    txtFill->setPalette(colours);
    txtFill->setAutoFillBackground(true);
    // Tab stays a character in the text: only Ctrl+I inserts the pool.
    txtFill->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtFill);
    resize(480, 320);
}

void frmPool::showResult(std::string_view caption, std::string_view text)
{
    setWindowTitle(skrib::shownFromAnsi(caption));
    // The accessible name follows the caption without its surrounding spaces.
    txtFill->setAccessibleName(windowTitle().trimmed());
    txtFill->setPlainText(skrib::shownFromAnsi(text));
    // editor_ may be null, in which case the window keeps its position.
    if (editor_)
        placeAtEditorLeft(*this, *editor_);
    show();
    raise();
    activateWindow();
}

namespace {

// Both event types are checked. ShortcutOverride comes first, and accepting it stops a menu
// shortcut from taking the key.
bool isCtrlI(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(e);
    // The keypad flag is masked out. Any other modifier, such as Shift, makes the key fail to
    // match.
    return key->key() == Qt::Key_I && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

bool frmPool::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == txtFill && isCtrlI(e) && windowTitle().startsWith(QStringLiteral("Answer Pool"))) {
        // Taken here, before any shortcut of the editor's menus sees it.
        e->accept();
        // The insert runs once, on the key press; the override only claims the key.
        if (e->type() == QEvent::KeyPress)
            insertPool();
        return true;
    }
    return ToolWindow::eventFilter(watched, e);
}

void frmPool::insertPool()
{
    auto* editor = dynamic_cast<frmSkrib*>(editor_);
    if (!editor)
        return;
    std::optional<frmSkrib::CommandText> text;
    {
        // The editor may ask about characters a quiz file cannot hold.
        KeepOpen open(*this);
        text = editor->commandText();
    }
    if (!text)
        return;
    skrib::CommandInput input = text->input();
    // The box's text, with any edits the author made, is converted back to Windows-1252 to form
    // the pool.
    input.answer = skrib::ansiFromShown(skrib::shownText(*txtFill));
    const skrib::CommandResult result = skrib::insertPool(input);
    // The window is closed before the result is applied to the editor.
    close();
    editor->applyCommandResult(*text, result);
}
