/*
 * Tests the About window: its texts, colours and placement, how OK and Escape hide it, the System
 * Info message and the text it is built from, and closing once another window takes focus. Each
 * window test builds an AboutOwner, which shows an owner widget and then an About window over it.
 * The About window works through a TestPlatform whose dialogs object takes queued answers and
 * records each message box, so message contents can be checked after a click.
 */
#include "support/ToolWindowSupport.h"

#include "shared_ui/frmAbout.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

// Members are built in declaration order, so the platform and the owner exist before the About
// window is created with the owner as its parent widget; this struct never deletes the window
// pointer itself.
struct AboutOwner {
    TestPlatform tp;
    QWidget owner;
    frmAbout* about = nullptr;

    AboutOwner()
    {
        // A fixed owner rectangle gives the centring check a known centre to compare against.
        owner.setGeometry(120, 90, 900, 640);
        owner.show();
        about = new frmAbout(tp.platform, &owner);
        about->showAbout();
        // The timer tests treat the About window as the active one, so the constructor waits for
        // that; EXPECT is used because gtest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(about));
    }
};

} // namespace

TEST(AboutWindow, ShowsTheProgramAndItsVersion)
{
    AboutOwner w;
    frmAbout& about = *w.about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral(" About ORBA . . ."));
    const QString version = QString::number(ORBA_VERSION_MAJOR) + QLatin1Char('.') + QString::number(ORBA_VERSION_MINOR);
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("ORBA v") + version);
    EXPECT_EQ(about.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(about.autoFillBackground());
    EXPECT_TRUE(about.lblAbout->text().contains(QStringLiteral("skrib")));
    EXPECT_TRUE(about.lblBuilt->text().startsWith(QStringLiteral("Built with Qt")));
    EXPECT_EQ(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    EXPECT_EQ(about.cmdOK->text(), QStringLiteral("okay! "));
    EXPECT_TRUE(about.cmdOK->isDefault());
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.UnloadTimer->interval(), 100);
    // The Manhattan length adds the x and y offsets, so together they may be at most 8 pixels,
    // leaving room for the frame the window system adds.
    EXPECT_LE((about.geometry().center() - w.owner.geometry().center()).manhattanLength(), 8) << "centred, give or take the window frame";
    expectTidy(about);
    saveScreenshot(&about, "frmAbout");
}

TEST(AboutWindow, OkayAndEscapeCloseIt)
{
    AboutOwner w;
    QTest::mouseClick(w.about->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(w.about->isVisible());
    // OK stops the unload timer as well as hiding the window, and showing it again restarts the
    // timer, so the timer runs only while the window is shown.
    EXPECT_FALSE(w.about->UnloadTimer->isActive());

    w.about->showAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.about));
    EXPECT_TRUE(w.about->UnloadTimer->isActive());
    // The key goes to the System Info button rather than to OK, and it still hides the window.
    QTest::keyClick(w.about->cmdSysInfo, Qt::Key_Escape);
    EXPECT_FALSE(w.about->isVisible());
}

TEST(AboutWindow, SystemInfoTellsWhatTheSystemIs)
{
    AboutOwner w;
    // One answer is queued before the click so that the message box returns at once and is
    // recorded.
    w.tp.dialogs.expectMessage();
    QTest::mouseClick(w.about->cmdSysInfo, Qt::LeftButton);
    ASSERT_EQ(w.tp.dialogs.messages().size(), 1u);
    const ScriptedDialogs::Message& shown = w.tp.dialogs.messages()[0];
    EXPECT_EQ(shown.title, "System Info");
    EXPECT_NE(shown.text.find(std::string("Qt: ") + qVersion()), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("Kernel: "), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("Processor: "), std::string::npos) << shown.text;
    EXPECT_TRUE(w.about->isVisible()) << "the message does not close the window";
    EXPECT_TRUE(w.about->UnloadTimer->isActive());

    // A readSystemFacts that returns default, empty facts makes the window show the fixed
    // unavailable text instead of a fact list.
    w.about->readSystemFacts = [] { return SystemFacts{}; };
    w.tp.dialogs.expectMessage();
    QTest::mouseClick(w.about->cmdSysInfo, Qt::LeftButton);
    EXPECT_EQ(w.tp.dialogs.messageTexts().back(), "System Information Is Unavailable At This Time");
}

TEST(AboutWindow, SystemInfoText)
{
    SystemFacts facts{"Debian GNU/Linux 12 (bookworm)", "linux 6.1.0", "x86_64", "6.4.2", 1920, 1080};
    EXPECT_EQ(systemInfoText(facts), "Operating system: Debian GNU/Linux 12 (bookworm)\r\n"
                                     "Kernel: linux 6.1.0\r\n"
                                     "Processor: x86_64\r\n"
                                     "Qt: 6.4.2\r\n"
                                     "Screen: 1920 x 1080 pixels");
    // Each non-empty fact becomes one line, and the lines are joined by CR LF. With the product
    // name cleared and a screen width of 0, the operating-system and screen lines drop out and
    // three lines remain. With the kernel also cleared, no text is produced at all.
    facts.productName.clear();
    facts.screenWidth = 0;
    EXPECT_EQ(systemInfoText(facts), "Kernel: linux 6.1.0\r\nProcessor: x86_64\r\nQt: 6.4.2");
    facts.kernel.clear();
    EXPECT_EQ(systemInfoText(facts), std::nullopt) << "too little to be worth showing";
}

TEST(AboutWindow, ClosesOnceAnotherWindowIsActive)
{
    AboutOwner w;
    // Calling the timer slot directly gives exactly one tick at a known moment, instead of waiting
    // for the 100 ms timer.
    w.about->UnloadTimer_Timer();
    EXPECT_TRUE(w.about->isVisible()) << "still the active window";

    // The person clicks the editor behind it.
    w.owner.activateWindow();
    // Activation goes through the window system, so the test waits up to 2000 ms for the owner to
    // become active before the second tick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w.owner; }, 2000));
    w.about->UnloadTimer_Timer();
    EXPECT_FALSE(w.about->isVisible());
}
