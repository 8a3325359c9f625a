/*
 * Tests renovo::UpdateRun without a network, using a ScriptedDownloader: each request stays
 * pending until the test answers it. The run then issues its next request or finishes. A good run
 * asks for the manifest, its signature and then the three programs in a fixed order. It writes to
 * the folder only after the last program arrives. The tests check the window texts, the progress
 * line and the picture offset, each failure path and the request count at which it stops. They
 * also check that an interrupted staging folder is cleaned up, that the folder check happens
 * before any download, and that answers arriving after the run is destroyed are ignored.
 */
#include "UpdateFixture.h"
#include "renovo/UpdateRun.h"
#include "renovo/update/Installer.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using renovo::UpdateRun;

namespace {

const std::string kServer = "https://orba.example.org";
const std::int64_t kOwn = 3000000;
const std::string kFailed = "The update could not be completed; nothing was changed.";

// The fields are the success flag, the body and the failure reason, in that order.
DownloadResult good(const std::string& body)
{
    return {true, body, {}};
}

DownloadResult bad(const std::string& why)
{
    return {false, {}, why};
}

// Returns an empty string when nothing was requested, so a failing comparison prints a readable
// value instead of reading past an empty vector.
std::string lastUrl(const ScriptedDownloader& d)
{
    return d.requests.empty() ? std::string() : d.requests.back().url;
}

TEST(UpdateRun, AGoodRunDownloadsTheListThenTheThreeProgramsInOrderAndInstallsThem)
{
    UpdateFixture fx;
    const Release release = fx.release(kOwn + 100);
    ScriptedDownloader downloader;
    // The options are the program folder, the server base URL, the version the run counts as its
    // own, and an empty last field.
    UpdateRun run(downloader, {fx.folder(), kServer, kOwn, {}});
    int changes = 0;
    run.changed = [&changes] { ++changes; };

    EXPECT_EQ(run.connection(), "connecting . . .");
    EXPECT_EQ(run.status(), "Updating ORBA to latest version.");
    EXPECT_EQ(run.progress(), "Updating ORBA to latest version.");
    // start issues the first request at once, so the manifest URL can be checked right after it
    // without waiting.
    run.start();
    EXPECT_EQ(run.connection(), "Update in progress.");
    EXPECT_GT(changes, 0);
    EXPECT_EQ(lastUrl(downloader), kServer + "/update-manifest.txt");
    // answer returns true when a pending request received the result; the run then asks for the
    // next file before answer returns.
    ASSERT_TRUE(downloader.answer(good(release.manifest)));
    EXPECT_EQ(lastUrl(downloader), kServer + "/update-manifest.txt.sig");
    ASSERT_TRUE(downloader.answer(good(release.signature)));

    struct Stage {
        const char* path;
        const char* status;
    };
    const Stage stages[] = {
        {"/orbaexe.exe", "Updating ORBA to latest version."},
        {"/skribexe.exe", "Updating Skrib to latest version."},
        {"/renovo.exe", "Updating ORBA Updater."},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.path);
        ASSERT_EQ(lastUrl(downloader), kServer + stage.path);
        EXPECT_EQ(run.status(), stage.status);
        EXPECT_EQ(run.pictureOffset(), 15) << "each stage starts the picture at 15 twips";
        EXPECT_EQ(run.connection(), "Update in progress.");
        // 1024 of 4096 is 25%, and 0.25 × 2790 = 697.5, which rounds half to even to 698.
        downloader.requests.back().progress(1024, 4096);
        EXPECT_EQ(run.progress(), "1024 of 4096 = 25%");
        EXPECT_EQ(run.pictureOffset(), 698);
        // Nothing is written while the programs come in.
        EXPECT_EQ(programsIn(fx.folder()), fx.oldPrograms);
        ASSERT_TRUE(downloader.answer(good(release.files.at(stage.path))));
    }
    EXPECT_EQ(run.state(), UpdateRun::State::Complete);
    EXPECT_EQ(run.connection(), "Update complete.");
    // Five requests in all: the manifest, the signature and three programs, with no retries.
    EXPECT_EQ(downloader.requests.size(), 5u);
    EXPECT_EQ(programsIn(fx.folder()), fx.newPrograms);
    // The staging folder used to swap programs is removed once the update is committed.
    EXPECT_FALSE(std::filesystem::exists(fx.folder() + "/" + std::string(update::kStagingFolder)));
}

TEST(UpdateRun, ProgressLineAndPictureOffsetRoundHalvesToEven)
{
    struct Case {
        std::int64_t received, total;
        const char* text;
        int offset;
    };
    // The offset is received ÷ total × 2790, rounded half to even and capped at 2790: 3 of 8 gives
    // 1046.25 → 1046, and 5 of 4 gives 3487.5, which the cap brings to 2790. The percent also
    // rounds half to even: 1 of 8 is 12.5% → 12, and 3 of 8 is 37.5% → 38.
    const Case cases[] = {
        {1024, 4096, "1024 of 4096 = 25%", 698},  // 697.5
        {1, 8, "1 of 8 = 12%", 349},              // 12.5%, 348.75
        {3, 8, "3 of 8 = 38%", 1046},             // 37.5%, 1046.25
        {1, 4, "1 of 4 = 25%", 698},              // 697.5 again: 698 is even
        {5, 4, "5 of 4 = 125%", 2790},            // a server that sends too much: the picture stays in its track
        {0, 4096, "0 of 4096 = 0%", 0},
        {4096, 4096, "4096 of 4096 = 100%", 2790},
        {5000000000LL, 10000000000LL, "5000000000 of 10000000000 = 50%", 1395},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpdateRun::progressText(c.received, c.total), c.text);
        EXPECT_EQ(UpdateRun::offsetFor(c.received, c.total), c.offset);
    }
}

TEST(UpdateRun, ProgressWithoutAKnownTotalChangesNothing)
{
    UpdateFixture fx;
    const Release release = fx.release(kOwn + 100);
    ScriptedDownloader downloader;
    UpdateRun run(downloader, {fx.folder(), kServer, kOwn, {}});
    run.start();
    downloader.answer(good(release.manifest));
    downloader.answer(good(release.signature));
    ASSERT_EQ(lastUrl(downloader), kServer + "/orbaexe.exe");
    // A total of 0 means the size is unknown; the update is ignored, so the stage's status text
    // and starting offset of 15 remain.
    downloader.requests.back().progress(1024, 0);
    EXPECT_EQ(run.progress(), "Updating ORBA to latest version.");
    EXPECT_EQ(run.pictureOffset(), 15);
}

// Each way a run can fail: where it stops, that the window is told why, and
// that the program folder is exactly as it was.
TEST(UpdateRun, EveryFailureStopsTheRunAndLeavesTheProgramsAsTheyWere)
{
    struct Case {
        const char* name;
        // Prepares the folder and answers the downloads until the failure.
        std::function<void(UpdateFixture&, ScriptedDownloader&, Release&)> play;
        const char* reasonContains;
        std::size_t requests; // downloads asked for in all
    };
    // Answers the manifest and signature downloads with whatever the case has left in the release.
    const auto answerList = [](UpdateFixture&, ScriptedDownloader& d, Release& r) {
        d.answer(good(r.manifest));
        d.answer(good(r.signature));
    };
    const std::vector<Case> cases{
        {"the list cannot be downloaded",
         [](UpdateFixture&, ScriptedDownloader& d, Release&) { d.answer(bad("The server answered 404 Not Found.")); },
         "404", 1},
        {"the signature cannot be downloaded",
         [](UpdateFixture&, ScriptedDownloader& d, Release& r) {
             d.answer(good(r.manifest));
             d.answer(bad("The server answered 500 Internal Server Error."));
         },
         "500", 2},
        {"the key file is missing",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             // Removing the public key lets both downloads succeed but makes verification
             // impossible, and the reason must name the key file.
             std::filesystem::remove(fx.folder() + "/update-key.pub");
             answerList(fx, d, r);
         },
         "update-key.pub", 2},
        {"the list is signed by another key",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             r.signature = UpdateFixture::signWithAnotherKey(r.manifest);
             answerList(fx, d, r);
         },
         "not signed", 2},
        {"the list was changed after signing",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             // The manifest holds "version 3000100"; replacing the 10 characters "version 30"
             // gives "version 900100", which the old signature no longer covers.
             r.manifest.replace(r.manifest.find("version 30"), 10, "version 90");
             answerList(fx, d, r);
         },
         "not signed", 2},
        {"a signed list that is not valid",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             // A correctly signed manifest with an unknown header must still be rejected as not
             // valid.
             r.manifest = "ORBA-UPDATE 2\n";
             r.signature = fx.sign(r.manifest);
             answerList(fx, d, r);
         },
         "not valid", 2},
        {"an older version",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             // The whole release is replaced, so the manifest and signature match each other and
             // only the version check can refuse them.
             r = fx.release(kOwn - 100);
             answerList(fx, d, r);
         },
         "not newer", 2},
        {"the same version",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             r = fx.release(kOwn);
             answerList(fx, d, r);
         },
         "not newer", 2},
        {"the second program cannot be downloaded",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             answerList(fx, d, r);
             d.answer(good(r.files.at("/orbaexe.exe")));
             // The run fails on the second program, after 4 requests, and the reason names that
             // program's path.
             d.answer(bad("The download was cut off: 10 of 70 bytes arrived."));
         },
         "/skribexe.exe", 4},
        {"the last program is not the one listed",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             answerList(fx, d, r);
             d.answer(good(r.files.at("/orbaexe.exe")));
             d.answer(good(r.files.at("/skribexe.exe")));
             std::string tampered = r.files.at("/renovo.exe");
             // The size stays right and only the first byte differs, so the hash check must name
             // /renovo.exe after all 5 requests.
             tampered[0] ^= 1;
             d.answer(good(tampered));
         },
         "/renovo.exe", 5},
        {"the first program comes back too short",
         [answerList](UpdateFixture& fx, ScriptedDownloader& d, Release& r) {
             answerList(fx, d, r);
             // Dropping one byte makes the body one byte shorter than the listed size, which fails
             // at the first program after 3 requests.
             d.answer(good(r.files.at("/orbaexe.exe").substr(1)));
         },
         "/orbaexe.exe", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateFixture fx;
        Release release = fx.release(kOwn + 100);
        const FolderState before = snapshot(fx.folder());
        ScriptedDownloader downloader;
        UpdateRun run(downloader, {fx.folder(), kServer, kOwn, {}});
        run.start();
        c.play(fx, downloader, release);

        EXPECT_EQ(run.state(), UpdateRun::State::Failed);
        EXPECT_EQ(run.connection(), kFailed);
        EXPECT_NE(run.failure().find(c.reasonContains), std::string::npos) << run.failure();
        EXPECT_EQ(downloader.requests.size(), c.requests) << "the run must stop at the failure";
        EXPECT_EQ(programsIn(fx.folder()), fx.oldPrograms);
        // The full snapshot is compared only when the key file still exists, because the
        // missing-key case removed it from the folder itself.
        if (std::filesystem::exists(fx.folder() + "/update-key.pub")) {
            EXPECT_EQ(snapshot(fx.folder()), before);
        }
    }
}

TEST(UpdateRun, StartPutsAnInterruptedUpdateRightBeforeAnythingElse)
{
    UpdateFixture fx;
    const std::string staging = fx.folder() + "/" + std::string(update::kStagingFolder);
    // A staging folder holding part of a new orba is what an update stopped before its commit
    // leaves behind; start must remove it and keep the old programs.
    std::filesystem::create_directory(staging);
    writeAll(staging + "/orba", "half of a new orba");
    ScriptedDownloader downloader;
    UpdateRun run(downloader, {fx.folder(), kServer, kOwn, {}});
    run.start();
    EXPECT_FALSE(std::filesystem::exists(staging));
    EXPECT_EQ(programsIn(fx.folder()), fx.oldPrograms);
}

// A folder this user may not change (the check is the test's, because root
// may change any folder): the run says so and downloads nothing.
TEST(UpdateRun, AFolderTheUserMayNotChangeStopsTheRunBeforeAnyDownload)
{
    UpdateFixture fx;
    const FolderState before = snapshot(fx.folder());
    const std::string refusal = "ORBA is installed for all users in " + fx.folder()
                                + ". Ask your administrator to update it, or install the new package.";
    std::vector<std::string> checked;
    ScriptedDownloader downloader;
    UpdateRun run(downloader, {fx.folder(), kServer, kOwn, {}});
    // The check records each folder it is asked about, which shows that start checks the fixture
    // folder exactly once.
    run.setFolderCheck([&](const std::string& folder) {
        checked.push_back(folder);
        return quizfile::Status::failure(refusal);
    });
    run.start();
    EXPECT_EQ(checked, std::vector<std::string>{fx.folder()});
    EXPECT_EQ(run.state(), UpdateRun::State::Failed);
    EXPECT_EQ(run.connection(), kFailed);
    EXPECT_EQ(run.failure(), refusal);
    // On a refusal the status and progress lines are cleared, so only the connection text and the
    // failure reason are shown.
    EXPECT_EQ(run.status(), "");
    EXPECT_EQ(run.progress(), "");
    EXPECT_TRUE(downloader.requests.empty());
    EXPECT_EQ(snapshot(fx.folder()), before);
}

TEST(UpdateRun, AnswersArrivingAfterTheRunIsGoneAreIgnored)
{
    UpdateFixture fx;
    const Release release = fx.release(kOwn + 100);
    ScriptedDownloader downloader;
    {
        // The run is destroyed while its manifest request is still pending.
        UpdateRun run(downloader, {fx.folder(), kServer, kOwn, {}});
        run.start();
    }
    // The late answer must still be accepted by the downloader, must not reach the destroyed run,
    // and must not lead to a second request.
    EXPECT_TRUE(downloader.answer(good(release.manifest)));
    EXPECT_EQ(downloader.requests.size(), 1u);
}

} // namespace
