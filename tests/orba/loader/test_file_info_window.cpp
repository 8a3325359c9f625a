
/*
 * Tests the quiz information window, frmFileInfo. They cover how it lays out the header fields of
 * a loaded script, what its menu commands ask of the shell and the dialogs, and which outcome
 * run() returns for each way out. A last test checks that its labels line up and fit in every
 * language. Each test builds an InfoWindow, which holds a test platform that records shell and
 * dialog calls, a QuizState named "biology" and a language table, and then constructs the window
 * from that state. Every test therefore starts from a fresh state and a clean record.
 */
#include "orba/loader/frmFileInfo.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/state/QuizState.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct InfoWindow {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;

    // The window falls back to QuizName when no title is set, which is why the first test shows "
    // QUIZ TITLE: biology".
    InfoWindow() { state.QuizName = "biology"; }
};

// Each entry is one shown line of the text box, with its leading padding kept, so the tests can
// compare exact columns.
QStringList lines(const QPlainTextEdit* box) { return box->toPlainText().split(QLatin1Char('\n')); }

} // namespace

TEST(FileInfo, DefaultsForAOneLineHeader)
{
    InfoWindow w;
    w.state.MinVersion = "2.82";
    w.state.QuizModified = "3.14.2004, 2:05:00pm";
    frmFileInfo info(w.state, w.tp.platform, w.lang);
    // With no author or compiler set, the compiler line reads "Anonymous". With no timer, the
    // timer box reads "No Timer", and without a note the note box stays hidden.
    EXPECT_EQ(lines(info.txtFileInfo), (QStringList{QStringLiteral(" QUIZ TITLE: biology"),
                                                    QStringLiteral("COMPILED BY: Anonymous"),
                                                    QStringLiteral("   MODIFIED: 3.14.2004, 2:05:00pm"),
                                                    QStringLiteral("  MIN. ORBA: 2.82")}));
    EXPECT_EQ(info.txtTimrInfo->text(), QStringLiteral("No Timer"));
    EXPECT_FALSE(info.txtNote->isVisibleTo(&info));
    EXPECT_EQ(w.state.QuizTitle, "biology"); // the default is kept
    EXPECT_EQ(info.cmdGoQuiz->text(), QStringLiteral("Let's Go! "));
    EXPECT_EQ(info.menus.mnuConv->title(), QStringLiteral("&Convert"));
    EXPECT_TRUE(info.menuBar->isVisibleTo(&info));
    // The menu bar must end above the text box's container, so it never covers the first line of
    // the information.
    EXPECT_LE(info.menuBar->geometry().bottom(), info.txtFileInfo->parentWidget()->y());
}

TEST(FileInfo, LongValuesAreCutAndTheAuthorWins)
{
    InfoWindow w;
    w.state.QuizTitle = std::string(60, 'T');
    // The author is held as Windows-1252 bytes; the window shows them as the letters é and è.
    w.state.QuizAuthor = "Ann \xE9l\xE8ve";
    w.state.QuizCompiler = "Bob";
    w.state.QuizNote = "Bring a pencil.";
    w.state.TimerSeconds = 45;
    frmFileInfo info(w.state, w.tp.platform, w.lang);
    const QStringList shown = lines(info.txtFileInfo);
    // A 60-character title is cut to 44 characters after the label.
    EXPECT_EQ(shown[0], QStringLiteral(" QUIZ TITLE: ") + QString(44, QLatin1Char('T')));
    EXPECT_EQ(shown[1], QStringLiteral("     AUTHOR: Ann \u00E9l\u00E8ve"));
    EXPECT_FALSE(info.txtFileInfo->toPlainText().contains(QStringLiteral("Bob")));
    // An empty minimum version is written back into the state as 2.63, the same value the loader
    // gives an empty MVER value.
    EXPECT_EQ(w.state.MinVersion, "2.63");
    EXPECT_TRUE(info.txtNote->isVisibleTo(&info));
    EXPECT_EQ(info.txtNote->toPlainText(), QStringLiteral("NOTE: Bring a pencil."));
    // 45 seconds are shown as minutes and seconds, 0:45.
    EXPECT_EQ(info.txtTimrInfo->text(), QStringLiteral("Timer = 0:45"));
    // Nothing sticks out of the window.
    for (QWidget* child : {static_cast<QWidget*>(info.txtFileInfo), static_cast<QWidget*>(info.txtNote),
                           static_cast<QWidget*>(info.txtTimrInfo), static_cast<QWidget*>(info.cmdGoQuiz)})
        EXPECT_TRUE(child->parentWidget()->rect().contains(child->geometry())) << child->objectName().toStdString();
}

TEST(FileInfo, MenuCommands)
{
    InfoWindow w;
    frmFileInfo info(w.state, w.tp.platform, w.lang);
    info.menus.mnuEditOpen->trigger();
    info.menus.mnuContents->trigger();
    ASSERT_EQ(w.tp.shell.started().size(), 1u);
    // Opening the script for editing starts the "skrib" program once, and Contents opens the help
    // page at its "taking-a-quiz" anchor.
    EXPECT_EQ(w.tp.shell.started()[0].program, "skrib");
    ASSERT_EQ(w.tp.shell.opened().size(), 1u);
    EXPECT_EQ(std::filesystem::path(w.tp.shell.opened()[0]).filename(), "orbahelp.html#taking-a-quiz");

    // Convert refuses a name in capitals; Revert renames a quiz file.
    const std::string upper = writeFile(w.tp.dir(), "QUIZ.TXT", "x");
    const std::string qzf = writeFile(w.tp.dir(), "quiz.qzf", "x");
    w.tp.dialogs.expectOpenFile(upper);
    w.tp.dialogs.expectMessage();
    info.menus.mnuConvert->trigger();
    EXPECT_EQ(w.tp.dialogs.messageTexts(), std::vector<std::string>{"You must select a .txt file."});
    // The filters are given as a description and a pattern joined by a bar.
    EXPECT_EQ(w.tp.dialogs.openFiles()[0].filter, "Text Files (*.txt)|*.txt");
    w.tp.dialogs.expectOpenFile(qzf);
    info.menus.mnuRevert->trigger();
    EXPECT_EQ(w.tp.dialogs.openFiles()[1].filter, "ORBA Files (*.qzf)|*.qzf");
    // Revert leaves a .txt file of the same stem in place of the .qzf file.
    EXPECT_TRUE(std::filesystem::exists(w.tp.dir() + "/quiz.txt"));
    EXPECT_FALSE(std::filesystem::exists(qzf));
}

TEST(FileInfo, OpenAndExitEndTheScreen)
{
    InfoWindow w;
    frmFileInfo info(w.state, w.tp.platform, w.lang);
    // whenModalShown acts once the window appears as a modal, so run() returns. Each run() shows
    // the window again and is paired with its own action.
    whenModalShown<frmFileInfo>([](frmFileInfo* shown) { shown->menus.mnuFileOpen->trigger(); });
    EXPECT_EQ(info.run(), frmFileInfo::Outcome::Open);
    // Choosing Open returns its outcome but leaves the window mode at FileInfo.
    EXPECT_EQ(w.state.WindowMode, modes::Window::FileInfo);
    // The Return key activates the default button, which gives the Go outcome.
    whenModalShown<frmFileInfo>([](frmFileInfo* shown) { QTest::keyClick(shown, Qt::Key_Return); });
    EXPECT_EQ(info.run(), frmFileInfo::Outcome::Go);
    whenModalShown<frmFileInfo>([](frmFileInfo* shown) { shown->menus.mnuFileExit->trigger(); });
    EXPECT_EQ(info.run(), frmFileInfo::Outcome::ExitProgram);
}

TEST(FileInfo, LabelsLineUpInEveryLanguage)
{
    // German's "ZUSAMMENGESTELLT VON" and Spanish's "TÍTULO DE LA PRUEBA" are
    // wider than the eleven characters the English labels take.
    for (const bool byAuthor : {false, true}) {
        for (const Language language :
             {Language::Eng, Language::Esp, Language::Por, Language::Fra, Language::Deu, Language::Nor}) {
            // The trace names the language and which of author or compiler fills the second line,
            // so a failure shows the combination.
            SCOPED_TRACE(std::string(languageCode(language)) + (byAuthor ? " author" : " compiler"));
            InfoWindow w;
            w.lang.setLanguage(language);
            w.state.QuizAuthor = byAuthor ? "Ann" : "";
            w.state.QuizTitle = "A title as long as the window shows in full.";
            w.state.QuizModified = "3.14.2004, 2:05:00pm";
            frmFileInfo info(w.state, w.tp.platform, w.lang);
            // The window is shown and exposed first, so the text is laid out at its real width and
            // the line counts below are measured, not guessed.
            info.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
            const QStringList shown = lines(info.txtFileInfo);
            // The four lines are the title, the author or compiler, the modified date and the
            // minimum version.
            ASSERT_EQ(shown.size(), 4);
            // The colons share a column: the eleventh, or after the widest label.
            const qsizetype colon = shown[0].indexOf(QStringLiteral(": "));
            bool widestStartsItsLine = false;
            for (const QString& line : shown) {
                EXPECT_EQ(line.indexOf(QStringLiteral(": ")), colon) << line.toStdString();
                // Only the widest label fills its line without a leading space, so a line starting
                // with a letter marks it.
                widestStartsItsLine = widestStartsItsLine || line[0] != QLatin1Char(' ');
            }
            // In English, " QUIZ TITLE" is eleven characters, so the colon sits at index 11.
            // German's "ZUSAMMENGESTELLT VON" is twenty characters, which puts the colon at index
            // 20, and that line must then start with its label.
            EXPECT_TRUE(colon == 11 || (colon > 11 && widestStartsItsLine)) << colon;
            // No line breaks in two, the longest title included.
            for (QTextBlock b = info.txtFileInfo->document()->begin(); b.isValid(); b = b.next())
                EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
        }
    }
}
