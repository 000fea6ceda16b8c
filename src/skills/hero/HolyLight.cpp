#include "skills/hero/HolyLight.h"

#include "pets/Pet.h"
#include "skills/Moves.h"
#include "skills/buffers/HealthAreas.h"
#include "skills/buffers/SpeedBuffers.h"

using namespace engine;

namespace {

/// By share of health left; the earlier of equals, and null when all are whole.
Hero* mostHurt(const std::vector<Hero*>& heroes) {
    Hero* worst = nullptr;
    float worstShare = 1;
    for (Hero* hero : heroes) {
        if (const float share = hero->getHPLeft() / hero->getHP(); share < worstShare) {
            worst = hero;
            worstShare = share;
        }
    }
    return worst;
}

void turnTo(Role& priest, const Unit& chosen) {
    if (&priest != &chosen) priest.face(chosen.getPosition());
}

void showTreatment(const Unit& healer, const Hero& patient) {
    if (dynamic_cast<const Pet*>(&patient)) {
        Effect::flashAtFeet(healer, "holylight");
        Effect::flashAtFeet(patient, "holylight_heal");
    } else {
        Effect::flashOn(patient, "holylight_heal_pet", patient.getLocalStrikePoint());
    }
}

void strikeWithLight(Vec2 point, Vec2 center, float range, float damage, PVPFaction side) {
    Effect("holylight_strike").at(point, kEffectZ).playOnce([=] {
        for (Enemy* enemy : enemiesAround(center, range, Hidden::Included, side)) {
            enemy->hurt(damage);
            Stun::create(0.15f, 70)->applyTo(enemy->getID());
        }
    });
}

} // namespace

void HolyLightGroup::init(const PropertyMap& properties) {
    Skill::init(properties);
    recoverPointPS_ = properties.getInt("recoverPointPS", recoverPointPS_);
    duration_ = properties.getInt("duration", duration_);
    range_ = properties.getInt("range", range_);
}

bool HolyLightGroup::shouldAutoTriggle() {
    const Role* priest = idleRole();
    return priest && aimAt(mostHurt(fellowHeroes(*priest, priest->getAttackRange())));
}

void HolyLightGroup::trigger() {
    Role* priest = ownerRole();
    const Hero* ally = alive(heroById(getEId()));
    if (!priest || !ally) return;
    turnTo(*priest, *ally);
    corvane::playEffect("skill_holyLightGroup");
    const Vec2 spot = leadFeet(*ally, Unit::getAnimationDuration(animationFor(*priest)));
    cast(*priest, [spot, duration = duration_, range = range_, rate = recoverPointPS_](Unit& caster) {
        auto* area = HolyLightArea::create(duration, AreaBuffer::kDefaultInterval);
        area->setPos(spot);
        area->setRange(range);
        area->setRecoverPointPS(rate);
        area->placeOnMap(caster.getpvpFT());
    });
}

std::string HolyLightGroup::getDesc() const {
    return describe({{"recoverPointPS", recoverPointPS_}, {"duration", duration_}, {"range", range_}});
}

void HolyLightStrike::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("damagePT", damagePT_);
    properties.read("damageRange", damageRange_);
    properties.read("repeat", repeat_);
    properties.read("repeatInterval", repeatInterval_);
}

bool HolyLightStrike::shouldAutoTriggle() {
    Role* priest = idleRole();
    return priest && priest->checkEnemy();
}

void HolyLightStrike::trigger() {
    Role* priest = alive(ownerRole());
    const Unit* foe = priest ? battle::unit(priest->getEId()) : nullptr;
    if (!foe) return;
    turnTo(*priest, *foe);
    cast(*priest, [foeId = foe->getID(), lastSeen = foe->getPosition(), strikes = repeat_, interval = repeatInterval_,
                   range = damageRange_, damage = percentOfAttack(*priest, damagePT_)](Unit& caster) {
        corvane::playEffect("skill_holyLightStrike");
        const Unit* victim = battle::unit(foeId);
        const Vec2 center = victim ? victim->getPosition() : lastSeen;
        float wait = 0;
        for (const Vec2 direction : rollRing(strikes)) {
            const Vec2 point = center + direction * (range * rollUnit());
            wait += (0.5f + 0.5f * randomUnit()) * interval;
            runAfter(caster.getNode(), wait,
                     [=, side = caster.getpvpFT()] { strikeWithLight(point, center, range, damage, side); });
        }
    });
}

std::string HolyLightStrike::getDesc() const {
    return describe({{"damagePT", damagePT_},
                     {"damageRange", damageRange_},
                     {"repeat", repeat_},
                     {"repeatInterval", repeatInterval_}});
}

void HolyLightTreatment::init(const PropertyMap& properties) {
    Skill::init(properties);
    point_ = properties.getInt("point", point_);
    percent_ = properties.getInt("percent", percent_);
    range_ = properties.getInt("range", range_);
}

bool HolyLightTreatment::shouldAutoTriggle() {
    const Unit* healer = ableOwner();
    return healer && aimAt(mostHurt(alliesAround(*healer, range_)));
}

void HolyLightTreatment::trigger() {
    Role* healer = ownerRole();
    const Hero* ally = alive(heroById(getEId()));
    if (!healer || !ally) return;
    turnTo(*healer, *ally);
    corvane::playEffect("skill_holyLightTreatment");
    cast(*healer, [allyId = getEId(), range = range_, percent = percent_, point = point_](Unit& caster) {
        Hero* patient = heroById(allyId);
        if (!patient) return false;
        if (Hero* worse = patient->isDead() ? nullptr : mostHurt(alliesAround(caster, range))) patient = worse;
        showTreatment(caster, *patient);
        patient->recover(percent / 100 * patient->getHP() + point);
        return true;
    });
}

std::string HolyLightTreatment::getDesc() const {
    return describe({{"point", point_}, {"percent", percent_}, {"range", range_}});
}
