/*
 * Checks that endless waves follow from the level's seed, grow in strength, and keep to the
 * level's enemies and roads and to a given budget and quota. Long runs go through generateWaves,
 * which seeds the global random sequence and asks the generator singleton for batch after batch.
 * Two tests call the generator for a single wave with a quota of their own, and the last asks the
 * formations directly which roads they use. Another compares two runs made in separate child
 * processes, where nothing the first run leaves in memory can reach the second.
 */
#include "modes/EndlessWaveGenerator.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "battle/UnitFactory.h"
#include "battle/map/MapInfo.h"
#include "drive/Session.h"
#include "framework/Format.h"
#include "framework/Random.h"
#include "modes/WavePatterns.h"
#include "units/enemies/EnemyProto.h"

using namespace testing;

namespace {

/// In batches, as a battle asks for them.
std::vector<WaveInfo> generateWaves(const LevelInfo& level, const MapInfo& map, int count, int rankingLevel = 1) {
    std::vector<WaveInfo> waves;
    // The level's seed starts only the first batch; each later seed is drawn from the sequence as
    // the batch before left it, so one additional random draw anywhere changes all the waves that
    // follow. The loop stops at the first batch that reaches count, so the list can come out
    // longer than asked.
    for (int seed = level.generateWavesInfo->seed, retries = 0; std::ssize(waves) < count; seed = qvrand()) {
        qvsrand(seed);
        // Wave numbers start at 1, hence size() + 1. The one retries variable serves all batches.
        std::ranges::move(EndlessWaveGenerator::getInstance()->generateWaves(*level.generateWavesInfo, waves.size() + 1,
                                                                             20, map, retries, rankingLevel),
                          std::back_inserter(waves));
    }
    return waves;
}

class EndlessWaveGeneratorTest : public Test {
protected:
    void load(int number) {
        // Clears what an earlier load left, since one test loads fifteen levels in turn. A failed
        // assertion below leaves only load(), not the test that called it.
        level_ = {};
        ASSERT_TRUE(level_.loadWithFile(corvane::format("data/levels_endless/level%d.xml", number)));
        map_ = UnitFactory::getInstance()->getMapInfo(level_.map);
    }

    std::vector<WaveInfo> generate(int count, int rankingLevel = 1) const {
        return generateWaves(level_, *map_, count, rankingLevel);
    }

    /// Makes an enemy of the tables into the one that a case needs.
    static void shape(const std::string& name, int hp, RoleType moveType = RoleType::Ground) {
        // Edits the factory's own record in place, so the generator meets the changed enemy
        // wherever it looks the name up.
        EnemyProto& proto = *UnitFactory::getInstance()->getEnemyProto(name);
        proto.hp = hp;
        proto.moveType = moveType;
        proto.skillInfos.clear();
    }

    // Declared first, so the session exists before the level and map are loaded and outlives both.
    Session session_;
    LevelInfo level_;
    std::shared_ptr<MapInfo> map_;
};

TEST_F(EndlessWaveGeneratorTest, TheSeedFixesTwoHundredWavesOfRisingStrength) {
    load(1);
    const std::vector<WaveInfo> waves = generate(200);
    // A second run in the same process must not be swayed by what the first left in the generator.
    EXPECT_EQ(LevelInfo::writeWaves(waves, 0, 0), LevelInfo::writeWaves(generate(200), 0, 0));
    EXPECT_EQ(waves[0].tipDur, -1);
    EXPECT_THAT(waves[1].tipDur, AllOf(Ge(10000), Le(25000)));
    EXPECT_THAT(waves[39].delay, AllOf(Ge(1000), Le(3000)));
    // Index 10 is wave 11, ten waves after the first, so the factor grows by 0.2 a wave on
    // average.
    EXPECT_FLOAT_EQ(waves[10].waveFactor, waves[0].waveFactor + 2);
    for (const WaveInfo& wave : waves) ASSERT_THAT(wave.enemies, Not(IsEmpty()));
    // An exact match on a value slightly below 0.15f: regrouping the float arithmetic behind it
    // can fail this line.
    EXPECT_EQ(waves[49].enemies[0].woodFactor, 0.14999998f);
    EXPECT_EQ(waves[150].enemies[0].speedFactor, 2);
}

/// The waves of the first endless level in a new game, one with a fresh save and a process to itself.
std::string wavesOfAFreshGame() {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        // The child closes its unused reading end. The inner block then ends the session before
        // the text is sent.
        close(channel[0]);
        std::string text;
        {
            const Session session;
            LevelInfo level;
            if (level.loadWithFile("data/levels_endless/level1.xml"))
                text = LevelInfo::writeWaves(
                    generateWaves(level, *UnitFactory::getInstance()->getMapInfo(level.map), 200), 0, 0);
        }
        const bool written = write(channel[1], text.data(), text.size()) == std::ssize(text);
        // _Exit skips static destructors and exit handlers, so the child never runs on into the
        // rest of the test program.
        std::_Exit(written ? 0 : 1);
    }
    // Without this the parent would itself hold a writing end open, and read() would never report
    // the end of the text.
    close(channel[1]);
    std::string text;
    char buffer[4096];
    // The pipe is drained before waitpid, because a child whose text overfills the pipe blocks in
    // write() until someone reads.
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
}

TEST(EndlessWaves, AreTheSameInTwoNewGames) {
    const std::string first = wavesOfAFreshGame();
    // A level that fails to load gives an empty text and still exits with 0, and two empty texts
    // would compare equal.
    EXPECT_THAT(first, Not(IsEmpty()));
    EXPECT_EQ(first, wavesOfAFreshGame());
}

TEST_F(EndlessWaveGeneratorTest, EveryLevelFillsItsWavesWithItsOwnEnemiesOnItsOwnRoads) {
    for (int number = 1; number <= 15; ++number) {
        SCOPED_TRACE(number);
        load(number);
        const std::vector<WaveInfo> waves = generate(200, number);
        // Compares two truths, so it also fails if levels 1 to 14 make the second wave wait 30000
        // or more.
        EXPECT_EQ(waves[1].delay >= 30000, number == 15);
        for (const WaveInfo& wave : waves) {
            EXPECT_THAT(wave.enemies, Not(IsEmpty()));
            for (const EnemyInfo& enemy : wave.enemies) {
                ASSERT_TRUE(level_.generateWavesInfo->enemyWeights.contains(enemy.name));
                ASSERT_LT(enemy.roadIndex, std::ssize(map_->getRoads()));
                ASSERT_GE(enemy.delay, 0);
            }
        }
    }
}

TEST_F(EndlessWaveGeneratorTest, AWaveSpendsItsBudgetAndItsQuota) {
    load(1);
    shape("Goblin", 10);
    // The factor starts at 2 and reaches 2.8 by wave 5, so about 571 health is left to spend. At
    // 10 health a goblin, the bounds below admit 52 to 59 of them, far under the quota of 500, so
    // the budget is what ends the wave.
    const GenerateWavesInfo parameters{.initialWaveTotalHp = 1000, .initialHpPerEnemy = 10, .initWaveFactor = 2};
    EndlessWaveGenerator::Quota quota{{"Goblin", 500}};
    // Starts at -1 to show that the call sets the count rather than adding to it.
    int retries = -1;
    EndlessWaveGenerator& generator = *EndlessWaveGenerator::getInstance();
    const WaveInfo wave = generator.generateWave(parameters, 5, *map_, quota, retries);
    EXPECT_EQ(retries, wave.retryCount);
    EXPECT_EQ(generator.getWaveIndex(), 5);
    EXPECT_EQ(generator.getMapInfo(), map_.get());
    // 1000 health, times the fifth wave's 1.6, over a factor of 2.8.
    EXPECT_THAT(wave.enemies.size() * 10, AllOf(Ge(571 * 0.9), Le(571 * 1.05)));
    EXPECT_EQ(quota["Goblin"], 500 - std::ssize(wave.enemies));
}

TEST_F(EndlessWaveGeneratorTest, GivesUpOnAnEnemyThatSuitsNoFormation) {
    load(1);
    shape("Hopper2", 50, RoleType::Air);
    // Neither entry can be placed, so the generator must stop by its own limit of 20 retries and
    // return an empty wave instead of searching on.
    EndlessWaveGenerator::Quota quota{{"Hopper2", 5}, {"Nobody", 5}};
    int retries = 0;
    const WaveInfo wave =
        EndlessWaveGenerator::getInstance()->generateWave(*level_.generateWavesInfo, 1, *map_, quota, retries);
    EXPECT_THAT(wave.enemies, IsEmpty());
    EXPECT_EQ(wave.retryCount, 20);
    EXPECT_EQ(retries, 20);
}

TEST_F(EndlessWaveGeneratorTest, FormationsTakeTheirRoads) {
    const std::vector<WavePatterns::Roads> groups{{0, 1, 2}, {3, 4}};
    const WavePatterns early(groups, 9);
    // Keeps only enemies that start at 700, the time passed to the formations below; later rows
    // carry other times.
    const auto roadsOfFirstRow = [](const G_GroupInfo& group) {
        std::vector<int> roads;
        for (const G_EnemyInfo& enemy : group.enemies) {
            if (enemy.time == 700) roads.push_back(enemy.road);
        }
        return roads;
    };
    EXPECT_THAT(roadsOfFirstRow(early.G_A("Goblin", 700)), ElementsAre(0, 1, 2, 3, 4));
    // The group of three roads yields two, known only by their upper bounds, while the group of
    // two yields both of its roads.
    EXPECT_THAT(roadsOfFirstRow(early.G_B("Goblin", 700)), ElementsAre(Le(1), Le(2), 3, 4));
    EXPECT_THAT(roadsOfFirstRow(early.G_CIndex("Goblin", 700, 2)), ElementsAre(2));
    // One road from each group, the entry at size / 2: index 1 in both, which is road 1 and road
    // 4.
    EXPECT_THAT(roadsOfFirstRow(early.G_D("Goblin", 700)), ElementsAre(1, 4));
    EXPECT_EQ(early.G_BB("Goblin", "Hopper2", 700).enemies[1].name, "Hopper2");

    shape("Hopper2", 150, RoleType::Air);
    EXPECT_FALSE(early.shouldA("Hopper2"));
    // The same enemy is refused at 9 and accepted at 10, which pins the threshold from both sides.
    EXPECT_TRUE(WavePatterns(groups, 10).shouldA("Hopper2"));
    EXPECT_TRUE(early.shouldCIndex("Hopper2", 1));
    EXPECT_FALSE(early.shouldCIndex("Hopper2", 2));
}

} // namespace
