/*
 * Turns the XML description of a tower kind into its prototype. `TowerProto::load` reads the
 * kind's own flags, hands each level element to `TowerProperty::load`, which passes the animation
 * blocks on to `TowerAnimationKeys::load`, and then collects evolutions and hires. Incomplete
 * entries are dropped without a message, so a mistake in the data shows up as a missing level,
 * evolution or hire.
 */
#include "units/towers/TowerProto.h"

#include "framework/Format.h"
#include "framework/Xml.h"

namespace {

/// The children of every list of that name.
std::vector<xml::Element> entriesOf(const xml::Element& parent, const char* listName) {
    // Lists of the same name are joined in document order; without such a list the result is
    // empty.
    std::vector<xml::Element> entries;
    for (const xml::Element& list : parent.children(listName)) {
        std::ranges::move(list.children(), std::back_inserter(entries));
    }
    return entries;
}

} // namespace

void TowerAnimationKeys::load(const xml::Element& element) {
    if (!element) return;
    // Pairs each tag with the member it fills, so that one loop reads them all; a new animation
    // needs a row here.
    const std::pair<const char*, std::string*> keys[] = {{"idle", &idle},       {"idleOverlap", &idleOverlap},
                                                         {"overlap", &overlap}, {"prepare", &prepare},
                                                         {"attack", &attack},   {"furyAttack", &furyAttack}};
    for (const auto& [tag, key] : keys) {
        for (const xml::Element& child : element.children(tag)) child.read("animationKey", *key);
    }
    // Reset on every call, unlike the keys: when a level has several "animations" blocks, the last
    // one alone decides whether the attack is an overlay.
    isOverlayAttack = false;
    for (const xml::Element& child : element.children("attack")) child.read("isOverlay", isOverlayAttack);
}

void TowerProperty::load(const xml::Element& element) {
    element.read("attackInterval", attackInterval);
    element.read("baseAttack", baseAttack);
    element.read("range", range);
    element.read("hp", hp);
    element.read("cost", cost);
    element.read("sellPrice", sellPrice);
    element.read("upgradePrice", upgradePrice);
    element.read("descNameKey", descNameKey);
    element.read("descKey", descKey);
    element.read("attOffset", attOffset);
    element.read("bound", bound);

    for (const xml::Element& animations : element.children("animations")) keys.load(animations);
    for (const xml::Element& extras : element.children("ext_property")) extProperty.merge(extras.attributes());
    for (const xml::Element& skill : entriesOf(element, "skills")) skillInfos.emplace_back().load(skill);
    for (const xml::Element& skill : entriesOf(element, "hiddenSkills")) {
        hiddenSkillInfos.emplace_back().load(skill);
        // Set after `load`, so nothing read from the element can undo it.
        hiddenSkillInfos.back().hidden = true;
    }
}

void TowerProto::load(const xml::Element& element) {
    element.read("name", name);
    element.read("soldEnable", soldEnable);
    element.read("isNeutral", isNeutral);
    element.read("menuEnable", menuEnable);
    element.read("displayInfo", displayInfo);

    for (const xml::Element& level : element.children("i")) {
        if (!level.has("level")) continue;
        // The first element of a level wins, and a later one with the same number is not read.
        // `getMaxLevel` counts the entries, so levels must run from 1 without gaps: 1, 2 and 4
        // would give a maximum of 3.
        const auto [entry, isNew] = levels.try_emplace(corvane::toInt(level.getString("level")));
        if (isNew) entry->second.load(level);
    }
    for (const xml::Element& entry : entriesOf(element, "evolution")) {
        const float price = entry.getFloat("upgradePrice");
        // An evolution needs a name and a price above zero to be offered.
        if (entry.has("name") && price > 0) evolutions.push_back({entry.getString("name"), price});
    }
    for (const xml::Element& entry : entriesOf(element, "hire")) {
        const float price = entry.getFloat("price");
        if (!entry.has("army") || price <= 0) continue;
        // The two description keys count only as a pair; if one is missing, both are left empty
        // and the hire is still kept.
        const bool described = entry.has("descNameKey") && entry.has("descKey");
        hires.push_back({entry.getString("army"), price, described ? entry.getString("descNameKey") : "",
                         described ? entry.getString("descKey") : ""});
    }
}

const TowerProperty* TowerProto::getProperty(int level) const {
    const auto found = levels.find(level);
    return found != levels.end() ? &found->second : nullptr;
}

TowerProperty* TowerProto::getProperty(int level) {
    // Shares the const lookup. The cast only takes back the const that `as_const` added, since
    // this object is not const here.
    return const_cast<TowerProperty*>(std::as_const(*this).getProperty(level));
}
