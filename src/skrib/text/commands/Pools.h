#pragma once

// Answer pools: the answers of a range of questions collected into a pool
// block, and the block put into the script after the pools it has.

#include "skrib/text/commands/Command.h"

#include <string_view>

namespace skrib {

inline constexpr std::string_view kNoAnswersToPoolMessage = "No answers were found to pool!";
inline constexpr std::string_view kPoolsFullMessage = "Your Pools are all filled!";
inline constexpr std::string_view kPoolCaption = "Answer Pool - Press Ctrl + I to Insert Pool.";

// A script of fewer than two lines has nothing to pool: the choice window
// does not open for it.
bool hasLinesToPool(std::string_view script);

// "Pool Selected": the pool block in the result window (caption "Answer
// Pool - Press Ctrl + I to Insert Pool."), or the message that stopped it.
// input.choices.poolTag chooses between all questions and the tagged ones.
CommandResult poolAnswers(const CommandInput& input);

// Ctrl+I in the result window: input.answer (the pool block as the author
// left it) and a line end go in front of the line after the script's pools.
// That line is found in the script as it is now, not as it was when the
// block was built, so typing in between cannot put the pool inside a
// question or another pool.
CommandResult insertPool(const CommandInput& input);

} // namespace skrib
