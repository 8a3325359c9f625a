#pragma once

// Every command of the editor, once: its name, where it sits in the menus,
// its caption and shortcut, its toolbar button, and what runs it. The menus,
// the toolbar and "skrib --apply" are all built from this table, so a new
// command is one more row.

#include "skrib/text/commands/Command.h"

#include <span>
#include <string>
#include <string_view>

class QIcon;
class frmSkrib;

namespace skrib {

// In the order of the menu bar.
enum class MenuName { File, Edit, View, Convert, Misc, Download, Help };
inline constexpr int kMenuCount = 7;

std::string_view menuTitle(MenuName menu);

// What the menu entry and the toolbar button run in the editor.
using WindowFunction = void (*)(frmSkrib& editor);
using IconFunction = QIcon (*)();

enum CommandFlag : unsigned {
    SeparatorBefore = 1u << 0,
    Checkable = 1u << 1,
    // Hidden until it names a file; a separator, hidden with the first
    // entry, follows the last one.
    RecentFile = 1u << 2,
    // The caption goes on with the site name of the quiz server.
    NamesServer = 1u << 3,
    // A toolbar button with no menu entry.
    ToolbarOnly = 1u << 4,
    // Shows its result in the result window, leaving the script alone.
    ResultWindow = 1u << 5,
    // Only for "skrib --apply": its window is another row's.
    CommandLineOnly = 1u << 6,
};

// What a text command works on besides the script, as flags; "skrib
// --apply" takes it from its options.
namespace need {
enum : unsigned {
    Text = 1u << 0,         // an input box or a tool window's text (--text)
    Confirmation = 1u << 1, // asks OK or Cancel; --apply answers OK
    Lines = 1u << 2,        // the selected lines (--range, --selection)
    Selection = 1u << 3,    // the selected text, or the caret (--selection, --range)
    Pattern = 1u << 4,      // which lines (--pattern, --every)
    Place = 1u << 5,        // start, end or a line of its own (--at)
    Order = 1u << 6,        // left then right, or right then left (--at)
    Tag = 1u << 7,          // a pool tag (--tag)
};
} // namespace need

struct EditorCommand {
    std::string_view name; // what --apply and tests call it by
    MenuName menu;
    std::string_view caption; // "&" marks the access key
    std::string_view shortcut = {}; // Qt's portable text, "Ctrl+N"
    unsigned flags = 0;
    // Buttons are numbered from 1 in toolbar order; a number skipped
    // stands for a separator.
    int toolbarButton = 0;
    std::string_view toolTip = {};
    IconFunction icon = nullptr;
    WindowFunction run = nullptr;
    // Set for the commands that run without a window (skrib --apply). A
    // row with a text command and no window function runs it in the editor
    // as one undo step.
    TextCommand text = nullptr;
    unsigned needs = 0; // need:: flags
};

// In menu order within each menu.
std::span<const EditorCommand> editorCommands();

const EditorCommand* findEditorCommand(std::string_view name);

// The caption without its access-key marks: "Add / Jump to File info".
std::string plainCaption(std::string_view caption);

} // namespace skrib
