// Loading a full-size quiz (9999 questions) against merely reading and
// splitting the same file, the peak memory of a load, and drawing a
// full-size quiz from the bank.
//
// Targets: loading costs at most three times reading and splitting, measured
// in the same run; a load's peak memory stays within a few times the file's
// size, for a real quiz and for 100 MB of blank lines alike; assembling 9999
// questions takes under 5 ms. The figures are printed after the table;
// nothing here fails on them.

#include "ScriptGenerator.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "quizfile/Lines.h"
#include "quizfile/Rng.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The bank size the generated scripts must load as. It is also the full quiz length for assembly
// and the key used in the summary lines.
constexpr int kQuestions = 9999;
constexpr int kChapters = 25;
// A fixed date string handed to every loadScriptText call, so each load gets the same one.
const std::string kFileDate = "1.2.2026, 3:04:05pm";

struct Variant {
    const char* name;
    orbabench::TextEncoding encoding;
    bool encrypted;
};

// Other code picks variants by index: 0 is ascii, 2 is utf8 and 3 is encrypted. Reordering this
// table changes what asciiScript(), utf8Script(), encryptedScript() and loadScriptFromPath load.
constexpr std::array<Variant, 4> kVariants = {{
    {"ascii", orbabench::TextEncoding::Ascii, false},
    {"ansi", orbabench::TextEncoding::Windows1252, false},
    {"utf8", orbabench::TextEncoding::Utf8, false},
    {"encrypted", orbabench::TextEncoding::Ascii, true},
}};

// Declines the timer question and shows no file info, so loads run without any interaction.
struct NoPrompts final : LoaderPrompts {
    std::optional<std::string> askTimer() override { return std::nullopt; }
    void showFileInfo(QuizState&) override {}
};

// The generated scripts, written once to temporary files and removed at exit.
class ScriptFiles {
public:
    // The error_code overloads keep a failed removal from throwing during static destruction.
    ~ScriptFiles()
    {
        std::error_code ec;
        for (const auto& p : paths_)
            if (!p.empty())
                std::filesystem::remove(p, ec);
        if (!blank_.empty())
            std::filesystem::remove(blank_, ec);
    }

    // Generated and written on the first request for each variant, then reused. The process id in
    // the name keeps two runs at once from sharing files.
    const std::filesystem::path& path(std::size_t variant)
    {
        auto& p = paths_[variant];
        if (p.empty()) {
            orbabench::ScriptShape shape;
            shape.questions = kQuestions;
            shape.chapters = kChapters;
            shape.encoding = kVariants[variant].encoding;
            shape.encrypted = kVariants[variant].encrypted;
            const std::string text = orbabench::generateScript(shape);
            p = std::filesystem::temp_directory_path()
                / ("orba-bench-" + std::to_string(::getpid()) + "-" + kVariants[variant].name + ".txt");
            std::ofstream(p, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        }
        return p;
    }

    // 100 MB of empty lines: refused, but only after it has been read.
    const std::filesystem::path& blankLines()
    {
        if (blank_.empty()) {
            blank_ = std::filesystem::temp_directory_path()
                     / ("orba-bench-" + std::to_string(::getpid()) + "-blank.txt");
            std::ofstream out(blank_, std::ios::binary);
            // 100 chunks of 1 MiB of newlines make 104,857,600 bytes.
            const std::string chunk(1 << 20, '\n');
            for (int i = 0; i < 100; ++i)
                out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        }
        return blank_;
    }

private:
    std::array<std::filesystem::path, kVariants.size()> paths_;
    std::filesystem::path blank_;
};

// A function-local static, created on first use and destroyed at exit, when its destructor deletes
// the files.
ScriptFiles& scriptFiles()
{
    static ScriptFiles files;
    return files;
}

std::string readFile(const std::filesystem::path& path)
{
    // Opened at the end, so tellg() gives the size. The buffer is sized exactly, then the stream
    // seeks back and reads it in one call.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Why a load of the generated script is not the bank it should be, or empty.
std::string bankProblem(const QuizState& quiz, const LoadResult& result)
{
    if (result.outcome != LoadOutcome::Loaded)
        return "script not loaded: " + result.message;
    if (quiz.BankCount != kQuestions || quiz.ChapterCount != kChapters)
        return "generated script read as " + std::to_string(quiz.BankCount) + " questions in "
               + std::to_string(quiz.ChapterCount) + " chapters";
    return {};
}

// The baseline for the load: the same readFile, line splitting and trailing-space trim, but no
// parsing. Items are counted per question, so items per second compare directly with loadScript.
void readAndSplit(benchmark::State& st, std::size_t variant)
{
    const auto& path = scriptFiles().path(variant);
    std::size_t bytes = 0;
    for (auto _ : st) {
        const std::string text = readFile(path);
        std::vector<std::string> lines = quizfile::splitLines(text, quizfile::LineEnds::Plain);
        for (auto& l : lines)
            quizfile::trimTrailingSpaces(l);
        // These keep the compiler from dropping the split as unused.
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
        bytes = text.size();
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(bytes) * st.iterations());
    st.SetItemsProcessed(static_cast<std::int64_t>(kQuestions) * st.iterations());
}

void loadScript(benchmark::State& st, std::size_t variant)
{
    const auto& path = scriptFiles().path(variant);
    QuizState quiz;
    // Reset both before the loop and before every load, so no iteration sees state left by the one
    // before.
    quiz.resetForNewScript();
    quizfile::Rng rng(7);
    NoPrompts prompts;
    std::size_t bytes = 0;
    for (auto _ : st) {
        const std::string text = readFile(path);
        // As the chapter window does before every load.
        quiz.resetForNewScript();
        const LoadResult result = loadScriptText(quiz, text, kFileDate, rng, prompts);
        // break leaves the loop at once, so a failing load is not repeated.
        if (const std::string problem = bankProblem(quiz, result); !problem.empty()) {
            st.SkipWithError(problem.c_str());
            break;
        }
        bytes = text.size();
    }
    st.SetBytesProcessed(static_cast<std::int64_t>(bytes) * st.iterations());
    st.SetItemsProcessed(static_cast<std::int64_t>(kQuestions) * st.iterations());
}

// The program's own way in: loadScriptFile() reads the file itself.
void loadScriptFromPath(benchmark::State& st)
{
    QuizState quiz;
    quiz.resetForNewScript();
    quiz.QuizPath = scriptFiles().path(0).string();
    quizfile::Rng rng(7);
    NoPrompts prompts;
    for (auto _ : st) {
        quiz.resetForNewScript();
        const LoadResult result = loadScriptFile(quiz, rng, prompts);
        if (const std::string problem = bankProblem(quiz, result); !problem.empty()) {
            st.SkipWithError(problem.c_str());
            break;
        }
    }
    // The file's size is taken from disk, since the text is read inside loadScriptFile().
    st.SetBytesProcessed(static_cast<std::int64_t>(std::filesystem::file_size(scriptFiles().path(0)))
                         * st.iterations());
    st.SetItemsProcessed(static_cast<std::int64_t>(kQuestions) * st.iterations());
}

// One kB figure of /proc/self/status ("VmRSS", "VmHWM"), or -1.
long statusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t len = std::strlen(field);
    // Matches "Name:" exactly, so a longer field name that starts the same is skipped. stol skips
    // the whitespace and stops at " kB": "VmHWM:\t 20480 kB" gives 20480.
    while (std::getline(in, line))
        if (line.compare(0, len, field) == 0 && line.size() > len && line[len] == ':')
            return std::stol(line.substr(len + 1));
    return -1;
}

struct PeakMemory {
    // -1 until measured.
    long growthKb = -1;  // peak resident set during the load, less the resident set before it
    bool loaded = false;
};

// How far one load through loadScriptFile() raises the resident set: in a
// child process, so that nothing freed by earlier runs can be reused unseen.
// The child returns its free heap to the system, resets its peak (VmHWM, via
// /proc/self/clear_refs) to what is resident, loads, and reports the new
// peak. Resident pages, not bytes asked for: what the machine really gives.
std::optional<PeakMemory> peakOfLoad(const std::filesystem::path& path)
{
    // The child sends back two longs over this pipe: the growth in kB, and 1 if the script loaded.
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::close(fds[0]);
        QuizState quiz;
        quiz.resetForNewScript();
        quiz.QuizPath = path.string();
        quizfile::Rng rng(7);
        NoPrompts prompts;
        ::malloc_trim(0);
        long result[2] = {-1, 0};
        const int clear = ::open("/proc/self/clear_refs", O_WRONLY);
        // If clear_refs cannot be opened or written, the result stays {-1, 0} and the parent
        // reports the peak as not measurable. Example: 30,000 kB resident before and a 95,000 kB
        // peak give a growth of 65,000.
        if (clear >= 0 && ::write(clear, "5", 1) == 1) {
            const long before = statusKb("VmRSS");
            const LoadResult loaded = loadScriptFile(quiz, rng, prompts);
            const long peak = statusKb("VmHWM");
            result[0] = before >= 0 && peak >= 0 ? peak - before : -1;
            result[1] = loaded.outcome == LoadOutcome::Loaded ? 1 : 0;
        }
        // _exit skips static destructors in the child. exit() would run the copied ScriptFiles
        // destructor and delete the temporary files the parent still uses.
        const bool sent = ::write(fds[1], result, sizeof result) == static_cast<ssize_t>(sizeof result);
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    long result[2] = {-1, 0};
    // A short read counts as failure, just as a missing read does.
    const bool got = ::read(fds[0], result, sizeof result) == static_cast<ssize_t>(sizeof result);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!got || result[0] < 0)
        return std::nullopt;
    return PeakMemory{result[0], result[1] != 0};
}

// The file comes through a function pointer, so generating it happens when this benchmark runs,
// not at registration. With one iteration, file_MB 40 and peak_MB 120 give peak_per_file 3.
void peakMemory(benchmark::State& st, std::filesystem::path (*file)(), bool shouldLoad)
{
    const std::filesystem::path path = file();
    const double fileMb = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    double growthMb = 0;
    for (auto _ : st) {
        const auto peak = peakOfLoad(path);
        if (!peak) {
            st.SkipWithError("peak memory not measurable (no /proc/self/clear_refs?)");
            return;
        }
        // The 100 MB blank file is expected to be refused, and the real scripts to load. Either
        // surprise is reported as an error.
        if (peak->loaded != shouldLoad) {
            st.SkipWithError(shouldLoad ? "script not loaded" : "script loaded but should be refused");
            return;
        }
        growthMb = static_cast<double>(peak->growthKb) / 1024;
    }
    st.counters["file_MB"] = fileMb;
    st.counters["peak_MB"] = growthMb;
    st.counters["peak_per_file"] = growthMb / fileMb;
}

std::filesystem::path asciiScript() { return scriptFiles().path(0); }
std::filesystem::path utf8Script() { return scriptFiles().path(2); }
std::filesystem::path encryptedScript() { return scriptFiles().path(3); }
std::filesystem::path blankLines() { return scriptFiles().blankLines(); }

// The plain ASCII bank, loaded once for the assembly benchmarks.
const QuizState& loadedBank()
{
    // Loaded once by a thread-safe static initialiser. Its result is not checked here; each
    // assemble run checks the bank's counts before drawing.
    static const QuizState bank = [] {
        QuizState quiz;
        quiz.resetForNewScript();
        quizfile::Rng rng(7);
        NoPrompts prompts;
        const std::string text = readFile(scriptFiles().path(0));
        loadScriptText(quiz, text, kFileDate, rng, prompts);
        return quiz;
    }();
    return bank;
}

void assemble(benchmark::State& st, bool sequential)
{
    // A copy, so the assemblies in each run never alter the shared bank.
    QuizState quiz = loadedBank();
    if (const std::string problem = bankProblem(quiz, LoadResult{}); !problem.empty()) {
        st.SkipWithError(problem.c_str());
        return;
    }
    quiz.SequentialPick = sequential;
    const ChapterTicks ticked = allChaptersTicked();
    // The quiz length comes from the registered argument, either kQuestions or 50.
    const int length = static_cast<int>(st.range(0));
    if (countAvailable(quiz, ticked) < length) {
        st.SkipWithError("fewer questions available than the quiz length");
        return;
    }
    quizfile::Rng rng(11);
    for (auto _ : st) {
        // Every iteration assembles into the same quiz, so later draws reuse what the earlier ones
        // left in it.
        assembleQuiz(quiz, ticked, length, rng);
        benchmark::DoNotOptimize(quiz.QuizCodes.data());
    }
    // The first quiz drawn from a bank has no earlier quiz to reuse.
    if (st.range(0) == kQuestions) {
        // Clearing the four question vectors makes this single, separately timed draw allocate
        // them again, as the first quiz from a bank does.
        QuizState fresh = quiz;
        fresh.QuizQuestion.clear();
        fresh.QuizKind.clear();
        fresh.QuizChoices.clear();
        fresh.QuizHelp.clear();
        const auto start = std::chrono::steady_clock::now();
        assembleQuiz(fresh, ticked, length, rng);
        st.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // Each question takes five characters of QuizCodes, so a 50-question quiz must leave 250.
    if (quiz.QuizLength != length || quiz.QuizCodes.size() != static_cast<std::size_t>(length) * 5)
        st.SkipWithError("quiz not assembled to the requested length");
    st.SetItemsProcessed(static_cast<std::int64_t>(length) * st.iterations());
}

// The console table, then the figures against the targets.
class TargetReporter final : public benchmark::ConsoleReporter {
public:
    // Tabular output puts the counters in columns.
    TargetReporter() : ConsoleReporter(OO_Tabular) {}

    // Times are stored in milliseconds under "name/args", for example "BM_AssembleQuiz/9999", or
    // under the bare name when there are no args.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            // With repetitions the median stands for the benchmark.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            // Once a median is recorded for a function, its later iteration runs no longer replace
            // that time, while a median overwrites any iteration time already stored.
            if (r.run_type == Run::RT_Iteration && medians_.count(r.run_name.function_name))
                continue;
            // Real time per iteration, converted from the run's own unit.
            const double ms = r.GetAdjustedRealTime() * scaleToMs(r.time_unit);
            times_[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] = ms;
            if (const auto peak = r.counters.find("peak_MB"); peak != r.counters.end())
                peaks_[r.run_name.function_name] = {r.counters.at("file_MB").value, peak->second.value};
            if (r.run_type == Run::RT_Aggregate)
                medians_.insert(r.run_name.function_name);
        }
        // The console table is still printed by the base reporter.
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        // The base class finishes the table first, so the summary follows it.
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        std::fprintf(out, "\nLoading against reading and splitting (target: at most 3x)\n");
        for (const Variant& v : kVariants) {
            const auto split = find(std::string("BM_ReadAndSplit/") + v.name);
            const auto load = find(std::string("BM_LoadScript/") + v.name);
            if (!split || !load)
                continue;
            // For example, a 150 ms load against a 60 ms read and split gives 2.5x, which is
            // within target.
            const double ratio = *load / *split;
            std::fprintf(out, "  %-10s load %8.2f ms  read+split %8.2f ms  ratio %5.2fx  %s\n", v.name, *load,
                         *split, ratio, ratio <= 3.0 ? "within target" : "OVER TARGET");
        }
        const auto split = find("BM_ReadAndSplit/ascii");
        if (const auto file = find("BM_LoadScriptFile/ascii"); file && split)
            std::fprintf(out, "  %-10s load %8.2f ms  through loadScriptFile(), ratio %5.2fx\n", "ascii", *file,
                         *file / *split);
        std::fprintf(out, "Peak memory of a load, growth of the resident set (target: a few times the file)\n");
        for (const auto& [name, mb] : peaks_)
            std::fprintf(out, "  %-26s file %8.2f MB  peak %8.2f MB  %5.2fx the file\n", name.c_str(), mb.first,
                         mb.second, mb.second / mb.first);
        std::fprintf(out, "Assembling a %d-question quiz (target: under 5 ms)\n", kQuestions);
        for (const char* name : {"BM_AssembleQuiz", "BM_AssembleQuizSequential"}) {
            // Only the 9999-question runs are judged. The 50-question runs appear only in the
            // table.
            if (const auto t = find(std::string(name) + "/" + std::to_string(kQuestions)))
                std::fprintf(out, "  %-26s %8.3f ms  %s\n", name, *t, *t < 5.0 ? "within target" : "OVER TARGET");
        }
        std::fflush(out);
    }

private:
    static double scaleToMs(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kMillisecond: return 1.0;
        case benchmark::kSecond: return 1e3;
        }
        // Reached only for a value outside the four enumerators.
        return 1.0;
    }

    std::optional<double> find(const std::string& name) const
    {
        const auto it = times_.find(name);
        // Empty when the benchmark was filtered out or ended with an error, so its summary line is
        // skipped.
        return it == times_.end() ? std::nullopt : std::optional<double>(it->second);
    }

    std::map<std::string, double> times_;
    std::map<std::string, std::pair<double, double>> peaks_; // file MB, peak MB
    std::set<std::string> medians_;
};

// Benchmarks run in registration order, and the summary finds them by these names.
void registerBenchmarks()
{
    // Read+split and load alternate per variant, so both see the same machine state.
    for (std::size_t v = 0; v < kVariants.size(); ++v) {
        benchmark::RegisterBenchmark((std::string("BM_ReadAndSplit/") + kVariants[v].name).c_str(), readAndSplit, v)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("BM_LoadScript/") + kVariants[v].name).c_str(), loadScript, v)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("BM_LoadScriptFile/ascii", loadScriptFromPath)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    struct PeakCase { const char* name; std::filesystem::path (*file)(); bool loads; };
    for (const PeakCase& c : {PeakCase{"BM_PeakMemory/ascii", asciiScript, true},
                              PeakCase{"BM_PeakMemory/utf8", utf8Script, true},
                              PeakCase{"BM_PeakMemory/encrypted", encryptedScript, true},
                              PeakCase{"BM_PeakMemory/blank100MB", blankLines, false}}) {
        // One iteration, since each one forks a child and repeats the whole measurement.
        benchmark::RegisterBenchmark(c.name, peakMemory, c.file, c.loads)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // Two quiz lengths: the whole bank and a short quiz.
    benchmark::RegisterBenchmark("BM_AssembleQuiz", assemble, false)
        ->Arg(kQuestions)
        ->Arg(50)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_AssembleQuizSequential", assemble, true)
        ->Arg(kQuestions)
        ->Arg(50)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Any argument Google Benchmark does not know ends the program with 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TargetReporter reporter;
    // The target reporter takes the place of the default console reporter, so the summary prints
    // after the table.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
