// Scripts come from users: whatever the bytes, loading must not crash, and
// the bank it builds must hold together well enough to draw a quiz from.
// A broken bank invariant aborts, so a silent mis-read counts as a finding.

#include "support/FuzzHarness.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const BrokenInvariants broken = runLoaderHarness(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "broken invariant:\n%s", describe(broken).c_str());
        std::abort();
    }
    return 0;
}
