/*
 * Flies a magic bolt that steers to its victim while its speed grows, then shows an impact, deals
 * its hit and ends. `style_` picks the picture and the impact from one table. `born` takes the hit
 * radius from the width of the picture, and `step` uses it to tell when the bolt has arrived.
 */
#include "units/projectiles/MagicBullet.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

struct BoltLook {
    const char* picture; ///< null for the dragon's, which are skeletons
    const char* impact;
};

constexpr BoltLook kLooks[] = {
    {"bulletofmagic.png", "explodeofmagicbolt"},
    {"bulletofmagic2.png", "explodeofmagicbolt2"},
    {"bullet_witch.png", "hit_witch"},
    {"bulletofmagic.png", "hit_wizard"},
    {"bulletofmagic2.png", "explodeofmagicbolt2"},
    {nullptr, "dragon_hit_normal"},
    {nullptr, "dragon_hit_up"},
};

BoltLook lookOf(int style) {
    // A style outside the table still gets a picture, but no impact.
    return style >= 0 && style < std::ssize(kLooks) ? kLooks[style] : BoltLook{"bulletofmagic2.png", nullptr};
}

} // namespace

void MagicBullet::born() {
    Bullet::born();
    if (const char* picture = lookOf(style_).picture) {
        showPicture(picture);
    } else if (const auto breath = makeSkeletonEffect("dragon_warrior_bullet")) {
        breath.loop();
        node_ = breath.node;
    }
    if (node_) {
        hitRadius_ = node_->getContentSize().width / 2;
        node_->setScale(roleArtScale());
    }
    if (const Unit* victim = target()) {
        const Vec2 strikePoint = victim->getStrikePoint();
        // Leads the target by the flight time: at distance 100 and speed 250 it aims 0.4 seconds
        // ahead.
        destPos_ = strikePoint + victim->getVelocity() * (srcPos_.distance(strikePoint) / getSpeed());
    }
    launchStraight();
    placeNodeAlongFlight();
}

void MagicBullet::setOriginSpeed(float speed) {
    Bullet::setOriginSpeed(speed);
    velocity_ = (destPos_ - srcPos_).normalized() * speed;
}

void MagicBullet::step(float dt) {
    // Calls the base's setter, as the bolt's own would turn the velocity back to the line from
    // start to aim point. The speed grows by 3 * dt of itself: 250 becomes 265 in a step of 0.02
    // seconds.
    Bullet::setOriginSpeed(getOriginSpeed() * (1 + 3 * dt));
    const Unit* victim = target();
    std::optional<Vec2> aim;
    if (victim) aim = style_ == kDragonSplash ? victim->getPosition() : victim->getStrikePoint();
    if (homeIn(aim, hitRadius_, dt)) {
        showImpact(victim);
        attack();
        die();
    }
    placeNodeAlongFlight();
}

void MagicBullet::showImpact(const Unit* victim) const {
    const char* impact = lookOf(style_).impact;
    if (!impact) return;
    if (victim && style_ != kDragonSplash) {
        showHit(impact, victim);
        return;
    }
    rescale(showHit(impact, nullptr), BattleMgr::s_role_scale);
    if (style_ == kDragonSplash) {
        Node* lower = showHit("dragon_hit_down", nullptr);
        rescale(lower, BattleMgr::s_role_scale);
        reorder(lower, kCorpseZ);
    }
}
