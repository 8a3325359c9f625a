#pragma once

// Reshaping pasted question text (numbered questions, lettered answers,
// "Answer:" lines) into the script's blocks, line by line.

#include "skrib/text/commands/Command.h"

namespace skrib {

// "Insert Blank Line Before Numbered Lines" in the 1. , 1) and 1 styles.
CommandResult blankBeforeNumberedDot(const CommandInput& input);
CommandResult blankBeforeNumberedParen(const CommandInput& input);
CommandResult blankBeforeNumberedSpace(const CommandInput& input);
// "Insert Blank Line Before Lines Beginning with "&Q"".
CommandResult blankBeforeQLines(const CommandInput& input);
// "Insert Blank Line After &?Help Comments".
CommandResult blankAfterHelpLines(const CommandInput& input);
// "Search for Numbered within Lines (1. )": asks for the highest number.
CommandResult splitNumberedWithinLines(const CommandInput& input);
// "Remove Numbers from Questions" in the 1. , 1) and 1 styles.
CommandResult removeNumbersDot(const CommandInput& input);
CommandResult removeNumbersParen(const CommandInput& input);
CommandResult removeNumbersSpace(const CommandInput& input);
// "Remove Letters from Answers" in the A. and A) styles.
CommandResult removeLettersDot(const CommandInput& input);
CommandResult removeLettersParen(const CommandInput& input);
// "Add ? Line Before Each Blan&k Line".
CommandResult helpLineBeforeEmptyLines(const CommandInput& input);
// "Add ? to Line Follo&wing "Answer: "".
CommandResult helpAfterAnswerLines(const CommandInput& input);
// "&Convert "Answer:" Style to *Answer".
CommandResult convertAnswerStyle(const CommandInput& input);

} // namespace skrib
