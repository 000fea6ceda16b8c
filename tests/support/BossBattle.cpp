#include "support/BossBattle.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/EnemyController.h"
#include "battle/WaveController.h"
#include "battle/level/LevelInfo.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "skills/Skill.h"
#include "ui/Layout.h"
#include "worldboss/WDBoss.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"
#include "worldboss/screens/WorldBossMapLayer.h"

namespace {

/// The boss's body and the legs that she brings with her.
bool isPartOfTheBoss(const Enemy& enemy) { return enemy.getName() == "WDBoss" || enemy.getName() == "WDBossLeg"; }

} // namespace

void openBossLobby(Session& session) {
    WorldBossModeMgr::getInstance()->setBoardInfo("board_1", "Warrior");
    WorldBossModeMgr::getInstance()->setBoardInfo("board_2", "Wizard");
    ui::pushScreen(WorldBossMapLayer::create());
    session.wait(1);
}

WDBoss& startBossFight(Session& session) {
    const auto fight = inspect::findText("Fight");
    if (!fight) throw DriveError("the world-boss screen offers no fight");
    session.tap(*fight);
    if (!session.waitUntil([&session] { return session.isInBattle(); }, 20))
        throw DriveError("the fight against the boss does not start");
    session.wait(1);
    while (!inspect::dialogNames().empty()) session.pressBack();

    // The first wave is called from its flag, as a player does, and brings the boss; no other wave follows it.
    battle::level().waves.resize(1);
    const auto flag = inspect::findNamed("wave_flag");
    if (!flag) throw DriveError("the first wave shows no flag");
    session.tap(*flag);
    const auto bossIsIn = [] { return WDBoss::find(WDBossMgr::getInstance()->getWDBossId()) != nullptr; };
    if (!session.waitUntil(bossIsIn, 5)) throw DriveError("the first wave brings no boss");
    WDBoss* boss = WDBoss::find(WDBossMgr::getInstance()->getWDBossId());
    for (const auto& [name, skill] : boss->getSkills()) skill->setEnabled(false);
    if (!BattleMgr::getInstance()->getBattleStarted()) throw DriveError("the first wave does not start the battle");

    // The rest of the wave is sent away as it comes, so that the boss stands alone.
    EnemyController& enemies = battle::enemies();
    const auto sendAway = [&enemies] {
        std::vector<Enemy*> others;
        for (Enemy* enemy : enemies.getEnemies()) {
            if (!isPartOfTheBoss(*enemy)) others.push_back(enemy);
        }
        for (Enemy* enemy : others) enemies.enemyEscape(enemy);
    };
    const bool waveIsOut = session.waitUntil(
        [&] {
            sendAway();
            return BattleMgr::getInstance()->getWaveController()->getFinished();
        },
        60);
    if (!waveIsOut) throw DriveError("the first wave does not end");
    sendAway();
    while (!inspect::dialogNames().empty()) session.pressBack();
    return *boss;
}

bool returnFromBossFight(Session& session) {
    const auto backOnTheScreen = [] { return inspect::findNamed("world_boss_rank_normal_us.png").has_value(); };
    // The curtain leads back by itself, or on a tap.
    if (!session.waitUntil(backOnTheScreen, 12)) session.tap({480, 200});
    if (!session.waitUntil(backOnTheScreen, 10)) return false;
    session.wait(2);
    return true;
}
