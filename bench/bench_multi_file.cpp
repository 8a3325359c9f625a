// Blend, Combine and the folder's picture tags on 50,000 lines or names:
// each should take well under 50 ms.

#include "skrib/text/commands/MultiFile.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Builds a CRLF script of `lines` numbered lines, each starting with `word`; two 25,000-line files
// make the 50,000 lines the targets name.
std::string fileOf(int lines, const char* word)
{
    std::string s;
    for (int i = 0; i < lines; ++i)
        s += std::string(word) + " line " + std::to_string(i) + " of the quiz script\r\n";
    return s;
}

void blend(benchmark::State& state)
{
    // The files are built once, outside the timed loop, so only blendFiles is measured.
    const std::vector<std::string> files = {fileOf(25000, "first"), fileOf(25000, "second")};
    for (auto _ : state)
        benchmark::DoNotOptimize(skrib::blendFiles(files, {1, 1}, true));
}

void combine(benchmark::State& state)
{
    // Same input as blend, so the two figures compare directly.
    const std::vector<std::string> files = {fileOf(25000, "first"), fileOf(25000, "second")};
    for (auto _ : state)
        benchmark::DoNotOptimize(skrib::combineFiles(files));
}

void pictureTags(benchmark::State& state)
{
    // Names alternate between "Picture " and "picture ", and multiplying by 7919 modulo 50000 puts
    // their numbers out of order, so the list is in neither numeric order nor one letter case.
    std::vector<std::string> names;
    for (int i = 0; i < 50000; ++i)
        names.push_back((i % 2 ? "Picture " : "picture ") + std::to_string((i * 7919) % 50000) + ".gif");
    for (auto _ : state)
        benchmark::DoNotOptimize(skrib::pictureTagList(names));
}

} // namespace

BENCHMARK(blend)->Unit(benchmark::kMillisecond);
BENCHMARK(combine)->Unit(benchmark::kMillisecond);
BENCHMARK(pictureTags)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
