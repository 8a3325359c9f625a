#include "skrib/text/commands/Reformatting.h"

// Placeholder until this family is written: every command says so.

namespace skrib {

CommandResult blankBeforeNumberedDot(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult blankBeforeNumberedParen(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult blankBeforeNumberedSpace(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult blankBeforeQLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult blankAfterHelpLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult splitNumberedWithinLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult removeNumbersDot(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult removeNumbersParen(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult removeNumbersSpace(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult removeLettersDot(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult removeLettersParen(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult helpLineBeforeEmptyLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult helpAfterAnswerLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult convertAnswerStyle(const CommandInput&) { return tellOnly("This command is not built yet."); }

} // namespace skrib
