/*
 * Runs a skill's cooldown and the steps around its firing. init() copies the definition and draws
 * the first cooldown; update() adds up time until that is reached, then asks shouldAutoTriggle(),
 * fires and begins the next cycle. The subclasses replace this clock with a single shot, a call
 * from outside or a percent roll. The owner is looked up by id at each use, so the results of
 * owner() and its relatives have to be tested for null.
 */
#include "skills/Skill.h"

#include "skills/Description.h"
#include "skills/Dice.h"
#include "skills/SkillInfo.h"
#include "skills/Targets.h"

namespace {

/// How far into a blow a skill may still take its place.
constexpr float kSwingWindow = 0.1f;

} // namespace

void Skill::init(const SkillInfo& info, int level) {
    name_ = info.name;
    maxLevel_ = info.getMaxLevel();
    if (level <= maxLevel_) {
        level_ = level;
        // This overload is virtual, so a kind's own parameters are read here as well.
        if (const auto* properties = info.getSkillProperty(level)) init(*properties);
    }
    // Taken at any level, even one beyond the last, whose parameters were skipped.
    animationKey_ = info.animationKey;
    timeScale_ = info.timeScale;
}

void Skill::init(const PropertyMap& properties) {
    coolDown_ = properties.getFloat("coolDown", -1);
    coolDownVar_ = properties.getFloat("coolDownVar", coolDownVar_);
    drawCoolDown();
    elapsed_ = 0;
}

void Skill::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < coolDownTmp_) return;
    isReady_ = true;
    // A refusal leaves the time and the ready flag as they are, so the question comes again at the
    // next update without a new cooldown.
    if (!shouldAutoTriggle()) return;
    repeats_ = 0;
    trigger();
    restartClock();
    drawCoolDown();
}

// Keeps the cooldown already drawn for this cycle; no new variation is rolled.
void Skill::refresh() { restartClock(); }

void Skill::restartClock() {
    elapsed_ = 0;
    isReady_ = false;
}

void Skill::drawCoolDown() {
    coolDownTmp_ = coolDown_;
    // The factor runs from -1 up to, not including, 1, so a cooldown of 10 with a variation of 2
    // lasts from 8 to just under 12.
    if (coolDownVar_ > 0) coolDownTmp_ += (2 * randomUnit() - 1) * coolDownVar_;
}

Unit* Skill::owner() const { return battle::unit(target_); }

Role* Skill::ownerRole() const { return battle::role(target_); }

Unit* Skill::ableOwner() const {
    Unit* unit = owner();
    return unit && unit->getCanUseSkill() ? unit : nullptr;
}

Role* Skill::ableRole() const {
    Role* role = ownerRole();
    return role && role->getCanUseSkill() ? role : nullptr;
}

Role* Skill::idleRole() const {
    Role* role = ableRole();
    return isInState(role, RoleState::Standing) ? role : nullptr;
}

Role* Skill::swingingRole() const {
    Role* role = ableRole();
    const bool swinging =
        hasFoe(role) && isInState(role, RoleState::Attacking) && role->getAttackAnimElapsed() < kSwingWindow;
    return swinging ? role : nullptr;
}

bool Skill::aimAt(const Unit* unit) {
    eId_ = unit ? unit->getID() : kNoUnit;
    return unit;
}

std::string Skill::animationFor(const Unit& caster) const {
    return animationKey_.empty() ? caster.getDefaultUseSkillAnimKey() : animationKey_;
}

void Skill::cast(Unit& caster, KeyFrameStep atKeyFrame) const {
    cast(caster, animationFor(caster), std::move(atKeyFrame));
}

void Skill::castDefault(Unit& caster, KeyFrameStep atKeyFrame) {
    cast(caster, caster.getDefaultUseSkillAnimKey(), std::move(atKeyFrame));
}

void Skill::cast(Unit& caster, const std::string& animation, KeyFrameStep atKeyFrame) {
    caster.useSkillOnce(animation);
    caster.setSkillKeyFrameCallback(std::move(atKeyFrame.run));
}

void OneTimeSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    triggered_ = false;
}

// Leaves the cooldown clock out entirely; only the flag and shouldTriggle() hold the skill back.
void OneTimeSkill::update(float) {
    if (triggered_ || !shouldTriggle()) return;
    trigger();
    // Set after trigger(), so a refresh() made from within trigger() does not allow a second
    // firing.
    triggered_ = true;
}

void OneTimeSkill::refresh() {
    Skill::refresh();
    triggered_ = false;
}

void ManualTriggleSkill::manualTriggle() {
    trigger();
    restartClock();
}

void ChanceSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    chance_ = readChance(properties);
}

float ChanceSkill::readChance(const PropertyMap& properties) const { return properties.getInt("chance"); }

// The roll is a whole number from 0 to 99: a chance of 25 wins on 0 to 24, 0 never wins and 100
// always does.
bool ChanceSkill::shouldManualTriggle() { return rollPercent(chance_); }

std::string ChanceSkill::getDesc() const { return describe({{"chance", chance_}}); }
