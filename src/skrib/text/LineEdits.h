#pragma once

// The few stretches in which a command's result differs from the text it
// was given, line by line, so that the editor rewrites only those: the rest
// of the text box (and its undo history, bookmarks of the view, cursors)
// stays as it is, and a command that touches a few thousand lines of a
// large script does not rebuild all of it.

#include <cstddef>
#include <string_view>
#include <vector>

namespace skrib {

// Replace before[oldFrom, oldTo) with after[newFrom, newTo).
struct LineEdit {
    std::size_t oldFrom = 0;
    std::size_t oldTo = 0;
    std::size_t newFrom = 0;
    std::size_t newTo = 0;
};

// Lines end at '\n' (which belongs to its line). The edits are in text
// order and do not overlap; applied from the last to the first, they turn
// `before` into `after`. Equal texts give none.
std::vector<LineEdit> lineEdits(std::u16string_view before, std::u16string_view after);

} // namespace skrib
