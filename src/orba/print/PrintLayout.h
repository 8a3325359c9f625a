#pragma once

// The paper test and its answer key, laid out page by page for every copy.

#include "orba/print/PrintOptions.h"
#include "orba/print/Printout.h"
#include "orba/print/TextMeasurer.h"
#include "orba/state/QuizState.h"

namespace print {

// The blank strings of a test, in underscores.
struct BlankLengths {
    int fullLine = 0;
    int fillIn = 0;
};
BlankLengths blankLengths(const PrintOptions &options, const TextMeasurer &measurer);

// The font a part prints in: sizes are whole points except the body's.
PrintFont printFont(const PrintOptions &options, FontPart part);

// One line of the answers-only key for quiz position n ("1. B", "2. A, C").
std::string answerLine(const QuizState &quiz, int n);

Printout layoutPrintout(const QuizState &quiz, const PrintOptions &options, modes::Print mode,
                        const TextMeasurer &measurer);

} // namespace print
