// The quiz window's shell: its menu bar as a person reads it, the tray, where
// the window opens, and the three ways out of it.

#include "QuizTestPeer.h"

#include "orba/WindowTestSupport.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/runner/frmQuiz.h"
#include "orba/runner/frmUpdate.h"
#include "orba/runner/logic/VersionCheck.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "platform/units.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A quiz window over a two-question script, built but not yet started.
struct ShellWindow {
    TestPlatform tp;
    // The quiz state the window is built over; tests read ShownNumber and UpdateStarted from it
    // after acting on the window.
    QuizState state;
    LanguageTable lang;
    // Null until build(); tests reset it to destroy the window and then check what outlives it.
    std::unique_ptr<frmQuiz> window;
    // Counts of programEndWanted and openAnotherWanted emissions, wired in build(); each test
    // expects 0 or 1 in each, depending on which way out was taken.
    int ended = 0;
    int opened = 0;

    // Prepares the quiz state and settings only; no window exists until build() or start() is
    // called.
    ShellWindow()
    {
        // Two questions with two choices each, separated by a blank line, drawn in file order.
        drawQuizInOrder(state, tp, "quiz.txt", "One?\r\n*yes\r\nno\r\n\r\nTwo?\r\n*yes\r\nno\r\n");
        // Automatic help and pictures stay off for these tests, which exercise only the menus, the
        // tray and the window's placement.
        tp.settings.set(keys::AutoHelp, false);
        tp.settings.set(keys::AutoPic, false);
        tp.settings.set(keys::Server, "https://quizzes.example.net/");
        // Cleared so the process environment cannot carry a value under this name into the run;
        // the tests rely on the setting above.
        qunsetenv("ORBA_SERVER");
    }

    // Constructs the window without starting it, so a test can inspect the menus before start or
    // capture the design geometry before any saved place is applied. Calling it twice replaces the
    // window and connects the counters again.
    frmQuiz& build()
    {
        window = std::make_unique<frmQuiz>(state, tp.platform, lang);
        QObject::connect(window.get(), &frmQuiz::programEndWanted, [this] { ++ended; });
        QObject::connect(window.get(), &frmQuiz::openAnotherWanted, [this] { ++opened; });
        return *window;
    }

    // Builds on demand, then starts the quiz and drains pending events, so work queued by start()
    // has run before the caller checks anything.
    frmQuiz& start()
    {
        if (!window)
            build();
        window->start();
        QCoreApplication::processEvents();
        return *window;
    }

    // Looks an action up by its object name; if it is missing, the failure message carries the
    // name.
    QAction* action(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
};

// One line of a menu as shown: "-" for a separator; "&1 - " stands for the
// first previous file, whose path differs from run to run.
struct Line {
    // Compared by exact text, except "&1 - ", which is matched as a prefix. Enabled defaults to
    // true, and a separator's enabled state is never compared.
    const char* caption;
    const char* shortcut = "";
    bool enabled = true;
};

// One top-level menu: its title text and its visible entries, in order.
struct MenuShown {
    const char* title;
    std::vector<Line> lines;
};

// Returns an empty string on a full match, otherwise one line per difference, so a single
// EXPECT_EQ shows every difference at once. A count mismatch is noted, and comparison then
// continues over the shorter of the two lists.
std::string shownMenus(const QMenuBar& bar, const std::vector<MenuShown>& expected)
{
    std::string mismatches;
    const QList<QAction*> titles = bar.actions();
    if (titles.size() != static_cast<qsizetype>(expected.size()))
        mismatches += "menus: " + std::to_string(titles.size()) + "\n";
    for (std::size_t m = 0; m < expected.size() && m < static_cast<std::size_t>(titles.size()); ++m) {
        QAction* title = titles[static_cast<qsizetype>(m)];
        const std::string t = title->text().toStdString();
        if (t != expected[m].title)
            mismatches += "menu " + std::to_string(m) + ": " + t + "\n";
        // Hidden actions are skipped, so an entry hidden for a language, such as the tips item in
        // German, drops out of the count instead of showing as a mismatch.
        std::vector<QAction*> shown;
        for (QAction* a : title->menu()->actions())
            if (a->isVisible())
                shown.push_back(a);
        const std::vector<Line>& lines = expected[m].lines;
        if (shown.size() != lines.size())
            mismatches += t + ": " + std::to_string(shown.size()) + " lines\n";
        for (std::size_t i = 0; i < lines.size() && i < shown.size(); ++i) {
            const QAction* a = shown[i];
            const std::string caption = a->isSeparator() ? "-" : a->text().toStdString();
            const std::string want = lines[i].caption;
            // A shown caption such as "&1 - /tmp/a/quiz.txt" passes the "&1 - " entry, because
            // rfind at position 0 only tests for a prefix.
            const bool captionOk = want == "&1 - " ? caption.rfind(want, 0) == 0 : caption == want;
            // PortableText yields names like "Ctrl+O", which is the form the expected strings use.
            const std::string keys = a->shortcut().toString(QKeySequence::PortableText).toStdString();
            if (!captionOk || keys != lines[i].shortcut || (!a->isSeparator() && a->isEnabled() != lines[i].enabled))
                mismatches += t + " line " + std::to_string(i) + ": " + caption + " [" + keys + "]" +
                              (a->isEnabled() ? "" : " disabled") + "\n";
        }
    }
    return mismatches;
}

} // namespace

TEST(QuizShell, TheMenuBarReadsAsItShould)
{
    ShellWindow w;
    // Built only, not started: save and print must be disabled at this point.
    w.build();
    // Nothing to save or print before the quiz has started.
    for (const char* name : {"mnuFileSaveTIP", "mnuFilePrint(0)", "mnuFilePrint(1)", "mnuFilePrint(2)"})
        EXPECT_FALSE(w.action(name)->isEnabled()) << name;
    w.start();

    const std::vector<MenuShown> english = {
        {"&File",
         {{"&Open", "Ctrl+O"}, {"-"}, {"&Load Test in Progress"}, {"-"}, {"&Save Test In Progress"}, {"-"},
          {"Print &Test"}, {"Print Answer &Key"}, {"&Print Both", "Ctrl+P"}, {"-"}, {"&1 - "}, {"-"},
          {"&Send to System Tray", "Ctrl+Z"}, {"-"}, {"E&xit ORBA"}}},
        {"&Edit", {{"Open &Quiz Script Editor"}}},
        {"&Convert", {{"&Convert .txt to .qzf"}, {"&Revert .qzf to .txt"}}},
        {"&Options",
         {{"&Intro Screen"}, {"Intro Screen &Music"}, {"Show &Tips at Startup"}, {"-"}, {"Change &Skin"},
          {"Turn Skins &Off"}, {"-"}, {"Set &Fonts"}, {"-"}, {"Auto Show &Pictures"},
          {"Auto Show &Help Comment / Flash Card Answer"}, {"Turn Off &Explanation Pictures after Answer"}, {"-"},
          {"Picture Form &Always on Top"}, {"-"}, {"So&und Responses"}}},
        {"&Languages", {{"&English"}, {"E&spa\u00f1ol"}, {"&Portuguese"}, {"&Fran\u00e7ais"}, {"&Deutsch"}, {"&Norsk"}}},
        {"&Download",
         {{"Check for Latest &Version at quizzes.example.net"},
          {"-"},
          {"Check User Submitted &Quizzes at quizzes.example.net"}}},
        {"&Help", {{"&Contents and Index"}, {"-"}, {"&About the ORBA"}}},
    };
    // Empty means every title, visible line, shortcut and enabled flag matched.
    EXPECT_EQ(shownMenus(*w.window->menuBar(), english), "");

    // In German the captions change, the site's name stays, the tips entry goes.
    w.action("mnuLanguages(4)")->trigger();
    // Index 4 of the Languages menu is "&Deutsch" in the list above (English, Español, Portuguese,
    // Français, Deutsch).
    const QMenuBar& bar = *w.window->menuBar();
    EXPECT_EQ(bar.actions()[0]->text(), QStringLiteral("Datei"));
    EXPECT_EQ(w.action("mnuSendSystemTray")->text(), QStringLiteral("Senden Sie zum Beh\u00e4lter"));
    // The shortcut survives the caption change.
    EXPECT_EQ(w.action("mnuSendSystemTray")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(bar.actions()[5]->text(), QStringLiteral("Herunterladen"));
    // The host comes from the server setting, so it stays as it is inside both translated
    // captions.
    EXPECT_EQ(w.action("mnuCheckVersion")->text(), QStringLiteral("Controle voor Nieuwste Versie an quizzes.example.net"));
    EXPECT_EQ(w.action("mnuDownloadQuizzes")->text(), QStringLiteral("Quiz an quizzes.example.net"));
    // Hidden rather than removed; this is why shownMenus counts visible lines only.
    EXPECT_FALSE(w.action("mnuOptionsTips")->isVisible());
}

TEST(QuizShell, SendToSystemTrayHidesBehindTheIconOrMinimizes)
{
    struct Case {
        const char* what;
        bool hasTray;
        bool maximized;
    };
    const Case cases[] = {{"tray", true, false}, {"tray, maximized", true, true}, {"no tray", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellWindow w;
        w.tp.tray.hasTray = c.hasTray;
        frmQuiz& window = w.start();
        if (c.maximized)
            window.showMaximized();
        w.action("mnuSendSystemTray")->trigger();
        QCoreApplication::processEvents();
        // Without a tray the window stays visible but minimized, and no icon is shown.
        if (!c.hasTray) {
            EXPECT_FALSE(w.tp.tray.shown);
            EXPECT_TRUE(window.isMinimized());
            EXPECT_TRUE(window.isVisible());
            continue;
        }
        EXPECT_TRUE(w.tp.tray.shown);
        EXPECT_EQ(w.tp.tray.tip, "Just hidin' out here.");
        EXPECT_FALSE(window.isVisible());

        // Clicking the icon brings the window back in its earlier state, maximized again if it
        // was, and removes the icon.
        w.tp.tray.click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.tp.tray.shown);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.isMinimized());
        EXPECT_EQ(window.isMaximized(), c.maximized);
        // The quiz goes on where it was.
        EXPECT_EQ(w.state.ShownNumber, 1);
        // Neither way out fires during the round trip.
        EXPECT_EQ(w.ended + w.opened, 0);
    }
}

TEST(QuizShell, WhileInTheTrayClosingAnotherWindowDoesNotEndTheProgram)
{
    // The program's loop as it runs: the window to close (a message the
    // countdown showed, say) is the only one on screen. Returns what the loop
    // ended with: 0 when closing it quit the program.
    auto runClosingAnotherWindow = [] {
        // Shown and closed on the first pass of the loop. As the only visible window, closing it
        // ends exec() with 0 under Qt's default quit-on-last-window-closed, unless something holds
        // the program open.
        QWidget message;
        QTimer::singleShot(0, &message, [&message] {
            message.show();
            message.close();
        });
        // Exit code 7 marks that the loop outlived the close and ran until this timer.
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
        return QApplication::exec();
    };
    ShellWindow w;
    frmQuiz& window = w.start();
    w.action("mnuSendSystemTray")->trigger();
    ASSERT_FALSE(window.isVisible());
    // 7: while the quiz window was hidden in the tray, the icon kept the program running.
    EXPECT_EQ(runClosingAnotherWindow(), 7);
    EXPECT_TRUE(w.tp.tray.shown);

    // Back from the tray and gone again: the hold went with the icon.
    w.tp.tray.click();
    // Hidden directly, not through the tray action, so no icon holds the loop, and closing the
    // message now quits with 0.
    window.hide();
    EXPECT_EQ(runClosingAnotherWindow(), 0);
}

TEST(QuizShell, EveryWayOutTakesTheIconAwayAndKeepsThePlace)
{
    enum class Road { CloseBox, OpenAnother, Exit, CloseBoxMinimized };
    struct Case {
        const char* what;
        Road road;
        int ended;
        int opened;
        // savedState is the text expected under PposWS; rectSaved says whether left, top and width
        // are written on the way out.
        const char* savedState;
        bool rectSaved;
    };
    const Case cases[] = {
        {"close box", Road::CloseBox, 1, 0, "0", true},
        {"File Open", Road::OpenAnother, 0, 1, "0", true},
        {"Exit", Road::Exit, 1, 0, "0", true},
        // A minimized window has no normal place of its own to keep.
        {"close box, minimized", Road::CloseBoxMinimized, 1, 0, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellWindow w;
        frmQuiz& window = w.start();
        // 20 by 10 pixels is stored as 300 by 150 twips, as the expectations below show: 15 twips
        // to a pixel here.
        window.setGeometry(20, 10, twipsToPixels(12000), twipsToPixels(8490));
        QCoreApplication::processEvents();
        // The icon is up while the window is back on screen by another way.
        w.action("mnuSendSystemTray")->trigger();
        window.show();
        ASSERT_TRUE(w.tp.tray.shown);
        // Sentinel value: if the way out writes the rectangle, PposL becomes 300; if not, 7
        // remains.
        w.tp.settings.set(keys::PposL, 7);

        switch (c.road) {
        case Road::CloseBox: window.close(); break;
        case Road::OpenAnother: w.action("mnuFileOpen")->trigger(); break;
        case Road::Exit: w.action("mnuFileExit")->trigger(); break;
        case Road::CloseBoxMinimized:
            window.showMinimized();
            window.close();
            break;
        }
        EXPECT_FALSE(w.tp.tray.shown);
        EXPECT_EQ(w.ended, c.ended);
        EXPECT_EQ(w.opened, c.opened);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(w.tp.settings.getText(keys::PposWS), c.savedState);
        // Worked through: x 20 px × 15 = 300 twips, y 10 × 15 = 150, and the width
        // twipsToPixels(12000) goes back to 12000.
        EXPECT_EQ(w.tp.settings.get(keys::PposL), c.rectSaved ? 300 : 7);
        if (c.rectSaved) {
            EXPECT_EQ(w.tp.settings.get(keys::PposT), 150);
            EXPECT_EQ(w.tp.settings.get(keys::PposW), 12000);
        }
    }

    // A window left in the tray takes its icon with it when it goes.
    ShellWindow w;
    w.start();
    w.action("mnuSendSystemTray")->trigger();
    // Destroying the window while it is hidden in the tray must remove the icon.
    w.window.reset();
    EXPECT_FALSE(w.tp.tray.shown);
    w.tp.tray.click(); // nothing to come back to, and nothing breaks
}

TEST(QuizShell, TheWindowOpensWhereItWasLeft)
{
    // The available area of the primary screen; centring and the off-screen cases are measured
    // against it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The least size in pixels the window opens at; a smaller saved size is raised to it.
    const int minWidth = twipsToPixels(12000);
    const int minHeight = twipsToPixels(8490);
    struct Case {
        const char* what;
        const char* state; // nullptr: never saved
        double left, top, width, height;
        QRect expected; // empty: see the flags
        bool maximized;
        bool designPlace;
    };
    // Left and top are in twips: 300 and 150 become the 20 and 10 pixels of the expected
    // rectangles.
    const Case cases[] = {
        {"never saved: centred", nullptr, 300, 150, 12000, 8490, QRect(), false, false},
        {"normal", "0", 300, 150, 12000, 8490, QRect(20, 10, minWidth, minHeight), false, false},
        {"narrower and lower than the least", "0", 300, 150, 9000, 6000, QRect(20, 10, minWidth, minHeight), false, false},
        {"maximized", "2", 300, 150, 12000, 8490, QRect(), true, false},
        {"minimized", "1", 300, 150, 12000, 8490, QRect(), false, true},
        {"unknown state", "7", 300, 150, 12000, 8490, QRect(), false, true},
        // The monitor it was on is gone: back on the screen, wholly visible.
        {"right of every screen", "0", 60000, 150, 12000, 8490,
         QRect(screen.right() + 1 - minWidth, 10, minWidth, minHeight), false, false},
        {"above and left of every screen", "0", -90000, -90000, 12000, 8490,
         QRect(screen.left(), screen.top(), minWidth, minHeight), false, false},
    };
    // Off screen, only the offending axis moves. For example, 60000 twips is 4000 px, past the
    // right edge, so x becomes screen.right()+1-minWidth while y stays 10; -90000 on both axes
    // lands at the screen's top-left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellWindow w;
        // In the "never saved" case no state is written, though the rectangle keys still are.
        if (c.state)
            w.tp.settings.setText(keys::PposWS, c.state);
        w.tp.settings.set(keys::PposL, c.left);
        w.tp.settings.set(keys::PposT, c.top);
        w.tp.settings.set(keys::PposW, c.width);
        w.tp.settings.set(keys::PposH, c.height);
        frmQuiz& window = w.build();
        // The geometry after construction but before start(), so before any saved place applies;
        // the minimized and unknown saved states fall back to it.
        const QRect designPlace = window.geometry();
        w.start();
        // The window never opens minimized, even when the saved state was minimized.
        EXPECT_EQ(window.isMaximized(), c.maximized);
        EXPECT_FALSE(window.isMinimized());
        // The desktop may nudge the window by its frame to keep the frame on screen.
        const int frame = window.geometry().x() - window.frameGeometry().x();
        auto near = [frame](const QPoint& got, const QPoint& want) {
            return std::abs(got.x() - want.x()) <= frame + 1 && std::abs(got.y() - want.y()) <= frame + 1;
        };
        // Maximized cases check only the flag above, not position or size.
        if (c.designPlace) {
            EXPECT_TRUE(near(window.pos(), designPlace.topLeft())) << window.x() << "," << window.y();
            EXPECT_EQ(window.size(), designPlace.size());
        } else if (!c.maximized && !c.state) {
            EXPECT_TRUE(near(window.geometry().center(), screen.center())) << window.x() << "," << window.y();
        } else if (!c.maximized) {
            EXPECT_TRUE(near(window.pos(), c.expected.topLeft())) << window.x() << "," << window.y();
            EXPECT_EQ(window.size(), c.expected.size());
        }
    }
}

// --- Updates and launches --------------------------------------------------------------------

namespace {

// The update window over the quiz window, as a version check with a newer
// version on the server opens it.
frmUpdate* offeredUpdate(ShellWindow& w)
{
    // Triggers a version check and answers it with a version 100 above the running one, which
    // opens the update window; the caller gets null if none was created.
    w.action("mnuCheckVersion")->trigger();
    // The fields are the success flag, the body and the error text, as the cases in the next test
    // use them.
    w.tp.downloader.answer({true, std::to_string(versioncheck::ProgramVersionNumber() + 100), {}});
    return w.window->findChild<frmUpdate*>();
}

} // namespace

TEST(QuizUpdate, VersionCheckOffersTheUpdateOnlyForANewerVersion)
{
    // The running version as text; "newer" and "older" sit 100 either side of it.
    const std::string running = std::to_string(versioncheck::ProgramVersionNumber());
    const std::string newer = std::to_string(versioncheck::ProgramVersionNumber() + 100);
    const std::string older = std::to_string(versioncheck::ProgramVersionNumber() - 100);
    const std::string latest(versioncheck::kLatestMessage);
    const std::string unreachable = "Unable to connect to server.  Please try again later\r\n"
                                    "or contact support@orba.example.org if the problem persists.";
    struct Case {
        const char* what;
        DownloadResult answer;
        const std::string* message; // nullptr: the update window instead
    };
    // "same" carries a trailing CRLF and "newer" a comma with more text, and both still compare by
    // their leading number. A body that is not a number, or an empty one, offers no update. A
    // failed download gives the connection message even when a body came back, as "not found"
    // shows.
    const Case cases[] = {
        {"same", {true, running + "\r\n", {}}, &latest},
        {"older", {true, older, {}}, &latest},
        {"newer", {true, newer + ",notes", {}}, nullptr},
        {"not a number", {true, "<html>oops</html>", {}}, &latest},
        {"empty", {true, "", {}}, &latest},
        {"no connection", {false, {}, "Connection refused"}, &unreachable},
        {"not found", {false, "9000000", "HTTP 404"}, &unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellWindow w;
        frmQuiz& window = w.start();
        QAction* check = w.action("mnuCheckVersion");
        check->trigger();
        // Exactly one request, for orbaver.txt under the server setting.
        ASSERT_EQ(w.tp.downloader.requests.size(), 1u);
        EXPECT_EQ(w.tp.downloader.requests[0].url, "https://quizzes.example.net/orbaver.txt");
        // Nothing is said, and no second question asked, before the server answers.
        EXPECT_TRUE(w.tp.dialogs.messages().empty());
        EXPECT_FALSE(check->isEnabled());

        // Registers that a message dialog is expected before the answer that raises it.
        if (c.message)
            w.tp.dialogs.expectMessage();
        w.tp.downloader.answer(c.answer);
        // Enabled again once any answer, success or failure, has arrived.
        EXPECT_TRUE(check->isEnabled());
        auto* update = window.findChild<frmUpdate*>();
        if (c.message) {
            ASSERT_EQ(w.tp.dialogs.messages().size(), 1u);
            EXPECT_EQ(w.tp.dialogs.messages()[0].text, *c.message);
            // A message case may leave an update window object behind, but it must not be showing.
            EXPECT_TRUE(update == nullptr || !update->isVisible());
        } else {
            EXPECT_TRUE(w.tp.dialogs.messages().empty());
            ASSERT_NE(update, nullptr);
            // Owned by the quiz window, above it, and the quiz still answers.
            EXPECT_TRUE(update->isVisible());
            EXPECT_TRUE(update->isWindow());
            EXPECT_EQ(update->parentWidget(), &window);
            EXPECT_FALSE(update->isModal());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        // The version is read where it arrives: nothing is left in the user's folder.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(w.tp.platform.userDataFolder) / "orbaver.txt"));
        // No answer, good or bad, ends the program or hides the quiz.
        EXPECT_EQ(w.ended, 0);
        EXPECT_TRUE(window.isVisible());
    }
}

TEST(QuizUpdate, AnAnswerAfterTheWindowHasGoneIsDropped)
{
    ShellWindow w;
    w.start();
    w.action("mnuCheckVersion")->trigger();
    // The window is destroyed while its request is still outstanding.
    w.window.reset();
    // No message, no window, and nothing touched of the window that is gone.
    EXPECT_TRUE(w.tp.downloader.answer({true, std::to_string(versioncheck::ProgramVersionNumber() + 100), {}}));
    EXPECT_TRUE(w.tp.dialogs.messages().empty());
}

TEST(QuizUpdate, TheUpdateWindowReadsAsItShould)
{
    ShellWindow w;
    w.start();
    frmUpdate* update = offeredUpdate(w);
    ASSERT_NE(update, nullptr);
    // The leading spaces are part of the expected title.
    EXPECT_EQ(update->windowTitle(), QStringLiteral("   Click DOWNLOAD to begin Auto-Update."));
    EXPECT_TRUE(update->windowFlags().testFlag(Qt::Tool));
    // Fixed at 3855 by 2385 twips; equal minimum and maximum sizes mean the window cannot be
    // resized.
    EXPECT_EQ(update->size(), QSize(twipsToPixels(3855), twipsToPixels(2385)));
    EXPECT_EQ(update->minimumSize(), update->maximumSize());
    EXPECT_EQ(update->lblStatus->text(), QStringLiteral("PLEASE SAVE YOUR WORK."));
    EXPECT_EQ(update->Label1->text(),
              QStringLiteral("Clicking Download will close this program and begin the ORBA Auto-Update."));
    for (const QLabel* label : {update->lblStatus, update->Label1}) {
        EXPECT_EQ(label->font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(label->font().pointSize(), 9);
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
        // Every word shows within the window.
        EXPECT_TRUE(update->rect().contains(label->geometry()));
        // heightForWidth at the label's width gives the height its wrapped text needs, which must
        // not exceed the height the label has.
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
    }
    EXPECT_EQ(update->cmdDownload->text(), QStringLiteral("DOWNLOAD"));
    EXPECT_TRUE(update->rect().contains(update->cmdDownload->geometry()));
}

TEST(QuizUpdate, TheUpdateWindowKeepsItsPlace)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        int state;
        double left, top;
        bool centred;
    };
    // Left and top are in twips, and -999 marks an unsaved value here. A saved 1500 and 1200
    // become 100 and 80 pixels (÷15), and state 2 centres the window.
    const Case cases[] = {
        {"never saved", 0, -999, -999, true},
        {"saved", 0, 1500, 1200, false},
        {"only the top saved: placed, not centred", 0, 1500, -999, false},
        {"not normal", 2, 1500, 1200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellWindow w;
        w.tp.settings.set(keys::frmUpdate_WindowState, c.state);
        w.tp.settings.set(keys::frmUpdate_Left, c.left);
        w.tp.settings.set(keys::frmUpdate_Top, c.top);
        w.start();
        frmUpdate* update = offeredUpdate(w);
        ASSERT_NE(update, nullptr);
        // The expected centred place: the window's own size, centred on the available area.
        QRect centred(QPoint(0, 0), update->size());
        centred.moveCenter(screen.center());
        if (c.centred)
            EXPECT_EQ(update->pos(), centred.topLeft());
        else
            EXPECT_EQ(update->pos().x(), 100);
        // y is checked only where 1200 was stored; the case with a top of -999 checks x alone.
        if (c.top == 1200) {
            EXPECT_EQ(update->pos().y(), c.centred ? centred.top() : 80);
        }

        // Closed without DOWNLOAD: the place is kept and nothing else happens.
        update->move(45, 30);
        update->close();
        EXPECT_EQ(w.tp.settings.get(keys::frmUpdate_WindowState), 0);
        EXPECT_EQ(w.tp.settings.get(keys::frmUpdate_Left), 675);
        EXPECT_EQ(w.tp.settings.get(keys::frmUpdate_Top), 450);
        EXPECT_EQ(w.tp.settings.get(keys::frmUpdate_Width), 3855);
        EXPECT_EQ(w.tp.settings.get(keys::frmUpdate_Height), 2385);
        EXPECT_TRUE(w.tp.shell.started().empty());
        EXPECT_EQ(w.ended, 0);
        // Nothing was launched, and the flag stays false.
        EXPECT_FALSE(w.state.UpdateStarted);
    }
}

TEST(QuizUpdate, DownloadStartsRenovoAndEndsTheProgramOrSaysWhyNot)
{
    for (const bool renovoRuns : {true, false}) {
        SCOPED_TRACE(renovoRuns ? "renovo starts" : "renovo missing");
        ShellWindow w;
        frmQuiz& window = w.start();
        frmUpdate* update = offeredUpdate(w);
        ASSERT_NE(update, nullptr);
        w.tp.shell.succeed = renovoRuns;
        if (!renovoRuns)
            w.tp.dialogs.expectMessage();

        // A real mouse click on the button, not a direct call.
        QTest::mouseClick(update->cmdDownload, Qt::LeftButton);

        // The launch is tried exactly once, with no arguments, whatever its outcome.
        ASSERT_EQ(w.tp.shell.started().size(), 1u);
        EXPECT_EQ(w.tp.shell.started()[0].program, "renovo");
        EXPECT_TRUE(w.tp.shell.started()[0].args.isEmpty());
        EXPECT_FALSE(update->isVisible());
        // UpdateStarted follows the launch result.
        EXPECT_EQ(w.state.UpdateStarted, renovoRuns);
        // The update window keeps its place either way.
        EXPECT_EQ(w.tp.settings.getText(keys::frmUpdate_WindowState), "0");
        if (renovoRuns) {
            EXPECT_TRUE(w.tp.dialogs.messages().empty());
            // A successful launch ends the program and hides the quiz window.
            EXPECT_EQ(w.ended, 1);
            EXPECT_FALSE(window.isVisible());
        } else {
            // The quiz in progress goes on.
            ASSERT_EQ(w.tp.dialogs.messages().size(), 1u);
            EXPECT_EQ(w.tp.dialogs.messages()[0].text.rfind("The ORBA Auto-Update could not be started", 0), 0u)
                << w.tp.dialogs.messages()[0].text;
            EXPECT_EQ(w.ended, 0);
            EXPECT_TRUE(window.isVisible());
            // The quiz's submit button is still enabled after the failed launch.
            EXPECT_TRUE(w.window->findChild<QPushButton*>(QStringLiteral("cmdSubmit"))->isEnabled());
        }
    }
}

TEST(QuizUpdate, TheQuizWindowStaysWhileTheUpdateWindowIsUp)
{
    ShellWindow w;
    frmQuiz& window = w.start();
    frmUpdate* update = offeredUpdate(w);
    ASSERT_NE(update, nullptr);

    // close() returns false: closing is refused while the update window is open.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(update->isVisible());
    EXPECT_EQ(w.ended, 0);

    // Once the update window is closed, the close box works again.
    update->close();
    // Now close() returns true, and the end signal fires once.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(w.ended, 1);

    // Exit is an order, not a request: it ends the program over the update window.
    ShellWindow exiting;
    exiting.start();
    ASSERT_NE(offeredUpdate(exiting), nullptr);
    exiting.action("mnuFileExit")->trigger();
    EXPECT_EQ(exiting.ended, 1);
    // The quiz window is hidden but not destroyed; the test still reads it through the unique
    // pointer.
    EXPECT_FALSE(exiting.window->isVisible());
}

TEST(QuizUpdate, TheMenusStartTheEditorTheHelpAndTheQuizzesPage)
{
    ShellWindow w;
    w.start();
    QTemporaryDir programs;
    // Points the program folder at the temporary directory for this scope, so the help file
    // written next is found there.
    const ScopedProgramFolder folder(w.tp.folder, programs.path().toStdString());
    writeFile(programs.path().toStdString(), "orbahelp.html", "<html></html>");

    // The editor is launched as a program, while help and the quizzes page are opened as
    // addresses, in the order they were triggered.
    w.action("mnuEditOpen")->trigger();
    w.action("mnuContents")->trigger();
    w.action("mnuDownloadQuizzes")->trigger();
    ASSERT_EQ(w.tp.shell.started().size(), 1u);
    EXPECT_EQ(w.tp.shell.started()[0].program, "skrib");
    // Help opens as a file URL in the program folder, with an anchor; the page sits under dloads
    // on the server setting.
    const std::vector<std::string> opened = {"file://" + programs.path().toStdString() + "/orbahelp.html#taking-a-quiz",
                                             "https://quizzes.example.net/dloads/list.html"};
    EXPECT_EQ(w.tp.shell.opened(), opened);

    // No browser: the user learns why nothing opened.
    w.tp.shell.succeed = false;
    w.tp.dialogs.expectMessage();
    // The message must include the address that failed to open.
    w.action("mnuDownloadQuizzes")->trigger();
    ASSERT_EQ(w.tp.dialogs.messages().size(), 1u);
    EXPECT_NE(w.tp.dialogs.messages()[0].text.find("https://quizzes.example.net/dloads/list.html"), std::string::npos);
}
