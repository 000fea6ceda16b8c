/*
 * Casts weaker copies of the owner next to the ground enemies closest to it. The trigger packs the
 * skill's numbers into a Copies value and hands it to the cast, which picks the enemies, works out
 * a place beside each and produces a hero there. Each copy is then weakened, given a limited life
 * and stripped of certain skills.
 */
#include "skills/hero/Phantom.h"

#include "skills/Moves.h"
#include "skills/buffers/SpeedBuffers.h"
#include "units/heroes/HeroController.h"

using namespace engine;

namespace {

/// In front of the enemy, at the distance from which the owner fights.
Vec2 placeBeside(const Enemy& enemy, const Unit& owner) {
    // Half of both widths makes the bodies touch rather than overlap: widths of 40 and 30 put the
    // centres 35 apart, before the two attack offsets are added.
    const Vec2 offset = enemy.getAttOffset() + owner.getAttOffset() +
                        Vec2((enemy.getBound().size.width + owner.getBound().size.width) / 2, 0);
    return enemy.getPosition() + (enemy.isFlippedX() ? offset : -offset);
}

// Holds plain values, so the cast can run without reaching back into the skill object. Both shares
// are fractions, not percentages.
struct Copies {
    void conjure(const Unit& owner) const {
        Effect::flash("phantom", owner.getPosition());
        auto enemies = groundEnemiesAround(owner.getPosition(), range, Hidden::Skipped, owner.getpvpFT());
        std::ranges::stable_sort(
            enemies, {}, [&](const Enemy* enemy) { return enemy->getPosition().distanceSquared(owner.getPosition()); });
        // The clamp makes a negative limit 0 and a limit above the number found equal to that
        // number, so resize can only shorten the list and adds no null pointers.
        enemies.resize(std::clamp<int>(most, 0, enemies.size()));
        for (const Enemy* enemy : enemies) conjureAt(placeBeside(*enemy, owner), owner);
    }

    void conjureAt(Vec2 point, const Unit& owner) const {
        Hero* copy = battle::heroes().produceNPCHero(owner.getName(), point, owner.getLevel(), owner.getpvpFT());
        if (!copy) return;
        Effect::flash("phantom_birth", point);
        copy->setBaseAttack(copy->getBaseAttack() * attackShare);
        copy->setHP(copy->getHP() * hpShare);
        // The copy starts as worn as its owner: with an hpShare of 0.5 and an owner at 60 of 120,
        // its remaining health is multiplied by 0.25. The float share comes early in the product,
        // so the division is not a whole-number one.
        copy->setHPLeft(copy->getHPLeft() * hpShare * owner.getHPLeft() / owner.getHP());
        copy->hurt(1); // brings up its life bar
        copy->setLifeTime(lifeTime);
        copy->setRebornCD(-1);
        copy->setDeathType(DeathType::Phantom);
        // With "phantom" disabled a copy cannot conjure copies of its own. A hero may lack some of
        // these skills, hence the null test.
        for (const char* name : {"heroFurySkill", "phantom", "goldSteal"}) {
            if (Skill* skill = copy->getSkill(name)) skill->setEnabled(false);
        }
        Stun::create(0.5f, Stun::kHeldPercent)->applyTo(copy->getID());
    }

    int most;
    int range;
    float attackShare;
    float hpShare;
    float lifeTime;
};

} // namespace

void Phantom::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("maxNum", maxNum_);
    properties.read("range", range_);
    properties.read("awareRange", awareRange_);
    damagePT_ = properties.getInt("damagePT", damagePT_);
    hpPT_ = properties.getInt("hpPT", hpPT_);
    lifeTime_ = properties.getInt("lifeTime", lifeTime_);
}

// awareRange_ only decides whether to cast; which enemies get a copy depends on range_, measured
// anew when the cast takes effect.
bool Phantom::shouldAutoTriggle() {
    const Role* hero = ableRole();
    return hero && !isInState(hero, RoleState::Walking) &&
           !groundEnemiesAround(hero->getFootPoint(), awareRange_, Hidden::Skipped, getpvpFT()).empty();
}

void Phantom::trigger() {
    Role* hero = shown(ownerRole());
    if (!hero) return;
    corvane::playEffect("skill_phantom");
    const Copies copies{maxNum_, range_, damagePT_ / 100, hpPT_ / 100, lifeTime_};
    cast(*hero, getAnimationKey(), [copies](Unit& caster) { copies.conjure(caster); });
}

std::string Phantom::getDesc() const {
    return describe({{"damagePT", damagePT_}, {"hpPT", hpPT_}, {"lifeTime", lifeTime_}, {"maxNum", maxNum_}});
}
