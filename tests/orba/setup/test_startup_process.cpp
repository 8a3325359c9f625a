// A real orba started as a person starts it: the windows of the start-up
// come in the order the settings ask for. Driven through ORBA_AUTOPILOT
// (see orba/setup/Autopilot.h) with no display.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray runOrba(const QByteArray& settings, const QString& commands, const QByteArray& script)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("config/ORBA"));
    QFile ini(home.filePath(QStringLiteral("config/ORBA/ORBA.ini")));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\n" + settings);
    ini.close();
    QFile quiz(home.filePath(QStringLiteral("q.txt")));
    EXPECT_TRUE(quiz.open(QIODevice::WriteOnly));
    quiz.write(script);
    quiz.close();

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("ORBA_AUTOPILOT"), commands);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORBA_BIN_DIR "/orba"), {quiz.fileName()});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    return p.readAllStandardOutput();
}

} // namespace

TEST(StartUpProcess, WindowsComeInTheOrderTheSettingsAskFor)
{
    struct Case {
        QByteArray settings;
        QString commands;
        QByteArray out;
        QByteArray script = "Is water wet?\r\n*Yes\r\nNo\r\n";
    };
    const Case cases[] = {
        // The splash goes by itself, then the chapter window.
        {"Splash=True\nTips=False\n", QStringLiteral("startup,shown frmSplazsh,shown frmChapters,quit"),
         "shown frmSplazsh\nshown frmChapters\n"},
        {"Splash=False\nTips=True\nLanguage=Eng\n", QStringLiteral("startup,shown frmTip,click cmdGoodTip,shown frmChapters,quit"),
         "shown frmTip\nshown frmChapters\n"},
        {"Splash=False\nTips=False\n", QStringLiteral("startup,shown frmChapters,quit"), "shown frmChapters\n"},
        // A quiz with header lines shows its information screen after the tip.
        {"Splash=False\nTips=True\nLanguage=Eng\n",
         QStringLiteral("startup,shown frmTip,click cmdGoodTip,shown frmFileInfo,click cmdGoQuiz,shown frmChapters,quit"),
         "shown frmTip\nshown frmFileInfo\nshown frmChapters\n", "TITL: Water\r\nIs water wet?\r\n*Yes\r\nNo\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands.toStdString());
        EXPECT_EQ(runOrba(c.settings, c.commands, c.script).toStdString(), c.out.toStdString());
    }
}
