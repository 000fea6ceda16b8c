#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "skills/SkillInfo.h"

namespace xml {
class Element;
}

/// The range from which a pet's sub-level picks the strength of one ability.
struct Ability {
    void load(const xml::Element& element);

    std::string name;
    std::string target;
    float min = 0;
    float max = 0;
};

struct PetAnimationKeys {
    void load(const xml::Element& element);

    std::string idle;
    std::string walk;
    std::string useSkill;
};

/// A kind of pet at one level.
struct PetProperty {
    void load(const xml::Element& element);

    int level = 1;
    float speed = 100;
    bool isAir = false;
    /// Where the pet stands, seen from its hero.
    engine::Vec2 standOffset;
    PetAnimationKeys animationKeys;
    /// The first one names the pet's skill.
    std::vector<SkillInfo> skillInfos;
    std::vector<Ability> abilities;
};

/// A kind of pet.
struct PetProto {
    void load(const xml::Element& element);
    /// Null unless the kind defines exactly that level.
    const PetProperty* getProperty(int level) const;

    std::string name;
    /// How often an egg hatches into this kind.
    int weight = 1;
    std::map<int, PetProperty> properties;
};
