/*
 * Brings temporary fighters onto the map in two ways. ElementSummoner serves the dragon warrior:
 * summoners share the warrior's skill order, the one at its front acts, and its element then roams
 * the road near the foe. SummonSprite works for any role and raises a pair of creatures behind the
 * owner that keep to one post between them. Both compute their values in trigger and hand copies
 * to the cast, which produces the units.
 */
#include "skills/hero/Summons.h"

#include "battle/BattleMgr.h"
#include "battle/map/MapController.h"
#include "framework/Random.h"
#include "skills/Moves.h"
#include "skills/buffers/SpeedBuffers.h"
#include "units/heroes/DragonWarrior.h"
#include "units/heroes/HeroController.h"

using namespace engine;

namespace {

/// An element wanders between the road points this near to where it appears.
constexpr float kRoamingRange = 30;

// Returns null if no hero could be produced. The road points are shuffled, so elements called to
// the same spot need not take the same path.
Hero* summonElement(const std::string& name, Vec2 spot, float attack, float lifeTime) {
    Hero* element = battle::heroes().produceHero(name, spot, 1, PVPFaction::None);
    if (!element) return nullptr;
    element->setBaseAttack(attack);
    element->setIsNPC(true);
    element->setLifeTime(lifeTime);
    auto path = battle::map().findAllRoadPointPositionsInRange(spot, kRoamingRange);
    corvane::makeOrderless(path, battleRand);
    element->move(std::move(path), false);
    return element;
}

/// The two creatures of one firing, which hold the spot between them.
struct SpritePair {
    // Worked through for a caster at (100, 50), 40 wide and not flipped: the centre is (60, 50),
    // the creatures appear at (65, 58) and (48, 42), and the shared post is (56.5, 50).
    void rise(const Unit& caster) const {
        Effect::flash("master_summon", caster.getPosition()).mirrored(isFlipped(caster));
        const float width = caster.getBound().size.width;
        const Vec2 center = caster.getPosition() + Vec2(flipped ? width : -width, 0);
        const Vec2 first = center + Vec2(5, 8);
        const Vec2 second = center + Vec2(-12, -8);
        for (const Vec2 point : {first, second}) {
            Effect sprout("summonents");
            // The creature is produced when the effect reaches its key frame, not when it starts.
            // The callback copies the whole pair, since this object may be gone by then.
            sprout.at(point, kEffectZ)
                .after(sprout.keyFrameTime(), [*this, point, post = (first + second) / 2, side = caster.getpvpFT()] {
                    produce(point, post, side);
                });
            sprout.playOnce();
        }
    }

    void produce(Vec2 point, Vec2 post, PVPFaction side) const {
        Hero* creature = battle::heroes().produceNPCHero(name, point, level, side);
        if (!creature) return;
        creature->setRoleOrientation(flipped ? RoleOrientation::Right : RoleOrientation::Left);
        creature->setLifeTime(lifeTime);
        // Turns the shared post into an offset from the creature's own place: one at (65, 58) with
        // its post at (56.5, 50) gets (-8.5, -8), and its partner the opposite.
        creature->setStandingOffset(post - point);
        Stun::create(0.5f, Stun::kHeldPercent)->applyTo(creature->getID());
    }

    std::string name;
    int level;
    int lifeTime;
    bool flipped;
};

} // namespace

void ElementSummoner::init(const PropertyMap& properties) {
    Skill::init(properties);
    duration_ = properties.getFloat("duration", 1);
    properties.read("damagePTPS", damagePTPS_);
    properties.read("name", summonName_);
    setElapsed(getCoolDownTmp());
}

// The cast to DragonWarrior gives null both for another kind of role and for no swinging role at
// all. An empty order means that nobody has a turn.
bool ElementSummoner::shouldAutoTriggle() {
    auto* dragon = dynamic_cast<DragonWarrior*>(swingingRole());
    return dragon && !dragon->getSkillOrder().empty() && dragon->getSkillOrder().front() == getName();
}

void ElementSummoner::trigger() {
    auto* dragon = dynamic_cast<DragonWarrior*>(ownerRole());
    const Enemy* foe = foeOf(dragon);
    // This test also has to catch an owner that is no dragon warrior, as dragon is used without a
    // check from here on.
    if (!foe) return;
    // Passes the turn on by moving the front name to the back: A, B, C becomes B, C, A. It happens
    // only once a foe is certain, so a trigger without one keeps its turn, but a summoning that
    // fails later does not get it back.
    if (auto& order = dragon->getSkillOrder(); !order.empty()) {
        order.push(order.front());
        order.pop();
    }
    dragon->face(foe->getPosition());
    // The animation's length is the lead time, so that the spot suits where the foe will be at its
    // end and not where it is now.
    const Vec2 spot = leadFeet(*foe, Unit::getAnimationDuration(getAnimationKey()));
    cast(*dragon, [name = summonName_, spot, attack = percentOfAttack(*dragon, damagePTPS_),
                   lifeTime = duration_](Unit& caster) {
        // The static_cast relies on the cast handing back the unit it was given, which was found
        // to be a DragonWarrior above. The summon id stays as it was if no element came up.
        if (const Hero* element = summonElement(name, spot, attack, lifeTime))
            static_cast<DragonWarrior&>(caster).setSummonId(element->getID());
    });
}

std::string ElementSummoner::getDesc() const {
    return describe({{"duration", duration_}, {"damagePTPS", damagePTPS_}});
}

void SummonSprite::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("num", num_);
    properties.read("spriteName", spriteName_);
    properties.read("lifeTime", lifeTime_);
    properties.read("spriteLevel", spriteLevel_);
}

bool SummonSprite::shouldAutoTriggle() {
    const Unit* caster = ableOwner();
    return hasFoe(caster) &&
           !groundEnemiesAround(caster->getPosition(), caster->getAttackRange(), Hidden::Skipped, getpvpFT()).empty();
}

void SummonSprite::trigger() {
    Role* caster = alive(shown(ownerRole()));
    if (!caster) return;
    if (const Enemy* foe = foeOf(caster)) caster->face(foe->getPosition());
    corvane::playEffect("skill_tg_summonSprite");
    // The direction is read after face has turned the caster; read earlier, it could put the pair
    // on the wrong side.
    const SpritePair pair{spriteName_, spriteLevel_, lifeTime_, caster->isFlippedX()};
    cast(*caster, getAnimationKey(), [pair](Unit& unit) { pair.rise(unit); });
}

std::string SummonSprite::getDesc() const {
    return describe(
        {{"spriteName", spriteName_}, {"lifeTime", lifeTime_}, {"num", num_}, {"spriteLevel", spriteLevel_}});
}
