// Saving and loading a test in progress from the quiz window, resuming a
// saved test chosen at the chapter window, and the autosave that lets a quiz
// survive a crash.

#include "QuizTestPeer.h"

#include "orba/prefs/LanguageTable.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/OrbaApp.h"
#include "orba/setup/SavedTest.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "platform/qt/QtDialogs.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QDialog>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Five multiple-choice questions, no header: the chapter window opens at once.
const char* const kScript =
    "One?\r\n*yes 1\r\nno 1\r\nmaybe 1\r\n\r\n"
    "Two?\r\n*yes 2\r\nno 2\r\nmaybe 2\r\n\r\n"
    "Three?\r\n*yes 3\r\nno 3\r\nmaybe 3\r\n\r\n"
    "Four?\r\n*yes 4\r\nno 4\r\nmaybe 4\r\n\r\n"
    "Five?\r\n*yes 5\r\nno 5\r\nmaybe 5\r\n";

// Reads the whole file as bytes, so CRLF line ends survive; a file that cannot be opened yields an
// empty string.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Uses the error_code overload, so a failed check reads as false and never throws.
bool exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The whole program over one platform: chapter window, quiz window, summary.
struct Orba {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    // Made in launch rather than here, so settings can be set first and the program can be started
    // again over the same fixture.
    std::unique_ptr<OrbaApp> app;
    int ended = 0;

    Orba()
    {
        // Help, pictures and sound responses are off, so no extra window or sound joins the walk.
        tp.settings.set(keys::AutoHelp, false);
        tp.settings.set(keys::AutoPic, false);
        tp.settings.set(keys::SoundResponses, false);
    }

    void launch(const std::string& pending)
    {
        app = std::make_unique<OrbaApp>(state, tp.platform, lang);
        // Connected before start, so an end during start itself is counted.
        QObject::connect(app.get(), &OrbaApp::programEnded, [this] { ++ended; });
        // Set before start, which opens it.
        state.PendingPath = pending;
        app->start();
    }

    // Starts the script and takes all its questions.
    frmQuizTestPeer takeQuiz()
    {
        launch(writeFile(tp.dir(), "five.txt", kScript));
        EXPECT_NE(app->chapters(), nullptr);
        // Guarded, so a missing chapter window fails the expectation without a crash.
        if (app->chapters())
            QTest::mouseClick(app->chapters()->cmdQuizMe, Qt::LeftButton);
        EXPECT_NE(app->quiz(), nullptr);
        return frmQuizTestPeer(*app->quiz());
    }

    QAction* action(const char* name) const
    {
        auto* a = app->quiz()->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // Ticks exactly the choices whose caption holds `text`.
    static void tick(const frmQuizTestPeer& c, const QString& text)
    {
        for (QCheckBox* box : c.chk)
            box->setChecked(box->isVisible() && box->text().contains(text));
    }

    void submit(const frmQuizTestPeer& c) { QTest::mouseClick(c.cmdSubmit, Qt::LeftButton); }

    // Answers the shown question (right or wrong) and moves to the next.
    void answer(const frmQuizTestPeer& c, bool right)
    {
        // In the script each starred "yes" choice is right and each "no" wrong; the first click
        // judges and the second moves on.
        tick(c, right ? QStringLiteral("yes") : QStringLiteral("no"));
        submit(c);
        submit(c);
    }

    std::string autosave() const { return app->autosavePath(); }

    // The autosave as the state it holds, once every write has landed.
    std::optional<QuizState> autosaved()
    {
        // Pending writes are flushed first; a missing or unreadable file gives nullopt.
        app->flushAutosave();
        if (!exists(autosave()))
            return std::nullopt;
        QuizState s;
        if (!savedtest::read(readAll(autosave()), s))
            return std::nullopt;
        return s;
    }
};

// What the user sees of a question, compared as a whole after a save and load.
struct Screen {
    int shown;
    QString question;
    QString submit;
    QString tally;
    std::array<bool, 8> ticked;
};

Screen screenOf(const frmQuizTestPeer& c)
{
    Screen s{c.ShownNumber(), c.txtQuestion->toPlainText(), c.cmdSubmit->text(), c.txtTally->text(), {}};
    for (std::size_t i = 0; i < 8; ++i)
        s.ticked[i] = c.chk[i]->isVisible() && c.chk[i]->isChecked();
    return s;
}

void expectSameScreen(const Screen& a, const Screen& b)
{
    EXPECT_EQ(a.shown, b.shown);
    EXPECT_EQ(a.question, b.question);
    EXPECT_EQ(a.submit, b.submit);
    EXPECT_EQ(a.tally, b.tally);
    EXPECT_EQ(a.ticked, b.ticked);
}

} // namespace

TEST(QuizSaved, SaveMidQuizThenLoadThroughTheMenusRestoresQuestionAnswersAndTally)
{
    Orba o;
    const frmQuizTestPeer c = o.takeQuiz();
    ASSERT_NE(o.app->quiz(), nullptr);
    // Both save and load are offered as soon as the quiz runs.
    EXPECT_TRUE(o.action("mnuFileSaveTIP")->isEnabled());
    EXPECT_TRUE(o.action("mnuFileLoadTIP")->isEnabled());
    o.answer(c, true);
    o.answer(c, false);
    // On question 3, "maybe" ticked but not submitted: the tick is part of the test.
    Orba::tick(c, QStringLiteral("maybe"));
    const Screen saved = screenOf(c);
    ASSERT_EQ(saved.shown, 3);
    const std::string file = o.tp.dir() + "/half.qzp";
    // The dialog is primed to answer with this path.
    o.tp.dialogs.expectSaveFile(file);
    o.action("mnuFileSaveTIP")->trigger();
    ASSERT_EQ(o.tp.dialogs.saveFiles().size(), 1U);
    EXPECT_EQ(o.tp.dialogs.saveFiles()[0].filter, "Saved ORBA Quizzes (*.qzp)|*.qzp");
    ASSERT_TRUE(exists(file));
    // A good save shows no message.
    EXPECT_TRUE(o.tp.dialogs.messages().empty());

    // The quiz goes on past the save, then the saved test comes back.
    o.answer(c, true);
    o.answer(c, true);
    ASSERT_EQ(c.ShownNumber(), 5);
    // The first recent-files entry before the load, for the check that loading leaves it alone.
    const std::string listed = o.tp.settings.getPath(keys::PreviousFiles, "1");
    o.tp.dialogs.expectOpenFile(file);
    o.action("mnuFileLoadTIP")->trigger();
    EXPECT_EQ(o.tp.dialogs.openFiles().back().filter, "Saved ORBA Quizzes (*.qzp)|*.qzp");
    EXPECT_TRUE(o.tp.dialogs.messages().empty());
    expectSameScreen(screenOf(c), saved);
    // The counts come from the file: two answered and one right, not the four answered since.
    EXPECT_EQ(o.state.AnsweredCount, 2);
    EXPECT_EQ(o.state.CorrectCount, 1);
    EXPECT_EQ(o.state.QuizPath, file);
    // The title still names the script, not the saved file.
    EXPECT_EQ(o.app->quiz()->windowTitle(), QStringLiteral(" ORBA v3.0 - five."));
    // A test loaded through the menu joins no list.
    EXPECT_EQ(o.tp.settings.getPath(keys::PreviousFiles, "1"), listed);
    saveScreenshot(o.app->quiz(), "frmQuiz-after-load");

    // The loaded test is answerable where it stopped.
    o.submit(c);
    // Submitting judges the restored "maybe" tick, and a third answer is counted.
    EXPECT_EQ(c.cmdSubmit->text(), QStringLiteral("Next Question"));
    EXPECT_EQ(o.state.AnsweredCount, 3);
}

TEST(QuizSaved, LoadThatCannotGoOnSaysWhyAndLeavesTheQuizAsItWas)
{
    struct Case {
        const char* name;
        const char* file;     // written to the test folder; nullptr writes nothing
        const char* contents; // of the file
        std::string_view message;
    };
    // A cancelled dialog and a missing file give the same message; a file that is not a saved
    // test, empty or not, gives the corrupt message.
    const Case cases[] = {
        {"dialog cancelled", nullptr, nullptr, "There is no such quiz to open."},
        {"file missing", "gone.qzp", nullptr, "There is no such quiz to open."},
        {"not a saved test", "junk.qzp", "just one line\r\n", savedtest::kCorruptMessage},
        {"empty file", "empty.qzp", "", savedtest::kCorruptMessage},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Orba o;
        const frmQuizTestPeer c = o.takeQuiz();
        o.answer(c, true);
        const Screen before = screenOf(c);
        // Copied so the check below can show that a failed load leaves the questions unchanged.
        const std::vector<std::string> questions = o.state.QuizQuestion;
        std::string path;
        if (k.file) {
            path = o.tp.dir() + "/" + k.file;
            if (k.contents)
                writeFile(o.tp.dir(), k.file, k.contents);
        }
        // An empty path is how the cancelled dialog answers.
        o.tp.dialogs.expectOpenFile(path);
        o.tp.dialogs.expectMessage();
        o.action("mnuFileLoadTIP")->trigger();
        ASSERT_EQ(o.tp.dialogs.messages().size(), 1U);
        EXPECT_EQ(o.tp.dialogs.messages()[0].text, k.message);
        EXPECT_EQ(o.tp.dialogs.messages()[0].icon, MsgIcon::Warning);
        expectSameScreen(screenOf(c), before);
        EXPECT_EQ(o.state.QuizQuestion, questions);
        EXPECT_EQ(o.state.AnsweredCount, 1);
        // A failed load does not take over the quiz path.
        EXPECT_NE(o.state.QuizPath, path);
        // And it goes on.
        o.answer(c, true);
        // Answering still works after the failed load.
        EXPECT_EQ(o.state.AnsweredCount, 2);
    }
}

TEST(QuizSaved, CancelledSaveDialogWritesNothing)
{
    Orba o;
    const frmQuizTestPeer c = o.takeQuiz();
    o.answer(c, true);
    // Counts the saved tests in the test folder, so the count before and after can be compared.
    const auto filesIn = [&o] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(o.tp.dir()))
            n += e.path().extension() == ".qzp" ? 1 : 0;
        return n;
    };
    const int before = filesIn();
    // An empty answer means the dialog was cancelled.
    o.tp.dialogs.expectSaveFile("");
    o.action("mnuFileSaveTIP")->trigger();
    EXPECT_EQ(filesIn(), before);
    EXPECT_TRUE(o.tp.dialogs.messages().empty());
    // Still on question 2: nothing moved.
    EXPECT_EQ(c.ShownNumber(), 2);
}

TEST(QuizSaved, SavedTestChosenAtStartResumesWithItsClockAndNoFeedbackMode)
{
    // Kept outside the test folder, so the second run finds it only through its path.
    QTemporaryDir elsewhere;
    const std::string file = elsewhere.filePath(QStringLiteral("timed.qzp")).toStdString();
    Screen saved{};
    {
        // This program lives only in the block and is gone before the second one launches.
        Orba o;
        const frmQuizTestPeer c = o.takeQuiz();
        o.answer(c, false);
        o.answer(c, true);
        // 75 seconds left and no feedback, as a timed exam would be.
        o.state.TimerSeconds = 75;
        o.state.FeedbackMode = modes::Feedback::NoFeedback;
        saved = screenOf(c);
        // Without feedback the tally keeps the score to itself.
        saved.tally = QStringLiteral(" Q#3.");
        o.tp.dialogs.expectSaveFile(file);
        o.action("mnuFileSaveTIP")->trigger();
        ASSERT_TRUE(exists(file));
    }
    Orba o;
    o.launch(file); // as the command line or the open dialog hands it over
    ASSERT_NE(o.app->quiz(), nullptr);
    const frmQuizTestPeer c(*o.app->quiz());
    EXPECT_TRUE(o.app->quiz()->isVisible());
    // The screen comes back as saved, with the tally showing only the question number.
    expectSameScreen(screenOf(c), saved);
    // Laid out as a window shown afresh: the question across the top, the
    // buttons along the bottom.
    EXPECT_GT(c.txtQuestion->width(), o.app->quiz()->width() / 2);
    EXPECT_GT(c.cmdSubmit->y(), o.app->quiz()->height() / 2);
    EXPECT_TRUE(c.txtTimr->isVisible());
    // 75 seconds left shows as 1:15, and the clock runs again.
    EXPECT_EQ(c.txtTimr->text(), QStringLiteral("1:15"));
    EXPECT_TRUE(c.Timer1->isActive());
    // The loading flag is cleared once the resume is done.
    EXPECT_FALSE(o.state.LoadingSavedQuiz);
    EXPECT_TRUE(o.tp.dialogs.messages().empty());
    // A saved test opened at start is listed like a script.
    EXPECT_EQ(o.tp.settings.getPath(keys::PreviousFiles, "1"), std::filesystem::absolute(file).lexically_normal().string());
    saveScreenshot(o.app->quiz(), "frmQuiz-resumed-from-file");

    // No feedback: a submitted answer moves straight on, unmarked.
    ASSERT_EQ(o.state.FeedbackMode, modes::Feedback::NoFeedback);
    o.submit(c);
    // Question 4 comes straight up, with the button back to Submit Answer.
    EXPECT_EQ(c.ShownNumber(), 4);
    EXPECT_EQ(c.cmdSubmit->text(), QStringLiteral("Submit Answer"));
}

TEST(QuizSaved, CorruptSavedTestChosenAtStartSaysSoAndAsksForAnotherFile)
{
    Orba o;
    // A line the saved-test reader cannot take.
    const std::string file = writeFile(o.tp.dir(), "bad.qzp", "x|y\r\n");
    o.tp.dialogs.expectMessage();
    o.tp.dialogs.expectOpenFile(""); // the chapter window asks again; cancelled, the program ends
    o.launch(file);
    // A zero-length wait and event processing let the queued steps after the message run.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(o.tp.dialogs.messageTexts(), std::vector<std::string>{std::string(savedtest::kCorruptMessage)});
    EXPECT_EQ(o.tp.dialogs.openFiles().size(), 1U);
    // The cancelled open dialog ends the program once.
    EXPECT_EQ(o.ended, 1);
}

TEST(QuizSaved, AutosaveFollowsEveryAnswerAndStepAndGoesAtTheSummary)
{
    Orba o;
    const frmQuizTestPeer c = o.takeQuiz();
    std::optional<QuizState> s = o.autosaved();
    // The autosave is written as soon as the quiz starts, at question 1.
    ASSERT_TRUE(s) << "no autosave once the quiz has started";
    EXPECT_EQ(s->ReachedNumber, 1);
    EXPECT_EQ(s->QuizQuestion, o.state.QuizQuestion);

    o.answer(c, true);
    o.answer(c, false);
    s = o.autosaved();
    ASSERT_TRUE(s);
    // After two answers it holds question 3 reached, two answered and one wrong.
    EXPECT_EQ(s->ReachedNumber, 3);
    EXPECT_EQ(s->AnsweredCount, 2);
    EXPECT_EQ(s->IncorrectCount, 1);

    // A step back is kept too.
    QTest::mouseClick(c.cmdOneBack, Qt::LeftButton);
    s = o.autosaved();
    ASSERT_TRUE(s);
    // Stepping back to question 2 is autosaved as the shown question.
    EXPECT_EQ(s->ShownNumber, 2);

    // Forward again to question 3; the loop then answers questions 3 and 4.
    QTest::mouseClick(c.cmdUp, Qt::LeftButton);
    for (int q = 3; q <= 4; ++q)
        o.answer(c, true);
    Orba::tick(c, QStringLiteral("yes"));
    // Question 5 is answered right but not moved past.
    o.submit(c);
    ASSERT_EQ(c.cmdSubmit->text(), QStringLiteral("View Summary"));
    EXPECT_TRUE(o.autosaved()); // ended, but the summary is not reached yet
    o.submit(c);
    ASSERT_NE(o.app->summary(), nullptr);
    // Reaching the summary deletes the autosave.
    EXPECT_FALSE(o.autosaved());
    EXPECT_FALSE(exists(o.autosave()));
}

TEST(QuizSaved, OpeningAnotherQuizDropsTheAutosave)
{
    Orba o;
    const frmQuizTestPeer c = o.takeQuiz();
    o.answer(c, true);
    ASSERT_TRUE(o.autosaved());
    // Open hands over to the chapter window, whose file dialog is cancelled here.
    o.tp.dialogs.expectOpenFile(""); // the chapter window's dialog, cancelled
    o.action("mnuFileOpen")->trigger();
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // Flushed first, so a pending write cannot hide the deletion.
    o.app->flushAutosave();
    EXPECT_FALSE(exists(o.autosave()));
}

TEST(QuizSaved, NextStartOffersTheUnfinishedQuizYesResumesNoDeletes)
{
    // Each answer runs twice over one platform: once to leave an autosave behind, once to start
    // again.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        TestPlatform tp; // shared by both runs, as one user's folders are
        Screen before{};
        std::string autosave;
        {
            QuizState state;
            LanguageTable lang;
            tp.settings.set(keys::AutoHelp, false);
            OrbaApp app(state, tp.platform, lang);
            state.PendingPath = writeFile(tp.dir(), "five.txt", kScript);
            app.start();
            ASSERT_NE(app.chapters(), nullptr);
            QTest::mouseClick(app.chapters()->cmdQuizMe, Qt::LeftButton);
            const frmQuizTestPeer c(*app.quiz());
            for (QCheckBox* box : c.chk)
                box->setChecked(box->isVisible() && box->text().contains(QStringLiteral("no")));
            QTest::mouseClick(c.cmdSubmit, Qt::LeftButton); // wrong, and left on "Next Question"
            before = screenOf(c);
            autosave = app.autosavePath();
            // Flushed before the app is destroyed, so the file is on disk for the next start.
            app.flushAutosave();
        } // the program goes away without reaching the summary
        ASSERT_TRUE(exists(autosave));

        QuizState state;
        LanguageTable lang;
        OrbaApp app(state, tp.platform, lang);
        // The resume question is answered ahead of time; on No the open dialog comes next and is
        // cancelled.
        tp.dialogs.expectMessage(yes ? MsgAnswer::Yes : MsgAnswer::No);
        if (!yes)
            tp.dialogs.expectOpenFile(""); // then the usual open dialog, cancelled
        app.start();
        // The offer is the last message shown.
        ASSERT_GE(tp.dialogs.messages().size(), 1U);
        const auto& offer = tp.dialogs.messages().back();
        EXPECT_EQ(offer.text, "Resume the quiz you were taking?");
        EXPECT_EQ(offer.buttons, MsgButtons::YesNo);
        EXPECT_EQ(offer.icon, MsgIcon::Question);
        if (yes) {
            ASSERT_NE(app.quiz(), nullptr);
            const frmQuizTestPeer c(*app.quiz());
            expectSameScreen(screenOf(c), before);
            EXPECT_EQ(state.IncorrectCount, 1);
            // Resuming keeps the autosave for the quiz that goes on.
            EXPECT_TRUE(exists(autosave));
            saveScreenshot(app.quiz(), "frmQuiz-resumed-autosave");
        } else {
            app.flushAutosave();
            // Declining deletes it, and no quiz window opens.
            EXPECT_FALSE(exists(autosave));
            EXPECT_EQ(app.quiz(), nullptr);
            // Only the usual open dialog appeared after the refusal.
            EXPECT_EQ(tp.dialogs.openFiles().size(), 1U);
        }
    }
}

TEST(QuizSaved, UnreadableAutosaveIsDroppedWithoutAsking)
{
    TestPlatform tp;
    // Made first, so the torn autosave can be written there.
    std::filesystem::create_directories(tp.platform.userDataFolder);
    QuizState state;
    LanguageTable lang;
    OrbaApp app(state, tp.platform, lang);
    // Not a readable saved test, so start drops it.
    writeFile(tp.platform.userDataFolder, "autosave.qzp", "torn\r\n");
    tp.dialogs.expectOpenFile("");
    app.start();
    app.flushAutosave();
    // No resume question is asked, and the file is gone.
    EXPECT_TRUE(tp.dialogs.messages().empty());
    EXPECT_FALSE(exists(app.autosavePath()));
}

// The offer in the program's own message box, answered with its Yes button.
TEST(QuizSaved, ResumeOfferInTheRealMessageBoxYesResumes)
{
    TestPlatform tp;
    {
        QuizState state;
        LanguageTable lang;
        OrbaApp app(state, tp.platform, lang);
        state.PendingPath = writeFile(tp.dir(), "five.txt", kScript);
        app.start();
        ASSERT_NE(app.chapters(), nullptr);
        // Left at question 1 when the block ends, with no summary reached.
        QTest::mouseClick(app.chapters()->cmdQuizMe, Qt::LeftButton);
    }
    QtDialogs real;
    // The same services as the test platform but with real dialogs, so the actual QMessageBox
    // comes up.
    Platform platform{real, tp.shell, tp.rng, tp.settings, tp.sound, tp.seeds, tp.folder, tp.platform.userDataFolder,
                      tp.printer, tp.music, tp.skins, tp.tray, tp.downloader};
    QuizState state;
    LanguageTable lang;
    OrbaApp app(state, platform, lang);
    QString asked;
    whenModalShown<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        saveScreenshot(box, "resume-question");
        // Clicks Yes on the real box, which lets start go on.
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    app.start();
    EXPECT_EQ(asked, QStringLiteral("Resume the quiz you were taking?"));
    ASSERT_NE(app.quiz(), nullptr);
    EXPECT_TRUE(app.quiz()->isVisible());
    // Resumed at question 1, where the first program stopped.
    EXPECT_EQ(state.ReachedNumber, 1);
}

TEST(QuizSaved, RunningClockRefreshesTheAutosaveEveryTenSeconds)
{
    Orba o;
    o.tp.settings.set(keys::AutoHelp, false);
    // "TIME: 1:05" gives a 65-second clock, as the first autosave shows.
    const std::string file = writeFile(o.tp.dir(), "timed.txt", std::string("TIME: 1:05\r\n") + kScript);
    // Any modal dialog is checked for a Go button by name, which is clicked when found.
    whenModalShown<QDialog>([](QDialog* info) {
        if (auto* go = info->findChild<QPushButton*>(QStringLiteral("cmdGoQuiz")))
            QTest::mouseClick(go, Qt::LeftButton);
    });
    o.launch(file);
    ASSERT_NE(o.app->chapters(), nullptr);
    QTest::mouseClick(o.app->chapters()->cmdQuizMe, Qt::LeftButton);
    ASSERT_NE(o.app->quiz(), nullptr);
    frmQuizTestPeer c(*o.app->quiz());
    ASSERT_EQ(o.autosaved()->TimerSeconds, 65);
    struct Step {
        int ticks;
        int saved; // seconds the autosave holds afterwards
    };
    // 65 -> 61: no tenth second yet; 60 is one; 51 is not; 50 is.
    for (const Step& k : {Step{4, 65}, Step{1, 60}, Step{9, 60}, Step{1, 50}}) {
        for (int i = 0; i < k.ticks; ++i)
            c.Timer1_Timer();
        // The message gives the live seconds next to the saved ones.
        EXPECT_EQ(o.autosaved()->TimerSeconds, k.saved) << "at " << o.state.TimerSeconds;
    }
}
