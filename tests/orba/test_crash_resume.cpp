// A real orba, killed in the middle of a quiz, offers the quiz back at its
// next start exactly where it stopped. The process is driven through
// ORBA_AUTOPILOT (see orba/setup/Autopilot.h) with no display.

#include "orba/setup/SavedTest.h"
#include "orba/state/QuizState.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

// Ten minutes, so that no second is lost while the test looks.
const char* const kScript =
    "TITL: Crash\r\n"
    "TIME: 10\r\n"
    "One?\r\n*yes 1\r\nno 1\r\nmaybe 1\r\n\r\n"
    "Two?\r\n*yes 2\r\nno 2\r\nmaybe 2\r\n\r\n"
    "Three?\r\n*yes 3\r\nno 3\r\nmaybe 3\r\n\r\n"
    "Four?\r\n*yes 4\r\nno 4\r\nmaybe 4\r\n";

using Report = std::map<std::string, std::string>;

struct Orba {
    QTemporaryDir home;
    QString quizFile = home.filePath(QStringLiteral("crash.txt"));
    QString autosave = home.filePath(QStringLiteral("data/ORBA/ORBA/autosave.qzp"));

    Orba()
    {
        QFile f(quizFile);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kScript);
    }

    void start(QProcess& p, const QString& commands, const QStringList& args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("ORBA_AUTOPILOT"), commands);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORBA_BIN_DIR "/orba"), args);
        ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    }

    std::optional<QuizState> autosaved() const
    {
        QFile f(autosave);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        QuizState s;
        if (!savedtest::read(f.readAll().toStdString(), s))
            return std::nullopt;
        return s;
    }
};

// The reports a process has written so far, each a block of "name: value"
// lines starting at "title".
std::vector<Report> reportsIn(const QByteArray& out)
{
    std::vector<Report> reports;
    for (const QByteArray& line : out.split('\n')) {
        const int colon = line.indexOf(": ");
        if (colon < 0)
            continue;
        const std::string name = line.left(colon).toStdString();
        if (name == "title")
            reports.emplace_back();
        if (!reports.empty())
            reports.back()[name] = line.mid(colon + 2).toStdString();
    }
    return reports;
}

// Polls `done` every 20 ms for up to 30 s while `p` runs.
template <class F>
bool waitFor(QProcess& p, F done)
{
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        p.waitForReadyRead(20);
        if (done())
            return true;
        if (p.state() == QProcess::NotRunning)
            return done();
    }
    return false;
}

std::string clock(int seconds)
{
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

} // namespace

TEST(CrashResume, KilledOrbaOffersTheQuizBackWhereItStopped)
{
    Orba o;
    ASSERT_TRUE(o.home.isValid());

    // First run: A on the first question, B on the second, then stop on the third.
    QProcess first;
    first.setProcessChannelMode(QProcess::SeparateChannels);
    o.start(first,
            QStringLiteral("click cmdGoQuiz, click cmdQuizMe, click chk0, click cmdSubmit, click cmdSubmit, "
                           "click chk1, click cmdSubmit, click cmdSubmit, report"),
            {o.quizFile});
    QByteArray out;
    ASSERT_TRUE(waitFor(first, [&] {
        out += first.readAllStandardOutput();
        return !reportsIn(out).empty() && reportsIn(out).back().count("ticked");
    })) << "no report; stderr: " << first.readAllStandardError().toStdString();
    const Report before = reportsIn(out).back();
    std::optional<QuizState> saved;
    ASSERT_TRUE(waitFor(first, [&] {
        saved = o.autosaved();
        return saved && saved->AnsweredCount == 2 && saved->ReachedNumber == 3;
    })) << "the autosave never showed two answers";
    first.kill(); // SIGKILL: no chance to tidy up
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);

    // What the killed run left: the answers as given, the clock nearly full.
    ASSERT_TRUE(saved = o.autosaved());
    EXPECT_EQ(saved->ShownNumber, 3);
    EXPECT_EQ(saved->ChoiceChecked[1], (std::array<bool, 8>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(saved->ChoiceChecked[2], (std::array<bool, 8>{false, true, false, false, false, false, false, false}));
    EXPECT_GT(saved->TimerSeconds, 500);
    EXPECT_LE(saved->TimerSeconds, 600);

    // Second run, no file named: "Yes" to the offer, then look at the
    // question and page back over the two answers.
    QProcess second;
    o.start(second, QStringLiteral("yes, report, click cmdOneBack, report, click cmdOneBack, report, quit"), {});
    ASSERT_TRUE(second.waitForFinished(30000)) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    const std::vector<Report> after = reportsIn(second.readAllStandardOutput());
    ASSERT_EQ(after.size(), 3U);
    const Report& resumed = after[0];
    EXPECT_EQ(resumed.at("title"), before.at("title"));
    EXPECT_EQ(resumed.at("title"), " ORBA v3.0 - crash.");
    EXPECT_EQ(resumed.at("question"), before.at("question"));
    EXPECT_EQ(resumed.at("submit"), "Submit Answer");
    EXPECT_EQ(resumed.at("tally"), before.at("tally"));
    EXPECT_EQ(resumed.at("ticked"), before.at("ticked"));
    // The clock goes on from the seconds the autosave kept.
    EXPECT_EQ(resumed.at("timer"), clock(saved->TimerSeconds));
    EXPECT_EQ(after[1].at("ticked"), "01000000");
    EXPECT_EQ(after[2].at("ticked"), "10000000");
    EXPECT_NE(after[1].at("question"), after[2].at("question"));
}
