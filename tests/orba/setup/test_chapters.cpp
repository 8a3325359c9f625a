/*
 * Drives the chapter window from start() to a drawn quiz or to the end of the program, over a test
 * platform whose dialogs, settings and folder are scripted. Each test builds a ChapterWindow and
 * gives it a quiz, either through QuizState::PendingPath or through queued open-file answers. It
 * then calls start(), which loads the file, may show the timer dialog and the information screen,
 * and then shows the chapter boxes and the count box. Modal dialogs are answered by handlers
 * registered with whenModalShown before start() runs. Outcomes are read from the two signal
 * counters, the QuizState fields the window fills and the settings it writes.
 */
#include "orba/WindowTestSupport.h"

#include "orba/loader/frmFileInfo.h"
#include "orba/loader/frmGetTime.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "platform/units.h"
#include "quizfile/Grammar.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Holds one window and everything it is built over. A fresh instance per case keeps settings,
// files and counters from leaking between runs.
struct ChapterWindow {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    // Members are initialised in declaration order, so tp, state and lang already exist when the
    // window takes them. Moving this line above them would hand the window objects that are not
    // yet built.
    frmChapters window{state, tp.platform, lang};
    // Incremented once per quizReady and once per programEndWanted signal, so tests can tell zero,
    // one and repeated emissions apart.
    int quizReady = 0;
    int programEnd = 0;

    ChapterWindow()
    {
        QObject::connect(&window, &frmChapters::quizReady, [this] { ++quizReady; });
        QObject::connect(&window, &frmChapters::programEndWanted, [this] { ++programEnd; });
    }

    // Writes the bytes into the platform's folder and returns writeFile's result, which the tests
    // use as the quiz path.
    std::string file(const std::string& name, const std::string& bytes) { return writeFile(tp.dir(), name, bytes); }

    // Types the text into the count box and presses Return, which is the step that makes the
    // window check the count and, if it passes, emit quizReady.
    void typeCount(const QString& text)
    {
        QTest::keyClicks(window.txtInput, text);
        QTest::keyClick(window.txtInput, Qt::Key_Return);
    }
};

// Builds a quiz script with CRLF lines. Each chapter is a line starting with an apostrophe,
// followed by perChapter questions of four lines each: the question, a starred right answer, a
// wrong answer and a blank. For example, chapters(3, 4) gives three chapters of four questions,
// twelve in all, which is the count the tests expect the window to suggest.
std::string chapters(int count, int perChapter = 2)
{
    std::string s;
    for (int c = 1; c <= count; ++c) {
        s += "'Chapter " + std::to_string(c) + "\r\n";
        for (int q = 1; q <= perChapter; ++q)
            s += "Q" + std::to_string(c) + "." + std::to_string(q) + "\r\n*yes\r\nno\r\n\r\n";
    }
    return s;
}

} // namespace

// Follows one file through the information screen and the chapter boxes to a three-question draw,
// checking what the window shows and stores at each stage.
TEST(Chapters, TheWholeRoadFromCommandLineToDrawnQuiz)
{
    ChapterWindow w;
    // With PendingPath set, start() reads this file instead of asking through the open dialog.
    // That is why no open dialog is recorded and the path is empty afterwards.
    w.state.PendingPath = w.file("earth.qzf", exampleScript());

    bool infoSeen = false;
    // Registered before start() because the information screen is shown while start() runs.
    // Clicking cmdGoQuiz lets start() carry on to the chapter window.
    whenModalShown<frmFileInfo>([&](frmFileInfo* info) {
        infoSeen = true;
        EXPECT_FALSE(w.window.isVisible()); // hidden behind the information screen
        EXPECT_EQ(info->windowTitle(), QStringLiteral(" ORBA v3.0 - earth."));
        EXPECT_TRUE(info->txtFileInfo->toPlainText().startsWith(QStringLiteral(" QUIZ TITLE: Earth Science Review\n     AUTHOR: Science Department\n")));
        EXPECT_EQ(info->txtTimrInfo->text(), QStringLiteral("Timer = 10:00"));
        EXPECT_TRUE(info->txtNote->isVisibleTo(info));
        saveScreenshot(info, "frmFileInfo");
        QTest::mouseClick(info->cmdGoQuiz, Qt::LeftButton);
    });
    w.window.start();
    ASSERT_TRUE(infoSeen);
    EXPECT_TRUE(w.tp.dialogs.openFiles().empty());
    EXPECT_TRUE(w.state.PendingPath.empty());

    // Two chapters: boxes 0 and 1 are shown and box 2 stays hidden. Eight questions are available
    // from the selected chapters, so eight is also the suggested count.
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral(" ORBA v3.0 - earth."));
    EXPECT_EQ(w.window.fraFrame->title(), QStringLiteral("Choose Which Chapters You Wish to Be Quizzed On. "));
    EXPECT_TRUE(w.window.optSelectAll->isVisible());
    EXPECT_TRUE(w.window.chkChap[1]->isVisible());
    EXPECT_FALSE(w.window.chkChap[2]->isVisible());
    EXPECT_EQ(w.window.chkChap[0]->text(), QStringLiteral("Planets"));
    EXPECT_TRUE(w.window.picOrba->isVisible()); // fewer than three chapters
    EXPECT_EQ(w.window.lblAvailable->text(), QStringLiteral("  8 questions available from the selected chapters."));
    EXPECT_EQ(w.window.txtInput->text(), QStringLiteral("8"));
    EXPECT_EQ(w.window.focusWidget(), w.window.txtInput);
    saveScreenshot(&w.window, "frmChapters-two-chapters");

    // Untick Planets: six left; seven is too many and is put back.
    clickMark(w.window.chkChap[0]);
    // Planets held two of the eight questions, so 8 - 2 = 6 remain and the suggestion follows.
    EXPECT_EQ(w.window.txtInput->text(), QStringLiteral("6"));
    // Seven exceeds the six available, so the box is reset to 6 and no quiz is drawn.
    w.typeCount(QStringLiteral("7"));
    EXPECT_EQ(w.window.txtInput->text(), QStringLiteral("6"));
    EXPECT_EQ(w.quizReady, 0);

    // The first key replaces the suggested number.
    w.typeCount(QStringLiteral("3"));
    // Three is within the six available, so the quiz is drawn exactly once.
    ASSERT_EQ(w.quizReady, 1);
    EXPECT_EQ(w.state.QuizLength, 3);
    EXPECT_EQ(w.state.QuizCodes, "B0003B0004B0005"); // <SEQQ>: file order
    EXPECT_EQ(w.state.QuizKind[2], "[MC]");
    EXPECT_EQ(w.state.QuizChoices[3][1], "zero"); // fill in the blank keeps slot order
    // The window records that the quiz came from the chapter window, hides itself, and stores its
    // left edge converted from pixels to twips.
    EXPECT_EQ(w.state.WindowMode, modes::Window::Chapters);
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(w.programEnd, 0);
    EXPECT_EQ(w.tp.settings.getText(keys::PposWS), "0");
    EXPECT_EQ(w.tp.settings.get(keys::PposL), pixelsToTwips(w.window.x()));
    EXPECT_TRUE(w.tp.dialogs.messages().empty());
}

// Three chapters of four questions give twelve available, and with three or more chapters the
// picture is hidden.
TEST(Chapters, SelectAllAndUnselectAll)
{
    ChapterWindow w;
    w.state.PendingPath = w.file("three.txt", chapters(3, 4));
    w.window.start();
    EXPECT_EQ(w.window.txtInput->text(), QStringLiteral("12"));
    EXPECT_FALSE(w.window.picOrba->isVisible());
    // Unselect all clears every box, including index 24, far past the three chapters, and the
    // suggested count drops to 0.
    clickMark(w.window.optUnselect);
    EXPECT_EQ(w.window.txtInput->text(), QStringLiteral("0"));
    EXPECT_FALSE(w.window.chkChap[0]->isChecked());
    EXPECT_FALSE(w.window.chkChap[24]->isChecked());
    w.typeCount(QStringLiteral("1")); // nothing is available
    EXPECT_EQ(w.quizReady, 0);
    EXPECT_EQ(w.window.txtInput->text(), QStringLiteral("0"));

    // Ticking every box by hand selects the option again.
    for (int i = 0; i < 3; ++i)
        clickMark(w.window.chkChap[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(w.window.optSelectAll->isChecked());
    EXPECT_EQ(w.window.txtInput->text(), QStringLiteral("12"));
    // Unticking all three boxes by hand flips the option group to Unselect all, and choosing
    // Select all ticks the boxes again.
    clickMark(w.window.chkChap[1]);
    clickMark(w.window.chkChap[0]);
    clickMark(w.window.chkChap[2]);
    EXPECT_TRUE(w.window.optUnselect->isChecked());
    clickMark(w.window.optSelectAll);
    EXPECT_TRUE(w.window.chkChap[1]->isChecked());
    // Twelve equals the number available, so it is accepted.
    w.typeCount(QStringLiteral("12"));
    EXPECT_EQ(w.state.QuizLength, 12);
}

// Each rejected entry is tried in a fresh window over one chapter of five questions. Zero, a
// negative, a fraction, letters and more than are available all leave no quiz drawn, the
// suggestion restored to 5 and the count not marked as edited.
TEST(Chapters, CountsThatAreRejected)
{
    for (const char* typed : {"0", "-3", "2.5", "abc", "99"}) {
        ChapterWindow w;
        w.state.PendingPath = w.file("q.txt", chapters(1, 5));
        w.window.start();
        // With a single chapter, the frame asks only for the count and the select options are
        // hidden.
        EXPECT_EQ(w.window.fraFrame->title(), QStringLiteral("Choose the Amount of Questions for this Quiz. "));
        EXPECT_FALSE(w.window.optSelectAll->isVisible());
        w.typeCount(QString::fromLatin1(typed));
        EXPECT_EQ(w.quizReady, 0) << typed;
        EXPECT_EQ(w.window.txtInput->text(), QStringLiteral("5")) << typed;
        EXPECT_FALSE(w.window.countEdited());
    }
}

// Sixteen chapters: fifteen from chapters(15, 1) plus one whose name holds an ampersand. That is
// enough to need a second column of boxes and a frame 11295 twips wide.
TEST(Chapters, ManyChaptersWidenTheFrame)
{
    ChapterWindow w;
    std::string s = chapters(15, 1);
    s += "'Tom & Jerry\r\nQ\r\n*a\r\nb\r\n";
    w.state.PendingPath = w.file("wide.txt", s);
    w.window.start();
    EXPECT_EQ(w.window.fraFrame->width(), twipsToPixels(11295));
    EXPECT_TRUE(w.window.chkChap[15]->isVisible());
    // Box 13 starts to the right of box 12 and level with box 0, so the first column holds boxes 0
    // to 12.
    EXPECT_GT(w.window.chkChap[13]->x(), w.window.chkChap[12]->x() + w.window.chkChap[12]->width() - 1);
    EXPECT_EQ(w.window.chkChap[13]->y(), w.window.chkChap[0]->y());
    // The ampersand is doubled so Qt shows it as text rather than as a shortcut marker.
    // ChapterNames counts from 1 while chkChap counts from 0, so name 16 sits on box 15.
    EXPECT_EQ(w.state.ChapterNames[16], "Tom && Jerry");
    EXPECT_EQ(w.window.chkChap[15]->text(), QStringLiteral("Tom && Jerry"));
    // Every box lies inside the frame, and the frame inside the window.
    for (int i = 0; i < 16; ++i) {
        const QRect box = w.window.chkChap[static_cast<std::size_t>(i)]->geometry();
        EXPECT_TRUE(w.window.fraFrame->rect().contains(box)) << i;
    }
    EXPECT_TRUE(w.window.rect().contains(w.window.fraFrame->geometry()));
    EXPECT_TRUE(w.window.rect().contains(w.window.cmdQuizMe->geometry()));
    saveScreenshot(&w.window, "frmChapters-sixteen-chapters");
}

// With no PendingPath, the window asks through the open dialog. The scripted answers are used in
// the order they were queued: the corrupt file, then the message it causes, then the good file.
TEST(Chapters, OpenDialogAndItsEndings)
{
    ChapterWindow w;
    const std::string good = w.file("good.qzf", "Q\r\n*a\r\nb\r\n");
    // The encrypted-file marker followed by too little content: the window shows the corrupt
    // message and offers the open dialog again.
    const std::string corrupt = w.file("bad.qzf", std::string(quizfile::kEncryptedMagic) + "\r\nshort\r\n");
    w.tp.dialogs.expectOpenFile(corrupt);
    w.tp.dialogs.expectMessage();
    w.tp.dialogs.expectOpenFile(good);
    w.window.start();
    ASSERT_EQ(w.tp.dialogs.openFiles().size(), 2u);
    EXPECT_EQ(w.tp.dialogs.openFiles()[0].title, "Open ORBA Files");
    EXPECT_EQ(w.tp.dialogs.openFiles()[0].filter, "ORBA Files (*.qzf;*.qzp)|*.qzf;*.qzp|");
    ASSERT_EQ(w.tp.dialogs.messages().size(), 1u);
    EXPECT_EQ(w.tp.dialogs.messages()[0].text, "Encrypted File is Corrupt.");
    // Only the good file becomes the quiz. It holds one question, so BankCount is 1.
    EXPECT_EQ(w.state.QuizPath, good);
    EXPECT_EQ(w.state.BankCount, 1);
    EXPECT_EQ(w.programEnd, 0);

    // A saved test is not read here: it goes to the quiz window to restore.
    ChapterWindow resumed;
    // The saved test holds a single byte, which shows the window does not read it; it still hands
    // the path on with quizReady and LoadSavedQuiz mode.
    const std::string saved = resumed.file("half.qzp", "x");
    resumed.tp.dialogs.expectOpenFile(saved);
    resumed.window.start();
    EXPECT_EQ(resumed.quizReady, 1);
    EXPECT_EQ(resumed.state.WindowMode, modes::Window::LoadSavedQuiz);
    EXPECT_TRUE(resumed.state.LoadingSavedQuiz);
    EXPECT_EQ(resumed.state.QuizPath, saved);
    EXPECT_TRUE(resumed.tp.dialogs.messages().empty());
    EXPECT_EQ(resumed.programEnd, 0);

    ChapterWindow cancelled;
    // An empty path is the dialog's cancel. The window then asks for the program to end and stays
    // hidden.
    cancelled.tp.dialogs.expectOpenFile("");
    cancelled.window.start();
    EXPECT_EQ(cancelled.programEnd, 1);
    EXPECT_FALSE(cancelled.window.isVisible());

    ChapterWindow missing;
    // A pending path to a file that was never written also ends the program.
    missing.state.PendingPath = missing.tp.dir() + "/gone.qzf";
    missing.window.start();
    EXPECT_EQ(missing.programEnd, 1);
}

// Closing the chapter window before any count is given asks for the program to end, without
// drawing a quiz.
TEST(Chapters, ClosingTheWindowEndsTheProgram)
{
    ChapterWindow w;
    w.state.PendingPath = w.file("q.txt", chapters(2));
    w.window.start();
    w.window.close();
    EXPECT_EQ(w.programEnd, 1);
    EXPECT_EQ(w.quizReady, 0);
}

// The script's TIME: <user> line makes start() ask for the timer. Both cases type 2:30. Confirming
// with OK gives 2 x 60 + 30 = 150 seconds, while closing the dialog leaves no timer and 0 seconds.
TEST(Chapters, UserTimerFromTheTimerDialog)
{
    struct Case { QString typed; bool ok; int seconds; };
    const Case cases[] = {{QStringLiteral("2:30"), true, 150}, {QStringLiteral("2:30"), false, 0}};
    for (const auto& c : cases) {
        ChapterWindow w;
        w.state.PendingPath = w.file("timed.txt", "TIME: <user>\r\nQ\r\n*a\r\nb\r\n");
        whenModalShown<frmGetTime>([&](frmGetTime* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("SET THE TIMER."));
            EXPECT_EQ(dialog->lblEnterUsing->text(), QStringLiteral("Enter using \"Minutes:Seconds\"."));
            saveScreenshot(dialog, "frmGetTime");
            QTest::keyClicks(dialog->txtTime, c.typed);
            // Registered inside the timer handler because the information screen only appears
            // after the timer dialog is dismissed; its timer line reports which outcome was taken.
            whenModalShown<frmFileInfo>([&](frmFileInfo* info) {
                EXPECT_EQ(info->txtTimrInfo->text(), c.ok ? QStringLiteral("Timer = 2:30") : QStringLiteral("No Timer"));
                QTest::mouseClick(info->cmdGoQuiz, Qt::LeftButton);
            });
            if (c.ok)
                QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
            else
                dialog->close();
        });
        w.window.start();
        EXPECT_EQ(w.state.TimerSeconds, c.seconds);
    }
}

// Choosing Exit on the information screen ends the program instead of showing the chapter window.
TEST(Chapters, ExitFromTheInformationScreenEndsTheProgram)
{
    ChapterWindow w;
    w.state.PendingPath = w.file("q.txt", "TITL: x\r\nQ\r\n*a\r\n");
    whenModalShown<frmFileInfo>([](frmFileInfo* info) { info->menus.mnuFileExit->trigger(); });
    w.window.start();
    EXPECT_EQ(w.programEnd, 1);
    EXPECT_FALSE(w.window.isVisible());
}

// The stored left and top of 1500 and 3000 twips come back as pixel position (100, 200), the 15
// twips per pixel these figures imply.
TEST(Chapters, OpensWhereItWasLeft)
{
    ChapterWindow w;
    w.tp.settings.set(keys::PposL, 1500);
    w.tp.settings.set(keys::PposT, 3000);
    w.state.PendingPath = w.file("q.txt", chapters(2));
    w.window.start();
    EXPECT_EQ(w.window.pos(), QPoint(100, 200));
}
