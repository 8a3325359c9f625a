// The close-when-inactive behaviour that every tool window shares.

#include "shared_ui/ToolWindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A ToolWindow with nothing added but a size, so these tests see only the shared
// close-when-inactive behaviour.
class Probe final : public ToolWindow {
public:
    explicit Probe(QWidget* owner) : ToolWindow(owner) { resize(200, 100); }

    // What a button that shows a message box of the window's own does.
    bool timerRunsWhileKept()
    {
        // The guard lives until this method returns, so the result is the timer state while it is
        // held; the caller then checks the timer again to see what ending the guard left.
        const KeepOpen keep(*this);
        return UnloadTimer->isActive();
    }
};

} // namespace

TEST(ToolWindow, ClosesOnceItHasBeenActiveAndAnotherWindowIs)
{
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    Probe tool(&owner);
    EXPECT_EQ(tool.UnloadTimer->interval(), 100);
    EXPECT_FALSE(tool.UnloadTimer->isActive()) << "no ticks while hidden";

    tool.show();
    EXPECT_TRUE(tool.UnloadTimer->isActive());
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
    // The slot is called directly, so each check follows exactly one tick.
    tool.UnloadTimer_Timer();
    EXPECT_TRUE(tool.isVisible()) << "still the active window";

    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }, 2000));
    tool.UnloadTimer_Timer();
    EXPECT_FALSE(tool.isVisible());
    EXPECT_FALSE(tool.UnloadTimer->isActive());
    EXPECT_FALSE(tool.testAttribute(Qt::WA_DeleteOnClose)) << "closing only hides it";
}

TEST(ToolWindow, KeepOpenPausesTheTimerAndResumesItOnlyWhileShown)
{
    QWidget owner;
    owner.show();
    Probe tool(&owner);
    tool.show();
    ASSERT_TRUE(tool.UnloadTimer->isActive());
    // While the window is shown, the guard stops the timer and its end restarts it. Once the
    // window is hidden, the guard still stops the timer but leaves it stopped.
    EXPECT_FALSE(tool.timerRunsWhileKept());
    EXPECT_TRUE(tool.UnloadTimer->isActive());

    tool.hide();
    EXPECT_FALSE(tool.timerRunsWhileKept());
    EXPECT_FALSE(tool.UnloadTimer->isActive()) << "a hidden window does not start ticking again";
}

TEST(ToolWindow, CentresOverItsOwner)
{
    QWidget owner;
    owner.setGeometry(150, 120, 800, 600);
    Probe tool(&owner);
    centreOnOwner(tool, &owner);
    EXPECT_EQ(tool.geometry().center(), owner.geometry().center());
    const QPoint before = tool.pos();
    // With a null owner, centreOnOwner leaves the window's position as it was.
    centreOnOwner(tool, nullptr);
    EXPECT_EQ(tool.pos(), before) << "without an owner it stays";
}
