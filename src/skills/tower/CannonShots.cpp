/*
 * Three cannon skills fire through fireShell, which finds the cannon and its foe and arms the
 * shell with the cannon's own damage and range. Each trigger then gives the shell a hit callback
 * that holds the special effect: burning ground, a ring of bomblets or a stun. The callbacks
 * capture plain values and ids instead of the skill, because the shell lands later. A null shell
 * means nothing was fired, and the trigger stops there.
 */
#include "skills/tower/CannonShots.h"

#include "skills/Moves.h"
#include "skills/buffers/HazardAreas.h"
#include "skills/buffers/SpeedBuffers.h"
#include "units/projectiles/BombBullet.h"
#include "units/projectiles/BulletController.h"
#include "units/towers/CannonTower.h"

using namespace engine;

namespace {

/// Fires a special shell at the target of the cannon that owns the skill. Null for any other owner, or without a
/// target.
BombBullet* fireShell(const Skill& skill, BombBullet::Style style) {
    // The cast yields null for a tower of another kind, which then ends in the same early return
    // as a missing foe.
    const auto* cannon = dynamic_cast<CannonTower*>(towerById(skill.getTarget()));
    const Enemy* enemy = foeOf(cannon);
    if (!enemy) return nullptr;
    const Vec2 muzzle = cannon->getPosition() + cannon->getAttOffset();
    auto* shell = battle::bullets().produceBullet<BombBullet>(muzzle, BombBullet::leadAim(*enemy), style);
    shell->setPVPFT(skill.getpvpFT());
    shell->setMaxDamage(cannon->getAttack());
    shell->setMinDamage(cannon->getMinAttack());
    shell->setDamageRange(cannon->getAoeRange());
    Effect::flash("cannon_attack", muzzle);
    return shell;
}

/// One bomb to each sector of a ring, leaving one after another in a random order.
struct Bomblets {
    void scatter() const {
        const Tower* cannon = towerById(cannonId);
        if (!cannon) return;
        // The first bomb waits 0.1 and each next one 0.032 more, so with a count of 8 the last
        // leaves at 0.324.
        float wait = 0.1f;
        for (const int sector : rollOrder(count)) {
            runAfter(cannon->getNode(), wait, [*this, sector] { launch(sector); });
            wait += 0.032f;
        }
    }

    void launch(int sector) const {
        // The roll moves the bomb within its own sector, so no two share one: sector 2 of 8 with a
        // roll of 0.5 gives 112.5 degrees. The roll also makes the division one of floats.
        const Vec2 direction = Vec2::forAngle(2 * kPi * (sector + rollUnit()) / count);
        // The ring is flattened: a bomb going straight sideways lands 30 away, one going straight
        // up 21.
        const Vec2 target = center + Vec2(30 * direction.x, 21 * direction.y);
        auto* bomb = battle::bullets().produceBullet<BombBullet>(center, target, BombBullet::kBomblet, 0.5f);
        bomb->setPVPFT(side);
        bomb->setMaxDamage(damage);
        bomb->setDamageRange(range);
    }

    int cannonId;
    Vec2 center;
    int count;
    float damage;
    float range;
    PVPFaction side;
};

// Shows stars for a stun without touching those that belong to a Dizzy buffer. An older mark is
// removed first, so that the new one starts with its own full time.
void showStars(const Enemy& enemy, float seconds) {
    if (battle::buffers().hasBuffer(&enemy, BufferUniqueType::Dizzy)) return;
    removeMark(&enemy, Mark::Dizzy);
    EffectAdapter::addDizzyEffect(&enemy);
    runAfter(findMark(enemy, Mark::Dizzy), seconds, [id = enemy.getID()] {
        const Enemy* stunned = enemyById(id);
        // A Dizzy buffer may have begun in the meantime; its stars must then stay.
        if (!battle::buffers().hasBuffer(stunned, BufferUniqueType::Dizzy)) removeMark(stunned, Mark::Dizzy);
    });
}

} // namespace

void BurnBomb::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePerSecondPT_ = properties.getFloat("damagePerSecondPT", 1);
    duration_ = properties.getInt("duration");
    range_ = properties.getFloat("burnRange");
}

void BurnBomb::trigger() {
    BombBullet* shell = fireShell(*this, BombBullet::kFireBomb);
    if (!shell) return;
    corvane::playEffect("atk_cannon");
    // Percent of the base attack per second: 50 percent of 40 burns for 20.
    const float rate = damagePerSecondPT_ / 100 * owner()->getBaseAttack();
    shell->setHitCallback(
        [aim = shell->getDestPos(), rate, duration = duration_, range = range_, side = getpvpFT()](int, Vec2) {
            // Placed at the point the shell was aimed at when fired; the hit point passed in is
            // ignored.
            auto* ground = BurnArea::create(duration, AreaBuffer::kDefaultInterval);
            ground->setDamagePerSecond(rate);
            ground->setPos(aim);
            ground->setRange(range);
            ground->placeOnMap(side);
        });
}

std::string BurnBomb::getDesc() const {
    return describe({{"damagePerSecondPT", damagePerSecondPT_}, {"burnDuration", duration_}});
}

void SpwanBomb::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePerBombPT_ = properties.getFloat("damagePerBombPT", 1);
    range_ = properties.getFloat("damageRange");
    num_ = properties.getInt("num");
}

void SpwanBomb::trigger() {
    BombBullet* shell = fireShell(*this, BombBullet::kHeavySuperCannon);
    if (!shell) return;
    corvane::playEffect("atk_cannon");
    // Damage and side are settled at the shot, while the cannon is looked up again at the impact.
    // If it has gone by then, scatter drops no bombs.
    const Bomblets bomblets{.cannonId = getTarget(),
                            .center = shell->getDestPos(),
                            .count = num_,
                            .damage = percentOfAttack(*owner(), damagePerBombPT_),
                            .range = range_,
                            .side = getpvpFT()};
    shell->setHitCallback([bomblets](int, Vec2) { bomblets.scatter(); });
}

std::string SpwanBomb::getDesc() const { return describe({{"damagePerBombPT", damagePerBombPT_}}); }

void StunMoment::init(const PropertyMap& properties) {
    ChanceSkill::init(properties);
    duration_ = properties.getFloat("duration", 1);
    slowDownPercent_ = properties.getInt("slowDownPercent");
}

void StunMoment::trigger() {
    BombBullet* shell = fireShell(*this, BombBullet::kStunBomb);
    if (!shell) return;
    // Takes the range from the shell, where fireShell put the cannon's own area range.
    shell->setHitCallback([range = shell->getDamageRange(), duration = duration_, percent = slowDownPercent_,
                           side = getpvpFT()](int, Vec2 point) {
        // Unlike the burning ground, this works around the real point of impact, and it reaches
        // hidden enemies too.
        for (const Enemy* enemy : groundEnemiesAround(point, range, Hidden::Included, side)) {
            Stun::create(duration, percent)->applyTo(enemy->getID());
            showStars(*enemy, duration);
        }
        Effect::flash("shockwave", point).reorder(kGroundZ);
    });
}

std::string StunMoment::getDesc() const {
    return describe({{"chance", getChance()},
                     {"duration", duration_, 1},
                     {"slowDownPercent", static_cast<float>(slowDownPercent_), 1}});
}
