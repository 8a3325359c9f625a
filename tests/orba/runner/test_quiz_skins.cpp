// Skins on the quiz window: which saved skin is put on at start, Change Skin
// and Turn Skins Off acting at once, and the colours that tell right from
// wrong surviving every skin, the shipped ones and a hostile one.

#include "QuizTestPeer.h"
#include "orba/WindowTestSupport.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "platform/qt/QtSkinEngine.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Two choice questions with help comments, a flash card, a drag and drop and
// a typed answer.
const std::string kScript = "Which bone is the longest?\r\n*Femur\r\nTibia\r\nFibula\r\n?The thigh bone.\r\n\r\n"
                            "Which bone is in the arm?\r\n*Humerus\r\nFemur\r\n?The upper arm.\r\n\r\n"
                            "Card\r\n[FC]\r\nThe back[CR]of the card\r\n\r\n"
                            "Order them, head to toe\r\n[DD]\r\nSkull\r\nRibs\r\nFemur\r\n\r\n"
                            "The knee cap is the ...\r\n[BL]\r\npatella\r\n\r\n";

// Fixture for one quiz window drawn from kScript in file order. Members initialise in declaration
// order, so tp and engine exist before platform is built from them. Tests that start with
// tp.platform read the test platform's skin record (skins.applied, skins.loaded). Tests that start
// with platform check the window's real style sheet and painted colours.
struct SkinnedQuiz {
    TestPlatform tp;
    QtSkinEngine engine;
    Platform platform = withSkinEngine(tp, engine);
    QuizState state;
    LanguageTable lang;
    std::unique_ptr<frmQuiz> window;
    std::optional<frmQuizTestPeer> peer;

    // Both automatic settings are off before any window starts, so the panes a test checks appear
    // only when its own clicks bring them up.
    SkinnedQuiz()
    {
        drawQuizInOrder(state, tp, "bones.txt", kScript);
        tp.settings.set(keys::AutoHelp, false);
        tp.settings.set(keys::AutoPic, false);
    }

    // Each call builds a fresh window, replacing and destroying the one before, at a fixed 800 x
    // 600 so looks and screenshots are taken at one size. The peer is emplaced again afterwards so
    // it points at the new window, not the destroyed one.
    frmQuizTestPeer& start(Platform& with)
    {
        window = std::make_unique<frmQuiz>(state, with, lang);
        window->resize(800, 600);
        window->start();
        peer.emplace(*window);
        return *peer;
    }
    // Looks an action up by object name; skinsOffTicked dereferences the result, so the name must
    // match an action the window creates.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    bool skinsOffTicked() const { return action("mnuTurnSkinsOff")->isChecked(); }
    // Ticks the zero-based choice box and submits. In the first question Femur is written first
    // and marked right, so 0 is the right answer and 1 a wrong one.
    void answer(int choice)
    {
        peer->chk[static_cast<std::size_t>(choice)]->setChecked(true);
        QTest::mouseClick(peer->cmdSubmit, Qt::LeftButton);
    }
};

// The file name without folder or extension, e.g. "/x/Green.skn" gives "Green", used to label
// traces and screenshots.
std::string skinName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

} // namespace

// Only a stored path to an existing skin file skins the window. "None" in any case, an empty
// value, a path to no file and a never-saved setting all start unskinned with Turn Skins Off
// ticked.
TEST(QuizSkins, TheSavedSkinGoesOnAtStartOnlyWhenItNamesASkinFile)
{
    struct Case {
        const char* stored; // "<file>" and "<missing>" stand for a path of the test
        bool skinned;
    };
    const Case cases[] = {
        {"None", false},  {"NONE", false},     {"none", false},  {"", false},
        {"<missing>", false}, {"<file>", true}, {nullptr, false}, // never saved
    };
    for (const Case& c : cases) {
        // A null stored value cannot build a std::string, so it gets its own label for the failure
        // messages.
        const std::string label = c.stored ? c.stored : "(never saved)";
        SkinnedQuiz q;
        // The skin file is written in every case, so the unskinned rows fail for what was stored,
        // not because no skin file exists.
        const std::string file = writeFile(q.tp.dir(), "Green.skn", "QMainWindow { background: #00aa00; }");
        if (c.stored) {
            const std::string v = c.stored;
            // Turns the two placeholders into real paths; Gone.skn is never written.
            q.tp.settings.set(keys::Skin, v == "<file>" ? file : v == "<missing>" ? q.tp.dir() + "/Gone.skn" : v);
        }
        q.start(q.tp.platform);
        EXPECT_EQ(q.skinsOffTicked(), !c.skinned) << label;
        // A skinned start puts the skin on the window exactly once and loads the stored file; an
        // unskinned one records nothing.
        EXPECT_EQ(q.tp.skins.applied, c.skinned ? std::vector<QWidget*>{q.window.get()} : std::vector<QWidget*>{})
            << label;
        EXPECT_EQ(q.tp.skins.loaded, c.skinned ? file : "") << label;
    }
}

// Runs on the real engine: Change Skin restyles the open window at once, a file that is no skin is
// ignored, and Turn Skins Off clears the style and stores "None".
TEST(QuizSkins, ChangeSkinDressesTheWindowAtOnceAndTurningSkinsOffUndressesIt)
{
    SkinnedQuiz q;
    const std::string green = writeFile(q.tp.dir(), "Green.skn", "QMainWindow { background: #00aa00; }");
    const std::string blue = writeFile(q.tp.dir(), "Blue.skn", "QMainWindow { background: #0000aa; }");
    // The length is given explicitly because the bytes include a NUL, where a plain C-string
    // constructor would stop.
    const std::string garbage = writeFile(q.tp.dir(), "Broken.skn", std::string("\x00\xff\xfe skin\x01", 10));
    q.tp.settings.set(keys::Skin, green);
    q.start(q.platform);
    EXPECT_TRUE(q.window->styleSheet().contains(QStringLiteral("#00aa00")));
    EXPECT_FALSE(q.skinsOffTicked());

    // Queues the path the next open-file dialog returns, so the menu action receives it without
    // user input.
    q.tp.dialogs.expectOpenFile(blue);
    q.action("mnuChangeSkin")->trigger();
    EXPECT_TRUE(q.window->styleSheet().contains(QStringLiteral("#0000aa")));
    EXPECT_FALSE(q.window->styleSheet().contains(QStringLiteral("#00aa00")));
    // The painted background is checked as well as the style sheet text, so the new skin must
    // actually reach the window's look.
    EXPECT_EQ(lookOf(q.window.get()).back, QColor(0, 0, 0xaa));

    // A file that is no skin changes nothing: not the window, not the skin
    // stored for the next start.
    q.tp.dialogs.expectOpenFile(garbage);
    q.action("mnuChangeSkin")->trigger();
    EXPECT_TRUE(q.window->styleSheet().contains(QStringLiteral("#0000aa")));
    EXPECT_EQ(q.tp.settings.get(keys::Skin), blue);
    EXPECT_FALSE(q.skinsOffTicked());

    q.action("mnuTurnSkinsOff")->trigger();
    EXPECT_TRUE(q.window->styleSheet().isEmpty());
    EXPECT_TRUE(q.skinsOffTicked());
    // Turning skins off stores "None", the same value the first test shows gives an unskinned
    // start.
    EXPECT_EQ(q.tp.settings.get(keys::Skin), "None");
    // The next window starts unskinned.
    q.start(q.platform);
    EXPECT_TRUE(q.window->styleSheet().isEmpty());
    EXPECT_TRUE(q.skinsOffTicked());
}

// Right, wrong, help and the disabled step buttons read the same under every
// skin: the shipped ones and one that paints everything magenta.
TEST(QuizSkins, NoSkinHidesWhetherAnAnswerWasRight)
{
    // Every shipped skin plus one hostile skin, each run through the same whole-quiz walk.
    std::vector<std::pair<std::string, std::string>> skins; // name, path
    // Supplies only a folder for the hostile file that lives for the whole loop, while each skin
    // case builds its own fixture.
    TestPlatform files;
    for (const std::string& path : shippedSkins())
        skins.emplace_back(skinName(path), path);
    // Makes sure the shipped skins were actually found, so the loop does not check only the
    // hostile one.
    ASSERT_GE(skins.size(), 3u);
    skins.emplace_back("Hostile", writeFile(files.dir(), "Hostile.skn", kHostileSkin));

    const QColor red(255, 0, 0), green(0, 0x80, 0), white(255, 255, 255), black(0, 0, 0);
    for (const auto& [name, path] : skins) {
        SCOPED_TRACE(name);
        SkinnedQuiz q;
        q.tp.settings.set(keys::Skin, path);
        frmQuizTestPeer& p = q.start(q.platform);
        // An empty style sheet would mean the skin never went on, and every colour check below
        // would prove nothing.
        ASSERT_FALSE(q.window->styleSheet().isEmpty());

        // A disabled button still reads, and differently from an enabled one.
        const Look enabled = lookOf(p.cmdSubmit);
        // Submit is disabled only long enough to read its look, then enabled again so the clicks
        // below still work.
        p.cmdSubmit->setEnabled(false);
        const Look disabled = lookOf(p.cmdSubmit);
        p.cmdSubmit->setEnabled(true);
        EXPECT_TRUE(disabled.ink.isValid()) << "a disabled button's caption cannot be read";
        EXPECT_TRUE(disabled.back != enabled.back || disabled.ink != enabled.ink) << "disabled looks like enabled";

        // Before any answer the tally has its own pale yellow background, whatever the skin.
        EXPECT_EQ(lookOf(p.txtTally).back, QColor(0xff, 0xff, 0xc0));
        q.answer(1); // wrong
        Look tally = lookOf(p.txtTally);
        EXPECT_EQ(tally.back, red);
        EXPECT_EQ(tally.ink, white);
        // The mark beside the right choice must keep its fixed green, either as ink or as fill.
        const Look mark = lookOf(p.picYes[0]);
        EXPECT_TRUE(mark.ink == QColor(0x1e, 0x9e, 0x3a) || mark.back == QColor(0x1e, 0x9e, 0x3a))
            << "the mark beside the right choice is gone";
        QTest::mouseClick(p.cmdHelp, Qt::LeftButton);
        ASSERT_TRUE(p.txtHelpComment->isVisible());
        // The viewport is read because the text edit paints its text area there.
        const Look help = lookOf(p.txtHelpComment->viewport());
        EXPECT_EQ(help.back, QColor(0xc0, 0xff, 0xff));
        EXPECT_EQ(help.ink, black);
        saveScreenshot(q.window.get(), "frmQuiz-skin-" + name + "-wrong");
        auto* options = q.window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
        options->popup(q.window->mapToGlobal(QPoint(150, 20)));
        saveScreenshot(options, "frmQuiz-skin-" + name + "-menu");
        // The menu is hidden again before the quiz clicks go on.
        options->hide();

        // After an answer, Submit moves on to the next question.
        QTest::mouseClick(p.cmdSubmit, Qt::LeftButton); // next question
        q.answer(0);                                    // right
        tally = lookOf(p.txtTally);
        EXPECT_EQ(tally.back, green);
        EXPECT_EQ(tally.ink, white);
        saveScreenshot(q.window.get(), "frmQuiz-skin-" + name + "-right");

        QTest::mouseClick(p.cmdSubmit, Qt::LeftButton);
        ASSERT_TRUE(p.txtFlash->isVisible());
        QTest::mouseClick(p.cmdHelp, Qt::LeftButton);
        saveScreenshot(q.window.get(), "frmQuiz-skin-" + name + "-flashcard");
        ASSERT_TRUE(p.txtHelpComment->isVisible());
        // The help comment on a flash card keeps the same colour as on a choice question.
        EXPECT_EQ(lookOf(p.txtHelpComment).back, QColor(0xc0, 0xff, 0xff));

        // At most three clicks to reach the drag-and-drop question, so a missing one fails at the
        // assert instead of clicking on forever.
        for (int click = 0; click < 3 && !p.txtDrop[1]->isVisible(); ++click)
            QTest::mouseClick(p.cmdSubmit, Qt::LeftButton);
        ASSERT_TRUE(p.txtDrop[1]->isVisible());
        EXPECT_EQ(lookOf(p.txtDrop[1]).back, QColor(0xe0, 0xe0, 0xe0));
        EXPECT_EQ(lookOf(p.txtDrag[1]).back, white);
        // Submitting with nothing dragged marks the listed items wrong in red with white ink.
        QTest::mouseClick(p.cmdSubmit, Qt::LeftButton); // nothing dragged: every item listed wrong
        const Look wrongItem = lookOf(p.txtDrop[9]);
        EXPECT_EQ(wrongItem.back, red);
        EXPECT_EQ(wrongItem.ink, white);
        saveScreenshot(q.window.get(), "frmQuiz-skin-" + name + "-dragdrop");

        QTest::mouseClick(p.cmdSubmit, Qt::LeftButton);
        ASSERT_TRUE(p.txtBlank->isVisible());
        QTest::keyClicks(p.txtBlank, QStringLiteral("patella"));
        const Look typed = lookOf(p.txtBlank);
        // The typed answer box keeps green ink on black under every skin.
        EXPECT_EQ(typed.back, black);
        EXPECT_EQ(typed.ink, QColor(0, 255, 0));
        saveScreenshot(q.window.get(), "frmQuiz-skin-" + name + "-blank");
    }
}
