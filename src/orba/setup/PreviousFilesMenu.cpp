/*
 * Keeps four hidden menu actions in step with the stored previous-files list. refresh() shows only
 * the entries that have a caption. choose() reads the list again when an entry is picked, so it
 * acts on what the settings hold at that moment.
 */
#include "orba/setup/PreviousFilesMenu.h"

#include "orba/setup/FileCommands.h"
#include "platform/Platform.h"
#include "settings/Keys.h"
#include "settings/RecentFiles.h"

#include <QAction>
#include <QMenu>

#include <filesystem>

PreviousFilesMenu::PreviousFilesMenu(QMenu& menu, QAction* before, Platform& platform)
    : QObject(&menu), platform_(platform)
{
    for (int n = 0; n < 4; ++n) {
        auto* entry = new QAction(&menu);
        entry->setObjectName(QStringLiteral("mnuFilePrevious%1").arg(n));
        entry->setVisible(false);
        menu.insertAction(before, entry);
        connect(entry, &QAction::triggered, this, [this, n] { choose(n); });
        mnuFilePrevious[static_cast<std::size_t>(n)] = entry;
    }
    menu.insertSeparator(before);
}

void PreviousFilesMenu::refresh()
{
    const PreviousFileList list = readPreviousFiles(platform_.settings, keys::PreviousFiles);
    for (int n = 0; n < 4; ++n) {
        const std::string caption = previousFileCaption(list, n);
        QAction* entry = mnuFilePrevious[static_cast<std::size_t>(n)];
        // Ampersands are doubled so they show literally, then the first two characters become a
        // single "&" mnemonic: "&1 C:\A&B" becomes "&&1 C:\A&&B", then "&1 C:\A&&B".
        entry->setText(QString::fromStdString(caption).replace(QStringLiteral("&"), QStringLiteral("&&"))
                           .replace(0, 2, QStringLiteral("&")));
        entry->setVisible(!caption.empty());
    }
}

void PreviousFilesMenu::choose(int n)
{
    const std::string path = readPreviousFiles(platform_.settings, keys::PreviousFiles)[static_cast<std::size_t>(n)];
    std::error_code ec;
    // An empty slot and a missing file are handled the same way: the user is warned, the path is
    // dropped, and the menu is captioned again.
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        forgetPreviousFile(platform_, path);
        refresh();
        return;
    }
    Q_EMIT fileChosen(path);
}
