/*
 * Shows beams as frame animations stretched from source to target, with the animation's length as
 * the beam's lifetime. born must get its node from showBeam before it stretches anything; if that
 * fails, the next step ends the bullet. A laser strikes at birth and then follows its enemy, while
 * a light beam stays where it was drawn and strikes when its animation ends.
 */
#include "units/projectiles/Beams.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "engine/Engine.h"
#include "units/enemies/Enemy.h"

using namespace engine;

namespace {

/// On the struck enemy's node, below the effects that stay on it.
constexpr int kShockZ = 18;

} // namespace

bool Beam::showBeam(const std::string& key, float frameInterval, float scale) {
    const auto beam = makeFrameEffect(key, frameInterval);
    if (!beam) return false;
    node_ = beam.node;
    node_->setScale(scale);
    // The action isn't run on the node; advance steps it by hand, so the beam keeps to the
    // bullet's own time.
    animation_ = beam.action;
    animation_->startWithTarget(node_);
    return true;
}

void Beam::stretch(float startTrim, float endTrim) {
    const Vec2 span = toScreen(destPos_ - srcPos_);
    const float width = node_->getContentSize().width;
    // The trims are the parts of the picture that don't count towards the beam's length, and the
    // picture must be wider than both together. A width of 107 with trims of 4 and 3 leaves 100,
    // so a span of 250 gives a scale of 2.5. The vertical scale stays as showBeam set it.
    node_->setScaleX(span.length() / (width - startTrim - endTrim));
    node_->setPosition(toScreen(srcPos_));
    node_->setRotation(rotationAlong(span));
}

bool Beam::advance(float dt) {
    // False for an animation that never loaded as well as for one that has finished.
    if (!animation_) return false;
    animation_->step(dt);
    return !animation_->isDone();
}

void LaserBullet::born() {
    Bullet::born();
    if (!showBeam(style_ == 1 ? "ray2" : "ray", frameInterval_, artScale())) return;
    span();
    attack();
    showShock();
}

bool LaserBullet::attack() { return hitTarget(HurtType::Vanishing, HurtBy::Lightning); }

void LaserBullet::span() {
    const float trim = style_ == 1 ? 4 : 6;
    // Puts the anchor at the trimmed start, so that the visible beam begins exactly at the source.
    node_->setAnchorPoint({trim / node_->getContentSize().width, 0.5});
    stretch(trim, 3);
}

void LaserBullet::showShock() const {
    const Enemy* enemy = battle::enemies().getEnemies().find(eId_);
    if (!enemy || !enemy->getNode()) return;
    const auto shock = makeFrameEffect("electric_shock", frameInterval_ != 0 ? 0.03f : 0);
    if (!shock) return;
    // As a child of the enemy's node the shock moves with it, hence the local strike point below.
    enemy->getNode()->addChild(shock.node, kShockZ);
    shock.node->setPosition(enemy->getLocalStrikePoint());
    shock.node->setScale(style_ == 1 ? 1.2f : 1);
    shock.playOnce();
}

void LaserBullet::step(float dt) {
    if (!advance(dt)) return die();
    const Enemy* enemy = battle::enemies().getEnemies().find(eId_);
    // Without its enemy the beam keeps its last shape until the animation ends.
    if (!enemy) return;
    // A target that jumps, as through a wormhole, leaves the beam behind.
    constexpr float kLongestStride = 30;
    const Vec2 aim = enemy->getStrikePoint();
    // A zero lastAim_ means no aim has been stored yet. From (100, 50), a move to (120, 50) is
    // followed, but one to (200, 50) is 100 away, so the beam stays at the old point.
    if (lastAim_ == Vec2() || aim.distance(lastAim_) <= kLongestStride) lastAim_ = aim;
    destPos_ = lastAim_;
    span();
}

void LightBeamBullet::born() {
    Bullet::born();
    if (!showBeam("lightbeam", 0, roleArtScale())) return;
    // The anchor has to match the start trim passed to stretch: for style 0 it is 16 pixels of a
    // picture 93 wide, for the others both are 0.
    node_->setAnchorPoint({style_ == 0 ? 0.17204301 : 0, 0.5});
    stretch(style_ == 0 ? 16 : 0, 0);
    showImpact();
}

void LightBeamBullet::showImpact() const {
    if (style_ == 1) {
        if (Node* spark = addAutoRemoveAnimation("hit_gun", destPos_)) {
            rescale(spark, 0.5f);
            spark->setRotation(battle::roll(21) - 10);
        }
    } else if (style_ == 0 && hitEffect_) {
        const auto glare = makeSkeletonEffect("lightbeam_hit");
        if (!glare) return;
        addToUnitLayer(glare.node, destPos_, kEffectZ);
        glare.node->setScale(roleArtScale());
        // The glare starts a third of the way through the beam, so after 0.3 seconds of a 0.9
        // second animation.
        runOnBattleClock(glare.node, sequence(delay(animation_->getDuration() / 3), glare.action, removeSelf()));
    }
}

void LightBeamBullet::step(float dt) {
    if (advance(dt)) return;
    // A beam that could not be shown dies without striking.
    if (animation_) attack();
    die();
}
