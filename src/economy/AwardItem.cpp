/*
 * Fills a reward bundle from the children of an XML element, choosing the fields by each child's
 * tag. Tags it does not know are skipped.
 */
#include "economy/AwardItem.h"

#include <map>
#include <string_view>

#include "framework/StoredRecords.h"
#include "framework/Xml.h"

AwardItem::AwardItem() : uniqueId(makeUniqueId()) {}

void AwardItem::load(const xml::Element& element) {
    // Pointers to members let one lookup serve the six rewards that carry nothing but a `num`;
    // another of that kind needs only a row here. The table is built once, on the first call.
    static const std::map<std::string_view, QVValue<int> AwardItem::*> counts{
        {"freezeAll", &AwardItem::freezeAll},       {"fireRain", &AwardItem::fireRain},
        {"callSoliders", &AwardItem::callSoliders}, {"gainLife", &AwardItem::gainLife},
        {"blueCrystal", &AwardItem::blueCrystal},   {"purpleCrystal", &AwardItem::purpleCrystal},
    };

    for (const auto& child : element.children()) {
        const std::string_view name = child.name();
        if (name == "descKey") {
            child.read("value", descKey);
        } else if (name == "egg") {
            child.read("star", eggStar);
            child.read("num", eggNum);
        } else if (name == "pet") {
            child.read("name", petName);
            child.read("level", petLevel);
        } else if (const auto count = counts.find(name); count != counts.end()) {
            this->*count->second = child.getInt("num");
        }
    }
}
