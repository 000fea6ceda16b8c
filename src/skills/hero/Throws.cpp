/*
 * Two bomb-throwing skills run on one path: an idle owner's foe is checked for range and aimed at,
 * then a trigger turns the thrower, fixes the damage and hands the throw itself to cast as a
 * callback. Each trigger looks up owner and enemy again and does nothing if either is gone. What
 * the callback needs is copied into it, and the enemy travels as an id inside Aim, so it may
 * vanish before the bomb leaves the hand.
 */
#include "skills/hero/Throws.h"

#include "skills/Moves.h"
#include "units/projectiles/BucketBombBullet.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/GrenadierBullet.h"

using namespace engine;

namespace {

/// Where a thrown bomb should come down: ahead of the enemy or, once that is gone, where it was aimed at first.
class Aim {
public:
    // The fallback point is worked out here, while the enemy is surely at hand; later there may be
    // nothing left to measure.
    explicit Aim(const Unit& enemy) : enemyId_(enemy.getID()), firstPoint_(leadFeet(enemy, kLead)) {}

    // Looks the enemy up at each call, so a bomb released late in the animation leads from where
    // the enemy is then, not from where it stood when the cast began.
    Vec2 point() const {
        const Enemy* enemy = enemyById(enemyId_);
        return enemy ? leadFeet(*enemy, kLead) : firstPoint_;
    }

private:
    static constexpr float kLead = 0.6f;

    int enemyId_;
    Vec2 firstPoint_;
};

// Returns the bomb so that a caller can add what only its own kind has, as BucketBombSkill does
// with setDizzy.
template <class Bomb>
Bomb* lob(const Unit& thrower, Vec2 hand, const Aim& aim, int style, float damage, float range) {
    auto* bomb = battle::bullets().produceBullet<Bomb>(thrower.getPosition() + roleOffset(facingOffset(thrower, hand)),
                                                       aim.point(), style);
    bomb->setPVPFT(thrower.getpvpFT());
    bomb->setBaseAttack(damage);
    bomb->setDamageRange(range);
    return bomb;
}

} // namespace

void ThrowSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    awareRange_ = properties.getFloat("awareRange");
    damageRange_ = properties.getInt("damageRange");
}

bool ThrowSkill::shouldAutoTriggle() {
    const Role* thrower = idleRole();
    const Enemy* foe = alive(foeOf(thrower));
    // The distance test is strict: with an awareRange of 100, a foe at exactly 100 is left alone.
    // aimAt comes last, so it is not called for a foe out of range.
    return foe && foe->getPosition().distance(thrower->getPosition()) < awareRange_ && aimAt(foe);
}

void BucketBombSkill::init(const PropertyMap& properties) {
    ThrowSkill::init(properties);
    damagePT_ = properties.getFloat("damagePT", 1);
    dizzy_ = properties.getFloat("dizzy");
}

void BucketBombSkill::trigger() {
    Role* thrower = ownerRole();
    const Enemy* enemy = enemyById(getEId());
    if (!thrower || !enemy) return;
    thrower->face(enemy->getPosition());

    // Rolled once per throw, so that animation, damage and bomb style all follow from the same
    // result.
    const bool lucky = thrower->rollSkill<DizzyBucketBombSkill>(DizzyBucketBombSkill::kName);
    const float dizzy = lucky ? dizzy_ : 0;
    // A lucky roll adds half again only if dizzy_ is above 0: a base of 40 becomes 60, but stays
    // 40 when dizzy_ is 0.
    const float damage = percentOfAttack(*thrower, damagePT_) * (dizzy > 0 ? 1.5f : 1);
    cast(*thrower, lucky ? "skill2" : "skill1",
         [aim = Aim(*enemy), damage, dizzy, range = getDamageRange()](Unit& caster) {
             // The bone is read when the callback runs, so the bomb starts from the hand's place
             // in that pose.
             const Vec2 hand = bonePosition(caster.getNode(), "shoot");
             lob<BucketBombBullet>(caster, hand, aim, dizzy > 0 ? 1 : 0, damage, range)->setDizzy(dizzy);
         });
}

std::string BucketBombSkill::getDesc() const {
    return describe({{"damagePT", damagePT_}, {"damageRange", getDamageRange()}});
}

void Grenadier::init(const PropertyMap& properties) {
    ThrowSkill::init(properties);
    damagePerGrenadePT_ = properties.getFloat("damagePerGrenadePT", 1);
    num_ = properties.getInt("num", 1);
    interval_ = properties.getInt("interval");
    // Anything but the exact text "true" leaves the search off.
    autoSearchEnemy_ = properties.getString("autoSearchEnemy") == "true";
}

bool Grenadier::shouldAutoTriggle() {
    constexpr int kFirstOnGround = EnemyController::kFirst | EnemyController::kNoAir;
    // A null searcher skips the search, and so does a role that is not idle. If the search gives
    // nothing to aim at, the shared foe check still gets its turn.
    const Role* searcher = autoSearchEnemy_ ? idleRole() : nullptr;
    if (searcher &&
        aimAt(enemyAround(searcher->getPosition(), getAwareRange(), kFirstOnGround, Hidden::Skipped, getpvpFT())))
        return true;
    return ThrowSkill::shouldAutoTriggle();
}

void Grenadier::trigger() {
    Role* thrower = ownerRole();
    const Enemy* enemy = enemyById(getEId());
    if (!thrower || !enemy) return;
    thrower->face(enemy->getPosition());
    const float damage = percentOfAttack(*thrower, damagePerGrenadePT_);
    cast(*thrower, [aim = Aim(*enemy), damage, range = getDamageRange()](Unit& caster) {
        lob<GrenadierBullet>(caster, {-10, 20}, aim, 0, damage, range);
    });
}

std::string Grenadier::getDesc() const {
    return describe({{"damagePerGrenadePT", damagePerGrenadePT_}, {"damageRange", getDamageRange()}});
}
