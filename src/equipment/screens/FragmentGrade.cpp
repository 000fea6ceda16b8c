/*
 * Looks up a fragment's quality once and derives its caption, price and frame colour from that one
 * word.
 */
#include "equipment/screens/FragmentGrade.h"

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "equipment/EquipmentSystem.h"
#include "framework/StringTunables.h"

FragmentGrade FragmentGrade::of(const std::string& fragment) {
    FragmentGrade grade;
    // A fragment without a record keeps an empty quality, which getColorName turns into yellow.
    if (const Fragment* record = EquipmentSystem::getInstance()->getEquipmentSysProto().findFragment(fragment)) {
        grade.quality_ = record->quality;
    }
    return grade;
}

std::string FragmentGrade::getLocalName() const { return StringTunables::getString("fragement_grade_" + quality_); }

// The quality word is itself the key of the configured price, so a new quality needs its own entry
// there.
int FragmentGrade::getPrice() const { return GlobalConfig::getInstance()->getIntValue(quality_); }

std::string FragmentGrade::getColorName() const {
    if (quality_ == "advanced") return "green";
    if (quality_ == "uncommon") return "blue";
    return quality_ == "rare" ? "purple" : "yellow";
}

void reportFragmentExchange(int price) {
    StatisticAdapter::use("um_buy_exchange_fragment", 1, price * 100.0);
    StatisticAdapter::purpC_use("countly_pc_use_exchange_fragment", price);
}
