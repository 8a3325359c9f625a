/*
 * Checks that reseeding the platform asks its seed source again and restarts the shared generator
 * there: seed 42 gives the same five fractions twice, and seed 43 matches a fresh generator built
 * on 43.
 */
#include "platform/Platform.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Five fractions in a row, enough to tell two seeds apart.
std::vector<double> draw(quizfile::Rng& rng)
{
    std::vector<double> values;
    for (int i = 0; i < 5; ++i)
        values.push_back(rng.fraction());
    return values;
}

TEST(Platform, ReseedingStartsTheDrawTheSeedSourceNames)
{
    TestPlatform tp(42);
    const std::vector<double> first = draw(tp.rng);
    tp.platform.reseed();
    EXPECT_EQ(draw(tp.rng), first) << "the same seed must give the same draw again";

    tp.seeds.seed = 43;
    tp.platform.reseed();
    quizfile::Rng expected(43);
    const std::vector<double> other = draw(tp.rng);
    EXPECT_EQ(other, draw(expected));
    EXPECT_NE(other, first);
    EXPECT_EQ(tp.seeds.asked, 2);
}

} // namespace
