/*
 * Supplies the system clock's time since the epoch, in nanoseconds, as a seed.
 */
#include "platform/SeedSource.h"

#include <chrono>

std::uint64_t ClockSeedSource::nextSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}
