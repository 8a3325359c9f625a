// What keeping the autosave costs per answer in a 100-question quiz: making
// the bytes (on the GUI thread), handing them to the writer (what the GUI
// thread waits for), and the file write itself (on the writer's thread).

#include "orba/setup/AutoSave.h"
#include "orba/setup/SavedTest.h"
#include "orba/state/QuizState.h"
#include "platform/qt/SafeFile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kQuestions = 100;

// A quiz half answered, with choices, help comments and typed answers of
// realistic length.
QuizState halfAnswered()
{
    QuizState s;
    s.QuizName = "Bench";
    s.QuizLength = kQuestions;
    s.QuizQuestion.assign(kQuestions + 1, {});
    s.QuizKind.assign(kQuestions + 1, {});
    s.QuizChoices.assign(kQuestions + 1, {});
    s.QuizHelp.assign(kQuestions + 1, {});
    for (int q = 1; q <= kQuestions; ++q) {
        const auto i = static_cast<std::size_t>(q);
        s.QuizQuestion[i] = "Question " + std::to_string(q) + ": which of these statements about the subject is true?";
        s.QuizHelp[i] = "Because the book says so in chapter " + std::to_string(q % 7 + 1) + ".";
        for (std::size_t j = 0; j < 5; ++j)
            s.QuizChoices[i][j] = (j == 1 ? "*" : "") + std::string("A fairly ordinary answer text number ") + std::to_string(j);
        s.QuizCodes += "A" + std::string(4 - std::to_string(q).size(), '0') + std::to_string(q);
    }
    s.createAnswerArrays(kQuestions);
    s.ReachedNumber = s.ShownNumber = kQuestions / 2;
    for (int q = 1; q <= kQuestions / 2; ++q) {
        s.ChoiceChecked[static_cast<std::size_t>(q)][1] = true;
        ++s.AnsweredCount;
        ++s.CorrectCount;
    }
    return s;
}

const savedtest::SubmitButton kSubmit{"Next Question", 1};

void BM_AutosaveBytes(benchmark::State& st)
{
    const QuizState s = halfAnswered();
    for (auto _ : st)
        benchmark::DoNotOptimize(savedtest::write(s, kSubmit));
}
BENCHMARK(BM_AutosaveBytes)->Unit(benchmark::kMicrosecond);

// The GUI thread's whole share: the bytes and the hand-over to the writer.
void BM_AutosaveOnGuiThread(benchmark::State& st)
{
    QTemporaryDir dir;
    const QuizState s = halfAnswered();
    AutoSaver saver(dir.path().toStdString(),
                    [](const std::string& path, const std::string& bytes) { (void)writeFileSafely(path, bytes); });
    for (auto _ : st)
        saver.save(s, kSubmit);
    saver.flush();
}
BENCHMARK(BM_AutosaveOnGuiThread)->Unit(benchmark::kMicrosecond);

// The file write, done on the writer's thread: temporary file, sync, rename.
void BM_AutosaveFileWrite(benchmark::State& st)
{
    QTemporaryDir dir;
    const std::string path = autosavePath(dir.path().toStdString());
    const std::string bytes = savedtest::write(halfAnswered(), kSubmit);
    for (auto _ : st)
        benchmark::DoNotOptimize(writeFileSafely(path, bytes));
    st.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_AutosaveFileWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
