#pragma once

// The Quiz Script Checker, "Delete Extra &Blank Lines" (its one repair),
// "&Line Count" and "List &Duplicate Questions".

#include "skrib/text/commands/Command.h"

#include <string>

namespace skrib {

// "There are no lines of text.", "There is 1 line of text." or
// "There are N lines of text.".
std::string lineCountSentence(long long lines);

// "Delete Extra &Blank Lines".
CommandResult deleteExtraBlankLines(const CommandInput& input);
// The Quiz Script Checker (toolbar only): asks OK/Cancel first.
CommandResult checkScript(const CommandInput& input);
// "&Line Count".
CommandResult lineCount(const CommandInput& input);
// "List &Duplicate Questions": the result window, or a message.
CommandResult listDuplicateQuestions(const CommandInput& input);

} // namespace skrib
