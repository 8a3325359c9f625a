#include "renovo/update/Installer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace update {

namespace {

// While the journal exists, programs may be moving; once it is gone the
// folder is whole again and the staging folder is only litter.
constexpr std::string_view kJournal = "journal";
constexpr std::string_view kJournalText = "replacing\n";

std::string join(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name);
}

struct Paths {
    explicit Paths(const std::string& programFolder)
        : folder(programFolder), staging(join(programFolder, kStagingFolder)) {}
    std::string program(std::string_view name) const { return join(folder, name); }
    std::string staged(std::string_view name) const { return join(staging, name) + ".new"; }
    std::string backup(std::string_view name) const { return join(staging, name) + ".old"; }
    std::string journal() const { return join(staging, kJournal); }
    std::string journalTemp() const { return join(staging, kJournal) + ".tmp"; }

    std::string folder;
    std::string staging;
};

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// A rename is only durable once the folder that holds the name is synced.
bool syncFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes a new file that is on the disk, whole, with the given owner and
// mode before anything refers to it.
bool writeDurably(const std::string& path, std::string_view bytes, const struct stat& like) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Owner first: changing it clears set-id bits that the mode then restores.
    // Only root may give a file away; for anyone else it is already theirs.
    if (::geteuid() == 0)
        (void)::fchown(fd, like.st_uid, like.st_gid);
    bool ok = writeAll(fd, bytes) && ::fchmod(fd, like.st_mode & 07777) == 0 && ::fsync(fd) == 0;
    const int savedErrno = errno;
    if (::close(fd) != 0 && ok)
        return false;
    errno = savedErrno;
    return ok;
}

void removeStaging(const Paths& paths) {
    std::error_code ignored;
    std::filesystem::remove_all(paths.staging, ignored);
    syncFolder(paths.folder);
}

// Puts back every program that has a backup. False when one could not be.
bool rollBack(const Paths& paths) {
    bool ok = true;
    for (const auto& p : kPrograms)
        if (exists(paths.backup(p.fileName)) && ::rename(paths.backup(p.fileName).c_str(), paths.program(p.fileName).c_str()) != 0)
            ok = false;
    return ok && syncFolder(paths.folder);
}

// Runs the steps of one install, asking the hook before each.
class Steps {
public:
    explicit Steps(const StepHook& hook) : hook_(hook) {}

    template <class Fn>
    bool run(const std::string& what, Fn&& fn) {
        const StepAction action = hook_ ? hook_(next_++, what) : StepAction::Go;
        if (action == StepAction::Abandon) {
            abandoned_ = true;
            error_ = "Stopped before: " + what;
            return false;
        }
        if (action == StepAction::Fail) {
            error_ = "Could not " + what + ": " + std::strerror(EIO);
            return false;
        }
        if (!fn()) {
            error_ = "Could not " + what + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }

    bool abandoned() const { return abandoned_; }
    const std::string& error() const { return error_; }

private:
    const StepHook& hook_;
    int next_ = 0;
    bool abandoned_ = false;
    std::string error_;
};

} // namespace

quizfile::Status install(const std::string& folder, const std::map<std::string, std::string>& newPrograms) {
    return install(folder, newPrograms, StepHook{});
}

quizfile::Status install(const std::string& folder, const std::map<std::string, std::string>& newPrograms,
                         const StepHook& beforeStep) {
    using quizfile::Status;
    const Paths paths(folder);

    // Leftovers of an interrupted run are settled before anything new starts.
    if (exists(paths.staging)) {
        recover(folder);
        if (exists(paths.staging))
            return Status::failure("The leftovers of an earlier update could not be removed.");
    }

    if (newPrograms.size() != kPrograms.size())
        return Status::failure("An update must hold exactly the three programs.");
    std::vector<struct stat> old(kPrograms.size());
    for (std::size_t i = 0; i < kPrograms.size(); ++i) {
        const std::string name(kPrograms[i].fileName);
        const auto found = newPrograms.find(name);
        if (found == newPrograms.end() || found->second.empty())
            return Status::failure("The update holds no new " + name + ".");
        if (::lstat(paths.program(name).c_str(), &old[i]) != 0 || !S_ISREG(old[i].st_mode))
            return Status::failure("The program folder holds no program " + name + " to replace.");
    }

    Steps steps(beforeStep);
    const auto fail = [&](bool touchedPrograms) {
        if (steps.abandoned())
            return Status::failure(steps.error());
        if (touchedPrograms && !rollBack(paths))
            return Status::failure(steps.error() + " The old programs will be put back at the next start.");
        removeStaging(paths);
        return Status::failure(steps.error());
    };

    if (!steps.run("create the staging folder",
                   [&] { return ::mkdir(paths.staging.c_str(), 0700) == 0 && syncFolder(paths.folder); }))
        return fail(false);
    for (std::size_t i = 0; i < kPrograms.size(); ++i) {
        const std::string name(kPrograms[i].fileName);
        if (!steps.run("write the new " + name,
                       [&] { return writeDurably(paths.staged(name), newPrograms.at(name), old[i]); }))
            return fail(false);
    }
    // From here on a crash may leave programs moved; the journal tells recover so.
    if (!steps.run("write the journal", [&] {
            struct stat like {};
            like.st_mode = 0600;
            like.st_uid = ::geteuid();
            like.st_gid = ::getegid();
            return writeDurably(paths.journalTemp(), kJournalText, like)
                && ::rename(paths.journalTemp().c_str(), paths.journal().c_str()) == 0 && syncFolder(paths.staging);
        }))
        return fail(false);

    for (const auto& p : kPrograms) {
        // The backup is a second name of the old program, and the new one
        // replaces the first by one rename: at no moment is a program missing
        // from the folder, so a killed update always leaves a renovo to finish it.
        if (!steps.run("keep the old " + std::string(p.fileName) + " as a backup", [&] {
                return ::link(paths.program(p.fileName).c_str(), paths.backup(p.fileName).c_str()) == 0;
            }))
            return fail(true);
        if (!steps.run("put the new " + std::string(p.fileName) + " in place", [&] {
                return ::rename(paths.staged(p.fileName).c_str(), paths.program(p.fileName).c_str()) == 0;
            }))
            return fail(true);
    }

    // Removing the journal is the moment the update counts as done.
    if (!steps.run("finish the update", [&] {
            return syncFolder(paths.folder) && syncFolder(paths.staging) && ::unlink(paths.journal().c_str()) == 0
                && syncFolder(paths.staging);
        }))
        return fail(true);

    // The new programs are in; what is left is litter that recover also clears.
    for (const auto& p : kPrograms)
        if (!steps.run("remove the backup of " + std::string(p.fileName),
                       [&] { return ::unlink(paths.backup(p.fileName).c_str()) == 0; })
            && steps.abandoned())
            return quizfile::success();
    if (!steps.run("remove the staging folder", [&] { return ::rmdir(paths.staging.c_str()) == 0; })
        && steps.abandoned())
        return quizfile::success();
    syncFolder(paths.folder);
    return quizfile::success();
}

quizfile::Status checkWritable(const std::string& folder) {
    const Paths paths(folder);
    const std::string askAdministrator =
        " Ask your administrator to update it, or install the new package.";
    // A real attempt rather than access(): it sees read-only file systems and
    // access lists too, and root is refused exactly where install would be.
    const std::string probe = join(folder, ".update-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return quizfile::Status::failure("ORBA is installed for all users in " + folder + "." + askAdministrator);
    ::close(fd);
    ::unlink(probe.c_str());
    // Keeping the old program as a backup links it, which the system refuses
    // for a program this user neither owns nor may write.
    for (const auto& p : kPrograms) {
        const std::string program = paths.program(p.fileName);
        if (!exists(program))
            continue; // install names the missing program itself
        if (::link(program.c_str(), probe.c_str()) != 0) {
            return quizfile::Status::failure("The program " + program + " may not be replaced by this user."
                                             + askAdministrator);
        }
        ::unlink(probe.c_str());
    }
    return quizfile::success();
}

void recover(const std::string& folder) {
    const Paths paths(folder);
    if (!exists(paths.staging))
        return;
    if (exists(paths.journal())) {
        bool allPlaced = true;
        for (const auto& p : kPrograms)
            allPlaced = allPlaced && exists(paths.backup(p.fileName)) && !exists(paths.staged(p.fileName));
        // Keep the journal until the folder is whole, so that a crash in here is
        // settled again at the next start.
        if (!allPlaced && !rollBack(paths))
            return;
        if (::unlink(paths.journal().c_str()) != 0 || !syncFolder(paths.staging))
            return;
    }
    removeStaging(paths);
}

} // namespace update
