#pragma once

// Command line of orba: a quiz path to open, or one of the author's modes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct QuizState;
namespace quizfile { class Rng; }

struct CommandLine {
    enum class Mode { Run, Help, Version, DumpScript, Print, Error };
    Mode mode = Mode::Run;
    // The quiz to open (Run), to dump (DumpScript) or to print (Print); may be empty.
    std::string path;
    std::optional<std::uint64_t> seed;
    std::string error;

    // --print: what to print (1 test, 2 key, 3 both), the key's form, how
    // many copies, and the PDF to write instead of printing.
    int printMode = 0;
    bool keyWithQuestions = false;
    int copies = 1;
    std::string pdf;
};

// args excludes the program name. A path wrapped in one pair of double
// quotes loses them, as when a desktop passes it that way.
CommandLine parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

// orba --dump-script: loads the file without any window and writes the bank
// as JSON to `out`, or the reason it could not to `err`. Returns the exit code.
// Loads a quiz script for the command line, without any window: a time the
// user would set counts as no time limit. False with the reason in `err`.
bool loadWithoutWindows(QuizState& state, const std::string& path, quizfile::Rng& rng, std::string& err);

int dumpScript(const std::string& path, std::optional<std::uint64_t> seed, std::string& out, std::string& err);
