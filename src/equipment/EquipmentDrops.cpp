/*
 * Decides which equipment fragments fall in battle and passes them on to the player's stock.
 * `checkIfActivityInTime` has to run before the first roll, since it empties the tally and caches
 * the activity flag that `dropChance` reads. `getFragmentWhenEnemyDie` then adds its finds to
 * `equipFragmentsInBattle_`, and `didGetEquipFragmentsInBattle` banks that tally and clears it.
 */
#include "equipment/EquipmentSystem.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "economy/BattleDrops.h"
#include "equipment/EquipmentAdapter.h"
#include "framework/FileStorage.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "tasks/ActivityItem.h"
#include "tasks/ActivityMgr.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/Task.h"

using namespace corvane;

namespace {

constexpr int kFirstLevelWithDrops = 3;
constexpr float kEndlessChanceFactor = 0.3f;

} // namespace

void EquipmentSystem::checkIfActivityInTime() {
    clearEquipFragmentsInBattle();

    const ActivityItem* activity = ActivityMgr::getInstance()->getValidActivity(ActivityName::kExtDrop);
    activityInTime_ = activity && activity->isInTime2();
    cvlog(activityInTime_ ? "EquipmentSystem::checkIfActivityInTime, avtivity inTime"
                          : "EquipmentSystem::checkIfActivityInTime, avtivity invalid or not inTime");
}

// One of the enemy's fragments is picked first, and only that one is rolled against its chance. A
// chance of 0.06 passes on draws below 600 out of 10000. While the first drop is pending, a miss
// gets the 5 in 10 roll, so the total is about 0.06 + 0.94 * 0.5 = 0.53.
std::string EquipmentSystem::getFragmentWhenEnemyDie(const std::string& enemy, int levelIndex) {
    if (levelIndex < kFirstLevelWithDrops || !BattleDrops::hasDrops(levelIndex)) return {};
    const auto names = enemyFragments_.find(enemy);
    if (names == enemyFragments_.end()) return {};

    const std::string& name = names->second[lootRand48() % names->second.size()];
    // The name comes from an index built over the same table, so the lookup cannot return null.
    const float chance = dropChance(*equipmentSysProto_.findFragment(name), levelIndex);
    // Until it has dropped once, a fragment gets a second, even chance.
    const bool drops = static_cast<float>(lootRand48() % 10000) < chance * 10000 ||
                       (EquipmentAdapter::isEquipFragmentFirstDrop(name) && lootRand48() % 10 < 5);
    if (!drops) return {};

    EquipmentAdapter::setEquipFragmentFirstDrop(name);
    ++equipFragmentsInBattle_[name];
    return name;
}

float EquipmentSystem::dropChance(const Fragment& fragment, int levelIndex) const {
    float chance = fragment.c1 * kEndlessChanceFactor;
    if (!LevelAdapter::isEndless(levelIndex)) {
        chance = (LevelAdapter::isNormal(levelIndex) ? fragment.c1 : fragment.c2) * BattleDrops::replayFactor();
    }
    chance *= 1 + std::max(0.0f, BattleMgr::getInstance()->getExtEquipFragment());

    const ActivityItem* activity = ActivityMgr::getInstance()->getActivity(ActivityName::kExtDrop);
    const float factor = activity && activityInTime_ ? activity->getFloatValue("extDrop_equipFragment") : 1;
    // A factor of 1 or less changes nothing, so the activity can only raise the chance.
    if (factor <= 1) return chance;

    cvlog("EquipmentSystem::getFragmentWhenEnemyDie() level=%s, activity extDrop_equipFragment = %.2f%%",
          LevelAdapter::getLevelName(levelIndex), factor);
    return chance * factor;
}

void EquipmentSystem::didGetEquipFragmentsInBattle() {
    if (BattleDrops::hasDrops(BattleMgr::getInstance()->getLevelIndex())) {
        for (const auto& [name, count] : equipFragmentsInBattle_) {
            FileStorage::setEquipFragmentCount(name, FileStorage::getEquipFragmentCount(name) + count);
            DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kFragment, count, name);
        }
    }
    // Clearing happens in either case, so drops cannot be banked twice, and those of a level
    // without drops are discarded.
    clearEquipFragmentsInBattle();
}

int EquipmentSystem::getEquipFragmentsDropCountInBattle() const {
    int total = 0;
    for (const auto& [name, count] : equipFragmentsInBattle_) total += count;
    return total;
}

void EquipmentSystem::testEquipmentsDrops() {
    static const std::map<int, const char*> summaries{{LevelAdapter::kLastNormalLevel, "totalDropsNormal"},
                                                      {LevelAdapter::kLastHardLevel, "totalDropsHard"},
                                                      {LevelAdapter::kLastExpeditionLevel, "totalDropsAll"}};

    // The survey rolls into the same tally as a real battle, so the running battle's drops are set
    // aside and put back at the end.
    const auto realDrops = std::exchange(equipFragmentsInBattle_, {});
    const auto totals = BattleDrops::surveyLevels([&](int levelIndex, const std::vector<std::string>& enemies) {
        const auto drops = std::ranges::count_if(
            enemies, [&](const std::string& enemy) { return !getFragmentWhenEnemyDie(enemy, levelIndex).empty(); });
        // The tally is not emptied between levels, so each summary covers everything dropped so
        // far in the survey.
        if (summaries.contains(levelIndex)) {
            cvlog("EquipmentSystem::testEquipmentsDrops(), %s:", summaries.at(levelIndex));
            for (const auto& [name, count] : sortEquipFragmentsInBattle()) cvlog("%s = %d", name, count);
        }
        return static_cast<int>(drops);
    });
    cvlog("EquipmentSystem::testEquipmentsDrops(), totalDropCountNormal = %d, hard = %d, expedition = %d",
          totals.normal, totals.hard, totals.expedition);
    equipFragmentsInBattle_ = realDrops;
}
