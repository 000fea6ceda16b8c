/*
 * Runs an aim that lasts over many updates. trigger marks the victim and starts the count, update
 * adds up the time and fire shoots once the delay is reached. A set enemy id means that an aim is
 * running, so whatever ends the aim must clear the id. If the victim is lost while the sniper
 * still holds still, update picks another and starts over.
 */
#include "skills/hero/Sniper.h"

#include "framework/Random.h"
#include "skills/Moves.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/GunBullet.h"

using namespace engine;

namespace {

// The order matters: alive and shown sort out null before isEscaped is called on the pointer.
Enemy* stillThere(Enemy* enemy) { return alive(shown(enemy)) && !enemy->isEscaped() ? enemy : nullptr; }

} // namespace

void Sniper::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePT_ = properties.getFloat("damagePT");
    // The factor runs from 0.85 to 1.15 as the random number goes from 0 to 1, so a delay of 2
    // becomes 1.7 to 2.3 seconds. It is drawn once and kept for later shots.
    delay_ = properties.getFloat("delay", 2) * (0.85f + 0.3f * randomUnit());
    properties.read("minRange", minRange_);
    properties.read("maxRange", maxRange_);
}

bool Sniper::findEnemy() {
    const Unit* sniper = owner();
    if (!sniper) return aimAt(nullptr);
    auto enemies = enemiesAround(sniper->getPosition(), maxRange_, Hidden::Skipped, getpvpFT());
    corvane::makeOrderless(enemies, battleRand);
    for (const Enemy* enemy : enemies) {
        // The limit itself is too close: with a minRange_ of 160, an enemy at exactly 160 is
        // passed over.
        if (enemy->getPosition().distance(sniper->getPosition()) > minRange_) return aimAt(enemy);
    }
    return aimAt(nullptr);
}

bool Sniper::shouldAutoTriggle() { return ableOwner() && findEnemy(); }

void Sniper::trigger() {
    Role* sniper = ownerRole();
    const Enemy* victim = stillThere(enemyById(getEId()));
    if (!sniper || !victim) return;
    // The pose has to outlast the aim, because update gives up as soon as the sniper leaves
    // UsingSkill. The extra half second is that margin.
    sniper->useSkillContinuous({}, delay_ + 0.5f);
    sniper->face(victim->getPosition());

    aimed_ = 0;
    const Rect& body = victim->getBound();
    // update also calls trigger to change victims, so a mark from the earlier aim may still be
    // there.
    crosshair_.remove();
    crosshair_ = Effect("snipe_target").on(*victim, {body.midX(), body.maxY() + 5}, kAttachedEffectZ + 1).loop();
    if (crosshair_) corvane::playEffect("effect_sniper_ready");
}

void Sniper::update(float dt) {
    Skill::update(dt);
    if (getEId() == kNoUnit) return;

    Role* sniper = shown(ownerRole());
    const bool holdingStill = isInState(sniper, RoleState::UsingSkill);
    if (Enemy* victim = holdingStill ? stillThere(enemyById(getEId())) : nullptr) {
        aimed_ += dt;
        if (aimed_ >= delay_) fire(*sniper, *victim);
        return;
    }

    crosshair_.remove();
    if (holdingStill && findEnemy()) {
        trigger();
        setElapsed(0);
    } else {
        // An aim that came to nothing costs no cooldown.
        aimAt(nullptr);
        setElapsed(getCoolDown());
    }
}

void Sniper::fire(Role& sniper, Enemy& victim) {
    // The mark is moved out of the member and fades from the field by itself after 0.4 seconds.
    // Left in crosshair_, it would be removed at once by a new aim or by the destructor.
    std::exchange(crosshair_, {}).run(sequence(delay(0.4f), removeSelf()));
    const float damage = percentOfAttack(sniper, damagePT_);
    // The bullet gets the victim's id and the point where it stood at firing, so the victim need
    // not exist any more when the cast takes effect.
    cast(sniper, [victimId = victim.getID(), point = victim.getStrikePoint(), damage](Unit& caster) {
        auto* bullet = battle::bullets().produceBullet<GunBullet>(
            caster.getPosition() + roleOffset(facingOffset(caster, {-14, 8})), point);
        bullet->setPVPFT(caster.getpvpFT());
        bullet->setBaseAttack(damage);
        bullet->setEId(victimId);
        bullet->setOriginSpeed(750);
        corvane::playEffect("effect_sinper");
        Effect::flashOn(caster, "snipe", caster.getLocalStrikePoint());
    });
    // Clearing the id ends the aim; otherwise the next update would go on counting and fire again.
    aimAt(nullptr);
    setElapsed(0);
}
