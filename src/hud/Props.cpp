/*
 * Carries out four props that act on the whole battle: a freeze, a rain of fire, a drop of
 * soldiers and extra lives. Each method answers whether its prop took effect, and a refusal comes
 * before reportUse, so a prop that had nothing to work with isn't counted. The effects come from
 * strikes, and reportUse tells the achievements, the daily tasks and the statistics.
 */
#include "app/StatisticAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/map/MapInfo.h"
#include "framework/AudioMgr.h"
#include "hud/FieldStrikes.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/bar/BarKit.h"
#include "tasks/AchievementAdapter.h"
#include "tasks/DailyTaskMgr.h"

using namespace engine;

namespace {

const MapInfo& battleMap() { return *BattleMgr::getInstance()->getMapInfo(); }

void reportUse(const char* event, const char* prop) {
    AchievementAdapter::useProp();
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kProp, 1);
    bar::reportEvent(event);
    StatisticAdapter::prop_use(prop, 1);
}

} // namespace

bool MenuController::freezeAll() {
    // The freeze spell keeps its glow: the prop costs no mana and leaves the spell ready.
    strikes::letItSnow([seconds = hud_.getFreezeDuration()] {
        // Runs when letItSnow calls back, so the enemies are looked up at that moment, while the
        // duration was read when the prop was used. The use is reported here, after the freeze.
        freeze(battle::enemies().searchEnemiesInRange({}, kAnyDistance, true, PVPFaction::None), seconds);
        reportUse("event_prop_freezeAll", "prop_freezeAll");
    });
    return true;
}

bool MenuController::prop_callFireRains() {
    if (battleMap().getFireRainLocations().empty()) return false;
    strikes::rainFire(battleMap().getFireRainLocations(), PVPFaction::None);
    reportUse("event_prop_callFireRains", "callFireRains");
    return true;
}

bool MenuController::prop_callSoliders() {
    if (!strikes::dropSoldiers(battleMap().getCallSoliderLocations(), PVPFaction::None)) return false;
    corvane::playEffect("effect_callSoliders");
    reportUse("event_prop_callSoliders", "callSoliders");
    return true;
}

bool MenuController::prop_gainLife() {
    if (hud_.getGainLifeNum() <= 0) return false;
    strikes::sendHearts(hud_.getGainLifeNum(), {.counter = toScreen(strikes::kLifeCounter), .fadeIn = 0.9f});
    corvane::playEffect("effect_gainLife");
    reportUse("event_prop_gainLife", "gainLife");
    return true;
}
