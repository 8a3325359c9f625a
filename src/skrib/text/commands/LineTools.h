#pragma once

// Insert / Trim and Split Lines: text put into, or characters taken from, a
// pattern of lines, and lines broken at a separator.

#include "skrib/text/ScriptText.h"
#include "skrib/text/commands/Command.h"

#include <string>
#include <string_view>
#include <vector>

namespace skrib {

inline constexpr std::string_view kNothingToInsertMessage =
    "You didn't enter any text to insert!\r\n"
    "If you want to insert a blank line, choose Insert To - Unique Line.";
inline constexpr std::string_view kTrimCountMessage = "You need to enter a number of characters to trim.";
inline constexpr std::string_view kNegativeTrimMessage =
    "The number of characters to trim cannot be negative.";
inline constexpr std::string_view kEmptySeparatorMessage = "You need to enter the text to split the lines at.";

// The lines Insert and Trim change, as ascending indexes into `lines`:
// chosen by `choices` within `range` ("before blank lines" may also take the
// line just above the range).
std::vector<int> targetLines(const std::vector<std::string>& lines, LineRange range, const ToolChoices& choices);

// Insert: input.answer is the text to insert; input.choices the pattern
// and place; the selection gives the lines.
CommandResult insertIntoLines(const CommandInput& input);
// Trim: input.answer is the number of characters.
CommandResult trimLines(const CommandInput& input);
// Split Lines: input.answer is the separator; choices.rightThenLeft the order.
CommandResult splitLines(const CommandInput& input);

} // namespace skrib
