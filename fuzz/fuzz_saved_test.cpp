// Saved tests come from users: whatever the bytes, reading must not crash,
// a file that reads must write back to one that reads the same, and a file
// that does not read must leave the quiz in progress alone.

#include "support/FuzzHarness.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const BrokenInvariants broken = runSavedTestHarness(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "broken invariant:\n%s", describe(broken).c_str());
        std::abort();
    }
    return 0;
}
