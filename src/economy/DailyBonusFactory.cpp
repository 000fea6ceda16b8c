/*
 * Reads the bonus table into a map keyed by day name and answers lookups from it. `load` must run
 * first, and it replaces the earlier table.
 */
#include "economy/DailyBonusFactory.h"

#include <algorithm>

#include "framework/Xml.h"

void DailyBonusInfo::load(const xml::Element& element) {
    name = element.getString("name");
    if (name.empty()) return;
    for (const auto& bonus : element.children("bonus")) {
        items.push_back(
            {bonus.getString("name"), bonus.getString("image"), bonus.getFloat("p"), bonus.getInt("count")});
    }
    sort();
}

// Ascending by weight, so that the last item is the likeliest, which the prize draw falls back on.
// Equal weights keep the order of the table.
void DailyBonusInfo::sort() { std::ranges::stable_sort(items, {}, &DailyBonusItem::p); }

void DailyBonusFactory::load() {
    days_.clear();

    const xml::Element root = xml::load("data/daily_bonus.xml");
    for (const auto& element : root.children("day")) {
        DailyBonusInfo day;
        day.load(element);
        // When two entries share a name, the first one stays.
        days_.try_emplace(day.name, day);
    }
}

const DailyBonusInfo* DailyBonusFactory::getDailyBonusInfo(const std::string& dayKey) const {
    const auto day = days_.find(dayKey);
    return day == days_.end() ? nullptr : &day->second;
}

std::vector<DailyBonusItem> DailyBonusFactory::getBonusItemVec(int day) const {
    const DailyBonusInfo* info = getDailyBonusInfo("day" + std::to_string(day));
    return info ? info->items : std::vector<DailyBonusItem>{};
}
