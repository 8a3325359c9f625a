#pragma once

// The editor's command line for authors: enciphering and deciphering quiz
// files, and running the editor's text commands, without opening a window.

#include "skrib/text/commands/Command.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct EditorCommand {
    enum class Mode { Window, Help, Version, Encrypt, Decrypt, Apply, List, Error };
    Mode mode = Mode::Window;
    std::string input;
    std::string output;
    std::string password;     // as typed: native (UTF-8) text
    std::string passwordFile; // read when the command runs; "-" is standard input
    bool remember = false;
    std::vector<std::string> commands; // --apply: names from the command table, in order
    // --apply: what stands for the editor's input box and selection.
    std::optional<std::string> text;     // --text, as typed (native text)
    std::optional<std::pair<long long, long long>> range;     // --range FIRST-LAST, 0-based lines
    std::optional<std::pair<long long, long long>> selection; // --selection START,LENGTH
    // --pattern, --every, --at and --tag: the tool windows' choices.
    skrib::ToolChoices choices;
    unsigned choicesGiven = 0; // skrib::need:: flags of the options given
    std::string error;
};

// args excludes the program name. A repeated or conflicting option is an
// error (Mode::Error), never a silent choice of one of them.
EditorCommand parseEditorCommand(const std::vector<std::string>& args);

std::string editorUsage();

// What a usage error prints on standard error (exit code 2).
std::string usageErrorText(const EditorCommand& command);

// "skrib --apply --list": each command --apply takes, with its menu caption.
std::string commandList();

// Runs --encrypt, --decrypt, --apply or --apply --list: what to print on standard output and
// standard error, and the exit code. `in` serves "--password-file -".
int runEditorCommand(const EditorCommand& command, std::string& out, std::string& err, std::istream& in);
