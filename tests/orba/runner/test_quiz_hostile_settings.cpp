// The quiz window opened over a settings file that holds nonsense: it must
// open whole, on a screen, with readable text.

#include "QuizTestPeer.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Answers the loader's prompts without any dialog: no timer is given and the file information step
// does nothing, so loading runs straight through.
struct NoPrompts final : LoaderPrompts {
    std::optional<std::string> askTimer() override { return std::nullopt; }
    void showFileInfo(QuizState&) override {}
};

// The primary screen's usable area, as Qt reports it in availableGeometry; the window is checked
// against it.
QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

} // namespace

TEST(HostileSettings, TheQuizWindowOpensOnTheScreenWithReadableChoices)
{
    struct Case {
        const char* left;
        const char* width;
        const char* fontSize;
    };
    // Each case feeds one value to both left and top and one to both width and height, so every
    // case pushes the window on both axes at once.
    const Case cases[] = {
        {"20000000000", "20000000000", "1e308"}, // sizes that overflow pixel arithmetic
        {"60000", "12000", "-5"},                // off to the right of every screen
        {"-1e308", "nan", "abc"},
    };
    for (const Case& c : cases) {
        TestPlatform tp;
        QuizState state;
        LanguageTable lang;
        state.resetForNewScript();
        state.QuizPath = writeFile(tp.dir(), "quiz.txt", "Pick one\r\n*yes\r\nno\r\n");
        NoPrompts prompts;
        ASSERT_EQ(loadScriptFile(state, tp.rng, prompts).outcome, LoadOutcome::Loaded);
        state.createAnswerArrays(state.BankCount);
        assembleQuiz(state, allChaptersTicked(), 1, tp.rng);
        tp.settings.setText(keys::PposWS, "0");
        // Left and top take the same text, as do width and height below.
        tp.settings.setText(keys::PposL, c.left);
        tp.settings.setText(keys::PposT, c.left);
        tp.settings.setText(keys::PposW, c.width);
        tp.settings.setText(keys::PposH, c.width);
        tp.settings.setText(keys::quizWindow::chk.size, c.fontSize);

        frmQuiz window(state, tp.platform, lang);
        window.start();
        const frmQuizTestPeer controls(window);
        // Overlapping the screen at all is enough here, but the top edge must not sit above the
        // screen's top.
        EXPECT_TRUE(screenArea().intersects(window.geometry())) << c.left;
        EXPECT_GE(window.y(), screenArea().top()) << c.left;
        // Whatever the stored size, whether "-5", "1e308" or "abc", each choice box's font must
        // fall between MinFontSize and MaxFontSize.
        for (QCheckBox* box : controls.chk) {
            EXPECT_GE(box->font().pointSizeF(), keys::MinFontSize) << c.fontSize;
            EXPECT_LE(box->font().pointSizeF(), keys::MaxFontSize) << c.fontSize;
        }
        // A height above zero shows the first choice was laid out and not collapsed.
        EXPECT_GT(controls.chk[0]->height(), 0);
        window.close();
    }
}
