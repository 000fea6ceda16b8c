/*
 * Keeps the table of enemies from their birth to their removal. `produceEnemy` enters them,
 * `update` steps them, and `disposeDead` moves an enemy on by at most one stage a call, from dying
 * to payment to removal. The searches read the same table. `enemyDie` and `enemyEscape` bypass
 * those stages and remove at once.
 */
#include "battle/EnemyController.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/EffectAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "engine/Engine.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/ScoreBoard.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"

using namespace engine;
using corvane::cvlog;

namespace {

void riseFromTheGround(Enemy& enemy) {
    const auto grave = makeSkeletonEffect("skeletonbirth");
    if (!grave) return;
    addToUnitLayer(grave.node, enemy.getPosition(), kEnemyZ);
    flipNode(grave.node, enemy.isFlippedX());
    // The state keeps the enemy out of play while the grave opens. The callback holds the id and
    // looks the enemy up again, since it may have been removed before the animation ends.
    enemy.setRoleState(RoleState::OutOfPlay);
    const auto standUp = [id = enemy.getID()] {
        if (Role* risen = battle::role(id)) risen->setRoleState(RoleState::Standing);
    };
    runOnBattleClock(grave.node, sequence(grave.action, call(standUp), removeSelf()));
}

// The flags are tested in order of rank, so the first one set decides. With kFirst, or with none
// of the four, nothing replaces the first enemy found. The comparisons are strict, so a tie leaves
// the choice as it was.
bool isPreferred(const Enemy& candidate, const Enemy& choice, int preferences, Vec2 center) {
    if (preferences & EnemyController::kNearestToExit) {
        return candidate.getDistanceToExit() < choice.getDistanceToExit() || candidate.getName() == "WDBossSmallHead";
    }
    if (preferences & EnemyController::kFirst) return false;
    if (preferences & EnemyController::kFastest) {
        return candidate.getSpeedModifyFactor() > choice.getSpeedModifyFactor();
    }
    if (!(preferences & EnemyController::kUnengaged) || candidate.getIsCloseFighting()) return false;
    return !(preferences & EnemyController::kNearest) ||
           candidate.getFootPoint().distanceSquared(center) < choice.getFootPoint().distanceSquared(center);
}

// An escaped enemy stays in the table until `disposeDead` removes it, so the searches have to
// leave it out.
bool isFound(const Enemy& enemy, Vec2 center, float radius, bool includeHidden, PVPFaction ownSide) {
    return enemy.isFoundBy(center, radius, includeHidden, ownSide) && !enemy.isEscaped();
}

// Works in steps of one in 10000: a chance of 0.25 wins on the remainders 0 to 2499, and a chance
// of 1 wins on every draw.
bool isLucky(float chance) { return battleRand48() % 10000 < chance * 10000; }

void score(const Enemy& enemy) {
    MenuLayer* menu = battle::scene().getMenuLayer();
    if (!menu) return;
    const PVPFaction side = enemy.getpvpFT();
    for (ScoreBoard* board : {menu->getScoreBoard(), side == PVPFaction::Red ? menu->getMyScoreBoard() : nullptr,
                              side == PVPFaction::Blue ? menu->getEmyScoreBoard() : nullptr}) {
        if (board) board->batter(enemy.getAward());
    }
}

void payFor(Enemy& enemy) {
    const BattleMgr& manager = *BattleMgr::getInstance();
    MenuController& menu = battle::menu();
    const float award = enemy.getAward();
    menu.gainWood(award);
    score(enemy);
    if (manager.getExtWood() > 0 && isLucky(manager.getExtWood())) menu.gainExtWood(&enemy, award);
    // A crystal total of 20 over a wood total of 1000 gives a chance of 0.02. The test above zero
    // guards the division, and the cast keeps its fraction.
    if (manager.getExtCrystal() > 0 && manager.getTotalEnemyWood() > 0 &&
        isLucky(static_cast<float>(manager.getTotalExtCrystal()) / manager.getTotalEnemyWood())) {
        menu.gainExtCrystal(&enemy, award);
    }
    battle::heroes().gainHeroExp(enemy.getPosition(), static_cast<int>(award * 1.5 * (manager.getExtExp() + 1)));
    // Marks the enemy as paid, as `disposeDead` pays only while the award is above 0. It has to
    // follow `score`, which reads the award from the enemy.
    enemy.setAward(0);
    if (const LevelMission* hunt = battle::level().missionOfKind(LevelMission::Kind::Killer);
        hunt && hunt->target == enemy.getName()) {
        menu.getHUD()->setMissionCount(menu.getHUD()->getMissionCount() + 1);
    }
}

void chargeFor(const Enemy& enemy) {
    // Only one charge applies. Where survivors are to be protected, each is hurt by ten times the
    // cost, so a cost of 2 hurts by 20. On a killer mission an escape is free, and otherwise it
    // takes lives.
    if (battle::level().missionOfKind(LevelMission::Kind::ProtectSurvivors)) {
        for (Hero* hero : battle::heroes().getHeros()) {
            if (hero->getIsSurvivors()) hero->hurt(enemy.getCost() * 10);
        }
    } else if (!battle::level().missionOfKind(LevelMission::Kind::Killer)) {
        battle::menu().reduceLife(static_cast<int>(enemy.getCost()), enemy.getpvpFT() == PVPFaction::Blue);
    }
}

} // namespace

Enemy* EnemyController::produceEnemy(const EnemyInfo& info) {
    Enemy* enemy = UnitFactory::getInstance()->createEnemey(info);
    if (!enemy) return nullptr;
    cvlog("EnemyController::produceAnEnemy --> %d, name = %s", enemy->getID(), info.name);
    enemy->born();
    battle::unitLayer()->addChild(enemy->getNode(), kEnemyZ);
    enemies_.insert(enemy->getID(), enemy);
    enemy->setPVPFT(info.pvpFT);
    if (enemy->getPIndex() == 0 && enemy->getName() == "Skeleton_Warrior") riseFromTheGround(*enemy);
    return enemy;
}

void EnemyController::update(float dt) {
    for (Enemy* enemy : enemies_) enemy->update(dt);
}

// Each enemy takes one branch a call. One at fatal hit points dies now, is paid for on a later
// call, and is removed after that, once it is in the Dead state with no rebirth time left. Escape
// is tested before hit points, so an enemy that got out with none left is charged for, not killed.
// `retire` erases from the table inside this loop, so the table's iteration has to bear removals.
void EnemyController::disposeDead() {
    for (Enemy* enemy : enemies_) {
        if (enemy->isDead() && enemy->getAward() > 0) {
            payFor(*enemy);
        } else if (enemy->getRoleState() == RoleState::Dead && enemy->getRebornCD() <= 0) {
            retire(*enemy);
        } else if (enemy->isEscaped()) {
            chargeFor(*enemy);
            retire(*enemy);
        } else if (!enemy->isDead() && enemy->getHPLeft() <= Role::kFatalHP) {
            enemy->die();
        }
    }
}

void EnemyController::retire(Enemy& enemy) {
    // The effect reads the enemy's place and body, so it comes before the removal. Enemies that
    // left over the field's edge show none.
    if (enemy.getNode() && enemy.isEscaped() && isInsideField(enemy.getPosition())) {
        EffectAdapter::addEnemyEscapedEffect(&enemy);
    }
    remove(enemy);
}

void EnemyController::remove(Enemy& enemy) {
    enemy.removeNode();
    enemies_.erase(enemy.getID());
}

void EnemyController::clearEnemies() {
    cvlog("EnemyController::clearEnemies");
    for (Enemy* enemy : enemies_) {
        enemy->setRoleState(RoleState::Dead);
        enemy->setRebornCD(0);
    }
    BattleMgr::getInstance()->setDevourering(false);
}

void EnemyController::enemyDie(Enemy* enemy) { dismiss(enemy, "enemyDie"); }

void EnemyController::enemyEscape(Enemy* enemy) { dismiss(enemy, "enemyEscape"); }

void EnemyController::dismiss(Enemy* enemy, const char* reason) {
    if (!enemy) return;
    cvlog("EnemyController::%s --> %d", reason, enemy->getID());
    enemy->die();
    remove(*enemy);
}

Enemy* EnemyController::searchEnemyInRange(Vec2 center, float radius, int preferences, bool includeHidden,
                                           PVPFaction ownSide) const {
    if (radius == 0) return nullptr;
    // The answer is then the first free enemy in id order, and the scan can stop there. With
    // kUnengaged alone, enemy 1 fighting and 2 and 3 free, 1 is taken as a fallback, 2 replaces
    // it, and 3 is not looked at.
    const bool takesFirstUnengaged = (preferences & (kUnengaged | kNearest)) == kUnengaged;
    Enemy* choice = nullptr;
    for (Enemy* enemy : enemies_.scan()) {
        if (!isFound(*enemy, center, radius, includeHidden, ownSide)) continue;
        if ((preferences & kNoAir) && enemy->isFlying()) continue;
        // The first enemy to pass the filters is taken whatever the preferences, so null means
        // that none passed.
        if (choice && !isPreferred(*enemy, *choice, preferences, center)) continue;
        const bool outranked = choice && (preferences & (kNearestToExit | kFastest));
        choice = enemy;
        if (takesFirstUnengaged && !outranked && !enemy->getIsCloseFighting()) break;
    }
    return choice;
}

std::vector<Enemy*> EnemyController::searchEnemiesInRange(Vec2 center, float radius, bool includeHidden,
                                                          PVPFaction ownSide) const {
    std::vector<Enemy*> found;
    for (Enemy* enemy : enemies_.scan()) {
        if (isFound(*enemy, center, radius, includeHidden, ownSide)) found.push_back(enemy);
    }
    return found;
}

std::vector<Enemy*> EnemyController::searchEnemiesInRangeNoAir(Vec2 center, float radius, bool includeHidden,
                                                               PVPFaction ownSide) const {
    auto found = searchEnemiesInRange(center, radius, includeHidden, ownSide);
    std::erase_if(found, std::mem_fn(&Enemy::isFlying));
    return found;
}
