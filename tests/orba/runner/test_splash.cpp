/*
 * Tests for the splash window. load(width) shapes the frameless window to the picture without its
 * magenta, centres it, starts a 100 ms Timer1 and plays the tune when Music is on. A width of
 * exactly 640 instead shows a message and asks for the program to end. The twenty-fifth tick, a
 * click or a key emits dismissed with the window's place and leaves the tune playing, while a
 * close by the user stops the tune and emits programEndWanted.
 */
#include "orba/runner/frmSplazsh.h"
#include "settings/Keys.h"
#include "shared_ui/PictureShape.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// tp is declared before window because the window is built from tp.platform. The handlers only
// count signals and record the place that dismissed carries.
struct Splash {
    TestPlatform tp;
    frmSplazsh window{tp.platform};
    int dismissed = 0;
    int programEnd = 0;
    QRect dismissedAt;

    // Music is set before any load, since load decides from it whether the tune plays.
    explicit Splash(bool music = false)
    {
        tp.settings.set(keys::Music, music);
        QObject::connect(&window, &frmSplazsh::dismissed, [this](const QRect& place) {
            ++dismissed;
            dismissedAt = place;
        });
        QObject::connect(&window, &frmSplazsh::programEndWanted, [this] { ++programEnd; });
    }
};

} // namespace

TEST(SplashWindow, PictureIsCutOutOfMagenta)
{
    const QImage picture = splashPicture();
    ASSERT_EQ(picture.size(), QSize(345, 254)); // 5175 x 3810 twips
    const QRegion shape = ShapeFromPicture(picture);
    const QRect whole = picture.rect();
    // The corners are cut away; the middle of the orb and the name panel stay.
    for (const QPoint corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()}) {
        EXPECT_EQ(picture.pixel(corner), qRgb(255, 0, 255));
        EXPECT_FALSE(shape.contains(corner));
    }
    EXPECT_TRUE(shape.contains(QPoint(90, 127)));
    EXPECT_TRUE(shape.contains(QPoint(300, 127)));
}

TEST(SplashWindow, LoadShapesCentresAndPlaysTheTuneWhenMusicIsOn)
{
    for (const bool music : {true, false}) {
        SCOPED_TRACE(music);
        Splash s(music);
        s.window.load(1280);
        EXPECT_TRUE(s.window.isVisible());
        EXPECT_TRUE(s.window.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(s.window.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen); // not in the task bar
        EXPECT_EQ(s.window.size(), splashPicture().size());
        // The regions' XOR is empty only when the mask and the picture's shape match exactly.
        EXPECT_TRUE((s.window.mask() ^ ShapeFromPicture(splashPicture())).isEmpty());
        EXPECT_EQ(s.window.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        EXPECT_TRUE(s.window.Timer1->isActive());
        EXPECT_EQ(s.window.Timer1->interval(), 100);
        if (music)
            EXPECT_EQ(s.tp.music.played, std::vector<std::string>{s.tp.platform.dataFile("Bumble.ogg")});
        else
            EXPECT_TRUE(s.tp.music.played.empty());
        EXPECT_EQ(s.tp.music.stops, 0);
    }
}

TEST(SplashWindow, GoesAtTheTwentyFifthTick)
{
    Splash s(true);
    s.window.load(1280);
    // Ticks 1 to 24 leave it showing; at 100 ms each, the 25th tick dismisses after about 2.5 s.
    for (int i = 1; i < 25; ++i)
        s.window.Timer1_Timer();
    EXPECT_EQ(s.dismissed, 0);
    EXPECT_TRUE(s.window.isVisible());
    const QRect place = s.window.geometry();
    s.window.Timer1_Timer();
    EXPECT_EQ(s.dismissed, 1);
    EXPECT_EQ(s.dismissedAt, place);
    EXPECT_FALSE(s.window.isVisible());
    EXPECT_FALSE(s.window.Timer1->isActive());
    // A tick after dismissal does nothing, so dismissed is never sent twice.
    s.window.Timer1_Timer();
    EXPECT_EQ(s.dismissed, 1);
    // Going on to the next window is no reason to stop the tune.
    EXPECT_EQ(s.tp.music.stops, 0);
    EXPECT_EQ(s.programEnd, 0);
}

TEST(SplashWindow, ClickOrKeyDismissesOnce)
{
    struct Case {
        const char* name;
        std::function<void(frmSplazsh&)> act;
        bool dismisses;
    };
    const Case cases[] = {
        {"left click", [](frmSplazsh& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(90, 127)); }, true},
        {"right click", [](frmSplazsh& w) { QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(300, 127)); }, true},
        {"a letter", [](frmSplazsh& w) { QTest::keyClick(&w, Qt::Key_A); }, true},
        {"enter", [](frmSplazsh& w) { QTest::keyClick(&w, Qt::Key_Return); }, true},
        {"escape", [](frmSplazsh& w) { QTest::keyClick(&w, Qt::Key_Escape); }, true},
        {"shift alone", [](frmSplazsh& w) { QTest::keyClick(&w, Qt::Key_Shift); }, false},
    };
    // Each case starts a fresh splash. Shift on its own is no key press that dismisses, so the
    // window stays and its timer keeps running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Splash s(true);
        s.window.load(1280);
        c.act(s.window);
        EXPECT_EQ(s.dismissed, c.dismisses ? 1 : 0);
        EXPECT_EQ(s.window.isVisible(), !c.dismisses);
        EXPECT_EQ(s.window.Timer1->isActive(), !c.dismisses);
        EXPECT_EQ(s.programEnd, 0);
        EXPECT_EQ(s.tp.music.stops, 0);
    }
}

// A close is not a dismissal: it ends the program and stops the tune, and later ticks change
// nothing.
TEST(SplashWindow, ClosedByTheUserStopsTheTuneAndEndsTheProgram)
{
    Splash s(true);
    s.window.load(1280);
    s.window.close();
    EXPECT_EQ(s.programEnd, 1);
    EXPECT_EQ(s.dismissed, 0);
    EXPECT_EQ(s.tp.music.stops, 1);
    EXPECT_FALSE(s.window.Timer1->isActive());
    // Nothing more happens once it has gone.
    for (int i = 0; i < 25; ++i)
        s.window.Timer1_Timer();
    EXPECT_EQ(s.dismissed, 0);
    EXPECT_EQ(s.programEnd, 1);
}

TEST(SplashWindow, AScreen640PixelsWideIsTooSmall)
{
    const std::string message = "ORBA must be run with the screen resolution set at a minimum of 800 x 600.  "
                                "Go to Start | Settings | Control Panel | Display | Settings | Screen Area";
    // Only exactly 640 is refused; 639 and 641 load as normal, as 800 and 1920 do.
    for (const int width : {640, 639, 641, 800, 1920}) {
        SCOPED_TRACE(width);
        Splash s(true);
        const bool tooSmall = width == 640;
        // The message box is expected before load, which shows it at once.
        if (tooSmall)
            s.tp.dialogs.expectMessage();
        s.window.load(width);
        EXPECT_EQ(s.tp.dialogs.messageTexts(), tooSmall ? std::vector<std::string>{message} : std::vector<std::string>{});
        EXPECT_EQ(s.programEnd, tooSmall ? 1 : 0);
        EXPECT_EQ(s.window.isVisible(), !tooSmall);
        EXPECT_EQ(s.window.Timer1->isActive(), !tooSmall);
        EXPECT_EQ(s.tp.music.stops, tooSmall ? 1 : 0);
        EXPECT_EQ(s.dismissed, 0);
    }
}
