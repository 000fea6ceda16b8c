/*
 * Lists the win and defeat screens of a campaign, an expedition and an endless battle. Each opener
 * starts a real battle, gives out loot and then calls the verdict on the battle manager, so the
 * screen is reached the way a battle reaches it.
 */
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "battle/level/LevelInfo.h"
#include "drive/Inspector.h"
#include "drive/Screens.h"
#include "drive/Session.h"
#include "equipment/EquipmentSystem.h"
#include "pets/PetSystem.h"

namespace {

constexpr int kCampaign = 5;
// The levels are numbered in one row, so a mode's first level follows the last one of the mode
// before.
constexpr int kExpedition = LevelAdapter::kLastHardLevel + 1;
constexpr int kEndless = LevelAdapter::kLastExpeditionLevel + 1;

// Gives out fragments as if each enemy of each wave had died, without fighting the battle.
void dropLoot(int level) {
    PetSystem::getInstance()->setTotalDropCount(2);
    for (const auto& wave : BattleMgr::getInstance()->getLevelInfo()->waves) {
        for (const auto& enemy : wave.enemies)
            EquipmentSystem::getInstance()->getFragmentWhenEnemyDie(enemy.name, level);
    }
}

Screens::Open ending(int level, void (BattleMgr::*verdict)()) {
    return [=](Session& session) {
        session.startBattle(level);
        session.wait(2);
        Screens::pressBackWhile(
            session, [] { return inspect::battleOutcome() == "paused"; }, "the battle's pause");
        // Before the verdict, so that the result has loot to show.
        dropLoot(level);
        (BattleMgr::getInstance()->*verdict)();
        session.wait(3);
    };
}

const Screens results{
    {"GameWinLayer", ending(kCampaign, &BattleMgr::win)},
    {"GameWinLayer.expedition", ending(kExpedition, &BattleMgr::win)},
    {"GameWinLayer.endless", ending(kEndless, &BattleMgr::win)},
    {"GameOverLayer", ending(kCampaign, &BattleMgr::lose)},
    {"GameOverLayer.expedition", ending(kExpedition, &BattleMgr::lose)},
};

} // namespace
