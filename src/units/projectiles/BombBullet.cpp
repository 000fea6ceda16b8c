/*
 * Flies a shell on an arc and turns its burst into a delayed area blow. The style picks one row of
 * looks, which sets the picture, size, trail and sound at launch and again at the burst. The burst
 * hides the shell and fills a Blast by value, then hands it to a timed action that no longer needs
 * the shell's members.
 */
#include "units/projectiles/BombBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "units/projectiles/Blast.h"

using namespace engine;

namespace {

struct ShellLook {
    const char* picture;
    float size;
    const char* sound;
    const char* trail = nullptr;
};

// Indexed by BombBullet::Style, so the rows must keep the order of that enum.
constexpr ShellLook kLooks[] = {
    {"cannon_cannonball.png", 0.8f, "effect_exp_cannon"},
    {"cannon_cannonball3.png", 0.5f, "effect_exp_cannon_mini", "particle/explosion_trailing.plist"},
    {"cannon_cannonball2.png", 0.65f, "effect_exp_cannon_mini"},
    {"cannon_cannonball3.png", 0.8f, "effect_exp_cannon_mini"},
    {"cannon_cannonball2.png", 0.95f, "effect_exp_cannon"},
    {"cannon_cannonball3.png", 1.15f, "effect_exp_cannon"},
    {"cannon_cannonball.png", 1.15f, "effect_exp_cannon"},
    {"cannon_cannonball3.png", 0.8f, "effect_exp_fireRain", "particle/firebomb.plist"},
    {"stone.png", 1.0f, "effect_exp_cannon"},
};

// A style outside the table falls back to the first row: -1 and 9 both look like the plain
// cannon's shell.
const ShellLook& lookOf(int style) { return kLooks[style >= 0 && style < std::ssize(kLooks) ? style : 0]; }

} // namespace

void BombBullet::born() {
    Bullet::born();
    const ShellLook& look = lookOf(style_);
    if (look.trail) addTrail(look.trail, battle::unitLayer(), kBulletZ, 1);
    showPicture(look.picture);
    rescale(node_, look.size);
    launchOnArc();
    placeNode();
    turnNode(velocity_);
}

bool BombBullet::attack() {
    const ShellLook& look = lookOf(style_);
    rescale(addAutoRemoveAnimation(style_ == kStone ? "catapult_explosion_up" : "explodeofmissile", position_),
            look.size);
    if (style_ == kStone) reorder(addAutoRemoveAnimation("catapult_explosion_down", position_), kGroundZ);
    node_->setVisible(false);
    fadeTrails();

    // The half damage ratio comes from the HUD of the side that fired; Red has the arena one.
    const HUDInfo* hud = getpvpFT() == PVPFaction::Red ? battle::menu().getHUDArena() : battle::menu().getHUD();
    const float ratio = hud->getCannonHalfDamageRangeRatio();
    // One ratio serves as both shares. At 0.5, a radius of 100 and damage of 60, units within 50
    // of the aim point take 60 and those further out 30. The super cannon's styles, 4 to 6, are
    // credited to it.
    const Blast blast{.center = destPos_,
                      .radius = getDamageRange(),
                      .damage = maxDamage_,
                      .coreShare = ratio,
                      .rimDamageShare = ratio,
                      .type = HurtType::Explosive,
                      .by = style_ >= kSuperCannon && style_ <= kStunBomb ? HurtBy::SuperCannon : HurtBy::None,
                      .sides = getAoeDamageType(),
                      .ownSide = getpvpFT()};
    Action* blastStep = sequence(call([blast] { blast.deal(); }), finishAction(), soundAction(look.sound));
    // Fire bombs and stones leave no scorch mark, so a plain battle delay runs their step. For the
    // others the mark itself waits the same time and runs it, so the step must not be scheduled
    // here as well.
    if (style_ == kFireBomb || style_ == kStone) {
        runAfterBattleDelay(kBlastDelay, blastStep);
    } else {
        leaveScorchMark(position_, look.size, blastStep);
    }
    return true;
}
