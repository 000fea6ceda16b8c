/*
 * Gives lasting boosts to what stands around a tower. The range extension is one buffer on the
 * giver that carries its centre and radius, while the attack boosts put a separate buffer on each
 * shooting tower found. Both attack boosts share one template and differ only in the buffer type.
 */
#include "skills/tower/TowerBoosts.h"

#include "skills/Description.h"
#include "skills/Targets.h"
#include "skills/buffers/ExtRangeBuffer.h"
#include "skills/buffers/StatBuffers.h"

namespace {

template <class Boost>
void boostShootersAround(const Unit* giver, const TowerBoostSkill& skill) {
    if (!giver) return;
    // The towers are searched for once, so one built later gets nothing from this call. Duration
    // goes before percent; both are floats, so a swap would still compile.
    for (const Tower* tower : shootersAround(giver->getPosition(), skill.getRange(), opposite(skill.getpvpFT()))) {
        Boost::create(skill.getDuration(), skill.getEnhancePercent())->applyTo(tower->getID(), skill.getpvpFT());
    }
}

} // namespace

void ExtRange::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    extRange_ = properties.getFloat("extRange", 1);
    range_ = properties.getFloat("range");
}

void ExtRange::trigger() {
    const Unit* giver = owner();
    if (!giver) return;
    // Set before the buffer is created from it, replacing any centre set earlier.
    centerPosition_ = giver->getPosition();
    ExtRangeBuffer::create(centerPosition_, range_, extRange_)->applyTo(giver->getID(), getpvpFT());
}

std::string ExtRange::getDesc() const { return describe({{"range", range_}, {"extRange", extRange_}}); }

void TowerBoostSkill::init(const PropertyMap& properties) {
    OneTimeSkill::init(properties);
    enhancePercent_ = properties.getFloat("percent");
    range_ = properties.getFloat("range");
    duration_ = properties.getFloat("duration");
}

std::string TowerBoostSkill::getDesc() const {
    return describe({{"range", range_}, {"pt", enhancePercent_}, {"duration", duration_}});
}

void ExtAttackSkill::trigger() { boostShootersAround<AttackBuffer>(owner(), *this); }

void ExtAttackSpeedSkill::trigger() { boostShootersAround<AttackSpeedBuffer>(owner(), *this); }
