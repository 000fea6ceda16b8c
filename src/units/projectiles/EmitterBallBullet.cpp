/*
 * Throws a ball wrapped in particle flames and blows it up where it lands. The style chooses the
 * trails at launch, and the sprite and emitter names are read then too, so they have to be set
 * beforehand. At the burst the ball dies at once, leaving a copied Blast to go off after the
 * delay.
 */
#include "units/projectiles/EmitterBallBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "units/projectiles/Blast.h"

using namespace engine;

EmitterBallBullet::EmitterBallBullet() {
    flyTime_ = 0.8f;
    setOriginSpeed(45);
}

void EmitterBallBullet::born() {
    Bullet::born();
    showPicture(spriteName_);
    const auto addFlames = [this](const std::string& file) {
        return addTrail(file, battle::overlayLayer(), kOverlayTrailZ, 1);
    };
    if (style_ == kVolcano) {
        addFlames("particle/volcano_b.plist");
        // Only the second volcano trail is thinned, to half its particles: 200 become 100.
        if (auto* flames = addFlames("particle/volcano_y.plist")) {
            flames->setTotalParticles(flames->getTotalParticles() / 2);
        }
    } else {
        if (style_ == kFireBall) addFlames("particle/fireball_trailing_b.plist");
        addFlames(emitterName_);
    }
    launchOnArc();
    placeNode();
    turnNode(velocity_);
}

void EmitterBallBullet::turnInFlight(float) {
    turnNode(velocity_);
    node_->setLocalZOrder(kMissileZ);
}

bool EmitterBallBullet::attack() {
    Node* explosion = addAutoRemoveAnimation(explosionName_, position_);
    if (explosion && style_ == kOneTrail) {
        explosion->setLocalZOrder(kEnemyZ);
        // One unit nearer the bottom of the field than the ball.
        explosion->setPosition(toScreen(position_ - Vec2(0, 1)));
    }
    node_->setVisible(false);
    // Centred on the ball itself, not on its aim point. Enemies of its own side are not spared,
    // unlike with the other bombs.
    const Blast blast{.center = position_,
                      .radius = getDamageRange(),
                      .damage = maxDamage_,
                      .coreShare = 0.85f,
                      .rimDamageShare = 0.85f,
                      .sides = getAoeDamageType(),
                      .ownSide = getpvpFT(),
                      .sparesOwnEnemies = false};
    runAfterBattleDelay(kBlastDelay, sequence(call([blast] { blast.deal(); }), soundAction("effect_exp_cannon")));
    // Reported now, before the blast has hurt anyone, so there is no unit to name.
    reportHit(kNoUnit);
    die();
    return true;
}
