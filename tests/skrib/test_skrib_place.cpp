// The editor over a settings file that holds nonsense: it opens whole, on a
// screen, at a font size it can show; and the place it saves when it closes.

#include "settings/Keys.h"
#include "skrib/SkribPlace.h"
#include "skrib/SkribState.h"
#include "skrib/frmSkrib.h"
#include "support/TestPlatform.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

// Nonsense place values in the settings must still give a window that overlaps the available
// screen area, does not start above its top, and uses font size 10.
TEST(SkribHostileSettings, TheEditorOpensOnTheScreen)
{
    struct Case {
        const char* left;
        const char* width;
    };
    // Each case holds numbers far past any screen: past the range of a 32-bit int, and in the last
    // case a text past the range of a double.
    const Case cases[] = {{"60000", "12000"}, {"20000000000", "20000000000"}, {"-1e308", "1e999"}};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        TestPlatform tp;
        SkribState state;
        tp.settings.set(keys::QTips, false);
        // The same text feeds left and top, and the width text feeds both width and height.
        tp.settings.setText(keys::SkribposL, c.left);
        tp.settings.setText(keys::SkribposT, c.left);
        tp.settings.setText(keys::SkribposW, c.width);
        tp.settings.setText(keys::SkribposH, c.width);
        frmSkrib window(state, tp.platform);
        window.start();
        EXPECT_TRUE(screen.intersects(window.geometry())) << c.left;
        EXPECT_GE(window.y(), screen.top()) << c.left;
        EXPECT_EQ(state.EditorFontSize, 10);
        window.close();
    }
}

// Shows that savePlace writes the window state and writes the place only for a normal window, and
// that restorePlace reads back what was saved.
TEST(SkribPlace, SavesWhatTheWindowStateAllows)
{
    struct Case {
        Qt::WindowState state;
        const char* savedState; // "" when nothing is written
        bool savesPlace;
    };
    // A normal window writes state "0" and its place, a maximized one writes "2" with no place,
    // and a minimized one writes nothing at all.
    const Case cases[] = {
        {Qt::WindowNoState, "0", true},
        {Qt::WindowMaximized, "2", false},
        {Qt::WindowMinimized, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedState);
        TestPlatform tp;
        QWidget window;
        window.setGeometry(90, 60, 800, 600);
        window.setWindowState(c.state);
        window.show();
        skrib::savePlace(window, tp.settings, skrib::kEditorPlace);
        EXPECT_EQ(tp.settings.get(keys::SkribposWS.section, keys::SkribposWS.key, ""), c.savedState);
        // The saved numbers are 15 times the pixel values set above: 90 gives 1350 and 800 gives
        // 12000.
        EXPECT_EQ(tp.settings.get(keys::SkribposL.section, keys::SkribposL.key, "none"), c.savesPlace ? "1350" : "none");
        EXPECT_EQ(tp.settings.get(keys::SkribposW.section, keys::SkribposW.key, "none"), c.savesPlace ? "12000" : "none");

        // What was saved comes back.
        QWidget reopened;
        // restorePlace returns true only when the saved state is maximized. For the minimized case
        // nothing was saved, so it returns false.
        EXPECT_EQ(skrib::restorePlace(reopened, tp.settings, skrib::kEditorPlace), c.state == Qt::WindowMaximized);
        if (c.savesPlace) {
            // The place comes back as it was only in the normal case, since that is the only case
            // that saved one.
            EXPECT_EQ(reopened.geometry(), window.geometry());
        }
    }
}
