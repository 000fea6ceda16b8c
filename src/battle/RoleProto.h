#pragma once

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

/// The animations of one role kind: keys of the animation table, or for a skeleton the names of its animations.
struct RoleAnimationKeys {
    /// Reads an "animations" element. A null element changes nothing.
    void load(const xml::Element& element);

    std::string disappear;
    std::string born;
    std::string stand;
    std::string walk;
    std::string attack;
    std::string walkDown;
    std::string walkUp;
    std::string die;
    std::string useSkill;
    bool isSpine = false;
    std::string jsonFile;
    std::string atlasFile;
    std::string skin;
};

/// What the data files say of one kind of enemy or hero. Units copy from it and keep only its name, because the
/// tables are reloaded while a battle is still on screen.
struct RoleProto {
    RoleProto();
    virtual ~RoleProto() = default;

    const std::vector<SkillInfo>& getSkillInfos() const { return skillInfos; }
    engine::Rect getBound() const { return bound; }
    virtual std::string desc() const;

    int serialNumber;
    std::string name;
    int level = 1;
    bool isNeutral = false;
    bool bloodstain = true;
    bool displayInfo = true;
    QVValue<int> hp{1};
    float armor = 0; ///< percent
    int speed = 50;
    float attackInterval = kNever;
    int rebornCd = -1;
    QVValue<float> baseAttack{1};
    QVValue<int> attackRange{0};
    int awareRange = 0;
    engine::Vec2 attOffset; ///< art pixels, as is dieOffset
    engine::Vec2 dieOffset;
    RoleAttackType attackType = RoleAttackType::Melee;
    RoleType moveType = RoleType::Ground;
    RoleAnimationKeys animationKeys;
    PropertyMap extProperty;
    std::vector<SkillInfo> skillInfos;
    engine::Rect bound;

protected:
    /// Reads the attributes and children that enemies and heroes share.
    void loadCommon(const xml::Element& element);
    std::string describeFigures() const;
};
