#pragma once

// Insert / Trim and Split Lines: text put into, or characters taken from, a
// pattern of lines, and lines broken at a separator.

#include "skrib/text/commands/Command.h"

namespace skrib {

// Insert: input.answer is the text to insert; input.choices the pattern
// and place; the selection gives the lines.
CommandResult insertIntoLines(const CommandInput& input);
// Trim: input.answer is the number of characters.
CommandResult trimLines(const CommandInput& input);
// Split Lines: input.answer is the separator; choices.rightThenLeft the order.
CommandResult splitLines(const CommandInput& input);

} // namespace skrib
