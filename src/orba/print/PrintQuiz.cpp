/*
 * Hands the quiz to the platform's printer or print preview, with a painter that lays out and
 * draws the pages in the quiz's print mode when the job runs it.
 */
#include "orba/print/PrintQuiz.h"

#include "orba/print/PrintoutPainter.h"
#include "orba/state/QuizState.h"
#include "platform/Platform.h"

namespace print {

namespace {

PaintPages painter(const QuizState &state, const PrintOptions &options)
{
    // The painter holds state by reference and options by copy, so the quiz state must stay alive
    // for as long as the painter may run.
    return [&state, options](PrintCanvas &canvas) { paintQuiz(state, options, state.PrintMode, canvas); };
}

} // namespace

bool printQuiz(const QuizState &state, const PrintOptions &options, Platform &platform)
{
    const auto done = platform.printer.print(printJobName(state, state.PrintMode), painter(state, options));
    // A failed job shows its error as a critical message; a job that ends any other way than
    // Printed returns false with no message.
    if (!done) {
        platform.dialogs.message(done.error(), MsgIcon::Critical);
        return false;
    }
    return done.value() == PrintDone::Printed;
}

void previewQuiz(const QuizState &state, const PrintOptions &options, Platform &platform)
{
    platform.printer.preview(printJobName(state, state.PrintMode), painter(state, options));
}

} // namespace print
