/*
 * Drives the three print entries of the quiz window's File menu. A PrintingQuiz builds a window
 * over a two-question script in a chosen language without starting it, so the entries can be seen
 * disabled before start. Once the quiz has started, each entry sets the state's print mode and
 * opens a frmPrintHeader child near the top of the quiz, which disables Submit while it is open.
 * Closing it, the quiz window becoming active again, or printing through it each hand answering
 * back, and printing sends the chosen options out through the window's printRequested signal.
 */
#include "QuizTestPeer.h"

#include "orba/WindowTestSupport.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/print/frmPrintHeader.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "platform/units.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct PrintingQuiz {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    std::unique_ptr<frmQuiz> window;

    explicit PrintingQuiz(Language language = Language::Eng) : lang(language)
    {
        drawQuizInOrder(state, tp, "quiz.txt", "Capital of France?\r\n*Paris\r\nRome\r\n\r\nType it\r\n[BL]\r\nyes\r\n\r\n");
        tp.settings.set(keys::AutoHelp, false);
        tp.settings.set(keys::AutoPic, false);
        // The window takes its language from the store when it loads.
        tp.settings.set(keys::Language, languageCode(language));
        window = std::make_unique<frmQuiz>(state, tp.platform, lang);
    }

    QAction* entry(int k) const
    {
        // Entries are named by index: 0 prints the test, 1 the answer key, 2 both.
        return window->findChild<QAction*>(QStringLiteral("mnuFilePrint(%1)").arg(k));
    }
    // Null whenever no print window is a child of the quiz window.
    frmPrintHeader* printWindow() const { return window->findChild<frmPrintHeader*>(); }
    QPushButton* submit() const { return window->findChild<QPushButton*>(QStringLiteral("cmdSubmit")); }
};

} // namespace

TEST(QuizWindowPrinting, EntriesWaitForTheQuizToStart)
{
    PrintingQuiz q;
    const char* captions[3] = {"Print &Test", "Print Answer &Key", "&Print Both"};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(q.entry(k), nullptr) << k;
        EXPECT_EQ(q.entry(k)->text(), QLatin1String(captions[k]));
        EXPECT_FALSE(q.entry(k)->isEnabled()) << k;
    }
    EXPECT_EQ(q.entry(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_TRUE(q.entry(0)->shortcut().isEmpty());
    q.entry(2)->trigger();
    EXPECT_EQ(q.printWindow(), nullptr) << "a disabled entry opens nothing";

    q.window->start();
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(q.entry(k)->isEnabled()) << k;
}

TEST(QuizWindowPrinting, EntriesSpeakTheMenuLanguage)
{
    PrintingQuiz q(Language::Fra);
    EXPECT_EQ(q.entry(1)->text(), QStringLiteral("Imprimez les R\u00E9ponses"));
    EXPECT_EQ(q.entry(2)->text(), QStringLiteral("Imprimez Tous les Deux"));
}

TEST(QuizWindowPrinting, EachEntrySetsThePrintModeAndOpensTheOptions)
{
    for (int k = 0; k < 3; ++k) {
        PrintingQuiz q;
        q.window->start();
        q.entry(k)->trigger();
        // Entry k sets print mode k + 1, so the third entry gives Both.
        EXPECT_EQ(q.state.PrintMode, static_cast<modes::Print>(k + 1));
        frmPrintHeader* w = q.printWindow();
        ASSERT_NE(w, nullptr) << k;
        EXPECT_TRUE(w->isVisible());
        // The extra check box shows only when printing both.
        EXPECT_EQ(w->chkCAK->isVisible(), k == 2);
        EXPECT_FALSE(q.submit()->isEnabled()) << "no answering while it is open";
        // The options sit 600 twips below the quiz window's top and are centred on it; the
        // one-pixel slack covers rounding when odd widths are halved.
        EXPECT_EQ(w->y(), q.window->y() + twipsToPixels(600));
        EXPECT_LE(std::abs((w->x() + w->width() / 2) - (q.window->x() + q.window->width() / 2)), 1);

        w->close();
        EXPECT_TRUE(q.submit()->isEnabled()) << k;
        // Closing deletes the window later; running the deferred deletions lets the next check see
        // it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(q.printWindow(), nullptr) << "each opening starts afresh";
    }
}

TEST(QuizWindowPrinting, ClickingTheQuizClosesTheOptionsAndGivesAnsweringBack)
{
    PrintingQuiz q;
    q.window->show();
    q.window->start();
    q.entry(0)->trigger();
    QPointer<frmPrintHeader> w = q.printWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // A timer tick while the options are still the active window leaves them open.
    w->UnloadTimer_Timer();
    EXPECT_TRUE(w->isVisible()) << "still the active window";

    q.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == q.window.get(); }, 2000));
    // The QPointer becomes null if the window has been deleted, so either a hidden or a deleted
    // window passes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w || !w->isVisible(); }, 1000)) << "its timer closes it";
    EXPECT_TRUE(q.submit()->isEnabled());
}

TEST(QuizWindowPrinting, AnsweringThatWasClosedStaysClosed)
{
    PrintingQuiz q;
    q.window->start();
    // As while a picture window is up.
    q.submit()->setEnabled(false);
    q.entry(1)->trigger();
    q.printWindow()->close();
    // Closing gives answering back only if it was on before the options opened.
    EXPECT_FALSE(q.submit()->isEnabled());
}

TEST(QuizWindowPrinting, PrintItUpReachesTheQuizWindowsOwner)
{
    PrintingQuiz q;
    q.window->start();
    int printed = 0;
    print::PrintOptions got;
    QObject::connect(q.window.get(), &frmQuiz::printRequested, [&](const print::PrintOptions& o) {
        ++printed;
        got = o;
    });
    q.entry(2)->trigger();
    frmPrintHeader* w = q.printWindow();
    ASSERT_NE(w, nullptr);
    // The second row of the copies list gives two copies.
    w->lstC->setCurrentIndex(1);
    QTest::mouseClick(w->cmdPrintItUp, Qt::LeftButton);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(got.copies, 2);
    EXPECT_EQ(q.state.PrintMode, modes::Print::Both);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(q.submit()->isEnabled());
}

TEST(QuizWindowPrinting, CtrlPOpensPrintBothFromTheKeyboard)
{
    PrintingQuiz q;
    q.window->start();
    q.window->show();
    q.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(q.window.get()));
    // The key goes to the active window, where the Print Both shortcut takes it.
    QTest::keyClick(q.window.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(q.printWindow(), nullptr) << "Ctrl+P opens the print options";
    EXPECT_EQ(q.state.PrintMode, modes::Print::Both);
}
