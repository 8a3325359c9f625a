
/*
 * Tests the summary window that follows a finished quiz: its text, its buttons, the signals it
 * sends, the changes it makes to the quiz state, its layout at several sizes, and its skins. The
 * SummaryWindow fixture builds a TestPlatform, a QuizState filled by finishedQuiz, a LanguageTable
 * and the window, then connects the window's four signals to counters. Those handlers also copy
 * parts of the state at the moment each signal fires, so tests can see what the window set before
 * it handed over. Message boxes and file dialogs go to the TestPlatform stubs, which answer from a
 * queue filled by expectMessage and expectOpenFile and record every message shown.
 */
#include "orba/WindowTestSupport.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/results/frmSummary.h"
#include "orba/state/QuizState.h"
#include "platform/qt/QtSkinEngine.h"
#include "platform/units.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A quiz of five: two chapters, a flash card at the end, and one wrong answer
// (position 3), so 3 of 4 scored answers are right.
void finishedQuiz(QuizState& s)
{
    s.QuizName = "earth";
    s.ChapterCount = 2;
    s.ChapterNames[1] = "Planets";
    // The doubled ampersand is shown as one, as the statistics text checked in the load test
    // proves.
    s.ChapterNames[2] = "Rocks && Minerals";
    s.QuizLength = 5;
    // Five characters per question; a retake of only the wrong answers must leave the five at
    // position 3, "B0003".
    s.QuizCodes = "A0001A0002B0003B0004B0005";
    // Entries are indexed by position from 1, so six entries are pushed and index 0 is a filler.
    for (int p = 0; p <= 5; ++p) {
        const std::string n = std::to_string(p);
        s.QuizQuestion.push_back("Question " + n);
        // Position 5 is the flash card, which has no score and is counted in ChapterFlashCards
        // instead.
        s.QuizKind.push_back(p == 5 ? "[FC]" : "");
        s.QuizChoices.push_back(AnswerSlots{"*right " + n, "wrong " + n});
        s.QuizHelp.push_back("?help " + n);
    }
    s.ChapterAsked[1] = 2;
    s.ChapterCorrect[1] = 2;
    s.ChapterAsked[2] = 2;
    s.ChapterCorrect[2] = 1;
    s.ChapterFlashCards[2] = 1;
    s.AnsweredCount = 4;
    s.CorrectCount = 3;
    s.IncorrectCount = 1;
    // A leading 0 comes before the wrong positions; {0} alone means none was wrong, and {0, 9} in
    // the damaged-list test points past the quiz length of 5.
    s.IncorrectList = {0, 3};
    s.ScorePercent = "75%";
    // Starting in Quiz mode lets each test see the mode the window sets before it hands over.
    s.WindowMode = modes::Window::Quiz;
}

struct SummaryWindow {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    // Members are built in the order declared, so the state, platform and language table exist
    // before the window is given references to them.
    frmSummary window{state, tp.platform, lang};

    int returned = 0;
    QRect returnedTo;
    modes::Window modeOnReturn = modes::Window::None;
    int newQuiz = 0;
    modes::Window modeOnNewQuiz = modes::Window::None;
    // Starts true, and the new-quiz test sets ReviewingIncorrect true as well, so a false here
    // proves the window cleared it.
    bool reviewingOnNewQuiz = true;
    int programEnd = 0;
    int about = 0;

    SummaryWindow()
    {
        finishedQuiz(state);
        // The mode is read when the signal fires, not after the click returns, so it shows what
        // the window set before handing back.
        QObject::connect(&window, &frmSummary::returnToQuizWanted, [this](const QRect& place) {
            ++returned;
            returnedTo = place;
            modeOnReturn = state.WindowMode;
        });
        QObject::connect(&window, &frmSummary::newQuizWanted, [this] {
            ++newQuiz;
            modeOnNewQuiz = state.WindowMode;
            reviewingOnNewQuiz = state.ReviewingIncorrect;
        });
        QObject::connect(&window, &frmSummary::programEndWanted, [this] { ++programEnd; });
        QObject::connect(&window, &frmSummary::aboutWanted, [this] { ++about; });
    }

    // The false means the quiz window was not maximized; the default place is the one most tests
    // check the geometry against.
    void load(const QRect& place = QRect(100, 80, 900, 650)) { window.load(place, false); }
};

// Maps a control's origin into the central widget, so controls nested in other widgets are
// compared in one coordinate frame.
QRect inClient(const frmSummary& w, const QWidget* control)
{
    return QRect(control->mapTo(w.centralWidget(), QPoint(0, 0)), control->size());
}

// Every control lies inside the client area and clear of the others.
void expectTidyLayout(const frmSummary& w)
{
    // Each pair is checked once, since j starts after i; each control must also fit wholly inside
    // the client rectangle.
    const std::vector<const QWidget*> controls = {w.txtStats, w.lblScore, w.cmdReviewEntire, w.cmdReviewIncorrect,
                                                  w.cmdRetakeEntire, w.cmdRetakeIncorrect, w.cmdNewQuiz};
    const QRect client = w.centralWidget()->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect r = inClient(w, controls[i]);
        EXPECT_TRUE(client.contains(r)) << controls[i]->objectName().toStdString();
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(r.intersects(inClient(w, controls[j])))
                << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
    }
}

} // namespace

TEST(Summary, LoadShowsTheScoreInTheQuizWindowsPlace)
{
    SummaryWindow w;
    w.load();
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.window.geometry(), QRect(100, 80, 900, 650));
    // The title is expected to begin with a space.
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral(" ORBA v3.0"));

    // Only two chapters appear; the flash card note is added to the chapter that holds one.
    EXPECT_EQ(w.window.txtStats->toPlainText(),
              QStringLiteral("earth, chapter by chapter:\n\n   Planets  -  2 / 2   (100%)\n\n"
                             "   Rocks & Minerals  -  1 / 2   (50%)      (1 flash card question)"));
    for (QTextBlock b = w.window.txtStats->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignHCenter) << b.text().toStdString();
    EXPECT_TRUE(w.window.txtStats->isReadOnly());
    EXPECT_EQ(w.window.lblScore->text(), QStringLiteral(" 3 out of 4\n  YOUR SCORE: 75%"));

    EXPECT_EQ(w.window.cmdReviewEntire->text(), QStringLiteral("Review Entire Quiz"));
    EXPECT_EQ(w.window.cmdReviewIncorrect->text(), QStringLiteral("Review Incorrect"));
    EXPECT_EQ(w.window.cmdRetakeEntire->text(), QStringLiteral("Retake Entire Quiz"));
    EXPECT_EQ(w.window.cmdRetakeIncorrect->text(), QStringLiteral("Retake Incorrect"));
    EXPECT_EQ(w.window.cmdNewQuiz->text(), QStringLiteral("New Quiz"));
    // Both buttons for wrong answers are enabled, since the quiz has one wrong answer.
    EXPECT_TRUE(w.window.cmdReviewIncorrect->isEnabled());
    EXPECT_TRUE(w.window.cmdRetakeIncorrect->isEnabled());

    EXPECT_EQ(w.window.menus.mnuFile->title(), QStringLiteral("&File"));
    EXPECT_EQ(w.window.menus.mnuFileExit->text(), QStringLiteral("E&xit ORBA"));
    EXPECT_EQ(w.window.menus.mnuConv->actions().size(), 2);
    EXPECT_EQ(w.window.menus.mnuHelpAbout->text(), QStringLiteral("&About the ORBA"));
    EXPECT_TRUE(w.tp.dialogs.messages().empty());
}

TEST(Summary, WithoutWrongAnswersOnlyTheWholeQuizIsOffered)
{
    struct Case {
        const char* name;
        int answered;
        int correct;
        const char* panel;
    };
    // ScorePercent is cleared, yet the perfect case shows 100%, so the panel takes the percent
    // from the counts, with 100% filling the place where 75% has a leading blank; with nothing
    // answered, nothing follows the colon.
    const Case cases[] = {
        {"perfect score", 4, 4, " 4 out of 4\n  YOUR SCORE:100%"},
        {"flash cards only", 0, 0, " 0 out of 0\n  YOUR SCORE: "},
    };
    for (const Case& c : cases) {
        SummaryWindow w;
        w.state.AnsweredCount = c.answered;
        w.state.CorrectCount = c.correct;
        w.state.IncorrectCount = 0;
        w.state.IncorrectList = {0};
        w.state.ScorePercent.clear();
        w.load();
        EXPECT_EQ(w.window.lblScore->text(), QString::fromLatin1(c.panel)) << c.name;
        EXPECT_FALSE(w.window.cmdReviewIncorrect->isEnabled()) << c.name;
        EXPECT_FALSE(w.window.cmdRetakeIncorrect->isEnabled()) << c.name;
        EXPECT_TRUE(w.window.cmdReviewEntire->isEnabled()) << c.name;
        EXPECT_TRUE(w.window.cmdRetakeEntire->isEnabled()) << c.name;
        // A screenshot is saved for the perfect score only.
        if (c.answered > 0)
            saveScreenshot(&w.window, "frmSummary-perfect");
    }
}

TEST(Summary, ReviewsHandBackToTheQuizWindowAtOnce)
{
    struct Case {
        // A pointer to a member lets one loop click either button of the same window type.
        QPushButton* frmSummary::*button;
        modes::Window mode;
    };
    const Case cases[] = {{&frmSummary::cmdReviewEntire, modes::Window::ReviewEntire},
                          {&frmSummary::cmdReviewIncorrect, modes::Window::ReviewIncorrect}};
    for (const Case& c : cases) {
        SummaryWindow w;
        w.load();
        const QRect place = w.window.geometry();
        // A review shows no question first: the one click must send returnToQuizWanted with the
        // window's own geometry, hide the window and leave the quiz length as it was.
        QTest::mouseClick(w.window.*c.button, Qt::LeftButton);
        EXPECT_EQ(w.returned, 1) << modes::windowModeText(c.mode);
        EXPECT_EQ(w.modeOnReturn, c.mode);
        EXPECT_EQ(w.returnedTo, place);
        EXPECT_FALSE(w.window.isVisible()) << modes::windowModeText(c.mode);
        EXPECT_EQ(w.programEnd, 0) << modes::windowModeText(c.mode);
        EXPECT_EQ(w.state.QuizLength, 5) << modes::windowModeText(c.mode);
        EXPECT_TRUE(w.tp.dialogs.messages().empty()) << modes::windowModeText(c.mode);
    }
}

TEST(Summary, RetakesAskFirstAndCancelChangesNothing)
{
    struct Case {
        QPushButton* frmSummary::*button;
        std::string question;
        int lengthAfterOk;
        std::string codesAfterOk;
    };
    const Case cases[] = {
        {&frmSummary::cmdRetakeEntire, "The quiz you just took will now be reset and readministered.", 5,
         "A0001A0002B0003B0004B0005"},
        {&frmSummary::cmdRetakeIncorrect,
         "The quiz you just took will now be reduced to\r\ncover only the questions which you answered incorrectly.", 1,
         "B0003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        SummaryWindow w;
        w.load();

        // Queues the answer the stub message box gives to the next message; here Cancel, which
        // must leave the mode, the length and the codes as they were.
        w.tp.dialogs.expectMessage(MsgAnswer::Cancel);
        QTest::mouseClick(w.window.*c.button, Qt::LeftButton);
        ASSERT_EQ(w.tp.dialogs.messages().size(), 1u);
        const auto& asked = w.tp.dialogs.messages()[0];
        EXPECT_EQ(asked.text, c.question);
        EXPECT_EQ(asked.buttons, MsgButtons::OkCancel);
        EXPECT_EQ(asked.title, "ORBA");
        EXPECT_EQ(w.returned, 0);
        EXPECT_TRUE(w.window.isVisible());
        EXPECT_EQ(w.state.WindowMode, modes::Window::Quiz);
        EXPECT_EQ(w.state.QuizLength, 5);
        EXPECT_EQ(w.state.QuizCodes, "A0001A0002B0003B0004B0005");

        // The same button again, now answered with Ok, hands over in Retake mode.
        w.tp.dialogs.expectMessage(MsgAnswer::Ok);
        QTest::mouseClick(w.window.*c.button, Qt::LeftButton);
        EXPECT_EQ(w.returned, 1);
        EXPECT_EQ(w.modeOnReturn, modes::Window::Retake);
        EXPECT_FALSE(w.window.isVisible());
        EXPECT_EQ(w.programEnd, 0);
        // Retaking the wrong answers keeps only position 3, so the length becomes 1, the codes
        // become "B0003" and QuizQuestion[1] becomes "Question 3"; a full retake keeps all five.
        EXPECT_EQ(w.state.QuizLength, c.lengthAfterOk);
        EXPECT_EQ(w.state.QuizCodes, c.codesAfterOk);
        EXPECT_EQ(w.state.QuizQuestion[1], c.lengthAfterOk == 1 ? "Question 3" : "Question 1");
    }
}

TEST(Summary, RetakeIncorrectOfADamagedListKeepsTheQuiz)
{
    SummaryWindow w;
    // Position 9 is past the quiz length of 5; two Oks are queued, one for the question and one
    // for the warning that follows it.
    w.state.IncorrectList = {0, 9};
    w.load();
    w.tp.dialogs.expectMessage(MsgAnswer::Ok);
    w.tp.dialogs.expectMessage(MsgAnswer::Ok);
    QTest::mouseClick(w.window.cmdRetakeIncorrect, Qt::LeftButton);
    ASSERT_EQ(w.tp.dialogs.messages().size(), 2u);
    EXPECT_EQ(w.tp.dialogs.messages()[1].icon, MsgIcon::Warning);
    // After the warning nothing is handed over: the quiz keeps all five questions and the window
    // stays open.
    EXPECT_EQ(w.returned, 0);
    EXPECT_EQ(w.state.QuizLength, 5);
    EXPECT_EQ(w.state.WindowMode, modes::Window::Quiz);
    EXPECT_TRUE(w.window.isVisible());
}

TEST(Summary, NewQuizAndFileOpenLeaveForTheChapterWindow)
{
    // The New Quiz button and File Open must act alike.
    for (const bool byMenu : {false, true}) {
        SummaryWindow w;
        w.state.ReviewingIncorrect = true;
        w.load();
        if (byMenu)
            w.window.menus.mnuFileOpen->trigger();
        else
            QTest::mouseClick(w.window.cmdNewQuiz, Qt::LeftButton);
        EXPECT_EQ(w.newQuiz, 1) << byMenu;
        // At the moment of the signal the mode is Summary and the review flag is cleared.
        EXPECT_EQ(w.modeOnNewQuiz, modes::Window::Summary);
        EXPECT_FALSE(w.reviewingOnNewQuiz);
        EXPECT_FALSE(w.window.isVisible());
        EXPECT_EQ(w.programEnd, 0);
        EXPECT_EQ(w.returned, 0);
    }
}

TEST(Summary, TheUserClosingTheWindowOrExitEndsTheProgram)
{
    SummaryWindow closeBox;
    closeBox.load();
    closeBox.window.close();
    EXPECT_EQ(closeBox.programEnd, 1);
    EXPECT_FALSE(closeBox.window.isVisible());

    SummaryWindow exit;
    exit.load();
    exit.window.menus.mnuFileExit->trigger();
    EXPECT_EQ(exit.programEnd, 1);
    EXPECT_FALSE(exit.window.isVisible());

    // A close of its own on handing over is not the user's.
    SummaryWindow review;
    review.load();
    QTest::mouseClick(review.window.cmdReviewEntire, Qt::LeftButton);
    // Handing back to the quiz window closes the summary without sending programEndWanted.
    EXPECT_EQ(review.programEnd, 0);
    // Loaded again later, the close box ends the program once more.
    review.load();
    review.window.close();
    EXPECT_EQ(review.programEnd, 1);
}

TEST(Summary, MenuCommandsReachTheOtherPrograms)
{
    SummaryWindow w;
    w.load();
    w.window.menus.mnuEditOpen->trigger();
    // Edit Open starts the program named skrib through the shell stub.
    ASSERT_EQ(w.tp.shell.started().size(), 1u);
    EXPECT_EQ(w.tp.shell.started()[0].program, "skrib");

    w.window.menus.mnuContents->trigger();
    ASSERT_EQ(w.tp.shell.opened().size(), 1u);
    // Help opens the help page at the anchor for reviews and retakes.
    EXPECT_TRUE(QString::fromStdString(w.tp.shell.opened()[0]).endsWith(QStringLiteral("/orbahelp.html#review-and-retake")));

    // Convert turns the chosen text file into a .qzf beside it and removes the text file, and
    // Revert brings it back; both pick their file from the queued open-file answer and show no
    // message.
    const std::string txt = writeFile(w.tp.dir(), "rocks.txt", "Granite is?\r\n*igneous\r\nsedimentary\r\n");
    const std::string qzf = w.tp.dir() + "/rocks.qzf";
    w.tp.dialogs.expectOpenFile(txt);
    w.window.menus.mnuConvert->trigger();
    EXPECT_TRUE(std::filesystem::exists(qzf));
    EXPECT_FALSE(std::filesystem::exists(txt));
    w.tp.dialogs.expectOpenFile(qzf);
    w.window.menus.mnuRevert->trigger();
    EXPECT_TRUE(std::filesystem::exists(txt));
    EXPECT_TRUE(w.tp.dialogs.messages().empty());

    w.window.menus.mnuHelpAbout->trigger();
    EXPECT_EQ(w.about, 1);
    // With no receiver left, About must neither close the window nor end the program.
    QObject::disconnect(&w.window, &frmSummary::aboutWanted, nullptr, nullptr);
    w.window.menus.mnuHelpAbout->trigger();

    EXPECT_TRUE(w.window.isVisible());
    EXPECT_EQ(w.programEnd, 0);
}

TEST(Summary, LayoutFromTheSmallestWindowToAFullScreen)
{
    SummaryWindow w;
    // A quiz window smaller than the summary allows is not copied below its minimum.
    w.load(QRect(40, 30, 300, 200));
    // A place of 300 by 200 and a later resize to 500 by 400 both stay at the minimum of 800 by
    // 566.
    EXPECT_EQ(w.window.size(), QSize(800, 566));
    w.window.resize(500, 400);
    EXPECT_EQ(w.window.size(), QSize(800, 566));
    // Lets the pending resize and layout run before geometries are read.
    QCoreApplication::processEvents();

    const int clientWidth = w.window.centralWidget()->width();
    const int clientHeight = w.window.centralWidget()->height();
    // Client sizes times 15 are in twips, so an 800-pixel-wide client gives statistics 12000 - 225
    // = 11775 twips wide, 120 twips from the left edge, which twipsToRect turns back into pixels.
    EXPECT_EQ(w.window.txtStats->geometry(), twipsToRect(120, 0, clientWidth * 15 - 225, clientHeight * 15 - 825));
    EXPECT_EQ(w.window.cmdNewQuiz->geometry(), twipsToRect(clientWidth * 15 - 1560, clientHeight * 15 - 690, 1455, 615));
    expectTidyLayout(w.window);
    saveScreenshot(&w.window, "frmSummary-min");

    w.window.resize(1920, 1080);
    QCoreApplication::processEvents();
    const int wideClient = w.window.centralWidget()->width();
    // At full screen the New Quiz button ends 7 pixels from the client's right edge, the
    // statistics are 15 pixels narrower than the client, and the score label ends 5 pixels above
    // its foot.
    EXPECT_EQ(w.window.cmdNewQuiz->geometry().right() + 1, wideClient - 7);
    EXPECT_EQ(w.window.txtStats->width(), wideClient - 15);
    EXPECT_EQ(w.window.lblScore->geometry().bottom() + 1, w.window.centralWidget()->height() - 5);
    expectTidyLayout(w.window);
    saveScreenshot(&w.window, "frmSummary-1920");
}

TEST(Summary, OpensMaximizedWhenTheQuizWindowIs)
{
    SummaryWindow w;
    w.window.load(QRect(100, 80, 900, 650), true);
    EXPECT_TRUE(w.window.isMaximized());
    // The normal geometry keeps the quiz window's rectangle, so leaving the maximized state
    // returns the window to that place.
    EXPECT_EQ(w.window.normalGeometry(), QRect(100, 80, 900, 650));
    QCoreApplication::processEvents();
    expectTidyLayout(w.window);
}

// The summary takes the saved skin when it loads, and its score panel and
// statistics keep their colours under every skin, a hostile one too.
TEST(Summary, TakesTheSavedSkinAndKeepsTheScoreReadable)
{
    // This platform only supplies a directory to write the hostile skin into.
    TestPlatform files;
    std::vector<std::string> skins = shippedSkins();
    skins.push_back(writeFile(files.dir(), "Hostile.skn", kHostileSkin));
    for (const std::string& path : skins) {
        const std::string name = std::filesystem::path(path).stem().string();
        SCOPED_TRACE(name);
        TestPlatform tp;
        QtSkinEngine engine;
        // Pairs the test platform with a real skin engine, so the saved skin is actually applied.
        Platform platform = withSkinEngine(tp, engine);
        tp.settings.set(keys::Skin, path);
        QuizState state;
        finishedQuiz(state);
        LanguageTable lang;
        frmSummary window{state, platform, lang};
        window.load(QRect(100, 80, 900, 650), false);
        EXPECT_FALSE(window.styleSheet().isEmpty());
        // Whatever the skin, the score panel must stay green on black and the statistics black on
        // pink.
        const Look score = lookOf(window.findChild<QLabel*>(QStringLiteral("lblScore")));
        EXPECT_EQ(score.back, QColor(0, 0, 0));
        EXPECT_EQ(score.ink, QColor(0, 255, 0));
        const Look stats = lookOf(window.findChild<QTextEdit*>(QStringLiteral("txtStats"))->viewport());
        EXPECT_EQ(stats.back, QColor(255, 192, 192));
        EXPECT_EQ(stats.ink, QColor(0, 0, 0));
        saveScreenshot(&window, "frmSummary-skin-" + name);
    }

    // Skins turned off while the summary was away: it comes back unskinned.
    TestPlatform tp;
    QtSkinEngine engine;
    Platform platform = withSkinEngine(tp, engine);
    tp.settings.set(keys::Skin, skins.front());
    QuizState state;
    finishedQuiz(state);
    LanguageTable lang;
    frmSummary window{state, platform, lang};
    window.load(QRect(100, 80, 900, 650), false);
    ASSERT_FALSE(window.styleSheet().isEmpty());
    window.hide();
    // "NONE" turns skins off; the window was hidden first so the next load starts over, and it
    // must drop the style sheet it had.
    tp.settings.set(keys::Skin, "NONE");
    window.load(QRect(100, 80, 900, 650), false);
    EXPECT_TRUE(window.styleSheet().isEmpty());
}
