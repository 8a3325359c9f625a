/*
 * Tests update::install, update::recover and update::checkWritable on a temporary folder holding
 * three old programs beside files the update must leave alone, comparing whole-folder snapshots
 * with the expected all-old and all-new states. The install callback receives each step's index
 * and name and returns Go, Fail or Abandon. That lets a test fail a step or leave the run at one,
 * and a spawned helper lets a test kill the process there. stepNames records the step list from an
 * undisturbed run, so every test can loop over all steps. When the tests run as root,
 * checkWritable runs in a child that has become "nobody".
 */
#include "renovo/update/Installer.h"

#include "FolderState.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

// Declared so startPausedInstall can copy this process's environment into the helper it spawns.
extern char** environ;

namespace {

using update::StepAction;

// Three programs with different modes beside files the update must leave
// alone. The new orba is shorter than the old, the new skrib longer.
class InstallerTest : public ::testing::Test {
protected:
    // The programs get different modes so that a lost or swapped mode shows up in the snapshot
    // comparison.
    void SetUp() override {
        put("orba", "old orba, a long program of many bytes\n", 0755);
        put("skrib", "old skrib\n", 0700);
        put("renovo", "old renovo\n", 0750);
        put("tips.txt", "a tip\n", 0644);
        std::filesystem::create_directory(folder.path() + "/~Sounds");
        put("~Sounds/right.ogg", "sound", 0644);
        newPrograms = {{"orba", "NEW orba"}, {"skrib", "NEW skrib, longer than the old one\n"}, {"renovo", "NEW renovo\n"}};
        // allOld is taken after every file is in place and before any install, and every test
        // compares against it.
        allOld = snapshot(folder.path());
        allNew = allOld;
        // Only the bytes of the three programs change, so allNew requires each mode to be kept,
        // the other files to be untouched and no extra entry to be left.
        for (const auto& [name, bytes] : newPrograms)
            allNew[name].bytes = bytes;
    }

    // chmod after writing sets the exact mode, whatever mode writeFile gives the new file.
    void put(const std::string& name, const std::string& bytes, mode_t mode) {
        writeFile(folder.path(), name, bytes);
        ::chmod((folder.path() + "/" + name).c_str(), mode);
    }

    // The steps of an install that nothing disturbs, by name.
    std::vector<std::string> stepNames() {
        // A throwaway folder keeps the fixture folder untouched. Each program there holds just "x"
        // because install refuses a folder that lacks one of them.
        TempFolder other;
        for (const auto& [name, bytes] : newPrograms)
            writeFile(other.path(), name, "x");
        std::vector<std::string> names;
        // Names are pushed in call order, and the tests treat a name's position in this vector as
        // the step number the callback receives.
        const auto result = update::install(other.path(), newPrograms, [&](int, std::string_view what) {
            names.emplace_back(what);
            return StepAction::Go;
        });
        EXPECT_TRUE(result.ok()) << result.error();
        return names;
    }

    // Before this step every new program is already in place.
    static int firstStepWithAllPlaced(const std::vector<std::string>& names) {
        // Returns the index just after the step that places the last program. If that step is at
        // index 5, it returns 6: a run stopped before steps 0 to 5 must recover to allOld, and one
        // stopped before step 6 or later must recover to allNew.
        const auto last = std::find(names.begin(), names.end(), "put the new renovo in place");
        EXPECT_NE(last, names.end());
        return static_cast<int>(last - names.begin()) + 1;
    }

    TempFolder folder;
    std::map<std::string, std::string> newPrograms;
    FolderState allOld, allNew;
};

TEST_F(InstallerTest, ReplacesAllThreeProgramsKeepingTheirModesAndLeavesNothingBehind) {
    const auto result = update::install(folder.path(), newPrograms);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(snapshot(folder.path()), allNew);
}

// Each case must be refused, and the folder must still equal allOld afterwards. "another name"
// swaps renovo for a name that differs only in letter case.
TEST_F(InstallerTest, RefusesAnIncompleteUpdateAndChangesNothing) {
    const auto without = [&](const std::string& name) {
        auto p = newPrograms;
        p.erase(name);
        return p;
    };
    auto withEmpty = newPrograms;
    withEmpty["skrib"] = "";
    auto withStranger = without("renovo");
    withStranger["Renovo"] = "NEW";
    auto withFourth = newPrograms;
    withFourth["evil"] = "NEW";
    const struct {
        const char* what;
        std::map<std::string, std::string> programs;
    } cases[] = {
        {"no orba", without("orba")},
        {"no renovo", without("renovo")},
        {"an empty skrib", withEmpty},
        {"another name", withStranger},
        {"a fourth program", withFourth},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(update::install(folder.path(), c.programs).ok()) << c.what;
        EXPECT_EQ(snapshot(folder.path()), allOld) << c.what;
    }

    // A complete set of programs is still refused when the folder lacks one of them. The
    // comparison is with the snapshot taken after the removal, not with allOld.
    std::filesystem::remove(folder.path() + "/skrib");
    auto before = snapshot(folder.path());
    EXPECT_FALSE(update::install(folder.path(), newPrograms).ok()) << "skrib missing from the folder";
    EXPECT_EQ(snapshot(folder.path()), before);
}

// Up to the step that removes the journal a failed step puts everything
// back; after it the update stands and only litter may remain, which the
// next recover clears.
TEST_F(InstallerTest, AFailureAtAnyStepLeavesAWholeInstallation) {
    const auto names = stepNames();
    // commit is the index of "finish the update", and the ASSERT_LT checks that the step was
    // found.
    const auto commit = std::find(names.begin(), names.end(), "finish the update") - names.begin();
    ASSERT_LT(commit, static_cast<long>(names.size()));
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        SCOPED_TRACE("failing: " + names[static_cast<std::size_t>(k)]);
        TempFolder run;
        std::filesystem::copy(folder.path(), run.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Only step k fails; every other step returns Go.
        const auto result = update::install(run.path(), newPrograms, [&](int step, std::string_view) {
            return step == k ? StepAction::Fail : StepAction::Go;
        });
        // Up to and including the commit step, the install must report failure, name the failing
        // step in its error and restore allOld. After it, the install reports success and recover
        // must bring the folder to allNew.
        if (k <= commit) {
            EXPECT_FALSE(result.ok());
            EXPECT_NE(result.error().find(names[static_cast<std::size_t>(k)]), std::string::npos) << result.error();
            EXPECT_EQ(snapshot(run.path()), allOld);
        } else {
            EXPECT_TRUE(result.ok()) << result.error();
            update::recover(run.path());
            EXPECT_EQ(snapshot(run.path()), allNew);
        }
    }
}

TEST_F(InstallerTest, RecoverMakesAnInterruptedRunWholeFromEveryStep) {
    const auto names = stepNames();
    const int allPlaced = firstStepWithAllPlaced(names);
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        SCOPED_TRACE("stopped before: " + names[static_cast<std::size_t>(k)]);
        TempFolder run;
        std::filesystem::copy(folder.path(), run.path(), std::filesystem::copy_options::recursive);
        // The result is ignored because a run abandoned at step k does not finish.
        update::install(run.path(), newPrograms, [&](int step, std::string_view) {
            return step == k ? StepAction::Abandon : StepAction::Go;
        });
        // Even half-way every program is there, old or new: renovo can always
        // be started again to finish the job.
        for (const auto& p : update::kPrograms) {
            const std::string name(p.fileName);
            const std::string bytes = readAll(run.path() + "/" + name);
            EXPECT_TRUE(bytes == allOld.at(name).bytes || bytes == allNew.at(name).bytes) << name << " is missing";
        }
        // Calling recover twice checks that recover is idempotent: the second call must find
        // nothing left to undo or finish.
        update::recover(run.path());
        EXPECT_EQ(snapshot(run.path()), k < allPlaced ? allOld : allNew);
        update::recover(run.path());
        EXPECT_EQ(snapshot(run.path()), k < allPlaced ? allOld : allNew) << "a second recover changes nothing";
    }
}

// The first run is left at the skrib step. The ASSERT_NE checks that it changed the folder, so the
// second install starts from leftovers rather than from a clean installation.
TEST_F(InstallerTest, ANewInstallSettlesTheLeftoversOfAnInterruptedOne) {
    update::install(folder.path(), newPrograms, [](int, std::string_view what) {
        return what == "put the new skrib in place" ? StepAction::Abandon : StepAction::Go;
    });
    ASSERT_NE(snapshot(folder.path()), allOld) << "the run stopped half-way";
    const auto result = update::install(folder.path(), newPrograms);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(snapshot(folder.path()), allNew);
}

// Runs the helper that installs from `source` into `target` and waits at
// step k; returns its pid once it said so.
pid_t startPausedInstall(const std::string& target, const std::string& source, int k) {
    // The child's stdout becomes the pipe's write end, and the read end is closed in the child so
    // only the parent holds it.
    int out[2];
    if (::pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    // The helper reads this variable and pauses before step k.
    env.push_back("ORBA_INSTALL_PAUSE_AT=" + std::to_string(k));
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // INSTALL_UNTIL_KILLED supplies the helper's path. posix_spawn needs mutable char pointers,
    // hence the copies and casts.
    std::string program = INSTALL_UNTIL_KILLED;
    std::vector<char*> argv{program.data(), const_cast<char*>(target.c_str()), const_cast<char*>(source.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string said;
    char c;
    // Reads one byte at a time until a newline, end of file or a read error, and only if the spawn
    // succeeded.
    while (spawned == 0 && said.find('\n') == std::string::npos && ::read(out[0], &c, 1) == 1)
        said += c;
    ::close(out[0]);
    // "paused\n" proves the child is waiting before step k. A child that ran to the end would have
    // printed "done" or an error instead.
    EXPECT_EQ(said, "paused\n");
    // -1 on a failed spawn makes the caller's ASSERT_GT fail.
    return spawned == 0 ? pid : -1;
}

TEST_F(InstallerTest, RecoverMakesAWholeInstallationAfterTheInstallingProcessIsKilled) {
    const auto names = stepNames();
    const int allPlaced = firstStepWithAllPlaced(names);
    TempFolder source;
    for (const auto& [name, bytes] : newPrograms)
        writeFile(source.path(), name, bytes);
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        SCOPED_TRACE("killed before: " + names[static_cast<std::size_t>(k)]);
        TempFolder run;
        std::filesystem::copy(folder.path(), run.path(), std::filesystem::copy_options::recursive);
        const pid_t pid = startPausedInstall(run.path(), source.path(), k);
        ASSERT_GT(pid, 0);
        // SIGKILL cannot be caught, so the install gets no chance to clean up, unlike with Fail or
        // Abandon.
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Confirms that the child died from this kill and did not exit by itself.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Step 0 has not run when the process is killed before it, so only kills between the first
        // step and the last placement must have left the folder changed.
        if (k > 0 && k < allPlaced) {
            EXPECT_NE(snapshot(run.path()), allOld) << "the kill left the folder in the middle of the update";
        }
        update::recover(run.path());
        EXPECT_EQ(snapshot(run.path()), k < allPlaced ? allOld : allNew);
    }
}

// What checkWritable answers to an ordinary user. The tests may run as root,
// who may change every folder: the check then runs in a child process that
// has become the user "nobody", and its answer comes back through a pipe.
quizfile::Status checkAsOrdinaryUser(const std::string& folder) {
    // Without root, the current user already is an ordinary user, so the check runs directly.
    if (::geteuid() != 0)
        return update::checkWritable(folder);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return quizfile::Status::failure("no pipe");
    // The child runs the check and reports through its exit code: 0 means allowed, 1 means refused
    // with the error text written to the pipe, and 2 means it could not drop root or could not
    // write that text.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        constexpr id_t kNobody = 65534;
        // Supplementary groups and the group id are dropped before the user id, because once
        // setuid leaves root the process can no longer change its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(2);
        const quizfile::Status answer = update::checkWritable(folder);
        const std::string said = answer.ok() ? std::string() : answer.error();
        const bool written = ::write(pipeEnds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? (answer.ok() ? 0 : 1) : 2);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    // Reads until end of file, which comes once the child has exited and its write end is closed.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was signalled or returned 2 gives a separate failure, so a setup problem is not
    // mistaken for the check's refusal.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return quizfile::Status::failure("the check could not run as nobody");
    return WEXITSTATUS(status) == 0 ? quizfile::success() : quizfile::Status::failure(said);
}

// Besides allowing the install, the check must leave no trace in the folder: the snapshot must
// still equal allOld.
TEST_F(InstallerTest, CheckWritableLetsTheUserInstallIntoTheirOwnFolderAndLeavesNothingBehind) {
    const auto answer = update::checkWritable(folder.path());
    EXPECT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(snapshot(folder.path()), allOld);
}

TEST_F(InstallerTest, CheckWritableSendsTheUserToTheAdministratorWhereTheyMayNotInstall) {
    // Root's folder readable by all is what an installation for all users
    // looks like; for a user running the tests, their own read-only folder.
    ::chmod(folder.path().c_str(), ::geteuid() == 0 ? 0755 : 0555);
    const auto answer = checkAsOrdinaryUser(folder.path());
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(), "ORBA is installed for all users in " + folder.path()
                                  + ". Ask your administrator to update it, or install the new package.");
    EXPECT_EQ(snapshot(folder.path()), allOld);
}

// A folder everyone may write that holds root's programs: the system refuses
// to link a program its user neither owns nor may write, and the install keeps
// its backups as links.
TEST_F(InstallerTest, CheckWritableFindsAProgramTheUserMayNotReplace) {
    // The setting is read from the kernel's /proc file and must be exactly 1. The test also needs
    // root so that the programs are owned by a user other than the one running the check.
    std::ifstream setting("/proc/sys/fs/protected_hardlinks");
    int protectedLinks = 0;
    if (::geteuid() != 0 || !(setting >> protectedLinks) || protectedLinks != 1)
        GTEST_SKIP() << "needs root, to own programs another user runs the check on, and protected hard links";
    ::chmod(folder.path().c_str(), 0777);
    const auto answer = checkAsOrdinaryUser(folder.path());
    ::chmod(folder.path().c_str(), 0700);
    EXPECT_FALSE(answer.ok());
    // The expected error names orba, so the check must reach that program and refuse it.
    EXPECT_EQ(answer.error(), "The program " + folder.path() + "/orba may not be replaced by this user."
                                  " Ask your administrator to update it, or install the new package.");
    EXPECT_EQ(snapshot(folder.path()), allOld);
}

} // namespace
