/*
 * Prints without any window: it loads the quiz file into a fresh QuizState, assembles a quiz of
 * every available question from all chapters and sets print options from the command line. It then
 * hands a painting callback to the PrintTarget, which writes a PDF or prints on the default
 * printer. Each failure puts one line in err and returns 1; success returns 0.
 */
#include "orba/print/PrintCommand.h"

#include "orba/print/PrintOptions.h"
#include "orba/print/PrintoutPainter.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/setup/StartUp.h"
#include "orba/state/QuizState.h"
#include "platform/PrintTarget.h"
#include "quizfile/Ansi.h"
#include "quizfile/Rng.h"

int printFromCommandLine(const CommandLine& cl, PrintTarget& target, std::string& err)
{
    QuizState state;
    quizfile::Rng rng;
    // A seed given on the command line makes the draw the same on every run; otherwise it follows
    // the time of day.
    if (cl.seed)
        rng.seed(*cl.seed);
    else
        rng.seedFromTimeOfDay();
    if (!loadWithoutWindows(state, cl.path, rng, err))
        return 1;

    // Every question of every chapter, drawn as the chapter window draws them.
    const ChapterTicks every = allChaptersTicked();
    const int available = countAvailable(state, every);
    // Stops before assembly when the file has no question to draw.
    if (available < 1) {
        err = "There are no questions in " + cl.path + " to print.\n";
        return 1;
    }
    assembleQuiz(state, every, available, rng);

    const auto mode = static_cast<modes::Print>(cl.printMode);
    // Kept in the state as well as passed to paintQuiz.
    state.PrintMode = mode;
    print::PrintOptions options;
    // The first header line is the quiz title, or the quiz name when the title is empty.
    options.lineText[0] = state.QuizTitle.empty() ? state.QuizName : state.QuizTitle;
    options.keyForm = cl.keyWithQuestions ? print::AnswerKeyForm::QuestionsAndAnswers
                                          : print::AnswerKeyForm::AnswersOnly;
    options.copies = cl.copies;

    // Captures state and options by reference; the target runs it inside this function, while both
    // still exist.
    const PaintPages paint = [&](PrintCanvas& canvas) { print::paintQuiz(state, options, mode, canvas); };
    const std::string jobName = print::printJobName(state, mode);
    quizfile::Status done = quizfile::success();
    // A PDF file named on the command line takes precedence, and a missing printer is an error
    // only when there is none.
    if (!cl.pdf.empty()) {
        done = target.printToPdf(cl.pdf, jobName, paint);
    } else if (!target.hasPrinter()) {
        err = "There is no printer to print on; --pdf OUT writes a PDF file instead.\n";
        return 1;
    } else {
        done = target.printToDefaultPrinter(jobName, paint);
    }
    if (!done) {
        // The status text is converted from ANSI so that err is UTF-8.
        err = quizfile::ansiToUtf8(done.error()) + "\n";
        return 1;
    }
    return 0;
}
