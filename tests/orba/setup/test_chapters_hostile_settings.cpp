// The chapter window opened over a settings file that holds nonsense: it
// must open whole, on a screen.

#include "orba/prefs/LanguageTable.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Work area of the primary screen, as Qt gives it with taskbars and docks left out.
QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

} // namespace

// Each stored left edge is far off screen: 60000 and -90000 lie beyond either side, and
// 20000000000 does not fit a 32-bit int. The window must still open with the top-left of its frame
// inside the work area.
TEST(HostileSettings, TheChapterWindowOpensOnTheScreen)
{
    for (const char* left : {"60000", "20000000000", "-90000"}) {
        TestPlatform tp;
        QuizState state;
        LanguageTable lang;
        tp.settings.setText(keys::PposL, left);
        tp.settings.setText(keys::PposT, "100");
        state.PendingPath = writeFile(tp.dir(), "quiz.txt", "Pick one\r\n*yes\r\nno\r\n");
        frmChapters window(state, tp.platform, lang);
        window.start();
        ASSERT_TRUE(window.isVisible());
        EXPECT_TRUE(screenArea().contains(window.frameGeometry().topLeft())) << left;
        window.close();
    }
}
