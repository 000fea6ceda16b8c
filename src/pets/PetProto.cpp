/*
 * Reads the kinds of pets and their levels from XML. `PetProto::load` builds one `PetProperty` per
 * level, which in turn loads its animations, skills and abilities.
 */
#include "pets/PetProto.h"

#include "framework/Xml.h"

void Ability::load(const xml::Element& element) {
    // The tag itself names the ability.
    name = element.name();
    element.read("target", target);
    element.read("min", min);
    element.read("max", max);
}

void PetAnimationKeys::load(const xml::Element& element) {
    element.child("idle").read("animationKey", idle);
    element.child("walk").read("animationKey", walk);
    element.child("skill").read("animationKey", useSkill);
}

void PetProperty::load(const xml::Element& element) {
    element.read("level", level);
    element.read("speed", speed);
    isAir = element.getString("moveType") == "air";
    standOffset = engine::parseVec2(element.getString("standOffset"));
    animationKeys.load(element.child("animations"));
    for (const auto& skill : element.child("skills").children()) skillInfos.emplace_back().load(skill);
    for (const auto& ability : element.child("ability").children()) abilities.emplace_back().load(ability);
}

void PetProto::load(const xml::Element& element) {
    element.read("name", name);
    element.read("weight", weight);
    for (const auto& entry : element.children("i")) {
        // Skipped because `level` defaults to 1, so such an entry could take the place of the real
        // level 1.
        if (!entry.has("level")) continue;
        PetProperty property;
        property.load(entry);
        // When a level occurs twice, the first entry wins.
        properties.try_emplace(property.level, property);
    }
}

const PetProperty* PetProto::getProperty(int level) const {
    const auto found = properties.find(level);
    return found == properties.end() ? nullptr : &found->second;
}
