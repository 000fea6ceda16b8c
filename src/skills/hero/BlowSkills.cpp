/*
 * Holds skills that hang on a single blow: doubling it, avoiding it, answering it, or drawing
 * splash, health or wood from it. Several depend on a value stored beforehand, either the blow's
 * damage or the health worked out from it, so that value has to be in place before the trigger
 * runs.
 */
#include "skills/hero/BlowSkills.h"

#include "skills/Moves.h"
#include "skills/WoodDrop.h"

using namespace engine;

void Batter::trigger() {
    Role* role = ownerRole();
    if (!role) return;
    cast(*role, &Unit::attack);
    // The second blow falls when the skill finishes, after the one that the cast itself delivers.
    role->setSkillFinishedCallback([](Unit* unit) {
        unit->attack();
        return false;
    });
}

float Dodge::readChance(const PropertyMap& properties) const { return properties.getFloat("chance"); }

void Dodge::trigger() {
    if (const Unit* unit = shown(owner())) showCallout("miss", *unit);
}

void Blade::init(const PropertyMap& properties) {
    Skill::init(properties);
    percent_ = properties.getFloat("percent");
}

void Blade::trigger() {
    Role* attacker = battle::role(getEId());
    // At 20 percent a blow of 50 returns 10. A result of 0 or less strikes nobody.
    const float damage = percent_ / 100 * originDamage_;
    if (attacker && damage > 0) strike(*attacker, damage);
}

std::string Blade::getDesc() const { return describe({{"percent", percent_}}); }

void CritHit::init(const PropertyMap& properties) {
    ChanceSkill::init(properties);
    multiple_ = properties.getFloat("multiple", 1);
}

void CritHit::trigger() {
    // Changes no damage; the multiplied value comes from getFinalDamage.
    if (const Unit* victim = battle::unit(getEId())) showCallout("crithit", *victim);
}

std::string CritHit::getDesc() const { return describe({{"chance", getChance()}, {"multiple", multiple_, 2}}); }

void Sputtering::init(const PropertyMap& properties) {
    Skill::init(properties);
    aoeRange_ = properties.getFloat("aoeRange", 1);
    percent_ = properties.getFloat("percent");
    strikePointOffset_ = parseVec2(properties.getString("strikePointOffset"));
}

void Sputtering::trigger() {
    const Role* role = ownerRole();
    const float splash = percent_ / 100 * originDamage_;
    if (!role || splash <= 0 || aoeRange_ <= 0) return;

    Vec2 offset = strikePointOffset_;
    // The offset is stored for a role facing left, so (-30, 5) becomes (30, 5) when it faces
    // right.
    if (role->getRoleOrientation() == RoleOrientation::Right) offset.x = -offset.x;
    for (Enemy* enemy :
         enemiesAround(role->getFootPoint() + artOffset(offset), aoeRange_, Hidden::Included, getpvpFT())) {
        // The enemy that was struck is left out, since the splash is meant for those around it.
        if (enemy->getID() != role->getEId()) strike(*enemy, splash);
    }
}

std::string Sputtering::getDesc() const { return describe({{"percent", percent_}}); }

void LifeSteal::init(const PropertyMap& properties) {
    Skill::init(properties);
    percent_ = properties.getFloat("percent");
}

// Stores the result as well as returning it: 10 percent of 80 gives 8, and a percentage of 0 or
// less stores 0, which clears the previous amount.
float LifeSteal::getLifeSteal(float damage) { return lastLifeSteal_ = percent_ > 0 ? percent_ * damage / 100 : 0; }

void LifeSteal::trigger() {
    // Heals by the stored amount, so getLifeSteal must have been called for this blow first.
    if (Role* role = shown(ownerRole())) heal(*role, lastLifeSteal_);
}

std::string LifeSteal::getDesc() const { return describe({{"percent", percent_}}); }

void GoldSteal::init(const PropertyMap& properties) {
    ChanceSkill::init(properties);
    gold_ = properties.getInt("gold");
}

float GoldSteal::readChance(const PropertyMap& properties) const { return properties.getFloat("chance"); }

void GoldSteal::trigger() {
    const Unit* thief = shown(owner());
    if (Enemy* victim = foeOf(thief)) dropWood(WoodDrop::Stolen, *victim, gold_, thief->getpvpFT());
}

std::string GoldSteal::getDesc() const {
    return describe({{"chance", getChance()}, {"gold", static_cast<float>(gold_), 1}});
}
