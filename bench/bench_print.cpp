// Laying out a 1000-question test and its key (both forms), with the
// fixed-width measurer so that only the layout is timed; then the same with
// a PDF printer's font metrics, and laid out and written to a PDF file.
//
// Targets: layout under 100 ms, layout and PDF under 1 s, for the test and
// its key. Nothing here fails on them.

#include "orba/print/PrintLayout.h"
#include "orba/print/PrintoutPainter.h"
#include "orba/state/QuizState.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtPrintCanvas.h"
#include "platform/qt/QtPrintTarget.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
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

print::PrintOptions benchOptions(const benchmark::State &state);

void layoutTestAndKey(benchmark::State &state)
{
    const QuizState quiz = bigQuiz(1000);
    const print::PrintOptions options = benchOptions(state);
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

print::PrintOptions benchOptions(const benchmark::State &state)
{
    print::PrintOptions options;
    options.lineText[0] = "Benchmark quiz";
    options.keyForm = state.range(0) == 0 ? print::AnswerKeyForm::AnswersOnly : print::AnswerKeyForm::QuestionsAndAnswers;
    return options;
}

// Measured with the font metrics of a PDF printer, nothing drawn.
void layoutWithPrinterMetrics(benchmark::State &state)
{
    const QuizState quiz = bigQuiz(1000);
    const print::PrintOptions options = benchOptions(state);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QtPrintCanvas canvas(printer, nullptr);
    const print::CanvasMeasurer measurer(canvas);
    size_t pages = 0;
    for (auto _ : state) {
        pages = print::layoutPrintout(quiz, options, modes::Print::Both, measurer).pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(layoutWithPrinterMetrics)->Arg(0)->Arg(1)->ArgNames({"questionsKey"})->Unit(benchmark::kMillisecond);

// What a teacher waits for: laid out for the PDF printer and written to the file.
void layoutAndWritePdf(benchmark::State &state)
{
    const QuizState quiz = bigQuiz(1000);
    const print::PrintOptions options = benchOptions(state);
    QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("bench.pdf")).toStdString();
    QtDialogs dialogs;
    QtPrintTarget target(dialogs);
    for (auto _ : state) {
        const auto done = target.printToPdf(pdf, "bench", [&](PrintCanvas &canvas) {
            print::paintQuiz(quiz, options, modes::Print::Both, canvas);
        });
        if (!done) {
            state.SkipWithError(done.error().c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(pdf)).size());
}
BENCHMARK(layoutAndWritePdf)->Arg(0)->Arg(1)->ArgNames({"questionsKey"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Font metrics need a Qt application; no screen is needed.
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
