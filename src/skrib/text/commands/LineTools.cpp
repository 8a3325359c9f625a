#include "skrib/text/commands/LineTools.h"

// Placeholder until these commands are written: each says so.

namespace skrib {

CommandResult insertIntoLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult trimLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult splitLines(const CommandInput&) { return tellOnly("This command is not built yet."); }

} // namespace skrib
