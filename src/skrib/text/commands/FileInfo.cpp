/*
 * Puts the script header template in front of a script unless one of its first two lines already
 * passes isHeaderLine, and turns that into a command result that keeps the caret.
 */
#include "skrib/text/commands/FileInfo.h"

#include "skrib/text/ScriptText.h"

namespace skrib {

FileInfoResult AddFileInfo(std::string_view text)
{
    FileInfoResult result;
    if (text.empty()) {
        result.text = kFileInfoTemplate;
        result.changed = true;
        return result;
    }
    // Only CR LF ends a line here; with none, line0 is the whole text and line1 stays empty.
    const std::size_t firstEnd = text.find("\r\n");
    const std::string_view line0 = text.substr(0, firstEnd);
    std::string_view line1;
    if (firstEnd != std::string_view::npos) {
        const std::size_t secondStart = firstEnd + 2;
        const std::size_t secondEnd = text.find("\r\n", secondStart);
        line1 = text.substr(secondStart, secondEnd == std::string_view::npos ? std::string_view::npos
                                                                             : secondEnd - secondStart);
    }
    if (isHeaderLine(line0) || isHeaderLine(line1)) {
        result.text = text;
        return result;
    }
    result.text.reserve(kFileInfoTemplate.size() + text.size());
    result.text.append(kFileInfoTemplate).append(text);
    result.changed = true;
    return result;
}

CommandResult addFileInfoText(const CommandInput& input)
{
    FileInfoResult added = AddFileInfo(input.script);
    CommandResult result = newScript(std::move(added.text));
    // The caret is 6 in both branches, since AddFileInfo never sets it.
    result.caret = added.caret;
    return result;
}

} // namespace skrib
