#pragma once

// orba --print: a paper test of every question of a quiz file, its answer
// key, or both, at the default print settings, with no window at all.

#include <string>

struct CommandLine;
class PrintTarget;

// Loads, draws and prints as the command line asks (to its PDF file, else on
// the default printer). Returns the exit code; the reason for a failure goes
// to `err` (UTF-8, one line).
int printFromCommandLine(const CommandLine& cl, PrintTarget& target, std::string& err);
