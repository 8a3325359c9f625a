/*
 * Drives the tip-of-the-day window against a temporary program folder and settings store. The
 * window reads tips.txt, one tip per line with '~' as a line break. It shows the tip whose number
 * is stored under TipNum and at once stores the number of the next tip, wrapping after the last.
 * Browsing with Next and Previous leaves TipNum alone; only the mark button writes the number of
 * the tip after the one on screen. At start-up the app shows this window when the stored settings
 * call for it, then hands over to the chapter window, which loads the pending quiz.
 */
#include "orba/WindowTestSupport.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/prefs/TipsText.h"
#include "orba/prefs/frmTip.h"
#include "orba/setup/OrbaApp.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Five tips on CRLF lines; the third carries a '~' that the window shows as a line break.
const char* const kFiveTips =
    "Tick the chapters you want.\r\n"
    "Save Test In Progress keeps your place.\r\n"
    "Open the~Quiz Script Editor\r\n"
    "When creating quizzes, use chapters.\r\n"
    "Good luck!\r\n";

// A program folder of the test's own, with tips.txt holding `tips` or, when
// it is nullopt, no tips.txt at all.
struct TipFolder {
    // Declared before folder, so it is destroyed after it: the program-folder override goes away
    // while the test directory still exists.
    TestPlatform tp;
    // Held in an optional so it is built only after tips.txt is in place.
    std::optional<ScopedProgramFolder> folder;

    explicit TipFolder(const std::optional<std::string>& tips)
    {
        const std::string dir = tp.dir() + "/program";
        QDir().mkpath(QString::fromStdString(dir));
        if (tips)
            writeFile(dir, "tips.txt", *tips);
        folder.emplace(tp.folder, dir);
    }
};

} // namespace

TEST(TipWindow, OpeningByFileAndStoredNumber)
{
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::optional<int> stored;
        std::string heading, text;
        bool next, previous;
        int storedAfter;
    };
    const std::string first(tips::FirstHeading);
    // Opening shows the stored tip and stores the next: 3 shows tip 3 and stores 4, and 5 shows
    // the last tip and wraps to 1. With no stored value the window acts as if 1 were stored. A
    // number past the end, 9 of five, falls back to tip 1 and stores 2. A blank or missing file
    // shows a fixed text, disables both arrows and keeps TipNum as it was.
    const Case cases[] = {
        {"fresh store", kFiveTips, {}, first, "Tick the chapters you want.", true, false, 2},
        {"last tip", kFiveTips, 5, "Guess what???", "Good luck!", false, true, 1},
        {"line break", kFiveTips, 3, "A Tip on Using the Quiz Script Editor:", "Open the\nQuiz Script Editor", true, true, 4},
        {"script tip", kFiveTips, 4, "A Script Making Tip:", "When creating quizzes, use chapters.", true, true, 5},
        {"shortened file", kFiveTips, 9, first, "Tick the chapters you want.", true, false, 2},
        {"no tips", std::string("\r\n  \r\n"), 4, first, std::string(tips::NoTipsText), false, false, 4},
        {"no file", std::nullopt, 4, first, std::string(tips::MissingFileText), false, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TipFolder f(c.file);
        if (c.stored)
            f.tp.settings.set(keys::TipNum, *c.stored);
        frmTip w(f.tp.platform);
        EXPECT_EQ(w.windowTitle().toStdString(), "ORBA - Tip of the Day");
        EXPECT_EQ(w.Label1->text().toStdString(), c.heading);
        EXPECT_EQ(w.lblTipText->text().toStdString(), c.text);
        EXPECT_FALSE(w.lblTipText->isHidden());
        EXPECT_EQ(w.cmdNextTip->isEnabled(), c.next);
        EXPECT_EQ(w.cmdPreviousTip->isEnabled(), c.previous);
        // Nothing has been browsed yet, so there is nothing to mark.
        EXPECT_FALSE(w.cmdLastViewed->isEnabled());
        EXPECT_EQ(f.tp.settings.get(keys::TipNum), c.storedAfter);
    }
}

TEST(TipWindow, BrowsingChangesTipNumOnlyByMarking)
{
    TipFolder f(kFiveTips);
    f.tp.settings.set(keys::TipNum, 2);
    frmTip w(f.tp.platform);
    w.show();
    // Opening at tip 2 has already stored 3.
    ASSERT_EQ(f.tp.settings.get(keys::TipNum), 3);

    QTest::mouseClick(w.cmdNextTip, Qt::LeftButton);
    EXPECT_TRUE(w.cmdLastViewed->isEnabled());
    // Back to the tip that was open at start: nothing to mark.
    QTest::mouseClick(w.cmdPreviousTip, Qt::LeftButton);
    EXPECT_FALSE(w.cmdLastViewed->isEnabled());
    EXPECT_EQ(w.lblTipText->text().toStdString(), "Save Test In Progress keeps your place.");

    QTest::mouseClick(w.cmdNextTip, Qt::LeftButton);
    QTest::mouseClick(w.cmdNextTip, Qt::LeftButton);
    // Two Next clicks reach tip 4, yet TipNum still holds the 3 stored on opening.
    EXPECT_EQ(f.tp.settings.get(keys::TipNum), 3);
    QTest::mouseClick(w.cmdLastViewed, Qt::LeftButton);
    // Marking tip 4 stores 5, the tip to open with next time, and disables the mark until the
    // shown tip changes.
    EXPECT_EQ(f.tp.settings.get(keys::TipNum), 5);
    EXPECT_FALSE(w.cmdLastViewed->isEnabled());

    // Marking the last tip starts the next opening over at the first.
    QTest::mouseClick(w.cmdNextTip, Qt::LeftButton);
    EXPECT_FALSE(w.cmdNextTip->isEnabled());
    EXPECT_EQ(w.Label1->text().toStdString(), "Guess what???");
    QTest::mouseClick(w.cmdLastViewed, Qt::LeftButton);
    EXPECT_EQ(f.tp.settings.get(keys::TipNum), 1);
    // The mark moved: going back makes marking possible again.
    QTest::mouseClick(w.cmdPreviousTip, Qt::LeftButton);
    EXPECT_TRUE(w.cmdLastViewed->isEnabled());
    EXPECT_TRUE(w.cmdNextTip->isEnabled());
    saveScreenshot(&w, "frmTip");
}

TEST(TipWindow, CheckBoxStoresTips)
{
    TipFolder f(kFiveTips);
    frmTip w(f.tp.platform);
    w.show();
    // Tips default to on, so the box starts ticked.
    ASSERT_TRUE(w.chkLoadTipsAtStartup->isChecked());
    clickMark(w.chkLoadTipsAtStartup);
    // Stored as the words True and False, and read back as a bool through the typed key.
    EXPECT_EQ(f.tp.settings.get("Settings", "Tips"), "False");
    EXPECT_FALSE(f.tp.settings.get(keys::Tips));
    clickMark(w.chkLoadTipsAtStartup);
    EXPECT_EQ(f.tp.settings.get("Settings", "Tips"), "True");
}

// Start-up: the tips window first when it is wanted, and every way out of it
// leads to the chapter window, once.
TEST(TipWindow, StartUpHandsOverToTheChapterWindow)
{
    struct Case {
        const char* name;
        bool tips;
        std::string language;
        std::function<void(frmTip*)> leave; // empty: no tips window expected
    };
    const Case cases[] = {
        {"good tip", true, "", [](frmTip* w) { QTest::mouseClick(w->cmdGoodTip, Qt::LeftButton); }},
        {"any key", true, "Eng", [](frmTip* w) { QTest::keyClick(w->cmdNextTip, Qt::Key_A); }},
        {"escape", true, "", [](frmTip* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"closed by the user", true, "", [](frmTip* w) { w->close(); }},
        {"tips off", false, "", {}},
        {"German", true, "Deu", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TipFolder f(kFiveTips);
        // With the intro screen off, start-up goes straight to the tips decision.
        f.tp.settings.set(keys::Splash, false);
        f.tp.settings.set(keys::Tips, c.tips);
        f.tp.settings.set(keys::Language, c.language);
        QuizState state;
        // The chapter window loads this pending quiz, so QuizPath stays empty until that window
        // exists.
        state.PendingPath = writeFile(f.tp.dir(), "q.txt", "Is water wet?\r\n*Yes\r\nNo\r\n");
        LanguageTable lang;
        OrbaApp app{state, f.tp.platform, lang};
        app.startUp();
        // Tips switched off skip the tips window, and so does a German language setting even with
        // tips on; English or an empty language still shows it.
        if (!c.leave) {
            EXPECT_EQ(app.tips(), nullptr);
            ASSERT_NE(app.chapters(), nullptr);
            EXPECT_EQ(state.QuizPath, f.tp.dir() + "/q.txt");
            EXPECT_EQ(f.tp.settings.get(keys::TipNum), 1); // no tip was shown
            continue;
        }
        ASSERT_NE(app.tips(), nullptr);
        EXPECT_TRUE(app.tips()->isVisible());
        EXPECT_EQ(app.chapters(), nullptr);
        EXPECT_TRUE(state.QuizPath.empty());
        // Showing the first tip on a fresh store has already advanced TipNum to 2.
        EXPECT_EQ(f.tp.settings.get(keys::TipNum), 2);
        c.leave(app.tips());
        // Each way out drops the tips window and leaves the chapter window in its place.
        EXPECT_EQ(app.tips(), nullptr);
        ASSERT_NE(app.chapters(), nullptr);
        EXPECT_EQ(state.QuizPath, f.tp.dir() + "/q.txt"); // the chapter window loaded it
    }
}
