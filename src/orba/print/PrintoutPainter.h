#pragma once

// Puts a laid-out printout on a print job, measuring with the job's device so
// that the layout fits the paper it is printed on.

#include "orba/print/PrintOptions.h"
#include "orba/print/Printout.h"
#include "orba/print/TextMeasurer.h"
#include "orba/state/QuizState.h"
#include "platform/PrintTarget.h"

#include <string>

namespace print {

// Measures through a print job.
class CanvasMeasurer final : public TextMeasurer {
public:
    explicit CanvasMeasurer(const PrintCanvas &canvas) : canvas_(canvas) {}
    double width(std::string_view text, const PrintFont &font) const override;
    double lineHeight(const PrintFont &font) const override;

private:
    const PrintCanvas &canvas_;
};

// Draws every page of the printout, one job page each.
void paintPrintout(const Printout &printout, PrintCanvas &canvas);

// Lays out the test, the key or both for the job's device and draws them.
void paintQuiz(const QuizState &quiz, const PrintOptions &options, modes::Print mode, PrintCanvas &canvas);

// What a print job of the quiz is called in the printer's queue.
std::string printJobName(const QuizState &quiz, modes::Print mode);

} // namespace print
