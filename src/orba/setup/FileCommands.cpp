/*
 * Wires the menu commands that several orba windows share, and edits the previous-files list in
 * the settings store. Each list change reads the stored list, edits a copy and writes the whole
 * list back. Dialogs from the conversion and help commands are opened under a ScopedDialogOwner
 * for the window whose menu fired them.
 */
#include "orba/setup/FileCommands.h"

#include <QAction>
#include <QWidget>

#include "orba/prefs/LanguageTable.h"
#include "settings/Keys.h"
#include "settings/RecentFiles.h"
#include "platform/Platform.h"
#include "platform/ShellCommands.h"
#include "quizfile/Conversion.h"

void convertQuizFile(Platform& platform, const LanguageTable& lang, bool toQzf)
{
    const std::string files = lang.text("Files");
    // With toQzf the dialog offers .txt files to convert; otherwise it offers .qzf files to
    // revert, and the word "Files" comes translated from lang.
    const std::string filter = toQzf ? "Text " + files + " (*.txt)|*.txt" : "ORBA " + files + " (*.qzf)|*.qzf";
    const std::string path = platform.dialogs.openFile(lang.text("Open"), filter);
    const quizfile::Status done = toQzf ? quizfile::convertTxtToQzf(path) : quizfile::revertQzfToTxt(path);
    // The error text is itself a key into lang, so the message appears in the current language.
    if (!done.ok())
        platform.dialogs.message(lang.text(done.error()));
}

void rememberPreviousFile(Platform& platform, const std::string& path)
{
    writePreviousFiles(platform.settings, keys::PreviousFiles, withFileAdded(readPreviousFiles(platform.settings, keys::PreviousFiles), path));
}

void forgetPreviousFile(Platform& platform, const std::string& path)
{
    platform.dialogs.message(std::string(kMovedOrRenamedMessage));
    writePreviousFiles(platform.settings, keys::PreviousFiles, withFileRemoved(readPreviousFiles(platform.settings, keys::PreviousFiles), path));
}

void connectSharedCommands(QWidget* window, const SharedCommands& actions, Platform& platform, const LanguageTable& lang,
                           const std::string& helpSection)
{
    // The lambdas keep pointers, so platform and lang must outlive the connections; each
    // connection has window as its context and is dropped when the window is destroyed.
    Platform* p = &platform;
    const LanguageTable* l = &lang;
    QObject::connect(actions.editOpen, &QAction::triggered, window, [p] { p->shell.startProgram("skrib"); });
    QObject::connect(actions.contents, &QAction::triggered, window, [window, p, helpSection] {
        const ScopedDialogOwner owner(p->dialogs, window);
        showHelpContents(*p, helpSection);
    });
    for (const bool toQzf : {true, false}) {
        QObject::connect(toQzf ? actions.convert : actions.revert, &QAction::triggered, window, [window, p, l, toQzf] {
            const ScopedDialogOwner owner(p->dialogs, window);
            convertQuizFile(*p, *l, toQzf);
        });
    }
}
