#pragma once

// Puts verified new programs into the program folder so that the
// installation is always all old or all new, whatever fails and whenever the
// process is killed.

#include "quizfile/Result.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace update {

// The programs an update replaces, with the server path each comes from.
struct Program {
    std::string_view fileName;   // in the program folder
    std::string_view serverPath; // on the maker's server
};
inline constexpr std::array<Program, 3> kPrograms{{
    {"orba", "/orbaexe.exe"},
    {"skrib", "/skribexe.exe"},
    {"renovo", "/renovo.exe"},
}};

// Installs the new programs (file name -> bytes, all three, already
// verified): writes them into a staging folder inside `folder`, gives each
// the permissions of the program it replaces, then replaces each program by
// an atomic rename, keeping the old ones as backups until all three are in
// place; if any step fails, everything is put back as it was. After success
// the folder holds nothing it did not hold before. The reason on failure.
quizfile::Status install(const std::string& folder, const std::map<std::string, std::string>& newPrograms);

// What a step hook tells install to do before a step: go on, fail the step
// as if the system had refused it, or stop dead as if the process had died.
enum class StepAction { Go, Fail, Abandon };
// Called before each step that changes the disk, with its number (from 0)
// and a short description; lets tests fail or interrupt any one of them.
using StepHook = std::function<StepAction(int step, std::string_view what)>;
quizfile::Status install(const std::string& folder, const std::map<std::string, std::string>& newPrograms,
                         const StepHook& beforeStep);

// Whether this user may install into `folder`: tries what install does (a
// new file in the folder, a second name for each program) and undoes it at
// once, so a folder the user may not change is found before anything is
// downloaded. The failure's message tells the user what to do instead.
quizfile::Status checkWritable(const std::string& folder);

// The folder inside the program folder where install keeps new programs,
// backups and its journal while it runs.
inline constexpr std::string_view kStagingFolder = ".update-staging";

// Finishes or undoes an update that was interrupted (a crash, a kill, a
// power cut): afterwards the folder holds either all the old or all the new
// programs, and no staging folder or backup. Run at every start of renovo.
void recover(const std::string& folder);

} // namespace update
