/*
 * Decides which kills of a battle drop an egg and banks the eggs afterwards. `initEggDropsIndex`
 * draws a number of eggs and spreads them over kill numbers before the fight; `enemyDie` then
 * counts kills and drops an egg when the next number is reached. Endless levels have no such list
 * and roll at each kill instead. Both ways add to one total, which `didGetEggsInBattle` adds to
 * the stored eggs.
 */
#include "pets/PetSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "arena/RankListAdapter.h"
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "battle/Role.h"
#include "economy/BattleDrops.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "pets/PetAdapter.h"
#include "tasks/ActivityItem.h"
#include "tasks/ActivityMgr.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/Task.h"

using namespace corvane;

namespace {

constexpr char kFirstEggKey[] = "first_egg_drop";
/// The first level that drops eggs, and that makes sure of one.
constexpr int kFirstEggLevel = 4;
/// How many enemies a level of average size sends.
constexpr float kAverageNormalLevel = 379.37778f;
constexpr float kAverageOtherLevel = 607.7111f;

// Both bonuses are added to 1 and not multiplied with each other: a pet rate of 0.2 and an
// activity of 50 percent give 1.7.
float bonusFactor(int levelIndex) {
    float factor = 1;
    if (const float petRate = BattleMgr::getInstance()->getExtEgg(); petRate > 0) {
        factor += petRate;
        cvlog("PetSystem::initEggDropsIndex() level=%s, extDropEgg = %.2f", LevelAdapter::getLevelName(levelIndex),
              petRate);
    }

    const ActivityItem* activity = ActivityMgr::getInstance()->getValidActivity(ActivityName::kExtDrop);
    if (!activity || !activity->isInTime()) {
        cvlog("PetSystem::initEggDropsIndex(), activity invalid or not inTime");
    } else if (const float percent = activity->getFloatValue("extDrop_petEgg"); percent > 0) {
        factor += percent / 100;
        cvlog("PetSystem::initEggDropsIndex() level=%s, activity extDrop_petEgg = %.2f%%",
              LevelAdapter::getLevelName(levelIndex), percent);
    }
    return factor;
}

/// Distinct kill numbers, largest first; none when there are more eggs than enemies.
std::vector<int> drawKills(int eggs, int enemies) {
    // Only `enemies` distinct numbers exist, so without the first condition the loop would never
    // end for a larger number of eggs.
    std::set<int> kills;
    while (eggs <= enemies && std::ssize(kills) < eggs) kills.insert(static_cast<int>(lootRand48() % enemies) + 1);
    return {kills.rbegin(), kills.rend()};
}

} // namespace

void PetSystem::initEggDropsIndex() {
    // Reset before the early return, so that levels without a list start from zero too.
    totalDropCount_ = 0;
    killedEnemyCount_ = 0;
    eggDropsIndex_.clear();
    const int levelIndex = BattleMgr::getInstance()->getLevelIndex();
    if (!BattleDrops::hasDrops(levelIndex) || LevelAdapter::isEndless(levelIndex)) return;

    cvlog("PetSystem::initEggDropsIndex");
    const int enemies = static_cast<int>(BattleDrops::enemiesOf(*BattleMgr::getInstance()->getLevelInfo()).size());
    int eggs = drawEggCount(levelIndex, enemies, BattleDrops::replayFactor());
    if (levelIndex < kFirstEggLevel) eggs = 0;
    // The flag is used up only when the draw gave nothing, so a lucky first play keeps the
    // guarantee for a later one.
    if (eggs == 0 && levelIndex == kFirstEggLevel && CVUserDefault::getBoolForKey(kFirstEggKey, true)) {
        CVUserDefault::setBoolForKey(kFirstEggKey, false);
        eggs = 1;
    }

    eggDropsIndex_ = drawKills(eggs, enemies);
    cvlog("PetSystem::initEggDropsIndex() totalEnemyCount = %d, dropCount= %d", enemies, eggs);
    for (const int kill : eggDropsIndex_) cvlog("PetSystem::initEggDropsIndex(), dropIndex = %d", kill);
}

int PetSystem::drawEggCount(int levelIndex, int enemyCount, float passedFactor) const {
    const bool normal = LevelAdapter::isNormal(levelIndex);
    const float bonus = bonusFactor(levelIndex);
    const auto row =
        corvane::random(petChanceMap_.dropWeights, normal ? &PetEggDropWeight::w1 : &PetEggDropWeight::w2, lootRand);
    const float eggs = static_cast<float>(enemyCount * row.count) / (normal ? kAverageNormalLevel : kAverageOtherLevel);
    // Rounding up gives at least one egg for a positive result: 100 enemies and a row of 2 make
    // 200 / 379.38 = 0.53 in a normal level, so 1 egg; a bonus of 2 makes 1.05, so 2.
    return std::max(0, static_cast<int>(std::ceil(eggs * bonus * passedFactor)));
}

void PetSystem::enemyDie(Role* enemy) {
    const int levelIndex = BattleMgr::getInstance()->getLevelIndex();
    if (LevelAdapter::isEndless(levelIndex)) {
        // At ranking index 5 about one kill in 350 drops an egg. The index must stay below 40 to
        // keep the divisor positive.
        const int killsPerEgg = 400 - 10 * RankListAdapter::convertToEndlessRankingLevelIndex(levelIndex);
        if (lootRand48() % killsPerEgg != 0) return;
    } else {
        ++killedEnemyCount_;
        // The smallest number is at the back: with 30, 12, 5 the fifth kill drops an egg and the
        // next comes at the twelfth.
        if (eggDropsIndex_.empty() || killedEnemyCount_ < eggDropsIndex_.back()) return;
        eggDropsIndex_.pop_back();
    }
    ++totalDropCount_;
    PetAdapter::dropEgg(enemy);
}

void PetSystem::didGetEggsInBattle() {
    if (!BattleDrops::hasDrops(BattleMgr::getInstance()->getLevelIndex())) totalDropCount_ = 0;
    if (totalDropCount_ <= 0) return;
    // The total is not cleared here, so a second call for the same battle would bank the eggs
    // again.
    FileStorage::setPetEggsCount(FileStorage::getPetEggsCount() + totalDropCount_);
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kEgg, totalDropCount_);
}

void PetSystem::testEggDropsIndex() {
    const auto totals = BattleDrops::surveyLevels([this](int levelIndex, const std::vector<std::string>& enemies) {
        // A factor of 1 leaves replays out of the estimate, and the running battle's counters are
        // not touched.
        const int eggs = drawEggCount(levelIndex, static_cast<int>(enemies.size()), 1);
        cvlog("PetSystem::testEggDropsIndex() level=%s totalEnemyCount = %d, dropCount= %d",
              LevelAdapter::getLevelName(levelIndex), enemies.size(), eggs);
        return eggs;
    });
    cvlog("PetSystem::testEggDropsIndex(), totalDropCountNormal = %d, hard = %d, expedition = %d", totals.normal,
          totals.hard, totals.expedition);
}
