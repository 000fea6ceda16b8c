#include <gtest/gtest.h>

#include "worldboss/skills/TowerDebuffs.h"

namespace {

struct HitCount {
    int lastHPLeft;
    float hpLeft;
    int damageEach;
    int hits;
    int lastHPLeftAfter;
};

TEST(HitCountTest, HealthLostBecomesHitsInStepsOfTheDamageEach) {
    const HitCount cases[] = {
        {1000, 990, 10, 0, 1000},   // exactly one step earns nothing yet
        {1000, 989, 10, 1, 989},    // one point more earns a hit, and the mark moves
        {1000, 965.5f, 10, 3, 965}, // what is left over after the hits is dropped
        {1000, 0, 10, 8, 0},        // no more than the most at once
        {1000, 1200, 10, 0, 1000},  // health gained moves nothing
        {1000, 500, 0, 0, 1000},    // without a size of a hit there are none, not one for each point
        {1000, 500, -5, 0, 1000},
    };
    for (const HitCount& test : cases) {
        SCOPED_TRACE(testing::Message() << test.hpLeft << " by " << test.damageEach);
        int lastHPLeft = test.lastHPLeft;
        EXPECT_EQ(countHits(lastHPLeft, test.hpLeft, test.damageEach, 8), test.hits);
        EXPECT_EQ(lastHPLeft, test.lastHPLeftAfter);
    }
}

} // namespace
