// The editor over a settings file that holds nonsense: it opens whole, on a
// screen, at a font size it can show.

#include "settings/Keys.h"
#include "skrib/SkribState.h"
#include "skrib/frmSkrib.h"
#include "support/TestPlatform.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(SkribHostileSettings, TheEditorOpensOnTheScreen)
{
    struct Case {
        const char* left;
        const char* width;
    };
    const Case cases[] = {{"60000", "12000"}, {"20000000000", "20000000000"}, {"-1e308", "1e999"}};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        TestPlatform tp;
        SkribState state;
        tp.settings.set(keys::QTips, false);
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
