/*
 * Turns a filled-in blow into damage: one range search per side it is meant for, then a share of
 * the damage by each unit's distance from the centre. The scorch mark can double as the timer that
 * sets the blow off.
 */
#include "units/projectiles/Blast.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "engine/Engine.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"

using namespace engine;

std::vector<Enemy*> Blast::deal() const {
    std::vector<Enemy*> enemies;
    if (hitsEnemies(sides)) {
        enemies =
            battle::enemies().searchEnemiesInRange(center, radius, true, sparesOwnEnemies ? ownSide : PVPFaction::None);
        for (Enemy* enemy : enemies) enemy->hurt(damageAt(enemy->getFootPoint()), type, by);
    }
    if (hitsHeroes(sides)) {
        for (Hero* hero : battle::heroes().searchHeroesInRange(center, radius, true, ownSide)) {
            hero->hurt(damageAt(hero->getFootPoint()), type);
        }
    }
    return enemies;
}

float Blast::damageAt(Vec2 point) const {
    // Radius 80 with a core share of 0.85 gives a core of 68: a unit 70 away takes the rim's
    // share, one at exactly 68 the full damage.
    const float core = radius * coreShare;
    return point.distanceSquared(center) > core * core ? damage * rimDamageShare : damage;
}

void leaveScorchMark(Vec2 point, float scale, Action* blastStep) {
    Sprite* mark = makePicture("bomb_decal.png");
    rescale(mark, scale);
    // Hidden while a blast step waits, or the ground would look burnt before the blast.
    mark->setVisible(!blastStep);
    addToUnitLayer(mark, point, kGroundZ);
    Action* appear = blastStep ? sequence(delay(kBlastDelay), show(), blastStep) : nullptr;
    runOnBattleClock(mark, sequence(appear, delay(3), fadeOut(1), removeSelf()));
}
