/*
 * Gives mana to the tower's side when the skill fires, with a flash at the enemy hit; a side whose
 * mana is full gets neither.
 */
#include "skills/tower/MagicSteal.h"

#include <limits>

#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "skills/Moves.h"
#include "skills/WoodDrop.h"

void MagicSteal::init(const PropertyMap& properties) {
    ChanceSkill::init(properties);
    magicStealPoint_ = properties.getFloat("magicStealPoint");
}

void MagicSteal::trigger() {
    const HUDInfo& hud = hudOf(getpvpFT());
    // Floats are compared by their gap: 100 of 100 stops here, 99.5 of 100 goes on.
    if (std::abs(hud.getManaLimit() - hud.getMana()) < std::numeric_limits<float>::epsilon()) return;

    if (const Unit* victim = shown(battle::unit(getEId()))) {
        Effect::flash("robbing_magic", victim->getStrikePoint()).scaledBy(0.5f);
        if (getpvpFT() != PVPFaction::None) showGain(*victim, magicStealPoint_, {0, 190, 227}, battle::overlayLayer());
    }
    // Outside the check above, so the mana comes even if the victim is no longer shown.
    battle::menu().gainMana(magicStealPoint_, getpvpFT() == PVPFaction::Red);
}

std::string MagicSteal::getDesc() const {
    return describe({{"chance", getChance()}, {"magicStealPoint", magicStealPoint_, 1}});
}
