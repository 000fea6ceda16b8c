#pragma once

#include <string>

#include "battle/UnitTypes.h"
#include "engine/core/Geometry.h"
#include "framework/PropertyMap.h"

namespace xml {
class Element;
}

/// One enemy to bring onto the field: an entry of a wave, or a summon. Times are in milliseconds.
struct EnemyInfo {
    /// `factor` strengthens both health and damage.
    void load(const xml::Element& element, float factor);

    std::string name;
    int roadIndex = 0;
    int pointIndex = 0;
    engine::Vec2 position;
    int delay = 0;      ///< after the previous enemy of the wave
    int waveDelay = -1; ///< after the start of the wave; -1 when the wave is written in delays
    float hpFactor = 1;
    float damageFactor = 1;
    float speedFactor = 1;
    float attackSpeedFactor = 1;
    float woodFactor = 1;
    PVPFaction pvpFT = PVPFaction::None;
    PropertyMap extProperty;
};
