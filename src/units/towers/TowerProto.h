#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "battle/UnitTypes.h"
#include "engine/core/Geometry.h"
#include "framework/PropertyMap.h"
#include "framework/QVValue.h"
#include "skills/SkillInfo.h"

namespace xml {
class Element;
}

/// The animations of one tower level, as keys of the animation table.
struct TowerAnimationKeys {
    /// Reads an "animations" element. A null element changes nothing.
    void load(const xml::Element& element);

    std::string idle;
    std::string idleOverlap; ///< over the body, while idle
    std::string overlap;     ///< over the body, always
    std::string prepare;
    std::string attack;
    std::string furyAttack;
    bool isOverlayAttack = false; ///< the attack plays over the body instead of on it
};

/// One level of a tower kind.
struct TowerProperty {
    void load(const xml::Element& element);

    const std::vector<SkillInfo>& getSkillInfos() const { return skillInfos; }
    const std::vector<SkillInfo>& getHiddenSkillsInfo() const { return hiddenSkillInfos; }

    float attackInterval = kNever;
    QVValue<float> baseAttack{0};
    QVValue<int> range{0};
    int hp = 1;
    QVValue<int> cost{0};
    QVValue<int> sellPrice{0};
    QVValue<int> upgradePrice{std::numeric_limits<int>::max()};
    engine::Rect bound;
    engine::Vec2 attOffset; ///< art pixels
    TowerAnimationKeys keys;
    std::vector<SkillInfo> skillInfos;
    std::vector<SkillInfo> hiddenSkillInfos;
    PropertyMap extProperty;
    std::string descNameKey;
    std::string descKey;

    /// Written by pet abilities, and passed on by barracks to their soldiers.
    float attackIntervalReduction = 0;
    float soldierArmor = 0;
};

/// A kind that a tower can be turned into.
struct Evolution {
    std::string name;
    float upgradePrice = 0;
};

/// A unit that a tower can hire.
struct Hire {
    std::string army;
    float price = 0;
    std::string descNameKey;
    std::string descKey;
};

/// What the tower data file says of one tower kind.
struct TowerProto {
    /// Reads a "t" element. A null element changes nothing.
    void load(const xml::Element& element);

    /// Of exactly that level, or null.
    const TowerProperty* getProperty(int level) const;
    TowerProperty* getProperty(int level);
    int getMaxLevel() const { return static_cast<int>(levels.size()); }

    std::string name;
    bool isNeutral = false;
    std::map<int, TowerProperty> levels;
    std::vector<Evolution> evolutions;
    std::vector<Hire> hires;
    bool soldEnable = true;
    bool menuEnable = true;
    bool displayInfo = true;
    /// The shares by which pet abilities have improved every level.
    float petAttackBonus = 0;
    float petAttackIntervalBonus = 0;
    float petRangeBonus = 0;
};
