// A real renovo killed (SIGKILL) in the middle of replacing the programs:
// the next run of renovo must find a whole installation again, all old or all
// new, with nothing left over.

#include "UpdateFixture.h"
#include "renovo/update/Installer.h"
#include "support/LocalHttpServer.h"
#include "update/FolderState.h"
#include "support/TestFiles.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The install's steps that swap programs, and the commit after them.
std::vector<int> replaceSteps(const std::map<std::string, std::string>& programs)
{
    TempFolder scratch;
    for (const auto& [name, bytes] : programs)
        writeFile(scratch.path(), name, "old");
    std::vector<int> steps;
    update::install(scratch.path(), programs, [&](int step, std::string_view what) {
        if (what.starts_with("keep the old") || what.starts_with("put the new") || what == "finish the update")
            steps.push_back(step);
        return update::StepAction::Go;
    });
    return steps;
}

QProcessEnvironment environment(const LocalHttpServer& server, const std::string& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORBA_SERVER"), server.address());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home + "/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(home + "/data"));
    env.remove(QStringLiteral("ORBA_INSTALL_PAUSE_AT"));
    return env;
}

} // namespace

TEST(RenovoKilled, TheNextRunFindsAWholeInstallation)
{
    // renovo itself, old and new, is the real program (an ELF file runs with
    // bytes appended), so that whichever one is in place can run next.
    const std::string real = readBytes(std::string(ORBA_BIN_DIR) + "/renovo");
    ASSERT_FALSE(real.empty());
    std::map<std::string, std::string> newPrograms;
    {
        UpdateFixture probe;
        newPrograms = probe.newPrograms;
    }
    newPrograms["renovo"] = real + "\n# the new renovo\n";
    const std::vector<int> steps = replaceSteps(newPrograms);
    ASSERT_EQ(steps.size(), 7u);

    for (const int k : steps) {
        SCOPED_TRACE("killed before step " + std::to_string(k));
        UpdateFixture fx;
        fx.oldPrograms["renovo"] = real;
        fx.newPrograms = newPrograms;
        writeFile(fx.folder(), "renovo", real);
        std::filesystem::permissions(fx.folder() + "/renovo", std::filesystem::perms(0755));
        const Release release = fx.release(9000000);
        LocalHttpServer server;
        server.serveFile(QStringLiteral("/update-manifest.txt"), QByteArray::fromStdString(release.manifest));
        server.serveFile(QStringLiteral("/update-manifest.txt.sig"), QByteArray::fromStdString(release.signature));
        for (const auto& [path, bytes] : release.files)
            server.serveFile(QString::fromStdString(path), QByteArray::fromStdString(bytes));
        TempFolder home;
        const QString program = QString::fromStdString(fx.folder() + "/renovo");

        QProcess first;
        QProcessEnvironment env = environment(server, home.path());
        env.insert(QStringLiteral("ORBA_INSTALL_PAUSE_AT"), QString::number(k));
        first.setProcessEnvironment(env);
        first.start(program, {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.readAllStandardOutput().contains("paused") ||
                                                 first.state() == QProcess::NotRunning; },
                                    60000));
        ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
        first.kill(); // SIGKILL
        ASSERT_TRUE(first.waitForFinished(10000));
        ASSERT_TRUE(std::filesystem::exists(fx.folder() + "/" + std::string(update::kStagingFolder)))
            << "the kill left the install half-way";

        // The next run: the server has nothing newer now, so renovo puts the
        // folder right, finds no update and waits for its window to close.
        server.serve(QStringLiteral("/update-manifest.txt"), {404, "Not Found", "gone", -1, {}, 0});
        QProcess next;
        next.setProcessEnvironment(environment(server, home.path()));
        next.start(program, {});
        const int asked = server.count(QStringLiteral("/update-manifest.txt"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.count(QStringLiteral("/update-manifest.txt")) > asked; },
                                    60000));
        next.kill();
        next.waitForFinished(10000);

        const auto programs = programsIn(fx.folder());
        EXPECT_TRUE(programs == fx.oldPrograms || programs == fx.newPrograms);
        EXPECT_FALSE(std::filesystem::exists(fx.folder() + "/" + std::string(update::kStagingFolder)));
    }
}
