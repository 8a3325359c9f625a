/*
 * Checks the tip-of-the-day window against a QTips.txt that each test writes into a program folder
 * of its own, and against the tips kept in the source tree's data folder. Opening the window shows
 * the tip whose number is stored in settings and stores the number after it, wrapping to 1 past
 * the last tip. Stepping with Next stores nothing, and Mark stores the tip after the one shown.
 * The tests read the stored number back through the same settings after each step, and open a
 * fresh window to see where the next start begins. They also cover the Show Tips box, closing on a
 * key, and closing once another window is active.
 */
#include "support/ToolWindowSupport.h"

#include "platform/ProgramFolder.h"
#include "settings/Keys.h"
#include "skrib/frmQTip.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A program folder of the test's own, holding its own QTips.txt.
struct Tips {
    TestPlatform tp;
    // Declared after tp, since members are built in declaration order and the folder is made from
    // tp's parts.
    ScopedProgramFolder folder{tp.folder, tp.dir()};

    // The file must be written before open(), because the window shows a tip as soon as it is
    // made.
    void write(const std::string& bytes) const { writeAll(tp.dir() + "/QTips.txt", bytes); }
    void writeFive() const { write("tip 1\r\ntip 2\r\ntip 3\r\ntip 4\r\ntip 5\r\n"); }
    // "none" comes back when no tip number has been stored.
    std::string stored() const { return tp.settings.get(keys::QTipNum.section, keys::QTipNum.key, "none"); }
    // On the heap, so a test can destroy one window in an inner block and then open another.
    std::unique_ptr<frmQTip> open() { return std::make_unique<frmQTip>(tp.platform); }
};

QString shown(const frmQTip& tip)
{
    // isVisibleTo judges against the window rather than the screen, so this works on windows never
    // shown. A hidden tip box reads as an empty string.
    return tip.txtTip->isVisibleTo(&tip) ? tip.txtTip->toPlainText() : QString();
}

} // namespace

TEST(TipWindow, LooksLikeATipOfTheDay)
{
    Tips tips;
    tips.writeFive();
    QWidget editor;
    editor.setGeometry(100, 80, 900, 700);
    frmQTip tip(tips.tp.platform, &editor);
    EXPECT_EQ(tip.windowTitle(), QStringLiteral("Quiz Script Editor - Tip of the Day"));
    EXPECT_FALSE(tip.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(tip.lblTitle->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(tip.lblTitle->font().pointSize(), 14);
    EXPECT_TRUE(tip.lblTitle->font().bold());
    EXPECT_EQ(tip.txtTip->font().family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(tip.txtTip->font().pointSizeF(), 9.75);
    EXPECT_EQ(tip.picTip->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(tip.cmdNext->text(), QStringLiteral("&Next Tip"));
    EXPECT_EQ(tip.cmdPrevious->text(), QStringLiteral("&Previous Tip"));
    EXPECT_EQ(tip.cmdMark->text(), QStringLiteral("&Mark as Last Tip Viewed"));
    EXPECT_FALSE(tip.cmdMark->isEnabled());
    EXPECT_EQ(tip.cmdOK->text(), QStringLiteral("Good Tip!!! "));
    EXPECT_TRUE(tip.cmdOK->isDefault());
    EXPECT_EQ(tip.chkShowTips->text(), QStringLiteral("&Show Tips at Startup"));
    EXPECT_TRUE(tip.chkShowTips->isChecked());
    EXPECT_EQ(tip.UnloadTimer->interval(), 100);
    EXPECT_LE((tip.geometry().center() - editor.geometry().center()).manhattanLength(), 8) << "centred, give or take the window frame";
    expectTidy(tip);
}

TEST(TipWindow, TheLastTipDisablesNextAndStartsOverNextTime)
{
    Tips tips;
    tips.writeFive();
    tips.tp.settings.set(keys::QTipNum, 5);
    {
        auto tip = tips.open();
        EXPECT_EQ(shown(*tip), QStringLiteral("tip 5"));
        EXPECT_EQ(tip->lblTitle->text(), QStringLiteral("Quiz Script Editor Tips . . ."));
        EXPECT_FALSE(tip->cmdNext->isEnabled());
        EXPECT_TRUE(tip->cmdPrevious->isEnabled());
        // Showing tip 5 of five stores 1, so the next start wraps to the first tip.
        EXPECT_EQ(tips.stored(), "1");
    }
    auto tip = tips.open();
    EXPECT_EQ(shown(*tip), QStringLiteral("tip 1"));
    EXPECT_FALSE(tip->cmdPrevious->isEnabled());
    EXPECT_TRUE(tip->cmdNext->isEnabled());
    EXPECT_EQ(tips.stored(), "2");
}

TEST(TipWindow, MarkingAfterTwoStepsMakesTheNextStartShowTheTipAfter)
{
    Tips tips;
    tips.writeFive();
    tips.tp.settings.set(keys::QTipNum, 2);
    {
        auto tip = tips.open();
        tip->show();
        // Opening at 2 shows tip 2 and stores 3. Two Next presses reach tip 4, and Mark then
        // stores 5, the tip after it.
        QTest::mouseClick(tip->cmdNext, Qt::LeftButton);
        EXPECT_TRUE(tip->cmdMark->isEnabled());
        QTest::mouseClick(tip->cmdNext, Qt::LeftButton);
        EXPECT_EQ(shown(*tip), QStringLiteral("tip 4"));
        EXPECT_EQ(tips.stored(), "3") << "stepping alone stores nothing";
        QTest::mouseClick(tip->cmdMark, Qt::LeftButton);
        EXPECT_EQ(tips.stored(), "5");
        EXPECT_FALSE(tip->cmdMark->isEnabled());
        QTest::mouseClick(tip->cmdPrevious, Qt::LeftButton);
        EXPECT_EQ(shown(*tip), QStringLiteral("tip 3"));
        // Moving off the marked tip enables Mark again.
        EXPECT_TRUE(tip->cmdMark->isEnabled());
    }
    EXPECT_EQ(shown(*tips.open()), QStringLiteral("tip 5"));
}

TEST(TipWindow, TitleAndLineBreaksFromTheTipLine)
{
    Tips tips;
    // A leading |title| sets the label and ~ breaks the line. A bare LF ends the tip just as CRLF
    // does.
    tips.write("|Answer pools|Write a pool~between [POOLA] and [/POOLA].\n");
    auto tip = tips.open();
    EXPECT_EQ(tip->lblTitle->text(), QStringLiteral("Answer pools"));
    EXPECT_EQ(shown(*tip), QStringLiteral("Write a pool\nbetween [POOLA] and [/POOLA]."));
    EXPECT_EQ(tip->txtTip->document()->blockCount(), 2);
    // With a single tip, the stored number wraps straight back to 1.
    EXPECT_EQ(tips.stored(), "1");
}

TEST(TipWindow, EveryShippedTipFitsThePanel)
{
    TestPlatform tp;
    ScopedProgramFolder folder(tp.folder, ORBA_SOURCE_DIR "/data");
    frmQTip tip(tp.platform);
    tip.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tip));
    expectTidy(tip);
    int count = 1;
    for (;; ++count) {
        // Letting queued events run makes the scroll bar and label sizes reflect the tip just
        // shown.
        QCoreApplication::processEvents();
        EXPECT_EQ(tip.txtTip->verticalScrollBar()->maximum(), 0) << "tip " << count << " needs scrolling";
        EXPECT_LE(tip.lblTitle->sizeHint().width(), tip.lblTitle->width()) << "title of tip " << count;
        if (count == 2)
            saveScreenshot(&tip, "frmQTip");
        // A disabled Next ends the walk at the last tip, and count then holds the number of tips
        // seen.
        if (!tip.cmdNext->isEnabled())
            break;
        QTest::mouseClick(tip.cmdNext, Qt::LeftButton);
    }
    EXPECT_GE(count, 10);
}

TEST(TipWindow, WithoutTipsItSaysSoAndStoresNothing)
{
    Tips tips;
    {
        auto tip = tips.open();
        EXPECT_EQ(shown(*tip), QString::fromLatin1(frmQTip::MissingFileText));
        EXPECT_TRUE(shown(*tip).startsWith(QStringLiteral("if you go into the folder where you installed the ORBA")));
        EXPECT_FALSE(tip->cmdNext->isEnabled());
        EXPECT_FALSE(tip->cmdPrevious->isEnabled());
        EXPECT_FALSE(tip->cmdMark->isEnabled());
        EXPECT_EQ(tips.stored(), "none");
    }
    // A file of blank lines counts as holding no tips, and it also stores nothing.
    tips.write("\r\n\r\n");
    auto tip = tips.open();
    EXPECT_EQ(shown(*tip), QStringLiteral("The file QTips.txt holds no tips."));
    EXPECT_FALSE(tip->cmdNext->isEnabled());
    EXPECT_FALSE(tip->cmdPrevious->isEnabled());
    EXPECT_EQ(tips.stored(), "none");
}

TEST(TipWindow, ShowTipsAtStartupIsStored)
{
    Tips tips;
    tips.writeFive();
    auto tip = tips.open();
    tip->show();
    // Eight pixels in at half the height hits the check box itself. Each click stores the new
    // state as the text False or True.
    QTest::mouseClick(tip->chkShowTips, Qt::LeftButton, {}, QPoint(8, tip->chkShowTips->height() / 2));
    EXPECT_EQ(tips.tp.settings.getText(keys::QTips), "False");
    QTest::mouseClick(tip->chkShowTips, Qt::LeftButton, {}, QPoint(8, tip->chkShowTips->height() / 2));
    EXPECT_EQ(tips.tp.settings.getText(keys::QTips), "True");
}

TEST(TipWindow, AnyKeyClosesItButAccessKeysStillWork)
{
    Tips tips;
    tips.writeFive();
    auto tip = tips.open();
    tip->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tip.get()));

    // An access key presses its button, which takes a moment to come up again.
    QTest::keyClick(tip.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(*tip) == QStringLiteral("tip 2"); }, 2000));
    EXPECT_TRUE(tip->isVisible());
    // Tab moves focus without closing the window.
    QTest::keyClick(tip->cmdNext, Qt::Key_Tab);
    EXPECT_TRUE(tip->isVisible());

    // An ordinary key closes the window and stops its unload timer.
    QTest::keyClick(tip->cmdPrevious, Qt::Key_X);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(tip->UnloadTimer->isActive());
}

TEST(TipWindow, ClosesOnceAnotherWindowIsActive)
{
    Tips tips;
    tips.writeFive();
    auto tip = tips.open();
    tip->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tip.get()));
    EXPECT_TRUE(tip->UnloadTimer->isActive());
    // The timer slot is called directly instead of waiting out its interval. It closes the window
    // only once the window is no longer active.
    tip->UnloadTimer_Timer();
    EXPECT_TRUE(tip->isVisible()) << "still the active window";

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    tip->UnloadTimer_Timer();
    EXPECT_FALSE(tip->isVisible());
}
