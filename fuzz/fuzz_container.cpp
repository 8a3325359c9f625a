// Encrypted quiz files come from anywhere: whatever the bytes, reading them
// must neither crash nor read outside the input, and whatever we write must
// read back. A broken invariant aborts, so it counts as a finding.

#include "support/FuzzHarness.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const BrokenInvariants broken = runContainerHarness(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "broken invariant:\n%s", describe(broken).c_str());
        std::abort();
    }
    return 0;
}
