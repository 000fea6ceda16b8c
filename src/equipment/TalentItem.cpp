/*
 * Loads one talent from its XML node, answers what it is worth at a level and what the next level
 * costs, and stores a newly bought level. load has to run once on a fresh item, because it appends
 * to the price, value and parent lists. The level itself comes from the preferences, not from the
 * XML.
 */
#include "equipment/TalentItem.h"

#include "app/DataModifyMgr.h"
#include "app/StatisticAdapter.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/StringUtil.h"
#include "framework/Xml.h"

using namespace corvane;

namespace {

// A single entry of 5 gives 15 at level 3, while the list 0,10,25 gives 25 at level 2. An empty
// list or a level beyond the end gives 0.
float valueAt(const std::vector<QVValue<float>>& values, int level) {
    if (values.size() == 1) return static_cast<float>(level) * values.front();
    return level >= 0 && level < std::ssize(values) ? values[level].getValue() : 0;
}

std::vector<std::string> piecesOf(const xml::Element& list) { return strutil::split(list.text(), ","); }

} // namespace

void TalentItem::load(const xml::Element& element, bool heroTree) {
    name_ = element.child("title").text();
    text_ = element.child("text").text();
    x_ = element.getInt("x");
    y_ = element.getInt("y");
    maxLevel_ = element.getInt("max_level");
    limitHeroLevel_ = heroTree ? element.getInt("skill_limit") : -1;
    limitLevelInNormal_ = heroTree ? -1 : element.getInt("normal_mode_limit");
    // The name is the preference's key, so it must have been read by now.
    currentLevel_ = KslPrefs::getUpgrades(name_);

    for (const auto& price : piecesOf(element.child("cost"))) addCostCoin(toInt(price));
    for (const auto& value : piecesOf(element.child("value1"))) addValue1(toFloat(value));
    type_ = element.child("value1").getInt("type");
    if (const xml::Element second = element.child("value2")) {
        for (const auto& value : piecesOf(second)) addValue2(toFloat(value));
        type2_ = second.getInt("type");
    } else {
        // As a single entry this makes getValue2 return minus the level, which is never positive
        // and so never applied.
        addValue2(-1);
    }
    for (const auto& parent : element.child("parents").children("i")) {
        addParent({parent.getString("name"), parent.getInt("request_level")});
    }
}

float TalentItem::getValue(int level) const { return level < 0 || level > maxLevel_ ? 0 : valueAt(values1_, level); }

float TalentItem::getValue2(int level) const { return level < 0 || level > maxLevel_ ? 0 : valueAt(values2_, level); }

// Skips the maximum-level check of getValue, so a single-entry list still adds a step at the top
// level.
float TalentItem::getNextValue() const { return valueAt(values1_, currentLevel_ + 1); }

float TalentItem::getNextValue2() const { return valueAt(values2_, currentLevel_ + 1); }

int TalentItem::getCostCoins() const {
    // Prices are indexed by the level being bought: from level 0 the first purchase reads entry 1.
    const int next = currentLevel_ + 1;
    if (next >= 0 && next < std::ssize(costCoins_)) return costCoins_[next];
    cvlog("TalentItem::getCostCoins error,size:%lu index:%d", costCoins_.size(), next);
    return 0;
}

void TalentItem::upgrade(int level) {
    currentLevel_ = level < 0 ? currentLevel_ + 1 : level;
    // The level is stored before the flush below, so that the flush includes it.
    KslPrefs::setUpgrades(name_, currentLevel_);
    DataModifyMgr::getInstance()->setIsModified(true);
    StatisticAdapter::talent(name_, currentLevel_);
    KslPrefs::flush();
}
