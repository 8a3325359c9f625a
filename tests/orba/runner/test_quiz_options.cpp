// The quiz window's Options menu: its entries, the ticks it restores, what
// each command stores, and the recycle tick of the running quiz.

#include "QuizTestPeer.h"
#include "orba/WindowTestSupport.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/frmUserFont.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Two identical questions whose first choice is starred as the right one, each ended by a blank
// line.
const std::string kTwoQuestions = "Pick\r\n*c1\r\nc2\r\n\r\nPick\r\n*c1\r\nc2\r\n\r\n";

// Owns everything a quiz window needs, from platform and state to the window itself; the peer
// gives the tests hold of the window's controls and is rebuilt with each start.
struct QuizWindow {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    std::unique_ptr<frmQuiz> window;
    std::optional<frmQuizTestPeer> peer;

    explicit QuizWindow(const std::string& script = kTwoQuestions) { load(script); }

    void load(const std::string& script)
    {
        // Loads the script into the state through the test platform, with its questions drawn in
        // order.
        drawQuizInOrder(state, tp, "quiz.txt", script);
    }

    frmQuizTestPeer& start()
    {
        // The peer goes first, because it was built over the window that make_unique is about to
        // replace.
        peer.reset();
        window = std::make_unique<frmQuiz>(state, tp.platform, lang);
        window->start();
        // The peer is built only once the new window has started.
        peer.emplace(*window);
        return *peer;
    }

    QAction* action(const char* name) const
    {
        // Entries are found by object name; a missing one is reported with its name, and the null
        // is still returned.
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    bool ticked(const char* name) const { return action(name)->isChecked(); }
    // Reads the raw stored text under Settings, giving "<missing>" for a key never written, so an
    // unwritten key is told apart from any stored value.
    std::string stored(std::string_view key) const { return tp.settings.get("Settings", key, "<missing>"); }
    void answerWrong()
    {
        // Ticks the second choice box and submits; the tests count on this being a wrong answer.
        peer->chk[1]->setChecked(true);
        QTest::mouseClick(peer->cmdSubmit, Qt::LeftButton);
    }
};

TEST(QuizOptions, MenuHoldsEveryEntryInOrderBetweenFileAndHelp)
{
    QuizWindow w;
    w.start();
    auto* menu = w.window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Options"));
    std::vector<std::string> names;
    QStringList captions;
    for (QAction* a : menu->actions()) {
        names.push_back(a->objectName().toStdString());
        captions << a->text();
    }
    // Separators are actions too, so they appear by name among the 18 entries; captions 0, 10 and
    // 17 are the first, the auto-help entry and the last.
    EXPECT_EQ(names, (std::vector<std::string>{"mnuOptionsSplash", "mnuOptionsMusic", "mnuOptionsTips", "line50", "mnuChangeSkin",
                                  "mnuTurnSkinsOff", "line60", "mnuOptionsSetFonts", "line70", "mnuOptionsAutoPic",
                                  "mnuOptionsAutoHelp", "mnuOptionsTurnOffExplain", "line75", "mnuOptionsRecycle",
                                  "lineRI", "mnuOptionsPicOnTop", "linePFAoT", "mnuOptionsSoundResponses"}));
    EXPECT_EQ(captions[0], QStringLiteral("&Intro Screen"));
    EXPECT_EQ(captions[10], QStringLiteral("Auto Show &Help Comment / Flash Card Answer"));
    EXPECT_EQ(captions[17], QStringLiteral("So&und Responses"));
    // Options stands before Help on the menu bar.
    const QList<QAction*> bar = w.window->menuBar()->actions();
    // Options sits somewhere before the last action on the bar, and that last action is Help.
    EXPECT_LT(bar.indexOf(menu->menuAction()), bar.size() - 1);
    EXPECT_EQ(bar.last()->text(), QStringLiteral("&Help"));
}

TEST(QuizOptions, FreshStoreTicksAndStoredTicksAreRestored)
{
    struct Case {
        const char* entry;
        bool fresh;
        std::string_view key;
        const char* stored; // a stored value in either boolean form
        bool tick;
    };
    // Stored values mix the True/False and -1/0 forms, so both are shown to be read back as ticks.
    const Case cases[] = {
        {"mnuOptionsSplash", true, "Splash", "False", false},
        {"mnuOptionsMusic", false, "Music", "-1", true},
        {"mnuOptionsTips", true, "Tips", "0", false},
        {"mnuOptionsAutoPic", true, "AutoPic", "False", false},
        {"mnuOptionsAutoHelp", true, "AutoHelp", "0", false},
        {"mnuOptionsTurnOffExplain", false, "TurnOffExplain", "-1", true},
        {"mnuOptionsPicOnTop", false, "PicOnTop", "True", true},
        {"mnuOptionsSoundResponses", true, "SoundResponses", "0", false},
    };
    QuizWindow fresh;
    fresh.start();
    for (const Case& c : cases)
        EXPECT_EQ(fresh.ticked(c.entry), c.fresh) << c.entry;
    // On a fresh store skins are off, so that entry starts ticked.
    EXPECT_TRUE(fresh.ticked("mnuTurnSkinsOff"));

    QuizWindow kept;
    // Values are saved before start because the window reads its ticks when it starts.
    for (const Case& c : cases)
        kept.tp.settings.save("Settings", c.key, c.stored);
    kept.start();
    for (const Case& c : cases)
        EXPECT_EQ(kept.ticked(c.entry), c.tick) << c.entry;
}

TEST(QuizOptions, SwitchesStoreMinusOneOrZeroAndKeepTheirTickAcrossRuns)
{
    const char* entries[][2] = {{"mnuOptionsAutoPic", "AutoPic"},
                                {"mnuOptionsAutoHelp", "AutoHelp"},
                                {"mnuOptionsTurnOffExplain", "TurnOffExplain"},
                                {"mnuOptionsPicOnTop", "PicOnTop"},
                                {"mnuOptionsSoundResponses", "SoundResponses"}};
    QuizWindow w;
    w.start();
    // Each entry is triggered three times, so it ends flipped from where it began; from a fresh
    // store AutoPic, AutoHelp and SoundResponses go from ticked to unticked and TurnOffExplain and
    // PicOnTop the other way, which is what the new run checks.
    for (const auto& [entry, key] : entries) {
        SCOPED_TRACE(entry);
        const bool before = w.ticked(entry);
        w.action(entry)->trigger();
        EXPECT_EQ(w.ticked(entry), !before);
        // A switch turned on stores "-1" and one turned off stores "0"; AutoPic, ticked on a fresh
        // store, first stores "0".
        EXPECT_EQ(w.stored(key), before ? "0" : "-1");
        w.action(entry)->trigger();
        EXPECT_EQ(w.ticked(entry), before);
        EXPECT_EQ(w.stored(key), before ? "-1" : "0");
        w.action(entry)->trigger();
    }
    // A new run of the window shows every switch as it was left.
    w.start();
    EXPECT_TRUE(w.ticked("mnuOptionsTurnOffExplain"));
    EXPECT_TRUE(w.ticked("mnuOptionsPicOnTop"));
    EXPECT_FALSE(w.ticked("mnuOptionsAutoPic"));
    EXPECT_FALSE(w.ticked("mnuOptionsSoundResponses"));
}

TEST(QuizOptions, IntroScreenOffTakesMusicAndTipsAndMusicBringsItBack)
{
    QuizWindow w;
    // Music starts on so that turning the intro screen off has music to take away.
    w.tp.settings.set(keys::Music, true);
    w.start();
    w.action("mnuOptionsSplash")->trigger();
    EXPECT_FALSE(w.ticked("mnuOptionsSplash"));
    EXPECT_FALSE(w.ticked("mnuOptionsMusic"));
    EXPECT_FALSE(w.ticked("mnuOptionsTips"));
    // Turning the intro screen off stores "False", while turning music on below stores Splash as
    // "-1" and Music as "True": both forms are written.
    EXPECT_EQ(w.stored("Splash"), "False");
    EXPECT_EQ(w.stored("Music"), "False");
    EXPECT_EQ(w.stored("Tips"), "False");

    w.action("mnuOptionsMusic")->trigger();
    EXPECT_TRUE(w.ticked("mnuOptionsSplash"));
    EXPECT_TRUE(w.ticked("mnuOptionsMusic"));
    EXPECT_FALSE(w.ticked("mnuOptionsTips"));
    EXPECT_EQ(w.stored("Splash"), "-1");
    EXPECT_EQ(w.stored("Music"), "True");
    // The typed getter reads the stored "-1" back as true.
    EXPECT_TRUE(w.tp.settings.get(keys::Splash));
}

TEST(QuizOptions, SkinEntriesStoreTheirSetting)
{
    QuizWindow w;
    const std::string skin = writeFile(w.tp.dir(), "blue.skn", "skin");
    w.start();
    // A skin file that was never written: choosing it stores nothing and skins stay off.
    w.tp.dialogs.expectOpenFile(w.tp.dir() + "/missing.skn");
    w.action("mnuChangeSkin")->trigger();
    EXPECT_EQ(w.stored("Skin"), "<missing>");
    EXPECT_TRUE(w.ticked("mnuTurnSkinsOff"));

    w.tp.dialogs.expectOpenFile(skin);
    w.action("mnuChangeSkin")->trigger();
    EXPECT_EQ(w.stored("Skin"), skin);
    EXPECT_FALSE(w.ticked("mnuTurnSkinsOff"));
    ASSERT_EQ(w.tp.dialogs.openFiles().size(), 2U);
    EXPECT_EQ(w.tp.dialogs.openFiles()[0].title, "Open Skin");
    // The filter uses the "description|pattern" form.
    EXPECT_EQ(w.tp.dialogs.openFiles()[0].filter, "Skin Files (*.skn)|*.skn");
    // A new start restores the skin tick from the stored path.
    w.start();
    EXPECT_FALSE(w.ticked("mnuTurnSkinsOff"));

    w.action("mnuTurnSkinsOff")->trigger();
    EXPECT_EQ(w.stored("Skin"), "None");
    EXPECT_TRUE(w.ticked("mnuTurnSkinsOff"));
    // Triggering it again keeps skins off: it is not a switch.
    w.action("mnuTurnSkinsOff")->trigger();
    EXPECT_TRUE(w.ticked("mnuTurnSkinsOff"));
}

TEST(QuizOptions, SetFontsOpensTheFontsDialog)
{
    QuizWindow w;
    w.start();
    bool shown = false;
    // Runs once the fonts dialog shows modally; rejecting it lets the trigger call return.
    whenModalShown<frmUserFont>([&](frmUserFont* d) {
        shown = true;
        d->reject();
    });
    w.action("mnuOptionsSetFonts")->trigger();
    EXPECT_TRUE(shown);
}

TEST(QuizOptions, RecycleEntryShowsForRecyclingQuizzesAndItsTickGovernsRecycling)
{
    struct Case {
        const char* name;
        bool quizRecycles;
        bool untick;
        int lengthAfterWrongAnswer;
    };
    // A quiz of two questions grows by one when a wrong answer is recycled, so 3 means the wrong
    // answer was put back and 2 means it was not.
    const Case cases[] = {
        {"quiz without recycling", false, false, 2},
        {"recycling quiz", true, false, 3},
        {"recycling quiz, tick taken off", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "MVER: <RECY>" header line is what makes the quiz recycle.
        QuizWindow w((c.quizRecycles ? "MVER: <RECY>\r\n" : "") + kTwoQuestions);
        w.start();
        QAction* recycle = w.action("mnuOptionsRecycle");
        // The entry and its separator show only for a recycling quiz, which starts with the entry
        // ticked.
        EXPECT_EQ(recycle->isVisible(), c.quizRecycles);
        EXPECT_EQ(w.action("lineRI")->isVisible(), c.quizRecycles);
        EXPECT_EQ(recycle->isChecked(), c.quizRecycles);
        if (c.untick)
            recycle->trigger();
        w.answerWrong();
        EXPECT_EQ(w.state.QuizLength, c.lengthAfterWrongAnswer);
        // Nothing of the tick is stored, and the quiz's own option is untouched.
        EXPECT_EQ(w.stored("Recycle"), "<missing>");
        EXPECT_EQ(w.state.RecycleIncorrect, c.quizRecycles);
    }
}

TEST(QuizOptions, RecycleTickIsForgottenWhenTheWindowLoadsAgain)
{
    QuizWindow w("MVER: <RECY>\r\n" + kTwoQuestions);
    w.start();
    w.action("mnuOptionsRecycle")->trigger();
    EXPECT_FALSE(w.ticked("mnuOptionsRecycle"));
    w.start();
    // The tick lives only in the window, so a new start takes it from the quiz's own option again.
    EXPECT_TRUE(w.ticked("mnuOptionsRecycle"));
}

} // namespace

namespace {

// The window reads the switch where it acts, so a change through the menu
// shows at the next answer.
TEST(QuizOptions, AutoHelpSwitchActsAtTheNextAnswer)
{
    // Each question carries a help line after "?", so the text shown says which question's help
    // came up.
    QuizWindow w("Pick\r\n*c1\r\nc2\r\n?First help.\r\n\r\nPick\r\n*c1\r\nc2\r\n?Second help.\r\n\r\n");
    w.start();
    // On a fresh store the switch is ticked, so this first trigger turns auto help off.
    w.action("mnuOptionsAutoHelp")->trigger();
    w.answerWrong();
    EXPECT_FALSE(w.peer->txtHelpComment->isVisible());

    // The answer is already judged, so this click moves to the second question.
    QTest::mouseClick(w.peer->cmdSubmit, Qt::LeftButton); // next question
    // Turned back on before the second answer, which then shows that answer's help.
    w.action("mnuOptionsAutoHelp")->trigger();
    w.answerWrong();
    EXPECT_TRUE(w.peer->txtHelpComment->isVisible());
    EXPECT_EQ(w.peer->txtHelpComment->toPlainText(), QStringLiteral("Second help."));
}

} // namespace
