#pragma once

// The File, Edit, Convert and Help menus that the quiz window, the summary
// and the information screen share. Built once here; the captions come from
// the language table, so a change of language relabels them in one call.

#include "platform/ShellCommands.h"

struct Platform;
class LanguageTable;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

struct SharedMenus {
    QMenu* mnuFile = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditOpen = nullptr;
    QMenu* mnuConv = nullptr;
    QAction* mnuConvert = nullptr;
    QAction* mnuRevert = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuContents = nullptr;
    QAction* mnuHelpAbout = nullptr; // absent (null) without `about`
};

struct SharedMenuShape {
    bool separatorAfterOpen = true;
    bool about = true;
    // Where Contents and Index opens the help file (an anchor in it).
    const char* helpSection = help_section::TakingAQuiz;
};

// Adds the menus to the bar, captioned in the current language. Edit,
// Convert and Contents act at once (their dialogs are owned by `window`);
// Open, Exit and About are the window's own to connect. A window that lists
// more under File inserts it before mnuFileExit.
SharedMenus buildSharedMenus(QMenuBar& bar, QWidget& window, Platform& platform, const LanguageTable& lang,
                             SharedMenuShape shape = {});

// Writes the captions again from the language table.
void relabelSharedMenus(const SharedMenus& menus, const LanguageTable& lang);
