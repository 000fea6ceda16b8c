/*
 * Throws a grenade that spins through its arc, then swaps it for an explosion and a scorch mark.
 * The mark carries the blast, so the damage falls a moment after the burst and works from copied
 * values.
 */
#include "units/projectiles/GrenadierBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "units/projectiles/Blast.h"

using namespace engine;

void GrenadierBullet::born() {
    Bullet::born();
    showPicture(style_ != 0 ? "weapon.png" : "grenadier.png");
    node_->setAnchorPoint({0.75, 0.5});
    rescale(node_, BattleMgr::s_role_scale);
    launchOnArc();
    placeNode();
    turnNode(velocity_);
}

void GrenadierBullet::turnInFlight(float dt) {
    constexpr float kTurnsPerFlight = 1.35f;
    if (flyTime_ == 0) return;
    // Spreads 1.35 turns, or 486 degrees, over the flight whatever its length: at 0.6 seconds a
    // frame of 0.02 adds 16.2 degrees. The spin adds to the angle set at launch, and its sign
    // follows the side the grenade is thrown to.
    const float spin = dt / flyTime_ * 360 * kTurnsPerFlight;
    node_->setRotation(node_->getRotation() + (destPos_.x > srcPos_.x ? -spin : spin));
}

bool GrenadierBullet::attack() {
    const float scale = 0.75f * BattleMgr::s_role_scale;
    rescale(addAutoRemoveAnimation("explodeofmissile", position_), scale);
    node_->setVisible(false);
    // The damage is centred on the aim point, while the explosion and the mark are drawn at the
    // grenade's position.
    const Blast blast{.center = destPos_,
                      .radius = getDamageRange(),
                      .damage = getBaseAttack(),
                      .coreShare = 0.85f,
                      .rimDamageShare = 0.85f,
                      .type = HurtType::Explosive,
                      .by = HurtBy::Gunner,
                      .ownSide = getpvpFT()};
    leaveScorchMark(position_, scale,
                    sequence(call([blast] { blast.deal(); }), finishAction(), soundAction("effect_exp_grenadier")));
    return true;
}
