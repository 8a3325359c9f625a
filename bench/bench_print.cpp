// Laying out a 1000-question test and its key (both forms), with the
// fixed-width measurer so that only the layout is timed.
//
// Target: under 100 ms for the test and its key. Nothing here fails on it.

#include "orba/print/PrintLayout.h"
#include "orba/state/QuizState.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Every kind the layout treats differently, with questions long enough to wrap.
QuizState bigQuiz(int length)
{
    QuizState quiz;
    quiz.QuizLength = length;
    quiz.QuizQuestion.assign(static_cast<size_t>(length) + 1, "");
    quiz.QuizKind.assign(static_cast<size_t>(length) + 1, "");
    quiz.QuizChoices.assign(static_cast<size_t>(length) + 1, AnswerSlots{});
    const char *kinds[] = {"", "", "[BL]", "[DD]", "[ES]", "[MC]"};
    for (int n = 1; n <= length; ++n) {
        const auto i = static_cast<size_t>(n);
        quiz.QuizQuestion[i] = "Question " + std::to_string(n) +
                               ": which of the following statements about the water cycle and the "
                               "weather it brings is true?[CR]Choose the best answer.";
        quiz.QuizKind[i] = kinds[n % 6];
        if (quiz.QuizKind[i] == "[BL]") {
            quiz.QuizChoices[i][0] = "evaporation";
            quiz.QuizChoices[i][1] = "Evaporation";
        } else if (quiz.QuizKind[i] == "[DD]") {
            for (int k = 0; k < 4; ++k)
                quiz.QuizChoices[i][static_cast<size_t>(k)] = std::to_string(3 - k) + "step number " + std::to_string(k);
        } else if (quiz.QuizKind[i] != "[ES]") {
            for (int k = 0; k < 4; ++k)
                quiz.QuizChoices[i][static_cast<size_t>(k)] =
                    std::string(k == 1 ? "*" : "") + "A choice long enough to need a second line when the margins are wide, number " +
                    std::to_string(k);
        }
    }
    return quiz;
}

void layoutTestAndKey(benchmark::State &state)
{
    const QuizState quiz = bigQuiz(1000);
    print::PrintOptions options;
    options.lineText[0] = "Benchmark quiz";
    options.keyForm = state.range(0) == 0 ? print::AnswerKeyForm::AnswersOnly : print::AnswerKeyForm::QuestionsAndAnswers;
    const print::FixedWidthMeasurer measurer;
    size_t pages = 0;
    for (auto _ : state) {
        const print::Printout out = print::layoutPrintout(quiz, options, modes::Print::Both, measurer);
        pages = out.pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(layoutTestAndKey)->Arg(0)->Arg(1)->ArgNames({"questionsKey"})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
