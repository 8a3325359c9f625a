// Every text command of the editor on a 50,000-line script of pasted
// question material (numbered questions, lettered answers, "Answer:" lines,
// marks): each should take well under 50 ms. Registered from the command
// table, so a new command is measured without touching this file.

#include "skrib/EditorCommands.h"
#include "skrib/text/commands/Pools.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Blocks of a numbered question, four lettered answers, an "Answer:" line
// and a blank line, with the odd mark, article line, help line and
// numbered items inside a line, as worksheets pasted from the web look.
std::string pastedScript(int lines)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(lines) * 40);
    int written = 0;
    for (int q = 1; written < lines; ++q) {
        const std::string n = std::to_string(q);
        s += n + ". Which of these is the answer to question " + n + "?\r\n";
        s += (q % 5 == 0 ? "^" : "") + std::string("A. The first choice of ") + n + "\r\n";
        s += "B) a second choice, 1. one 2. two 3. three\r\n";
        s += "C. An answer with more words in it\r\n";
        s += (q % 7 == 0 ? "^^" : "") + std::string("D. Question ") + std::to_string(q % 500) + "\r\n";
        s += q % 3 == 0 ? "?A help comment\r\n" : "Answer: B\r\n";
        s += "\r\n";
        written += 7;
    }
    return s;
}

const std::string& script()
{
    static const std::string text = pastedScript(50000);
    return text;
}

void runCommand(benchmark::State& state, const skrib::EditorCommand* command)
{
    const std::string& text = script();
    // A selection in the middle of the script, for the commands that use it.
    skrib::CommandInput input(text, text.size() / 2, 400);
    // What the author would type: a number for the numbered search and for
    // Trim, a separator for Split Lines, a word for the rest.
    const std::string_view name = command->name;
    const skrib::CommandResult first = command->text(input);
    if (first.ask == skrib::Question::OkCancel)
        input.answer = "OK";
    else if (first.ask == skrib::Question::InputBox || (command->needs & skrib::need::Text))
        input.answer = name == "split-numbered" ? "50" : name == "trim" ? "2" : name == "split-lines" ? ", " : "Question";
    // The tools work on the whole script: the caret at its start.
    if (command->needs & skrib::need::Pattern) {
        input.selStart = 0;
        input.selLength = 0;
        input.choices.every = 1;
    }
    for (auto _ : state) {
        skrib::CommandResult result = command->text(input);
        benchmark::DoNotOptimize(result);
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

const bool registered = [] {
    for (const skrib::EditorCommand& command : skrib::editorCommands())
        if (command.text)
            benchmark::RegisterBenchmark(std::string(command.name).c_str(), runCommand, &command)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

// The pool's worst case: the caret on the first line, so every answer of
// the script is collected and sorted; then the pool goes in after the header.
void poolWholeScript(benchmark::State& state)
{
    const skrib::CommandInput input(script());
    for (auto _ : state) {
        skrib::CommandResult result = skrib::poolAnswers(input);
        benchmark::DoNotOptimize(result);
    }
}

void insertPoolIntoScript(benchmark::State& state)
{
    const std::string pool = skrib::poolAnswers(skrib::CommandInput(script())).resultText;
    const skrib::CommandInput input = skrib::CommandInput(script()).answered(pool);
    for (auto _ : state) {
        skrib::CommandResult result = skrib::insertPool(input);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(poolWholeScript)->Unit(benchmark::kMillisecond);
BENCHMARK(insertPoolIntoScript)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
