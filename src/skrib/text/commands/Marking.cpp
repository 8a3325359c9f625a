#include "skrib/text/commands/Marking.h"

// Placeholder until this family is written: every command says so.

namespace skrib {

CommandResult markLinesWithText(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult doubleMarkLinesWithText(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult deleteMarkedStretches(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult deleteMarkedLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult deleteUnmarkedLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult deleteAllBlankLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult markNumberedLetteredHelp(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult markArticleLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult markLinesAfterBlank(const CommandInput&) { return tellOnly("This command is not built yet."); }

} // namespace skrib
