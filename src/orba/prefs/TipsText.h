#pragma once

// What orba's tips window says: the heading over each tip, the texts shown
// when there is no tip to show, and whether the window opens at start.

#include <string_view>

namespace tips {

// Shown when tips.txt is not in the program folder.
inline constexpr std::string_view MissingFileText =
    "if you go into the folder where you installed the ORBA and move or delete the file called tips.txt, you end "
    "up stuck with this message.  (But you probably just figured that out right now, didn't you?)";

// Shown when tips.txt is there but holds no tip.
inline constexpr std::string_view NoTipsText = "The file tips.txt holds no tips.";

inline constexpr std::string_view FirstHeading = "Did you know . . .";

// The heading over tip `current` (1-based) of `count` tips: the first and
// the last have their own; the others say by their text what they are about.
std::string_view heading(int current, int count, std::string_view tip);

// The window opens at start when "Tips" is on and the language, as stored
// under "Language", is English.
bool shownAtStart(bool tipsSetting, std::string_view languageCode);

} // namespace tips
