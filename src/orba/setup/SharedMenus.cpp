/*
 * Builds the File, Edit, Convert and Help menus that several ORBA windows share on a given menu
 * bar, and writes their captions from the language table. Menus and commands are created with
 * empty captions and only object names. relabelSharedMenus then fills in every caption, so the
 * same call serves at build time and after a change of language. Edit, Convert and Contents are
 * connected here; the other commands are left for the calling window.
 */
#include "orba/setup/SharedMenus.h"

#include "orba/prefs/LanguageTable.h"
#include "orba/setup/FileCommands.h"
#include "quizfile/Ansi.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* menu(QMenuBar& bar, const char* name)
{
    // The bar shows menus in the order they are added, so the sequence of calls in
    // buildSharedMenus fixes File, Edit, Convert, Help.
    QMenu* m = bar.addMenu(QString());
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction* command(QMenu* m, const char* name)
{
    QAction* a = m->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

SharedMenus buildSharedMenus(QMenuBar& bar, QWidget& window, Platform& platform, const LanguageTable& lang,
                             SharedMenuShape shape)
{
    SharedMenus m;
    m.mnuFile = menu(bar, "mnuFile");
    m.mnuFileOpen = command(m.mnuFile, "mnuFileOpen");
    if (shape.separatorAfterOpen)
        m.mnuFile->addSeparator();
    m.mnuFileExit = command(m.mnuFile, "mnuFileExit");
    m.mnuEdit = menu(bar, "mnuEdit");
    m.mnuEditOpen = command(m.mnuEdit, "mnuEditOpen");
    m.mnuConv = menu(bar, "mnuConv");
    m.mnuConvert = command(m.mnuConv, "mnuConvert");
    m.mnuRevert = command(m.mnuConv, "mnuRevert");
    m.mnuHelp = menu(bar, "mnuHelp");
    m.mnuContents = command(m.mnuHelp, "mnuContents");
    if (shape.about) {
        m.mnuHelp->addSeparator();
        m.mnuHelpAbout = command(m.mnuHelp, "mnuHelpAbout");
    }
    relabelSharedMenus(m, lang);
    connectSharedCommands(&window, {m.mnuEditOpen, m.mnuConvert, m.mnuRevert, m.mnuContents}, platform, lang,
                          shape.helpSection);
    return m;
}

void relabelSharedMenus(const SharedMenus& m, const LanguageTable& lang)
{
    auto tx = [&](const char* english) { return quizfile::toQString(lang.text(english)); };
    m.mnuFile->setTitle(tx("&File"));
    m.mnuFileOpen->setText(tx("&Open"));
    m.mnuFileExit->setText(tx("E&xit ORBA"));
    m.mnuEdit->setTitle(tx("&Edit"));
    m.mnuEditOpen->setText(tx("Open &Quiz Script Editor"));
    m.mnuConv->setTitle(tx("&Convert"));
    m.mnuConvert->setText(tx("&Convert .txt to .qzf"));
    m.mnuRevert->setText(tx("&Revert .qzf to .txt"));
    m.mnuHelp->setTitle(tx("&Help"));
    m.mnuContents->setText(tx("&Contents and Index"));
    // mnuHelpAbout stays null when the shape asks for no About entry, so its caption is skipped.
    if (m.mnuHelpAbout)
        m.mnuHelpAbout->setText(tx("&About the ORBA"));
}
