/*
 * Drives the real updater window, frmZidaRe, with a real QtDownloader against a LocalHttpServer
 * inside the test, on a fixture program folder. Updater builds the test platform, the server, the
 * downloader, the folder override, the Platform and the window in that order. Tests serve a signed
 * release, let the window run while Qt events are processed, and then check the window's labels
 * and restart button. They also check the folder's program bytes and file modes, and which paths
 * were requested. The failure tests first spoil one server answer and then require the folder to
 * be unchanged.
 */
#include "UpdateFixture.h"
#include "platform/qt/QtDownloader.h"
#include "renovo/UpdateRun.h"
#include "renovo/frmZidaRe.h"
#include "support/LocalHttpServer.h"
#include "support/TestPlatform.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using renovo::UpdateRun;

namespace {

// The version the window believes it is running; releases at kOwn + 100 are newer and at kOwn -
// 100 older.
const std::int64_t kOwn = 3000000;
const QString kFailed = QStringLiteral("The update could not be completed; nothing was changed.");

QString path(const char* p)
{
    return QString::fromLatin1(p);
}

// The updater's window with the real downloader against a web server in
// the test, on a program folder of the test's own.
struct Updater {
    // Members are built in declaration order, so tp, server and downloader already exist when
    // folder, platform and window use them, and server.address() is valid when the window is given
    // it.
    explicit Updater(UpdateFixture& fx, QtDownloader::Limits limits = {})
        : downloader(limits)
        , folder(tp.folder, fx.folder())
        , platform{tp.dialogs, tp.shell, tp.rng, tp.settings, tp.sound, tp.seeds, tp.folder,
                   tp.dir() + "/data", tp.printer, tp.music, tp.skins, tp.tray, downloader}
        , window(platform, server.address().toStdString(), kOwn)
    {
    }

    // Registers the manifest, its signature and every program under its server path; the failure
    // cases call serve or serveFile again afterwards on one path and rely on that later answer
    // replacing this one.
    void serve(const Release& release)
    {
        server.serveFile(path("/update-manifest.txt"), QByteArray::fromStdString(release.manifest));
        server.serveFile(path("/update-manifest.txt.sig"), QByteArray::fromStdString(release.signature));
        for (const auto& [serverPath, bytes] : release.files)
            server.serveFile(QString::fromStdString(serverPath), QByteArray::fromStdString(bytes));
    }

    // Runs the update to its end, as a person who waits would.
    void runToEnd()
    {
        // qWait keeps the Qt event loop running, so network replies reach the run; the loop ends
        // as soon as the state leaves Working or after 20 seconds.
        window.startUpdate();
        QDeadlineTimer deadline(20s);
        while (window.run().state() == UpdateRun::State::Working && !deadline.hasExpired())
            QTest::qWait(10);
    }

    int programRequests() const
    {
        // Only program downloads are counted, which tells whether a failed run got past the
        // manifest and signature.
        return server.count(path("/orbaexe.exe")) + server.count(path("/skribexe.exe")) +
               server.count(path("/renovo.exe"));
    }

    TestPlatform tp;
    LocalHttpServer server;
    QtDownloader downloader;
    ScopedProgramFolder folder;
    Platform platform;
    frmZidaRe window;
};

TEST(RenovoWindow, AnUpdateFromTheServerReplacesTheThreeProgramsAndRestartsOrba)
{
    UpdateFixture fx;
    // Taken before the update so names and modes afterwards can be compared with the starting
    // folder.
    const FolderState before = snapshot(fx.folder());
    Updater u(fx);
    u.serve(fx.release(kOwn + 100));

    EXPECT_EQ(u.window.lblConnection->text(), QStringLiteral("connecting . . ."));
    EXPECT_EQ(u.window.lblStatus->text(), QStringLiteral("Updating ORBA to latest version."));
    // At 15 twips per pixel, an x of one pixel is the 15-twip offset the picture starts each stage
    // at.
    EXPECT_EQ(u.window.imgProgress->x() * 15, 15);
    u.runToEnd();

    ASSERT_EQ(u.window.run().state(), UpdateRun::State::Complete) << u.window.run().failure();
    EXPECT_EQ(programsIn(fx.folder()), fx.newPrograms);
    // Nothing left behind, and each program still executable.
    const FolderState after = snapshot(fx.folder());
    // Same count, same names and same modes means the staging folder and any backups are gone and
    // the executable bits survived the swap.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, state] : before) {
        ASSERT_EQ(after.count(name), 1u) << name;
        EXPECT_EQ(after.at(name).mode, state.mode) << name;
    }
    EXPECT_EQ(u.window.lblConnection->text(), QStringLiteral("Update complete."));
    EXPECT_EQ(u.window.lblStatus->text(), QStringLiteral("Updating ORBA Updater."));
    ASSERT_TRUE(u.window.cmdRestart->isVisible());
    EXPECT_EQ(u.window.cmdRestart->text(), QStringLiteral("RESTART ORBA"));
    // Every request went to the server as it is, never to a cache.
    for (const LocalHttpServer::Request& r : u.server.requests())
        EXPECT_TRUE(r.headers.toLower().contains("cache-control: no-cache")) << r.path.toStdString();

    QTest::mouseClick(u.window.cmdRestart, Qt::LeftButton);
    // Clicking restart must start exactly one program, orba, through the test shell, and then hide
    // the window.
    ASSERT_EQ(u.tp.shell.started().size(), 1u);
    EXPECT_EQ(u.tp.shell.started().front().program, "orba");
    EXPECT_FALSE(u.window.isVisible());
}

TEST(RenovoWindow, WhenOrbaCannotBeStartedTheWindowSaysSoAndStays)
{
    UpdateFixture fx;
    Updater u(fx);
    u.serve(fx.release(kOwn + 100));
    u.runToEnd();
    ASSERT_EQ(u.window.run().state(), UpdateRun::State::Complete) << u.window.run().failure();
    // With the shell set to fail, the click must lead to one message naming the failure, and the
    // window stays open so the user can still act.
    u.tp.shell.succeed = false;
    u.tp.dialogs.expectMessage();
    QTest::mouseClick(u.window.cmdRestart, Qt::LeftButton);
    ASSERT_EQ(u.tp.dialogs.messageTexts().size(), 1u);
    EXPECT_NE(u.tp.dialogs.messageTexts().front().find("could not be started"), std::string::npos);
    EXPECT_TRUE(u.window.isVisible());
}

// A program folder this user may not change: the window says whom to ask,
// nothing is fetched, and only closing is offered.
TEST(RenovoWindow, AFolderTheUserMayNotChangeSendsThemToTheAdministrator)
{
    UpdateFixture fx;
    const FolderState before = snapshot(fx.folder());
    Updater u(fx);
    u.serve(fx.release(kOwn + 100));
    const std::string refusal = "ORBA is installed for all users in " + fx.folder()
                                + ". Ask your administrator to update it, or install the new package.";
    // The folder check is replaced by one that always refuses, so the test does not depend on the
    // permissions of whoever runs it.
    u.window.setFolderCheck([&](const std::string&) { return quizfile::Status::failure(refusal); });
    u.window.startUpdate();
    // Gives the event loop time to send any request, so the zero request count below means nothing
    // was fetched rather than nothing yet.
    QTest::qWait(50);
    EXPECT_EQ(u.window.lblConnection->text(), kFailed + QLatin1Char('\n') + QString::fromStdString(refusal));
    EXPECT_EQ(u.window.lblStatus->text(), QString());
    EXPECT_FALSE(u.window.cmdRestart->isVisible());
    EXPECT_TRUE(u.window.isVisible());
    EXPECT_EQ(u.server.count(path("/update-manifest.txt")) + u.programRequests(), 0);
    EXPECT_EQ(snapshot(fx.folder()), before);
}

// Every bad answer of the server: the programs stay byte for byte as they
// were, the window says what failed, and no restart is offered.
TEST(RenovoWindow, EveryBadServerLeavesTheOldProgramsWhole)
{
    struct Case {
        const char* name;
        std::function<void(UpdateFixture&, Release&, LocalHttpServer&)> spoil;
        bool programsFetched; // whether the run got as far as the programs
    };
    // Builds a spoil step that overrides a single path with a fixed HTTP answer after the good
    // release has been served.
    const auto replace = [](const char* p, LocalHttpServer::Answer answer) {
        return [p, answer](UpdateFixture&, Release&, LocalHttpServer& s) { s.serve(path(p), answer); };
    };
    const std::vector<Case> cases{
        {"404 of one program", replace("/skribexe.exe", {404, "Not Found", "gone", -1, {}, 0}), true},
        {"500 with a body", replace("/renovo.exe", {500, "Internal Server Error", "<h1>broken</h1>", -1, {}, 0}), true},
        {"a truncated body", replace("/orbaexe.exe", {200, "OK", "#!/bin/sh\n", 4000, {}, 0}), true},
        {"a slow body", replace("/renovo.exe", {200, "OK", QByteArray(60, '#'), -1, {}, 50}), true},
        {"a wrong hash",
         [](UpdateFixture&, Release& r, LocalHttpServer& s) {
             std::string other = r.files.at("/skribexe.exe");
             // Flipping one bit of the last byte keeps the size the manifest lists but changes the
             // SHA-256, so only the hash check can catch it.
             other.back() ^= 0x20;
             s.serveFile(path("/skribexe.exe"), QByteArray::fromStdString(other));
         },
         true},
        {"a bad signature",
         [](UpdateFixture&, Release& r, LocalHttpServer& s) {
             // The manifest stays intact but its signature is by a key not in update-key.pub, so
             // the run must stop before any program request.
             s.serveFile(path("/update-manifest.txt.sig"),
                         QByteArray::fromStdString(UpdateFixture::signWithAnotherKey(r.manifest)));
         },
         false},
        {"an older version",
         [](UpdateFixture& fx, Release&, LocalHttpServer& s) {
             // A correctly signed manifest whose version is below kOwn, which must be refused
             // before any program is fetched.
             const Release older = fx.release(kOwn - 100);
             s.serveFile(path("/update-manifest.txt"), QByteArray::fromStdString(older.manifest));
             s.serveFile(path("/update-manifest.txt.sig"), QByteArray::fromStdString(older.signature));
         },
         false},
        {"no update list at all", replace("/update-manifest.txt", {404, "Not Found", "", -1, {}, 0}), false},
    };
    // Short limits make the slow-body case fail well inside runToEnd's 20-second deadline.
    QtDownloader::Limits limits;
    limits.total = 1500ms;
    limits.stall = 1000ms;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateFixture fx;
        const FolderState before = snapshot(fx.folder());
        Updater u(fx, limits);
        Release release = fx.release(kOwn + 100);
        u.serve(release);
        c.spoil(fx, release, u.server);
        u.runToEnd();

        EXPECT_EQ(u.window.run().state(), UpdateRun::State::Failed);
        EXPECT_EQ(snapshot(fx.folder()), before);
        // The failure text is exactly two lines: the fixed sentence, then a non-empty reason.
        const QStringList lines = u.window.lblConnection->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << u.window.lblConnection->text().toStdString();
        EXPECT_EQ(lines[0], kFailed);
        EXPECT_FALSE(lines[1].isEmpty());
        EXPECT_FALSE(u.window.cmdRestart->isVisible());
        EXPECT_EQ(u.programRequests() > 0, c.programsFetched);
    }
}

} // namespace
