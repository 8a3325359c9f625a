// Every seed and every kept regression input goes through the same harness
// the fuzzers run, on every test run, so an input that once broke something
// keeps proving it is fixed even where no fuzzer is built.

#include "support/FuzzHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kFuzzDir = fs::path(ORBA_SOURCE_DIR) / "fuzz";

struct InputFolder {
    const char* name;
    const char* folder; // under fuzz/
    BrokenInvariants (*harness)(std::string_view);
    // Seed corpora are never empty; a regression folder is until a fuzzer
    // finds something.
    bool mayBeEmpty;
};

const InputFolder kFolders[] = {
    {"LoaderCorpus", "corpus/loader", runLoaderHarness, false},
    {"LoaderRegressions", "regressions/loader", runLoaderHarness, true},
    {"ContainerCorpus", "corpus/container", runContainerHarness, false},
    {"ContainerRegressions", "regressions/container", runContainerHarness, true},
    {"SavedTestCorpus", "corpus/saved_test", runSavedTestHarness, false},
    {"SavedTestRegressions", "regressions/saved_test", runSavedTestHarness, true},
};

void PrintTo(const InputFolder& f, std::ostream* os) { *os << f.folder; }

// Every file of the folder but its README, in name order.
std::vector<fs::path> inputsIn(const fs::path& folder)
{
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "README.md")
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::optional<std::string> readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

class CorpusReplay : public ::testing::TestWithParam<InputFolder> {};

TEST_P(CorpusReplay, EveryInputKeepsItsInvariants)
{
    const InputFolder& f = GetParam();
    const fs::path folder = kFuzzDir / f.folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder << " is missing";
    const std::vector<fs::path> inputs = inputsIn(folder);
    if (!f.mayBeEmpty) {
        ASSERT_FALSE(inputs.empty()) << folder << " holds no inputs to replay";
    }

    for (const fs::path& input : inputs) {
        const std::optional<std::string> bytes = readBytes(input);
        ASSERT_TRUE(bytes) << "cannot read " << input;
        const BrokenInvariants broken = f.harness(*bytes);
        EXPECT_TRUE(broken.empty()) << fs::relative(input, kFuzzDir).string() << " breaks:\n" << describe(broken);
    }
}

INSTANTIATE_TEST_SUITE_P(FuzzInputs, CorpusReplay, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// A new fuzz target's folders must be added to the table above, or their
// inputs would never be replayed.
TEST(CorpusReplay, EveryInputFolderIsInTheTable)
{
    std::set<std::string> known;
    for (const InputFolder& f : kFolders)
        known.insert(f.folder);
    for (const char* root : {"corpus", "regressions"}) {
        ASSERT_TRUE(fs::is_directory(kFuzzDir / root)) << (kFuzzDir / root) << " is missing";
        for (const auto& entry : fs::directory_iterator(kFuzzDir / root)) {
            if (!entry.is_directory())
                continue;
            const std::string folder = std::string(root) + "/" + entry.path().filename().string();
            EXPECT_TRUE(known.count(folder)) << "fuzz/" << folder << " is not replayed";
        }
    }
}
