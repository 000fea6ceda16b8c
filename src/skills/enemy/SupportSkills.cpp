/*
 * Lets an enemy help the enemies around it by healing, hiding, hasting or shielding them. Each
 * trigger looks up its living owner and starts a cast, copying the skill's settings into the step
 * it passes along. The step searches for fellows only when it runs, so those who count are the
 * ones in range at that moment, not at the check that allowed the cast. Buffers are applied by
 * unit ID.
 */
#include "skills/enemy/SupportSkills.h"

#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/HealthAreas.h"
#include "skills/buffers/Shield.h"
#include "skills/buffers/SpeedBuffers.h"

using namespace engine;

namespace {

// The caster gets the flashes, while the haste goes to whatever fellowEnemies returns for it.
void hasteFellows(const Unit& caster, float range, float duration, float percent) {
    corvane::playEffect("skill_kf_speed_up_ent");
    Effect::flashAtFeet(caster, "speedup_self");
    Effect::flash("speedup_self_down", caster.getPosition()).reorder(1);
    for (const Enemy* fellow : fellowEnemies(caster, range))
        SpeedUp::create(duration, percent)->applyTo(fellow->getID());
}

void hasteSelf(const Unit& caster, float duration, float percent) {
    Effect::flashAtFeet(caster, "speedup_serp");
    corvane::playEffect("skill_kf_speed_up_serpantoid");
    // The caster is looked up again by ID, so the haste is given only to a living enemy; the flash
    // and the sound come in either case.
    if (alive(enemyById(caster.getID()))) SpeedUp::create(duration, percent)->applyTo(caster.getID());
}

} // namespace

void GroupHealing::init(const PropertyMap& properties) {
    Skill::init(properties);
    // Without a range in the properties this becomes 1, not the 0 that the field starts with.
    range_ = properties.getFloat("range", 1);
    hpPTPS_ = properties.getInt("hpPTPS");
    duration_ = properties.getInt("duration");
}

void GroupHealing::trigger() {
    Role* healer = alive(ownerRole());
    if (!healer) return;
    castDefault(*healer,
                [rate = percentOfAttack(*healer, hpPTPS_), range = range_, duration = duration_](Unit& caster) {
                    auto* circle = make<GroupHealAura>(duration);
                    // Range and rate are set before the circle is applied, so it starts with both
                    // in place.
                    circle->setRange(range);
                    circle->setPointPerSecond(rate);
                    circle->applyTo(caster.getID(), caster.getpvpFT());
                    corvane::playEffect("skill_groupHealing");
                });
}

std::string GroupHealing::getDesc() const {
    return describe({{"range", range_}, {"duration", duration_}, {"hpPTPS", hpPTPS_}});
}

void DarkShadow::init(const PropertyMap& properties) {
    Skill::init(properties);
    range_ = properties.getFloat("range", 1);
    duration_ = properties.getInt("duration");
}

void DarkShadow::trigger() {
    Role* role = alive(ownerRole());
    if (!role) return;
    castDefault(*role, [range = range_, duration = duration_](Unit& caster) {
        Effect::flash("dark_curtain_down", caster.getPosition()).reorder(kGroundZ);
        corvane::playEffect("skill_kf_darkShadow");
        Effect::flash("dark_curtain_up", caster.getPosition());
        // Fellows that are already hidden are passed over, so their hiding is not renewed from
        // here.
        for (const Enemy* fellow : fellowEnemies(caster, range, Hidden::Skipped)) {
            if (!fellow->isBoss()) Hiding::create(duration)->applyTo(fellow->getID());
        }
    });
}

std::string DarkShadow::getDesc() const { return describe({{"range", range_}, {"duration", duration_}}); }

bool SpeedUpSkill::shouldAutoTriggle() {
    const Role* role = ableRole();
    // With a range of 0 the owner hastes itself and needs no company; otherwise at least one
    // fellow must be in range.
    return role && (getRange() == 0 || !fellowEnemies(*role, getRange()).empty());
}

void SpeedUpSkill::trigger() {
    Role* role = alive(ownerRole());
    if (!role) return;
    cast(*role, [range = getRange(), duration = getDuration(), percent = getPercent()](Unit& caster) {
        // Has to make the same distinction as the check above, or a skill meant for the owner
        // alone would search for fellows within 0.
        if (range == 0) return hasteSelf(caster, duration, percent);
        hasteFellows(caster, range, duration, percent);
    });
}

void DefenseShield::init(const PropertyMap& properties) {
    Skill::init(properties);
    range_ = properties.getFloat("range", 1);
    shieldPercent_ = properties.getInt("shieldPercent");
    duration_ = properties.getInt("duration");
}

bool DefenseShield::shouldAutoTriggle() {
    const Role* wizard = ableRole();
    // Keeps the wizard from casting with nobody to shield. The step searches again, so it may
    // still find no one if the fellows have moved off.
    return wizard && !fellowEnemies(*wizard, range_).empty();
}

void DefenseShield::trigger() {
    Role* wizard = alive(ownerRole());
    if (!wizard) return;
    castDefault(*wizard, [range = range_, duration = duration_, percent = shieldPercent_](Unit& caster) {
        Effect::flashAtFeet(caster, "Royal_wizard_skill_effect").mirrored(isFlipped(caster));
        for (const Enemy* fellow : fellowEnemies(caster, range))
            Shield::create(duration, percent)->applyTo(fellow->getID());
        // Played once for the whole cast, however many fellows were shielded.
        corvane::playEffect("skill_defenseShield");
    });
}

std::string DefenseShield::getDesc() const {
    return describe({{"range", range_}, {"duration", duration_}, {"shieldPercent", shieldPercent_}});
}
