// "Print It Up!!! " in the print options window, all the way to the printer.

#include "orba/prefs/LanguageTable.h"
#include "orba/print/PrintQuiz.h"
#include "orba/print/frmPrintHeader.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/OrbaApp.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Two questions separated by an empty line with CRLF endings; starred lines are the answers, and
// the second, tagged [MC], has two of them.
const char* const kScript =
    "Which gas do plants take in?\r\nOxygen\r\n*Carbon dioxide\r\nNitrogen\r\n\r\n"
    "Which of these are mammals?\r\n[MC]\r\n*Whale\r\nShark\r\n*Bat\r\n";

// Runs the whole app from a quiz file through the chapters window into the quiz window. tp, state
// and lang are declared before app because members are built in declaration order and app is built
// from all three.
struct PrintRoad {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    OrbaApp app{state, tp.platform, lang};

    PrintRoad()
    {
        // Stored before start() so the setting is already there when the app starts.
        tp.settings.set(keys::AutoHelp, false);
        // The script goes into the platform's test directory and reaches the app through
        // PendingPath, which start() is given.
        state.PendingPath = writeFile(tp.dir(), "plants.txt", kScript);
        app.start();
        // Answers the chapters window with "2" and Return; the tests expect app.quiz() to exist
        // afterwards.
        QTest::keyClicks(app.chapters()->txtInput, QStringLiteral("2"));
        QTest::keyClick(app.chapters()->txtInput, Qt::Key_Return);
    }

    // Opens the print window from the File menu entry and presses "Print It Up!!! ".
    void printFromMenu(int entry, int copiesIndex = 0)
    {
        // A failing ASSERT here returns only from this void helper, not from the calling test, so
        // the checks after the call still run and fail on their own.
        QAction* command = app.quiz()->findChild<QAction*>(QStringLiteral("mnuFilePrint(%1)").arg(entry));
        ASSERT_NE(command, nullptr);
        command->trigger();
        // Found with no name, as the first frmPrintHeader child of the quiz window.
        auto* window = app.quiz()->findChild<frmPrintHeader*>();
        ASSERT_NE(window, nullptr);
        // Copies list row i stands for i + 1 copies.
        window->lstC->setCurrentIndex(copiesIndex);
        QTest::mouseClick(window->cmdPrintItUp, Qt::LeftButton);
    }
};

} // namespace

TEST(PrintFromWindow, PrintItUpPrintsThePagesOfTheChosenCommand)
{
    struct Case {
        int entry;
        int copiesIndex;
        std::vector<bool> isKey; // per printed page
    };
    // Entry 0, one copy: a test page. Entry 1, row 1 (2 copies): two key pages. Entry 2, row 2 (3
    // copies): test, key, test, test, because only one key is printed by default. Each copy fits
    // on one page here.
    const Case cases[] = {
        {0, 0, {false}},
        {1, 1, {true, true}},
        {2, 2, {false, true, false, false}}, // one key by default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        PrintRoad road;
        ASSERT_NE(road.app.quiz(), nullptr);
        road.printFromMenu(c.entry, c.copiesIndex);
        EXPECT_EQ(road.tp.printer.where, RecordingPrintTarget::Where::Dialog);
        ASSERT_EQ(road.tp.printer.pages.size(), c.isKey.size());
        for (std::size_t p = 0; p < c.isKey.size(); ++p) {
            const std::string page = road.tp.printer.pages[p].joined();
            EXPECT_EQ(page.find("Answer Key") != std::string::npos, c.isKey[p]) << page;
            // Key pages must hold an answer line starting "1. ", test pages the first question.
            EXPECT_NE(page.find(c.isKey[p] ? "1. " : "Which gas do plants take in?"), std::string::npos) << page;
        }
        EXPECT_TRUE(road.tp.dialogs.messageTexts().empty());
    }
}

TEST(PrintFromWindow, AFailedPrintSaysWhyAndABackedOutOneSaysNothing)
{
    {
        PrintRoad road;
        // The recording printer fails with this text; the single queued message box must show it
        // unchanged with a critical icon, and no pages are kept.
        road.tp.printer.failWith = "The printer reported an error, so the printout may be incomplete.";
        road.tp.dialogs.expectMessage();
        road.printFromMenu(0);
        ASSERT_EQ(road.tp.dialogs.messages().size(), 1u);
        EXPECT_EQ(road.tp.dialogs.messages()[0].text, road.tp.printer.failWith);
        EXPECT_EQ(road.tp.dialogs.messages()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(road.tp.printer.pages.empty());
    }
    {
        PrintRoad road;
        // Backing out of the printer dialog shows no message and records no pages.
        road.tp.printer.cancel = true;
        road.printFromMenu(2);
        EXPECT_TRUE(road.tp.dialogs.messages().empty());
        EXPECT_TRUE(road.tp.printer.pages.empty());
    }
}

TEST(PrintFromWindow, ThePreviewShowsTheQuizInItsPrintMode)
{
    {
        // From the window's button: the pages of the chosen command, and the window stays.
        PrintRoad road;
        QAction* command = road.app.quiz()->findChild<QAction*>(QStringLiteral("mnuFilePrint(%1)").arg(2));
        ASSERT_NE(command, nullptr);
        command->trigger();
        auto* window = road.app.quiz()->findChild<frmPrintHeader*>();
        ASSERT_NE(window, nullptr);
        // Preview sends the pages to the preview target and, unlike Print It Up, leaves the window
        // open.
        QTest::mouseClick(window->cmdPreview, Qt::LeftButton);
        EXPECT_EQ(road.tp.printer.where, RecordingPrintTarget::Where::Preview);
        ASSERT_EQ(road.tp.printer.pages.size(), 2u); // the test and its key
        EXPECT_NE(road.tp.printer.pages[1].joined().find("Answer Key"), std::string::npos);
        EXPECT_TRUE(window->isVisible());
    }
    PrintRoad road;
    // Sets the mode directly and calls previewQuiz without the window; the title line says
    // "Plants" but the job name uses "plants", so the job name does not come from the title.
    road.state.PrintMode = modes::Print::AnswerKey;
    print::PrintOptions options;
    options.lineText[0] = "Plants";
    print::previewQuiz(road.state, options, road.tp.platform);
    EXPECT_EQ(road.tp.printer.where, RecordingPrintTarget::Where::Preview);
    ASSERT_EQ(road.tp.printer.pages.size(), 1u);
    EXPECT_NE(road.tp.printer.pages[0].joined().find("Answer Key"), std::string::npos);
    EXPECT_EQ(road.tp.printer.jobName, "plants - Answer Key");
}
