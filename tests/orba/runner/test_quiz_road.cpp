/*
 * Walks the whole program through OrbaApp as a user would: the script is handed over, the file
 * information dialog is answered, a question count is typed in the chapter window, and every kind
 * of question in kRoadScript is answered by keyboard or mouse until the summary takes over. The
 * Road fixture builds the app over a test platform and counts programEnded, and controls() wraps
 * whichever quiz window the app holds. Further walks check that a language picked in the quiz
 * window carries to the summary and its messages, and that no caption is clipped in any window of
 * the walk in any of six languages.
 */
#include "QuizTestPeer.h"

#include "orba/WindowTestSupport.h"

#include "orba/loader/frmFileInfo.h"
#include "orba/loader/frmGetTime.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/results/frmSummary.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/OrbaApp.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// One question of every kind, in script order.
const char* const kRoadScript =
    "TITL: Road test\r\n"
    "MVER: <SEQQ>\r\n"
    "'Sky\r\n"
    "Which are planets?\r\n*Mars\r\nMoon\r\n*Venus\r\n\r\n"
    "The red planet is _______.\r\n[BL]\r\nMars\r\n\r\n"
    "Order these from the Sun.\r\n[DD]\r\nMercury\r\nVenus\r\nEarth\r\n\r\n"
    "'Sea\r\n"
    "Name the two gases of water, one per line.\r\n[ES]\r\nhydrogen\r\noxygen\r\n\r\n"
    "What covers most of Earth?\r\n[FC]\r\nWater.\r\n\r\n"
    "Which is salty?\r\n[SO]\r\nA. Rain\r\n*B. Sea water\r\n";

struct Road {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    // Declared after tp, state and lang, so by member order it is built after them and can take
    // them in its initializer.
    OrbaApp app{state, tp.platform, lang};
    int ended = 0;

    Road()
    {
        // Sounds, pictures and help stay out of the way of this walk.
        tp.settings.set(keys::AutoHelp, false);
        QObject::connect(&app, &OrbaApp::programEnded, [this] { ++ended; });
    }

    // Null until the chapter window has started a quiz.
    frmQuiz* quiz() { return app.quiz(); }

    // A new peer on each call, so it always wraps the app's current quiz window.
    frmQuizTestPeer controls() { return frmQuizTestPeer(*app.quiz()); }

    void submit() { QTest::mouseClick(controls().cmdSubmit, Qt::LeftButton); }

    // Presses the item with the mouse, moves it over the box and lets go.
    void drag(int item, int box)
    {
        const frmQuizTestPeer c = controls();
        // Indexes are used as given; the walk passes items 1 to 3 and rows 1 to 3.
        QLabel* from = c.txtDrag[static_cast<std::size_t>(item)];
        QLabel* to = c.txtDrop[static_cast<std::size_t>(box)];
        QTest::mousePress(from, Qt::LeftButton, {}, QPoint(10, 10));
        // The box's centre is in its parent's coordinates; mapping it into the dragged label's
        // coordinates relies on both labels sharing that parent, since the mouse events go to the
        // label.
        const QPoint target = from->mapFrom(from->parentWidget(), to->geometry().center());
        QTest::mouseMove(from, target);
        QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFrom(from->parentWidget(), to->geometry().center()));
    }
};

} // namespace

TEST(QuizRoad, StartToSummaryThenRetakeIncorrect)
{
    Road r;
    // Set before start, which opens this file.
    r.state.PendingPath = writeFile(r.tp.dir(), "road.qzf", kRoadScript);
    whenModalShown<frmFileInfo>([](frmFileInfo* info) { QTest::mouseClick(info->cmdGoQuiz, Qt::LeftButton); });
    r.app.start();
    ASSERT_NE(r.app.chapters(), nullptr);
    // Asks for six questions, one of each kind.
    QTest::keyClicks(r.app.chapters()->txtInput, QStringLiteral("6"));
    QTest::keyClick(r.app.chapters()->txtInput, Qt::Key_Return);
    ASSERT_NE(r.quiz(), nullptr);
    frmQuiz* q = r.quiz();
    const frmQuizTestPeer c(*q);
    EXPECT_TRUE(q->isVisible());
    EXPECT_EQ(q->windowTitle(), QStringLiteral(" ORBA v3.0 - road."));
    // Starting the quiz puts its script first in the recent-files list.
    EXPECT_EQ(r.tp.settings.getPath(keys::PreviousFiles, "1"), r.state.QuizPath);

    // 1. Multiple choice, by keyboard: tick A only (Venus is missed), Enter.
    ASSERT_EQ(c.ShownNumber(), 1);
    EXPECT_TRUE(c.chk[0]->isVisible());
    EXPECT_EQ(c.cmdSubmit->text(), QStringLiteral("Submit Answer"));
    const QString firstTally = c.txtTally->text();
    EXPECT_TRUE(firstTally.startsWith(QStringLiteral(" Q#1.   0 out of 0"))) << firstTally.toStdString();
    // Key A ticks some box, but which one depends on the choice order, so the loop below sets the
    // ticks outright.
    QTest::keyClick(q, Qt::Key_A);
    EXPECT_TRUE(c.chk[0]->isChecked() || c.chk[1]->isChecked() || c.chk[2]->isChecked());
    // Tick exactly Mars, whichever letter it has.
    for (QCheckBox* box : c.chk)
        if (box->isVisible())
            box->setChecked(box->text().contains(QStringLiteral("Mars")));
    QTest::keyClick(c.cmdSubmit, Qt::Key_Return);
    EXPECT_TRUE(c.ShownWrong());
    EXPECT_EQ(c.cmdSubmit->text(), QStringLiteral("Next Question"));
    int marks = 0;
    for (QLabel* mark : c.picYes)
        marks += mark->isVisible() ? 1 : 0;
    EXPECT_EQ(marks, 1); // Venus should have been ticked
    saveScreenshot(q, "frmQuiz-choices-marked");
    r.submit();

    // 2. Fill in the blank, typed, Enter submits.
    ASSERT_EQ(c.ShownNumber(), 2);
    EXPECT_TRUE(c.txtBlank->isVisible());
    QTest::keyClicks(c.txtBlank, QStringLiteral("mars"));
    QTest::keyClick(c.txtBlank, Qt::Key_Return);
    EXPECT_FALSE(c.ShownWrong());
    // The typed text is kept as typed under question 2 and judged right although its case differs
    // from "Mars".
    EXPECT_EQ(r.state.TypedAnswer[2], "mars");
    r.submit();

    // 3. Drag and drop with the mouse: every item onto its own row.
    ASSERT_EQ(c.ShownNumber(), 3);
    EXPECT_TRUE(c.txtDrag[3]->isVisible());
    const auto& items = r.state.QuizChoices[3];
    for (int k = 1; k <= 3; ++k) {
        // The first character of each stored item is a zero-based digit; adding one gives its row,
        // so an item starting with '0' goes to row 1.
        const int row = items[static_cast<std::size_t>(k - 1)][0] - '0' + 1;
        r.drag(k, row);
        EXPECT_EQ(r.state.DropSlot[3][static_cast<std::size_t>(k)], row) << "item " << k;
    }
    saveScreenshot(q, "frmQuiz-dragdrop");
    // The first click judges and the second moves on, as at each question below.
    r.submit();
    EXPECT_FALSE(c.ShownWrong());
    r.submit();

    // 4. Typed answer over two lines, with a final Enter.
    ASSERT_EQ(c.ShownNumber(), 4);
    QTest::keyClicks(c.txtEssay[0], QStringLiteral("Hydrogen"));
    QTest::keyClick(c.txtEssay[0], Qt::Key_Return);
    QTest::keyClicks(c.txtEssay[0], QStringLiteral("OXYGEN"));
    QTest::keyClick(c.txtEssay[0], Qt::Key_Return);
    r.submit();
    EXPECT_FALSE(c.ShownWrong());
    r.submit();

    // 5. Flash card: not scored.
    ASSERT_EQ(c.ShownNumber(), 5);
    EXPECT_TRUE(c.txtFlash->isVisible());
    r.submit();
    // Only the four questions before the flash card are counted as answered.
    EXPECT_EQ(r.state.AnsweredCount, 4);
    EXPECT_TRUE(c.cmdHelp->isVisible());
    r.submit();

    // 6. Written order: choose the wrong one.
    ASSERT_EQ(c.ShownNumber(), 6);
    EXPECT_EQ(c.chk[0]->text(), QStringLiteral("A) Rain"));
    QTest::keyClick(q, Qt::Key_A);
    r.submit();
    EXPECT_TRUE(c.ShownWrong());
    EXPECT_EQ(c.cmdSubmit->text(), QStringLiteral("View Summary"));
    // Questions 2, 3 and 4 were right, and questions 1 and 6 wrong.
    EXPECT_EQ(r.state.CorrectCount, 3);
    EXPECT_EQ(r.state.IncorrectCount, 2);
    r.submit();

    // The summary takes over.
    ASSERT_NE(r.app.summary(), nullptr);
    frmSummary* s = r.app.summary();
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(q->isVisible());
    // The Sky chapter scores 2 of 3, since its first question was missed.
    EXPECT_TRUE(s->txtStats->toPlainText().contains(QStringLiteral("Sky  -  2 / 3")));
    EXPECT_TRUE(s->cmdRetakeIncorrect->isEnabled());
    saveScreenshot(s, "frmSummary-after-road");

    // Retake only the two wrong ones.
    r.tp.dialogs.expectMessage(MsgAnswer::Ok);
    QTest::mouseClick(s->cmdRetakeIncorrect, Qt::LeftButton);
    // Lets the switch back to the quiz window run before it is checked.
    QCoreApplication::processEvents();
    // The same quiz window is reused, not a new one.
    ASSERT_EQ(r.quiz(), q);
    EXPECT_TRUE(q->isVisible());
    EXPECT_EQ(r.state.QuizLength, 2);
    EXPECT_EQ(r.state.QuizCodes, "A0001B0006");
    ASSERT_EQ(c.ShownNumber(), 1);
    EXPECT_EQ(r.state.AnsweredCount, 0);
    for (QCheckBox* box : c.chk)
        if (box->isVisible())
            box->setChecked(box->text().contains(QStringLiteral("Mars")) || box->text().contains(QStringLiteral("Venus")));
    r.submit();
    EXPECT_FALSE(c.ShownWrong());
    r.submit();
    // Key B picks "Sea water", the starred choice.
    QTest::keyClick(q, Qt::Key_B);
    r.submit();
    EXPECT_FALSE(c.ShownWrong());
    EXPECT_EQ(c.cmdSubmit->text(), QStringLiteral("View Summary"));
    r.submit();

    ASSERT_NE(r.app.summary(), nullptr);
    EXPECT_EQ(r.app.summary()->lblScore->text(), QStringLiteral(" 2 out of 2\n  YOUR SCORE:100%"));
    EXPECT_FALSE(r.app.summary()->cmdRetakeIncorrect->isEnabled());
    // The program is still running; nothing ended it.
    EXPECT_EQ(r.ended, 0);
}

TEST(QuizRoad, LanguageChosenInTheQuizWindowCarriesToTheSummary)
{
    Road r;
    r.state.PendingPath = writeFile(r.tp.dir(), "two.qzf", "TITL: Two\r\nPick one.\r\n*Yes\r\nNo\r\n\r\nPick one.\r\n*Yes\r\nNo\r\n");
    whenModalShown<frmFileInfo>([](frmFileInfo* info) { QTest::mouseClick(info->cmdGoQuiz, Qt::LeftButton); });
    r.app.start();
    ASSERT_NE(r.app.chapters(), nullptr);
    QTest::keyClicks(r.app.chapters()->txtInput, QStringLiteral("2"));
    QTest::keyClick(r.app.chapters()->txtInput, Qt::Key_Return);
    ASSERT_NE(r.quiz(), nullptr);
    frmQuiz* q = r.quiz();
    const frmQuizTestPeer c(*q);
    EXPECT_EQ(q->findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), QStringLiteral("&File"));

    // The language entry at index 4 turns the menus German, as the titles then show.
    q->findChild<QAction*>(QStringLiteral("mnuLanguages(4)"))->trigger();
    EXPECT_EQ(q->findChild<QMenu*>(QStringLiteral("mnuFile"))->title(), QStringLiteral("Datei"));
    EXPECT_EQ(c.cmdSubmit->text(), QStringLiteral("Senden Sie Es"));
    for (int i = 0; i < 2; ++i) {
        // Each pass ticks the first choice, then judges and moves on; two passes take both
        // questions.
        QTest::keyClick(q, Qt::Key_A);
        r.submit();
        r.submit();
    }

    ASSERT_NE(r.app.summary(), nullptr);
    frmSummary* s = r.app.summary();
    const auto menuTitle = [&](const char* name) { return s->findChild<QMenu*>(QString::fromLatin1(name))->title(); };
    EXPECT_EQ(menuTitle("mnuFile"), QStringLiteral("Datei"));
    EXPECT_EQ(menuTitle("mnuEdit"), QStringLiteral("Bearbeiten"));
    EXPECT_EQ(menuTitle("mnuHelp"), QStringLiteral("Hilfe"));
    saveScreenshot(s, "frmSummary-Deu");

    // Its messages speak the language too; Cancel keeps the summary.
    r.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    QTest::mouseClick(s->cmdRetakeEntire, Qt::LeftButton);
    ASSERT_EQ(r.tp.dialogs.messageTexts().size(), 1u);
    EXPECT_EQ(r.tp.dialogs.messageTexts()[0],
              "Das soeben abgelegte Quiz wird nun zur\xFC" "ckgesetzt und erneut gestellt.");
    EXPECT_EQ(r.app.summary(), s);
}

TEST(QuizRoad, EveryCaptionFitsInEveryLanguage)
{
    // Every window of the road with a user timer, in each language; the
    // longest texts (German, French) are the ones that would not fit.
    // The title is as long as the information window shows.
    std::string script = std::string("TIME: <user>\r\n") + kRoadScript;
    // "Road test" is 9 characters long, and the whole of it is swapped for a longer title.
    script.replace(script.find("Road test"), 9, "Road test of the longest title shown in full");
    for (const Language language :
         {Language::Eng, Language::Esp, Language::Por, Language::Fra, Language::Deu, Language::Nor}) {
        const std::string code(languageCode(language));
        SCOPED_TRACE(code);
        Road r;
        r.tp.settings.set(keys::Language, code);
        // Both the store and the table get the language, so every window of this run speaks it.
        r.lang.setLanguage(language);
        auto fits = [&](QWidget* window, const std::string& name) {
            // clippedCaptions lists the captions that do not fit, so an empty list passes.
            EXPECT_EQ(clippedCaptions(window), std::vector<std::string>{}) << name;
            saveScreenshot(window, name + "-" + code);
        };
        r.state.PendingPath = writeFile(r.tp.dir(), "road.qzf", script);
        whenModalShown<frmGetTime>([&](frmGetTime* dialog) {
            fits(dialog, "frmGetTime");
            // Registered inside the timer handler, since the file information dialog opens only
            // after a time is given.
            whenModalShown<frmFileInfo>([&](frmFileInfo* info) {
                fits(info, "frmFileInfo");
                QTest::mouseClick(info->cmdGoQuiz, Qt::LeftButton);
            });
            // The user timer asks for a time; "9:00" is typed and accepted.
            QTest::keyClicks(dialog->txtTime, QStringLiteral("9:00"));
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        r.app.start();
        ASSERT_NE(r.app.chapters(), nullptr);
        fits(r.app.chapters(), "frmChapters");
        // Unselect then Select All, so the chapter window is also seen with every chapter picked.
        clickMark(r.app.chapters()->optUnselect);
        clickMark(r.app.chapters()->optSelectAll);
        fits(r.app.chapters(), "frmChapters-all");
        QTest::keyClicks(r.app.chapters()->txtInput, QStringLiteral("6"));
        QTest::keyClick(r.app.chapters()->txtInput, Qt::Key_Return);
        ASSERT_NE(r.quiz(), nullptr);
        const frmQuizTestPeer c(*r.quiz());
        for (int n = 1; n <= 6; ++n) {
            ASSERT_EQ(c.ShownNumber(), n);
            fits(r.quiz(), "frmQuiz-" + std::to_string(n));
            r.submit();
            // Each question is checked for clipping both before and after it is answered.
            fits(r.quiz(), "frmQuiz-" + std::to_string(n) + "-answered");
            r.submit();
        }
        ASSERT_NE(r.app.summary(), nullptr);
        fits(r.app.summary(), "frmSummary");
    }
}
