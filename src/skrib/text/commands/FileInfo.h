#pragma once

// "Add / Jump to File info": the header lines a script starts with.

#include "skrib/text/commands/Command.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace skrib {

inline constexpr std::string_view kFileInfoTemplate = "TITL: \r\nCOMP: \r\nMVER: \r\nNOTE: \r\nTIME: \r\n";

struct FileInfoResult {
    std::string text;
    bool changed = false;
    std::size_t caret = 6; // just after "TITL: "
};

// Puts the header template in front unless line 0 or line 1 already is a
// header line.
FileInfoResult AddFileInfo(std::string_view text);

// The same as a text command, for the command line.
CommandResult addFileInfoText(const CommandInput& input);

} // namespace skrib
