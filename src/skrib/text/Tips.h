#pragma once

// The editor's tip of the day: the tips file and the stepping through it.

#include "quizfile/TipList.h"

#include <string>
#include <string_view>
#include <vector>

namespace skrib {

inline constexpr std::string_view DefaultTipTitle = "Quiz Script Editor Tips . . .";

struct Tip {
    std::string title;
    std::string text; // lines joined with CR LF

    friend bool operator==(const Tip&, const Tip&) = default;
};

// One tip line: every "~" becomes CR LF; "|title|text" carries its own
// title. A line that opens with "|" but never closes it is all text.
Tip parseTip(std::string_view line);

// The tips of a file, one a line; CR LF and LF line ends are both read.
// Blank lines are no tips. A file saved as UTF-8 is read as such.
std::vector<Tip> parseTips(std::string_view bytes);

// The stepping through the tips, shared with orba's tips window.
using quizfile::TipNavigator;

} // namespace skrib
