#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Singleton.h"

namespace xml {
class Element;
}

struct DailyBonusItem {
    /// What `DailyBonusController::addBonus` grants.
    std::string name;
    /// The picture, without its extension.
    std::string image;
    /// The item's share of its day's roll.
    float p = 0;
    int count = 0;
};

/// The bonus items of one day of the streak, rarest first.
struct DailyBonusInfo {
    void load(const xml::Element& element);
    void sort();

    /// "day1" to "day8".
    std::string name;
    std::vector<DailyBonusItem> items;
};

/// The table of the daily login bonus.
class DailyBonusFactory : public Singleton<DailyBonusFactory> {
public:
    void load();
    /// Null when the table has no such day.
    const DailyBonusInfo* getDailyBonusInfo(const std::string& dayKey) const;
    /// The items of a streak day, counted from 1; none when the table has no such day.
    std::vector<DailyBonusItem> getBonusItemVec(int day) const;

private:
    std::map<std::string, DailyBonusInfo> days_;
};
