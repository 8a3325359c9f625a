// The road from start to the quiz: which windows come in which order for
// each setting of the intro screen, its tune, the tips and the language, and
// when the tune starts and stops.

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/frmTip.h"
#include "orba/runner/frmQuiz.h"
#include "orba/runner/frmSplazsh.h"
#include "orba/setup/OrbaApp.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/setup/SavedTest.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// Two questions, each with its right answer starred, so the chapter window can be asked for 2 and
// the quiz can begin.
const char* const kQuiz = "Is water wet?\r\n*Yes\r\nNo\r\n\r\nIs fire cold?\r\n*No\r\nYes\r\n";

// One start of the program with its own platform, settings and program folder. OrbaApp and the
// folder sit in optionals so they can be built after the settings are written.
struct Road {
    TestPlatform tp;
    std::optional<ScopedProgramFolder> folder;
    QuizState state;
    LanguageTable lang;
    std::optional<OrbaApp> app;
    int ended = 0;

    Road(bool splash, bool music, bool tips, const std::string& language)
    {
        // tips.txt is written before the folder is set, so the tip window has lines to show.
        const std::string dir = tp.dir() + "/program";
        QDir().mkpath(QString::fromStdString(dir));
        writeFile(dir, "tips.txt", "Tick the chapters you want.\r\nGood luck!\r\n");
        folder.emplace(tp.folder, dir);
        tp.settings.set(keys::Splash, splash);
        tp.settings.set(keys::Music, music);
        tp.settings.set(keys::Tips, tips);
        tp.settings.set(keys::Language, language);
        // The app is built only after every setting is stored.
        app.emplace(state, tp.platform, lang);
        // 1024 pixels passes the screen-size check that ends the program at 640, as the last case
        // of the ways-out test shows.
        app->screenWidth = [] { return 1024; };
        // Counts programEnded. The lambda holds this, so the Road is used where it was built.
        QObject::connect(&*app, &OrbaApp::programEnded, [this] { ++ended; });
    }
};

} // namespace

TEST(StartUpRoad, WindowsInOrderAndTheTuneFromSplashToQuiz)
{
    struct Case {
        bool splash, music, tips;
        std::string language;
        std::string windows; // in the order they appeared
        bool tunePlayed;
    };
    // Read across a row: the splash comes only when asked for. The tips come only with English or
    // no language stored. The tune plays only when both splash and music are on.
    const Case cases[] = {
        {true, true, true, "Eng", "splash tips chapters", true},
        {true, true, true, "", "splash tips chapters", true}, // no language stored is English
        {true, false, true, "Eng", "splash tips chapters", false},
        {true, true, false, "Eng", "splash chapters", true},
        {true, true, true, "Deu", "splash chapters", true}, // tips only in English
        {false, true, true, "Eng", "tips chapters", false}, // the tune belongs to the splash
        {false, false, false, "Eng", "chapters", false},
        {false, false, true, "Fra", "chapters", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "splash " << c.splash << " music " << c.music << " tips " << c.tips
                                          << " language " << c.language);
        Road r(c.splash, c.music, c.tips, c.language);
        r.state.PendingPath = writeFile(r.tp.dir(), "q.txt", kQuiz);
        r.app->startUp();

        std::string windows;
        std::optional<QRect> splashPlace;
        // At most three windows come before the chapters, so three steps are enough. Any step that
        // finds nothing visible records "nothing" and stops.
        for (int step = 0; step < 3; ++step) {
            if (!windows.empty())
                windows += ' ';
            if (frmSplazsh* splash = r.app->splash(); splash && splash->isVisible()) {
                windows += "splash";
                EXPECT_EQ(r.app->chapters(), nullptr);
                EXPECT_EQ(r.app->tips(), nullptr);
                splashPlace = splash->geometry();
                // Twenty-five timer ticks let the splash go by itself, with no click. It must then
                // be gone from the app.
                for (int i = 0; i < 25; ++i)
                    splash->Timer1_Timer();
                EXPECT_EQ(r.app->splash(), nullptr);
            } else if (frmTip* tips = r.app->tips(); tips && tips->isVisible()) {
                windows += "tips";
                EXPECT_EQ(r.app->chapters(), nullptr);
                EXPECT_TRUE(r.state.QuizPath.empty()); // nothing loaded behind the tips
                // When a splash came first, the tips open centred where it stood.
                if (splashPlace) {
                    EXPECT_EQ(tips->frameGeometry().center(), splashPlace->center());
                }
                QTest::mouseClick(tips->cmdGoodTip, Qt::LeftButton);
            } else if (frmChapters* chapters = r.app->chapters(); chapters && chapters->isVisible()) {
                windows += "chapters";
                break;
            } else {
                windows += "nothing";
                break;
            }
        }
        EXPECT_EQ(windows, c.windows);
        const std::vector<std::string> tune =
            c.tunePlayed ? std::vector<std::string>{r.tp.platform.dataFile("Bumble.ogg")} : std::vector<std::string>{};
        EXPECT_EQ(r.tp.music.played, tune);
        // The tune is not stopped while the chapters are shown. It stops only when the quiz starts
        // below.
        EXPECT_EQ(r.tp.music.stops, 0); // still playing over the chapter window
        ASSERT_NE(r.app->chapters(), nullptr);
        EXPECT_EQ(r.state.QuizPath, r.tp.dir() + "/q.txt");

        // The quiz begins: the tune stops.
        r.app->chapters()->txtInput->setText(QStringLiteral("2"));
        // Asking for 2 questions of the two-question quiz; the quiz window must then exist, and
        // the tune has been stopped exactly once.
        QTest::mouseClick(r.app->chapters()->cmdQuizMe, Qt::LeftButton);
        ASSERT_NE(r.app->quiz(), nullptr);
        EXPECT_EQ(r.tp.music.stops, 1);
        EXPECT_EQ(r.tp.music.played, tune);
        EXPECT_EQ(r.ended, 0);
    }
}

TEST(StartUpRoad, WaysOutBeforeTheQuizStopTheTuneAndEndTheProgram)
{
    struct Case {
        const char* name;
        std::function<void(Road&)> go;
    };
    // Each case leaves the splash before any quiz exists. Each must end the program once, stop the
    // tune once and show no message.
    const Case cases[] = {
        {"splash closed by the user", [](Road& r) { r.app->splash()->close(); }},
        {"no file chosen",
         [](Road& r) {
             // No PendingPath is set, so a key on the splash leads to the open-file dialog, which
             // answers with an empty name.
             r.tp.dialogs.expectOpenFile("");
             QTest::keyClick(r.app->splash(), Qt::Key_Space);
         }},
        {"the chosen file is gone",
         [](Road& r) {
             r.tp.dialogs.expectOpenFile(r.tp.dir() + "/gone.txt");
             // A click at this point on the splash also leads to the dialog, which now names a
             // file that was never written.
             QTest::mouseClick(r.app->splash(), Qt::LeftButton, {}, QPoint(90, 127));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Road r(true, true, false, "Eng");
        r.app->startUp();
        ASSERT_NE(r.app->splash(), nullptr);
        c.go(r);
        EXPECT_EQ(r.ended, 1);
        EXPECT_EQ(r.tp.music.played.size(), 1u);
        EXPECT_EQ(r.tp.music.stops, 1);
        EXPECT_EQ(r.app->quiz(), nullptr);
        EXPECT_TRUE(r.tp.dialogs.messages().empty());
    }

    // A screen too small: the message, and the program ends without going on.
    Road small(true, true, true, "Eng");
    // Too narrow: startUp shows one message, builds none of the three windows, still stops the
    // tune once and ends the program.
    small.app->screenWidth = [] { return 640; };
    small.tp.dialogs.expectMessage();
    small.app->startUp();
    EXPECT_EQ(small.ended, 1);
    EXPECT_EQ(small.tp.dialogs.messages().size(), 1u);
    EXPECT_EQ(small.app->splash(), nullptr);
    EXPECT_EQ(small.app->tips(), nullptr);
    EXPECT_EQ(small.app->chapters(), nullptr);
    EXPECT_EQ(small.tp.music.stops, 1);
}

TEST(StartUpRoad, ASavedTestOpenedAtStartEndsTheTuneToo)
{
    Road r(true, true, false, "Eng");
    // A saved test of the two-question quiz, one answer given.
    {
        QuizState taken;
        taken.resetForNewScript();
        taken.QuizPath = writeFile(r.tp.dir(), "quiz.txt", kQuiz);
        // Prompts that ask for no timer and skip the information screen, so the script loads with
        // no window.
        struct : LoaderPrompts {
            std::optional<std::string> askTimer() override { return std::nullopt; }
            void showFileInfo(QuizState&) override {}
        } prompts;
        ASSERT_EQ(loadScriptFile(taken, r.tp.rng, prompts).outcome, LoadOutcome::Loaded);
        taken.createAnswerArrays(taken.BankCount);
        // Arrays are sized from BankCount before the draw, and every chapter is ticked, so the
        // saved test holds the whole quiz.
        assembleQuiz(taken, allChaptersTicked(), countAvailable(taken, allChaptersTicked()), r.tp.rng);
        r.state.PendingPath = writeFile(r.tp.dir(), "half.qzp", savedtest::write(taken, {"Submit Answer", 0}));
    }
    r.app->startUp();
    ASSERT_NE(r.app->splash(), nullptr);
    QTest::keyClick(r.app->splash(), Qt::Key_Space);
    // Opening the saved test goes through queued events; without processing them, quiz() would
    // still be null.
    QCoreApplication::processEvents();
    ASSERT_NE(r.app->quiz(), nullptr);
    EXPECT_EQ(r.tp.music.played.size(), 1u);
    EXPECT_EQ(r.tp.music.stops, 1);
}
