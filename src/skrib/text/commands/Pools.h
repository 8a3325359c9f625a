#pragma once

// Answer pools: the answers of a range of questions collected into a pool
// block, and the block put into the script after the pools it has.

#include "skrib/text/commands/Command.h"

namespace skrib {

// "Pool Selected": the pool block in the result window (caption "Answer
// Pool - Press Ctrl + I to Insert Pool."), or the message that stopped it.
// input.choices.poolTag chooses between all questions and the tagged ones.
CommandResult poolAnswers(const CommandInput& input);

} // namespace skrib
