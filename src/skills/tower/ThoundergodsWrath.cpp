/*
 * Charges a tower up and then drops lightning near its target. The trigger packs side, damage,
 * range and the foe's position into a Storm, which the upper effect's callback calls down. The
 * storm finds its centre, spaces the bolts out in time, and each bolt hurts the enemies around its
 * own point. Copies of the storm travel through the callbacks, so later changes to the skill do
 * not reach bolts already on their way.
 */
#include "skills/tower/ThoundergodsWrath.h"

#include <array>

#include "skills/Moves.h"
#include "skills/buffers/SpeedBuffers.h"

using namespace engine;

namespace {

constexpr float kBoltInterval = 0.3f;

// The fields are filled by designated initializers, so their order here must match the one in
// trigger.
struct Storm {
    void callDown() const {
        const Unit* tower = battle::unit(towerId);
        // The tower is looked up by id, as it may have gone while the charge played; then no bolt
        // falls.
        if (!tower) return;
        std::array offsets{scatter({-15, 15}, {20, 25}), scatter({-25, -22}, {-20, -17}),
                           scatter({25, 30}, {-20, -17})};
        // A single bolt falls right on the centre; several are scattered around it.
        if (bolts == 1) offsets[0] = {};
        const Vec2 center = centerFor(*tower);
        // Bolts start at 0, 0.3 and 0.6 seconds around one centre. A count above three is cut to
        // the number of offsets, and zero gives none.
        for (int i = 0; i < std::min<int>(bolts, offsets.size()); ++i) {
            runAfter(tower->getNode(), kBoltInterval * i, [*this, point = center + offsets[i]] { strikeAt(point); });
        }
    }

    // Takes the tower's present foe, else an enemy in attack range with its movement led a little,
    // else the position noted when the skill fired.
    Vec2 centerFor(const Unit& tower) const {
        if (const Enemy* foe = foeOf(&tower)) return foe->getPosition();
        const Hidden hidden = side == PVPFaction::None ? Hidden::Skipped : Hidden::Included;
        const Enemy* leader = enemyAround(tower.getPosition(), tower.getAttackRange(), EnemyController::kNearestToExit,
                                          hidden, PVPFaction::None);
        return leader ? leadFeet(*leader, 0.15f) : lastSeen;
    }

    void strikeAt(Vec2 point) const {
        Effect bolt("lightning");
        if (!bolt) return;
        corvane::playEffect("skill_hit_lightning");
        // The hit lands halfway through the bolt, at 0.3 seconds of 0.6, on whoever is in range
        // then. Each bolt searches for itself, so an enemy within reach of two is hurt twice.
        bolt.at(point, kEffectZ).after(bolt.duration() / 2, [*this, point] {
            for (Enemy* enemy : enemiesAround(point, range, Hidden::Included, side)) {
                enemy->hurt(damage);
                Stun::create(0.15f, 80)->applyTo(enemy->getID());
            }
        });
        bolt.playOnce();
    }

    int towerId;
    PVPFaction side;
    Vec2 lastSeen;
    int bolts;
    float damage;
    float range;
};

} // namespace

void ThoundergodsWrath::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("damagePT", damagePT_);
    properties.read("damageRange", damageRange_);
    properties.read("targetNum", targetNum_);
}

bool ThoundergodsWrath::shouldAutoTriggle() {
    auto* tower = dynamic_cast<Tower*>(ableOwner());
    return tower && tower->checkEnemy();
}

void ThoundergodsWrath::trigger() {
    Unit* tower = alive(owner());
    if (!tower) return;
    const Enemy* foe = foeOf(tower);
    const Storm storm{.towerId = tower->getID(),
                      .side = tower->getpvpFT(),
                      .lastSeen = foe ? foe->getPosition() : Vec2(),
                      .bolts = targetNum_,
                      .damage = percentOfAttack(*tower, damagePT_),
                      .range = damageRange_};

    const auto lower = Effect("tower_down").at(tower->getPosition(), kGroundZ).playOnce();
    const auto upper = Effect("tower_up").at(tower->getPosition(), kEffectZ).playOnce([storm] { storm.callDown(); });
    if (upper) corvane::playEffect("skill_tg_lightning");
    // Covers both effects and half a second more: 1 and 0.8 seconds give 2.3.
    tower->useSkillContinuous({}, lower.duration() + upper.duration() + 0.5f);
}

std::string ThoundergodsWrath::getDesc() const {
    return describe({{"damagePT", damagePT_}, {"damageRange", damageRange_}, {"targetNum", targetNum_}});
}
