#include "skrib/text/commands/Pools.h"

// Placeholder until the pool commands are written.

namespace skrib {

CommandResult poolAnswers(const CommandInput&) { return tellOnly("This command is not built yet."); }

} // namespace skrib
