/*
 * Checks the number generators against known sequences, against expected shares and against one
 * another. The Java-like generator and Rand48 must match fixed values or the C library draw by
 * draw, while weighted draws and shuffles are only counted. The last tests seed the battle's
 * generators and show that other draws leave them alone and that the loot's numbers differ from
 * the battle's.
 */
#include "framework/Random.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

using namespace testing;

namespace {

TEST(Random, GivesTheValuesOfJavasGenerator) {
    // One object runs through all the checks, and each draw moves its state on, so adding or
    // reordering a line changes the values after it.
    Random random(42);
    EXPECT_EQ(random.next(32), -1170105035);
    EXPECT_EQ(random.nextInt(8), 0);
    EXPECT_EQ(random.nextInt(100), 48);
    EXPECT_EQ(random.nextInt(1500000000), 102948884);
    EXPECT_EQ(random.nextLong(), 5694868678511409995);
    EXPECT_EQ(random.nextBoolean(), false);
    EXPECT_EQ(random.nextFloat(), 0.70771056f);
    EXPECT_EQ(random.nextDouble(), 0.6655489517945736);
    EXPECT_DOUBLE_EQ(random.nextGaussian(), 0.7712775326519722);
    // Java's method makes Gaussian values in pairs, so this second one was held back by the call
    // before.
    EXPECT_DOUBLE_EQ(random.nextGaussian(), -0.25089675133752143);
    EXPECT_EQ(random.nextInt(1000), 476);
}

TEST(Random, WeightedDrawsFollowTheirWeights) {
    qvsrand(1);
    std::array<int, 3> indices{}, items{};
    for (int i = 0; i < 4000; ++i) {
        // The negative weight ends the list: 0.1 and 0.3 share the 4000 draws as 1000 and 3000.
        // Were 0.6 counted, the first would get about 400, and index 4 would make at() throw.
        ++indices.at(Random::getInstance().getRandomIndex(0.1f, 0, 0.3f, -1, 0.6f));
        ++items.at(corvane::random(std::vector{0, 1, 2}, [](int item) { return std::array{1, 0, 3}[item]; }));
    }
    const auto oneToThree = ElementsAre(AllOf(Gt(900), Lt(1100)), 0, AllOf(Gt(2900), Lt(3100)));
    EXPECT_THAT(indices, oneToThree);
    EXPECT_THAT(items, oneToThree);
}

TEST(Random, DrawsWithoutAnyWeightGiveTheFirst) {
    EXPECT_EQ(Random(1).getRandomIndex({0.0f, 0.0f}), 0);
    EXPECT_EQ(corvane::random(std::vector{7, 8}, [](int) { return 0; }), 7);
}

TEST(Random, ShufflingReachesEveryOrder) {
    qvsrand(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector items{1, 2, 3};
        corvane::makeOrderless(items);
        orders.insert(items);
    }
    EXPECT_THAT(orders, SizeIs(6));
}

TEST(Random, TheBattlesChanceGeneratorGivesTheCLibrarysValues) {
    for (const std::uint32_t seed : {0u, 1u, 1'750'248'000u, 0xFFFFFFFFu}) {
        srand48(seed);
        Rand48 ours(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours.next(), lrand48()) << seed << " at " << i;
    }
}

TEST(Random, TheBattlesGeneratorsStandApartFromTheSharedOnes) {
    seedBattleRandom(7);
    const int first = battleRand();
    const long chance = battleRand48();
    const int loot = lootRand();
    // Seeding again rewinds battle and loot alike. The lootRand48() below must not move lootRand()
    // either.
    seedBattleRandom(7);
    qvsrand(3);
    qvrand();
    lrand48();
    lootRand48();
    EXPECT_EQ(battleRand(), first);
    EXPECT_EQ(battleRand48(), chance);
    battleRand();
    // The loot's draws are apart from the battle's course too.
    EXPECT_EQ(lootRand(), loot);
}

// Seeded alike, the loot would draw what the battle draws, and what a battle drops would follow its course.
TEST(Random, TheLootDrawsOtherNumbersThanTheBattleOnEverySeed) {
    for (const std::uint32_t seed : {0u, 7u, 1'750'248'000u, 0xFFFFFFFFu}) {
        seedBattleRandom(seed);
        std::vector<long> battle, loot;
        for (int i = 0; i < 8; ++i) {
            battle.push_back(battleRand());
            battle.push_back(battleRand48());
            loot.push_back(lootRand());
            loot.push_back(lootRand48());
        }
        int alike = 0;
        for (std::size_t i = 0; i < battle.size(); ++i) alike += battle[i] == loot[i];
        EXPECT_EQ(alike, 0) << seed;
    }
}

} // namespace
