#include "skrib/text/commands/Reshaping.h"

// Placeholder until this family is written: every command says so.

namespace skrib {

CommandResult unifyAtMarks(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult unifyAtMarksWithCr(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult flipFlop(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult fillInTheBlank(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult unifySelectedText(const CommandInput&) { return tellOnly("This command is not built yet."); }

} // namespace skrib
