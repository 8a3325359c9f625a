// Runs an install of the programs in SOURCE into FOLDER and, when
// ORBA_INSTALL_PAUSE_AT names a step, says "paused" before that step and
// waits there to be killed.

#include "renovo/update/Installer.h"
#include "support/TestFiles.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: install_until_killed FOLDER SOURCE\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string source = argv[2];
    const char* pauseAt = std::getenv("ORBA_INSTALL_PAUSE_AT");
    const int stopStep = pauseAt ? std::atoi(pauseAt) : -1;

    std::map<std::string, std::string> programs;
    for (const auto& p : update::kPrograms)
        programs[std::string(p.fileName)] = readAll(source + "/" + std::string(p.fileName));

    const auto result = update::install(folder, programs, [&](int step, std::string_view) {
        if (step == stopStep) {
            static const char line[] = "paused\n";
            (void)::write(STDOUT_FILENO, line, sizeof line - 1);
            for (;;)
                ::pause();
        }
        return update::StepAction::Go;
    });
    std::printf("%s\n", result.ok() ? "done" : result.error().c_str());
    return result.ok() ? 0 : 1;
}
