/*
 * Runs a mine from burial to blast. After init has read the numbers, firstTick shows the looping
 * picture and triggle polls for ground enemies, hidden ones included, inside getRange(). The first
 * find arms the mine, and later ticks add up dt until explosionDelay_ is reached. The explosion
 * then invalidates the mine and hands the damage to a separate decal effect.
 */
#include "skills/buffers/Mine.h"

#include "skills/Moves.h"
#include "units/projectiles/Blast.h"

using namespace engine;

void Mine::init(const PropertyMap& properties) {
    AreaBuffer::init(properties);
    damage_ = properties.getFloat("damage");
    damageRange_ = properties.getFloat("damageRange");
    explosionDelay_ = properties.getFloat("explosionDelay");
    flipX_ = properties.getString("flipX") == "true";
}

void Mine::firstTick() {
    mouse_ = Effect::frames("mouse_loop").at(getPos(), kGroundZ).mirrored(flipX_);
    if (mouse_) mouse_.run(repeatForever(sequence(mouse_.animation()->reverse(), mouse_.animation(), delay(1))));
}

void Mine::triggle(float dt) {
    if (!armed_) {
        if (!groundEnemiesAround(getPos(), getRange(), Hidden::Included, getpvpFT()).empty()) arm();
        return;
    }
    sinceArmed_ += dt;
    if (sinceArmed_ >= explosionDelay_) explode();
}

void Mine::arm() {
    corvane::playEffect("effect_ready_mine");
    armed_ = true;
    if (!mouse_) return;
    // Scales are relative to the current one: from 1.0 the picture swells to 1.25, then settles at
    // 1.15.
    const float scale = mouse_.node()->getScale();
    mouse_.run(sequence(scaleTo(0.1f, scale + 0.25f), scaleTo(0.1f, scale + 0.15f)));
}

void Mine::explode() {
    setValid(false);
    Effect::flash("explodeofMine", getPos());

    const Blast blast{.center = getPos(),
                      .radius = damageRange_,
                      .damage = damage_,
                      .coreShare = 0.85f,
                      .rimDamageShare = 0.85f,
                      .type = HurtType::Explosive,
                      .ownSide = getpvpFT()};
    // Damage falls 0.15 seconds after the mine became invalid, so the action holds its own copy of
    // the blast and never touches the mine.
    auto* goOff = call([blast] {
        blast.deal();
        corvane::playEffect("effect_exp_mine");
    });
    Effect::picture("bomb_decal.png")
        .at(getPos(), kGroundZ)
        .visible(false)
        .run(sequence(delay(0.15f), show(), goOff, delay(3), fadeOut(1), removeSelf()));
}

void Mine::lastTick() { mouse_.remove(); }
