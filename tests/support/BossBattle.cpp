#include "support/BossBattle.h"

#include "battle/BattleAccess.h"
#include "battle/EnemyController.h"
#include "battle/level/EnemyInfo.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "skills/Skill.h"
#include "ui/Layout.h"
#include "worldboss/WDBoss.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"
#include "worldboss/screens/WorldBossMapLayer.h"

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
    EnemyInfo info;
    info.name = "WDBoss";
    battle::enemies().produceEnemy(info);
    WDBoss* boss = WDBoss::find(WDBossMgr::getInstance()->getWDBossId());
    if (!boss) throw DriveError("the boss does not enter");
    for (const auto& [name, skill] : boss->getSkills()) skill->setEnabled(false);
    return *boss;
}
