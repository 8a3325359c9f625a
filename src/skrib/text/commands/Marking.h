#pragma once

// Marking lines with "^" and "^^", and deleting marked, unmarked and blank
// lines: the editor's way of cleaning up pasted question text.

#include "skrib/text/commands/Command.h"

namespace skrib {

// "^ &Mark Lines with Specified Text" and "^^ Mar&k Lines with Specified Text".
CommandResult markLinesWithText(const CommandInput& input);
CommandResult doubleMarkLinesWithText(const CommandInput& input);

// "Delete All Lines from &^ to ^^".
CommandResult deleteMarkedStretches(const CommandInput& input);
// "&Delete ^ Marked Lines".
CommandResult deleteMarkedLines(const CommandInput& input);
// "Delete Unmarked &Lines".
CommandResult deleteUnmarkedLines(const CommandInput& input);
// "Delete &All Blank Lines".
CommandResult deleteAllBlankLines(const CommandInput& input);

// "^ Mark Numbered, Lettered and Help  (&1. A. ?)".
CommandResult markNumberedLetteredHelp(const CommandInput& input);
// "^ Mark Lines Beginning with The, A or An".
CommandResult markArticleLines(const CommandInput& input);
// "^ Mark Lines &After Blank Lines".
CommandResult markLinesAfterBlank(const CommandInput& input);

} // namespace skrib
