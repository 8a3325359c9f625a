#include "settings/Keys.h"
#include "settings/SettingsStore.h"
#include "shared_ui/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Two screens side by side, the right one lower and smaller.
const QList<QRect> kTwoScreens = {QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 800)};

TEST(WindowPlace, AWindowThatCanBeGrabbedStaysWhereItWasLeft)
{
    const QRect cases[] = {
        QRect(100, 100, 800, 600),   // wholly on the first screen
        QRect(1800, 300, 800, 600),  // across both screens
        QRect(-500, 50, 800, 600),   // partly off the left edge, title bar still showing
        QRect(2000, 250, 1200, 700), // on the second screen
    };
    for (const QRect& r : cases)
        EXPECT_EQ(windowplace::fitToScreens(r, kTwoScreens), r) << r.x() << "," << r.y();
}

TEST(WindowPlace, AWindowOffEveryScreenComesOntoTheNearestOne)
{
    struct Case {
        QRect wanted;
        QRect expected;
    };
    const Case cases[] = {
        // Far right, at the height of the second screen: onto its right edge.
        {QRect(4000, 300, 800, 600), QRect(2400, 300, 800, 600)},
        // Far left and above: onto the first screen's top left corner.
        {QRect(-5000, -3000, 800, 600), QRect(0, 0, 800, 600)},
        // Title bar above the first screen, body on it: pulled down to be grabbed.
        {QRect(100, -200, 800, 600), QRect(100, 0, 800, 600)},
        // Below the bottom of the second screen.
        {QRect(2000, 1500, 800, 600), QRect(2000, 400, 800, 600)},
        // Larger than the desktop: shrunk to the screen it is brought to.
        {QRect(0, 0, 4000, 4000), QRect(0, 0, 1920, 1080)},
        // Near the end of the coordinate range, and taller than the nearest screen.
        {QRect(INT_MAX / 2, INT_MAX / 2, 1000, 1000), QRect(2200, 200, 1000, 800)},
    };
    for (const Case& c : cases) {
        const QRect got = windowplace::fitToScreens(c.wanted, kTwoScreens);
        EXPECT_EQ(got, c.expected) << c.wanted.x() << "," << c.wanted.y() << " gave " << got.x() << "," << got.y()
                                   << " " << got.width() << "x" << got.height();
    }
    EXPECT_EQ(windowplace::fitToScreens(QRect(5, 5, 10, 10), {}), QRect(5, 5, 10, 10));
}

TEST(WindowPlace, StoredPlacesAreBoundedBeforeTheyReachPixels)
{
    QTemporaryDir dir;
    SettingsStore store(QFile::encodeName(dir.filePath(QStringLiteral("ORBA.ini"))).toStdString());
    ASSERT_TRUE(store.setText(keys::PposL, "20000000000"));
    ASSERT_TRUE(store.setText(keys::PposT, "-1e308"));
    ASSERT_TRUE(store.setText(keys::PposW, "1e999"));
    ASSERT_TRUE(store.setText(keys::SkribposH, "-3"));
    EXPECT_EQ(store.get(keys::PposL), keys::MaxTwips);
    EXPECT_EQ(store.get(keys::PposT), -keys::MaxTwips);
    EXPECT_EQ(store.get(keys::PposW), 0);        // too large to read: 0, as any unreadable number
    EXPECT_EQ(store.get(keys::SkribposH), 0);    // no size is negative
    EXPECT_EQ(store.get(keys::PposH), 0);        // missing
    EXPECT_EQ(store.get(keys::SkribposW), 12000); // missing, with its own default

    // The widest stored place still lands on the screen the window can use.
    QWidget window;
    windowplace::setPlace(window, QRect(66666, 66666, 66666, 66666));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.geometry())) << window.x() << "," << window.y();
}

} // namespace
