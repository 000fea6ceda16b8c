/*
 * Copies a lightning chain's settings from the skill's properties and, when the skill fires, hands
 * them to a buffer on the enemy attacked.
 */
#include "skills/tower/LightningChain.h"

#include "skills/Targets.h"
#include "skills/buffers/LightningChainBuffer.h"

void LightningChain::init(const PropertyMap& properties) {
    ChanceSkill::init(properties);
    maxNum_ = properties.getFloat("maxNum");
    maxRange_ = properties.getFloat("maxRange");
    damage_ = properties.getFloat("damage");
}

float LightningChain::readChance(const PropertyMap& properties) const { return properties.getFloat("chance"); }

void LightningChain::trigger() {
    // Without a shown target no buffer is made at all.
    if (!shown(enemyById(getEId()))) return;
    auto* chain = engine::make<LightningChainBuffer>();
    chain->setDamage(damage_);
    chain->setMaxRange(maxRange_);
    chain->setMaxNum(maxNum_);
    chain->applyTo(getEId());
}
