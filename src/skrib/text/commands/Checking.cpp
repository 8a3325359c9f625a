#include "skrib/text/commands/Checking.h"

// Placeholder until this family is written: every command says so.

namespace skrib {

CommandResult deleteExtraBlankLines(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult checkScript(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult lineCount(const CommandInput&) { return tellOnly("This command is not built yet."); }
CommandResult listDuplicateQuestions(const CommandInput&) { return tellOnly("This command is not built yet."); }
std::string lineCountSentence(long long) { return {}; }

} // namespace skrib
