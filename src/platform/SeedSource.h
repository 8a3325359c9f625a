#pragma once

// Where the generator gets a new seed when a window starts a new draw (a
// chapter choice, a sound response): the clock in the programs, a fixed
// number in tests, so that a test knows the order it will see.

#include <cstdint>

class SeedSource {
public:
    virtual ~SeedSource() = default;
    virtual std::uint64_t nextSeed() = 0;
};

// The time of day in nanoseconds.
class ClockSeedSource final : public SeedSource {
public:
    std::uint64_t nextSeed() override;
};
