#pragma once

// Joining broken lines at "^" marks, swapping questions and answers, and
// turning selected text into a blank or into one line.

#include "skrib/text/commands/Command.h"

namespace skrib {

// "&Unify at Each ^ Mark".
CommandResult unifyAtMarks(const CommandInput& input);
// "Unify at Each ^ Mark with &[CR] per Line ".
CommandResult unifyAtMarksWithCr(const CommandInput& input);
// "&Flip Flop Selected Questions and Answers": the result window.
CommandResult flipFlop(const CommandInput& input);
// "Turn Selected Text into Fill-in-the-Blank" (Ctrl+B).
CommandResult fillInTheBlank(const CommandInput& input);
// "&Unify Selected Text" (Ctrl+U).
CommandResult unifySelectedText(const CommandInput& input);

} // namespace skrib
