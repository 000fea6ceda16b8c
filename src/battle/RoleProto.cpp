/*
 * Turns XML elements into role prototypes, the tables from which units are made. loadCommon()
 * reads the attributes shared by enemies and heroes and hands the child elements to the animation
 * keys, the extra properties and the skill list.
 */
#include "battle/RoleProto.h"

#include <atomic>

#include "framework/Format.h"
#include "framework/Xml.h"

namespace {

// Atomic, so prototypes built on several threads still get different numbers.
std::atomic<int> nextSerialNumber = 0;

} // namespace

void RoleAnimationKeys::load(const xml::Element& element) {
    if (!element) return;
    // Assigned on every call, so with several "animations" elements the last one decides it.
    isSpine = element.getBool("isSpine");
    // Pairs each tag with the field it fills. A new animation needs a row here as well as a field.
    const std::pair<const char*, std::string*> keys[] = {
        {"stand", &stand},   {"born", &born},      {"disappear", &disappear},
        {"walk", &walk},     {"walk_up", &walkUp}, {"walk_down", &walkDown},
        {"attack", &attack}, {"die", &die},        {"skill", &useSkill}};
    for (const auto& [tag, key] : keys) {
        for (const xml::Element& child : element.children(tag)) child.read("animationKey", *key);
    }
    for (const xml::Element& spine : element.children("spine")) {
        spine.read("json", jsonFile);
        spine.read("atlas", atlasFile);
        spine.read("skin", skin);
    }
}

RoleProto::RoleProto() : serialNumber(nextSerialNumber++) {}

void RoleProto::loadCommon(const xml::Element& element) {
    element.read("name", name);
    element.read("isNeutral", isNeutral);
    element.read("bloodstain", bloodstain);
    element.read("displayInfo", displayInfo);
    element.read("hp", hp);
    element.read("armor", armor);
    element.read("speed", speed);
    element.read("attackInterval", attackInterval);
    element.read("baseAttack", baseAttack);
    element.read("attackRange", attackRange);
    element.read("awareRange", awareRange);
    element.read("attOffset", attOffset);
    element.read("dieOffset", dieOffset);
    element.read("bound", bound);
    // Only this one word is recognised, and likewise "air" below. Anything else keeps the present
    // value, which in a new prototype is Melee and Ground.
    if (element.getString("attackType") == "longrange") attackType = RoleAttackType::LongRange;
    if (element.getString("moveType") == "air") moveType = RoleType::Air;

    for (const xml::Element& animations : element.children("animations")) animationKeys.load(animations);
    for (const xml::Element& extras : element.children("ext_property")) extProperty.merge(extras.attributes());
    for (const xml::Element& skills : element.children("skills")) {
        // Skills are appended in file order whatever their tag, so loading the same prototype
        // twice would list them twice.
        for (const xml::Element& skill : skills.children()) skillInfos.emplace_back().load(skill);
    }
}

std::string RoleProto::desc() const { return "RoleProto:" + describeFigures(); }

std::string RoleProto::describeFigures() const {
    return corvane::format("n=%s, hp=%d, speed=%d, attackInterval=%.1f, baseAttack=%.1f, range=%d", name, hp, speed,
                           attackInterval, baseAttack, attackRange);
}
