/*
 * Throws an exploding ball at a hero. BallSkill::trigger() holds the throw that both kinds share,
 * while IceBall and FireBall supply a launcher function for the look and an aftermath() closure
 * for what lingers. The target travels as an id, and the hero is looked up again when the cast's
 * action runs. From there the path is launch, hit callback, short delay, aftermath.
 */
#include "skills/enemy/BallSkills.h"

#include "battle/UnitFactory.h"
#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/HazardAreas.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/EmitterBallBullet.h"

using namespace engine;

namespace {

constexpr float kAftermathDelay = 0.3f;

EmitterBallBullet* launchIceBall(Vec2 from, Unit& hero, float flyTime) {
    auto* ball = UnitFactory::getInstance()->createBullet<EmitterBallBullet>();
    ball->setEmitterName("particle/iceball_trailing.plist");
    ball->setExplosionName("ice_ground");
    ball->setSpriteName("iceball.png");
    ball->setFlyTime(flyTime);
    ball->setEId(hero.getID());
    battle::bullets().addBullet(ball, from, hero.getPosition());
    corvane::playEffect("skill_iceBall");
    return ball;
}

EmitterBallBullet* launchFireBall(Vec2 from, Unit& hero, float flyTime) {
    corvane::playEffect("skill_fireBall");
    return battle::bullets().produceBullet<EmitterBallBullet>(from, hero.getPosition(), EmitterBallBullet::kFireBall,
                                                              flyTime);
}

} // namespace

void BallSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("damagePT", damagePT_);
    properties.read("damageRange", damageRange_);
    properties.read("awareRange", awareRange_);
}

bool BallSkill::shouldAutoTriggle() {
    const Role* thrower = ableRole();
    return thrower && aimAt(heroAround(thrower->getFootPoint(), awareRange_, getpvpFT()));
}

void BallSkill::trigger() {
    Role* thrower = shown(ownerRole());
    const Hero* chosen = heroById(getEId());
    if (!thrower || !chosen) return;
    thrower->face(chosen->getPosition());
    // Damage, range and aftermath are fixed here, when the cast begins, so changes to the skill or
    // to the thrower's attack during the animation do not affect this ball.
    castDefault(*thrower, [heroId = getEId(), launch = launch_, linger = aftermath(), range = damageRange_,
                           damage = percentOfAttack(*thrower, damagePT_)](Unit& caster) {
        Hero* hero = heroById(heroId);
        if (!hero) return;
        const Vec2 hand = caster.getPosition() + facingOffset(caster, caster.getAttOffset());
        // The flight lasts 0.8 s per 150 units, held between 0.6 and 1.2 s. A hero 150 units away
        // gives 0.8 s, one 75 units away gives 0.6 s instead of 0.4 s, and beyond 225 units the
        // time stays at 1.2 s.
        auto* ball = launch(hand, *hero, std::clamp(hand.distance(hero->getFootPoint()) * 0.8f / 150, 0.6f, 1.2f));
        ball->setAoeDamageType(AoeDamageType::Heroes);
        ball->setMaxDamage(damage);
        ball->setMinDamage(damage);
        ball->setDamageRange(range);
        ball->setPVPFT(caster.getpvpFT());
        if (!linger) return;
        // The closure holds copies of the aftermath and the side and refers to neither ball nor
        // caster, as it acts only after a further delay.
        ball->setHitCallback([linger, side = caster.getpvpFT()](int, Vec2 point) {
            runOnField(kAftermathDelay, [=] { linger(point, side); });
        });
    });
}

IceBall::IceBall() : BallSkill(launchIceBall) {}

void IceBall::init(const PropertyMap& properties) {
    BallSkill::init(properties);
    properties.read("freezeDuration", freezeDuration_);
}

BallSkill::Aftermath IceBall::aftermath() const {
    // An empty function makes trigger() skip the hit callback, so a duration of zero or less
    // leaves just the blast.
    if (freezeDuration_ <= 0) return {};
    // Range and duration are copied instead of capturing this, so the closure does not need the
    // skill to exist when the ball lands.
    return [range = getDamageRange(), duration = freezeDuration_](Vec2 point, PVPFaction side) {
        for (const Hero* hero : heroesAround(point, range, Hidden::Included, side))
            Freeze::create(duration)->applyTo(hero->getID());
    };
}

FireBall::FireBall() : BallSkill(launchFireBall) {}

void FireBall::init(const PropertyMap& properties) {
    BallSkill::init(properties);
    damagePerSecondPT_ = properties.getFloat("damagePerSecondPT", 1);
    burnDuration_ = properties.getInt("burnDuration");
}

BallSkill::Aftermath FireBall::aftermath() const {
    if (burnDuration_ <= 0) return {};
    return
        [range = getDamageRange(), duration = burnDuration_, rate = damagePerSecondPT_](Vec2 point, PVPFaction side) {
            auto* ground = BurnArea::create(duration, AreaBuffer::kDefaultInterval);
            ground->setDamagePerSecond(rate);
            ground->setAoeDamageType(AoeDamageType::Heroes);
            ground->setEffectName("decaloffirerain");
            ground->setPos(point);
            ground->setRange(range);
            ground->placeOnMap(side);
        };
}
