#pragma once

// What "Print It Up!!! " does: the quiz, in its print mode, printed where the
// user chooses, or shown in the print preview.

#include "orba/print/PrintOptions.h"

struct Platform;
struct QuizState;

namespace print {

// Prints through the system's print dialog (or to a PDF file when there is
// no printer). A printer or file that fails says why; true only when the
// printout went out.
bool printQuiz(const QuizState &state, const PrintOptions &options, Platform &platform);

// The pages as they would print, in the print preview.
void previewQuiz(const QuizState &state, const PrintOptions &options, Platform &platform);

} // namespace print
