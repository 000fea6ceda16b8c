/*
 * Moves an enemy back along its road and takes it out of play until an effect at the new place has
 * finished. The cast goes for the owner's foe and, if that one is gone, for a random enemy nearby
 * that is no boss. throwBack does the moving and leaves the return to land.
 */
#include "skills/hero/SendBack.h"

#include "battle/map/MapController.h"
#include "framework/Random.h"
#include "skills/Moves.h"
#include "skills/buffers/SpeedBuffers.h"

using namespace engine;

namespace {

auto placeBehind(const Enemy& enemy, float distance) {
    return battle::map().findPrePosWithDis(enemy.getRoadIndex(), enemy.getPIndex(), enemy.getPosition(), distance);
}

// Shuffling first makes the first enemy that is no boss a random choice. The result is null if
// there are only bosses in range, or nobody.
Enemy* anyLesserEnemyNear(const Unit& caster) {
    auto enemies = enemiesAround(caster.getPosition(), caster.getAttackRange(), Hidden::Skipped, caster.getpvpFT());
    corvane::makeOrderless(enemies, battleRand);
    const auto lesser = std::ranges::find(enemies, false, &Enemy::isBoss);
    return lesser == enemies.end() ? nullptr : *lesser;
}

void land(int enemyId, Vec2 point) {
    Enemy* enemy = alive(enemyById(enemyId));
    if (!enemy) return;
    // Another state may have replaced OutOfPlay in the meantime, and that one is left as it is.
    if (isInState(enemy, RoleState::OutOfPlay)) enemy->setRoleState(RoleState::Standing);
    Stun::create(0.3f, 100)->applyTo(enemyId);
    Effect::flash("return_disappear", point);
}

void throwBack(Enemy& enemy, float distance) {
    const auto place = placeBehind(enemy, distance);
    // Leaving before anything is changed keeps an enemy without a place behind it in play and in
    // its fights.
    if (!place) return;
    moveAlongRoad(enemy, enemy.getRoadIndex(), place->pointIndex, place->position, -distance);
    // The loop runs over a copy of the ids because releasing a hero may change the enemy's own
    // list. Heroes that have since locked on to another enemy keep it.
    for (const int heroId : std::vector(enemy.getEIds())) {
        Hero* hero = heroById(heroId);
        if (hero && hero->getEId() == enemy.getID()) hero->releaseLockedEnemy();
    }
    enemy.setRoleState(RoleState::OutOfPlay);
    corvane::playEffect("skill_transfer");

    const auto landing = [id = enemy.getID(), point = place->position] { land(id, point); };
    // If the effect cannot be played, nothing would call landing later and the enemy would stay
    // out of play, so it is called at once.
    if (!Effect("return_appear").at(place->position, kEffectZ).playOnce(landing)) landing();
}

} // namespace

void SendBack::init(const PropertyMap& properties) {
    Skill::init(properties);
    distance_ = properties.getFloat("distance", 1);
}

bool SendBack::shouldAutoTriggle() {
    const Enemy* foe = alive(foeOf(ableRole()));
    return aimAt(foe) && !foe->isBoss() && !foe->isHeld() && placeBehind(*foe, distance_);
}

void SendBack::trigger() {
    Role* role = ownerRole();
    if (!role) return;
    if (const Enemy* foe = foeOf(role)) role->face(foe->getPosition());
    Effect::flashOn(*role, "return_master", {});
    cast(*role, [foeId = role->getEId(), distance = distance_](Unit& caster) {
        Enemy* enemy = alive(enemyById(foeId));
        if (!enemy) enemy = anyLesserEnemyNear(caster);
        if (enemy) throwBack(*enemy, distance);
        return enemy != nullptr;
    });
}

std::string SendBack::getDesc() const { return describe({{"distance", distance_}}); }
