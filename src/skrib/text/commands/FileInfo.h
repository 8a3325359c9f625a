#pragma once

// "Add / Jump to File info": the header lines a script starts with.

#include "quizfile/Result.h"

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

// The same for the command line, which has no caret to place.
quizfile::Result<std::string> addFileInfoText(std::string_view script);

} // namespace skrib
