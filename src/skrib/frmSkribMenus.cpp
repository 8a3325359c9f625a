// The editor's menus and toolbar, built from the command table.

#include "skrib/frmSkrib.h"

#include "platform/Platform.h"
#include "platform/Server.h"
#include "skrib/EditorCommands.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

// Creates one QAction per command table entry, in table order, so commands_[i] belongs to
// table[i]; command() and the toolbar buttons rely on that matching.
void frmSkrib::buildMenusAndToolbar()
{
    const auto table = skrib::editorCommands();
    std::array<QMenu*, skrib::kMenuCount> menus{};
    // One menu bar menu per MenuName value, in enum order; an entry's menu field indexes this
    // array.
    for (int m = 0; m < skrib::kMenuCount; ++m)
        menus[static_cast<std::size_t>(m)] =
            menuBar()->addMenu(QString::fromUtf8(skrib::menuTitle(static_cast<skrib::MenuName>(m))));
    std::size_t recent = 0;
    std::size_t sizes = 0;
    commands_.reserve(table.size());
    for (const skrib::EditorCommand& c : table) {
        QString caption = QString::fromUtf8(c.caption);
        // For NamesServer entries, the caption ends with the site name of the server address in
        // settings.
        if (c.flags & skrib::NamesServer)
            caption += QString::fromStdString(serverSiteName(serverAddress(platform_.settings)));
        QAction* action = nullptr;
        // Toolbar-only and command-line-only actions belong to the window but appear in no menu.
        if (c.flags & (skrib::ToolbarOnly | skrib::CommandLineOnly)) {
            action = new QAction(caption, this);
        } else {
            QMenu* menu = menus[static_cast<std::size_t>(c.menu)];
            if (c.flags & skrib::SeparatorBefore)
                menu->addSeparator();
            action = menu->addAction(caption);
        }
        action->setObjectName(QString::fromUtf8(c.name));
        if (!c.shortcut.empty())
            action->setShortcut(QKeySequence(QString::fromUtf8(c.shortcut), QKeySequence::PortableText));
        action->setCheckable(c.flags & skrib::Checkable);
        // Checkable actions fill mnuViewSize in table order; .at throws std::out_of_range if there
        // are more of them than slots.
        if (c.flags & skrib::Checkable)
            mnuViewSize.at(sizes++) = action;
        // Recent-file slots start hidden until refreshRecentFiles fills them; after the last slot,
        // a hidden separator is added to the same menu.
        if (c.flags & skrib::RecentFile) {
            action->setVisible(false);
            mnuEditorPreviousFile.at(recent++) = action;
            if (recent == mnuEditorPreviousFile.size()) {
                mnuEditorPreviousFileLine = menus[static_cast<std::size_t>(c.menu)]->addSeparator();
                mnuEditorPreviousFileLine->setVisible(false);
            }
        }
        // A command with a window function calls it with the window; any other command goes
        // through runTextCommand.
        if (const skrib::WindowFunction run = c.run)
            connect(action, &QAction::triggered, this, [this, run] { run(*this); });
        else
            connect(action, &QAction::triggered, this, [this, &c] { runTextCommand(c); });
        commands_.push_back(action);
    }

    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    // Only entries with a positive toolbarButton number get a button, laid out in number order.
    std::vector<std::size_t> buttons;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].toolbarButton > 0)
            buttons.push_back(i);
    std::sort(buttons.begin(), buttons.end(),
              [&table](std::size_t a, std::size_t b) { return table[a].toolbarButton < table[b].toolbarButton; });
    int previous = 0;
    for (const std::size_t i : buttons) {
        const skrib::EditorCommand& c = table[i];
        // A gap in the numbers adds a separator, so buttons 3 then 5 are split while 3 then 4 sit
        // together.
        if (previous > 0 && c.toolbarButton > previous + 1)
            Toolbar1->addSeparator();
        previous = c.toolbarButton;
        QAction* button = Toolbar1->addAction(c.icon ? c.icon() : QIcon(), QString());
        button->setToolTip(QString::fromUtf8(c.toolTip));
        // A picture alone says nothing to a screen reader: its button is named after the tip.
        if (QWidget* shown = Toolbar1->widgetForAction(button))
            shown->setAccessibleName(button->toolTip());
        // The button triggers the matching menu action, so both run the same handler.
        connect(button, &QAction::triggered, commands_[i], &QAction::trigger);
    }
}

// Finds the command by its table name and returns the action with the same index, or nullptr if no
// entry has that name.
QAction* frmSkrib::command(std::string_view name) const
{
    const auto table = skrib::editorCommands();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return commands_[i];
    return nullptr;
}
