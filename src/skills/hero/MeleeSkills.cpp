#include "skills/hero/MeleeSkills.h"

#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/HealthAreas.h"

using namespace engine;

void CloseFight::init(const PropertyMap& properties) {
    Skill::init(properties);
    chance_ = properties.getInt("chance");
}

bool CloseFight::shouldAutoTriggle() {
    const Role* fighter = swingingRole();
    if (!fighter || !fighter->getIsCloseFighting() || !rollPercent(chance_)) return false;
    const Role* foe = alive(battle::role(fighter->getEId()));
    return foe && !foe->getHiding();
}

void CloseFight::trigger() {
    if (Role* fighter = ownerRole()) cast(*fighter, &Unit::attack);
}

std::string CloseFight::getDesc() const { return describe({{"chance", chance_}}); }

void HammerStrike::init(const PropertyMap& properties) {
    Skill::init(properties);
    aoeRange_ = properties.getFloat("aoeRange", 1);
    dizzyDuration_ = properties.getFloat("dizzyDuration");
    damagePT_ = properties.getFloat("damagePT");
    strikePointOffset_ = parseVec2(properties.getString("strikePointOffset"));
}

void HammerStrike::trigger() {
    Role* warrior = ownerRole();
    const Role* foe = warrior ? battle::role(warrior->getEId()) : nullptr;
    if (!foe) return;
    corvane::playEffect("skill_tg_hammerStrike");
    const float damage = percentOfAttack(*warrior, damagePT_);
    cast(*warrior, [spot = foe->getFootPoint(), range = aoeRange_, dizzy = dizzyDuration_, damage](Unit& caster) {
        shakeGroundLightly();
        Effect("stormhammer_up").at(caster.getPosition(), kEffectZ).mirrored(isFlipped(caster)).playOnce();
        Effect("stormhammer_down").at(caster.getPosition(), kGroundZ).mirrored(isFlipped(caster)).playOnce();
        for (Enemy* enemy : groundEnemiesAround(spot, range, Hidden::Included, caster.getpvpFT())) {
            strike(*enemy, damage);
            Dizzy::create(dizzy)->applyTo(enemy->getID());
        }
    });
}

std::string HammerStrike::getDesc() const {
    return describe({{"aoeRange", aoeRange_}, {"dizzyDuration", dizzyDuration_}, {"damagePT", damagePT_}});
}

void HammerWhirly::init(const PropertyMap& properties) {
    Skill::init(properties);
    aoeRange_ = properties.getFloat("aoeRange", 1);
    properties.read("damagePTPS", damagePTPS_);
}

void HammerWhirly::trigger() {
    Role* warrior = ownerRole();
    if (!warrior) return;
    corvane::playEffect("skill_tg_hammerWhirly");
    warrior->useSkillOnce(animationFor(*warrior));

    const auto whirlwind = Effect("whirlwind").at(warrior->getFootPoint(), kEffectZ).playOnce();
    if (!whirlwind) return;
    auto* area = make<DamageAura>(whirlwind.duration());
    area->setPos(warrior->getFootPoint());
    area->setRange(aoeRange_);
    area->setDamagePerSecond(percentOfAttack(*warrior, damagePTPS_));
    area->placeOnMap(getpvpFT());
}

std::string HammerWhirly::getDesc() const { return describe({{"aoeRange", aoeRange_}, {"damagePTPS", damagePTPS_}}); }
