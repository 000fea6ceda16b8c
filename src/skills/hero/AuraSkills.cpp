/*
 * Puts lasting auras around heroes. A trigger creates the aura, gives it its range and strength
 * and only then applies it to the hero by ID and side. The four support skills share one trigger
 * and differ just in the aura that makeAura returns, while the life aura has a trigger of its own
 * that first clears away its predecessor.
 */
#include "skills/hero/AuraSkills.h"

#include "skills/Description.h"
#include "skills/Targets.h"
#include "skills/buffers/HealthAreas.h"
#include "skills/buffers/SupportAuras.h"

using namespace engine;

// No foe is required, only a living owner.
bool AuraSkill::shouldAutoTriggle() { return alive(owner()); }

void SupportAuraSkill::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    enhancePercent_ = properties.getFloat("enhancePercent", 1);
    setRange(properties.getFloat("range"));
}

void SupportAuraSkill::trigger() {
    const Role* hero = ownerRole();
    if (!hero) return;
    SupportAura* aura = makeAura();
    aura->setRange(getRange());
    aura->setEnhancePercent(enhancePercent_);
    aura->applyTo(hero->getID(), hero->getpvpFT());
}

std::string SupportAuraSkill::getDesc() const { return describe({{"range", getRange()}, {"pt", enhancePercent_}}); }

SupportAura* CourageAuraSkill::makeAura() const { return make<CourageAura>(); }
SupportAura* HeroFurySkill::makeAura() const { return make<HeroFuryAura>(); }
SupportAura* ExpAuraSkill::makeAura() const { return make<ExpAura>(); }
SupportAura* MagicResonanceSkill::makeAura() const { return make<MagicResonanceAura>(); }

void LifeAuraSkill::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    properties.read("hpPointPS", hpPointPS_);
    setRange(properties.getFloat("range", getRange()));
}

void LifeAuraSkill::trigger() {
    if (!ownerRole()) return;
    // A level-up makes the skill anew and fires it again while the hero lives: the aura of the old level gives way,
    // so that one hero heals at one rate however often it has risen.
    for (const Buffer* earlier : battle::buffers().getBuffers()) {
        // All three conditions matter: auras on other heroes and buffers of other kinds stay. The
        // sweep comes before the new aura is applied, as it would match that one too.
        if (earlier->isLive() && earlier->getTarget() == getTarget() && dynamic_cast<const LifeAura*>(earlier))
            battle::buffers().removeBufferById(earlier->getID());
    }
    auto* aura = LifeAura::create(Aura::kEndless, Aura::kDefaultInterval);
    aura->setRange(getRange());
    aura->setHpPointPS(hpPointPS_);
    aura->applyTo(getTarget(), getpvpFT());
}

std::string LifeAuraSkill::getDesc() const { return describe({{"hpPointPS", hpPointPS_}}); }
