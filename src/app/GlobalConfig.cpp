/*
 * Picks the key under which a tunable is looked up on the running channel, then leaves the reading
 * to GlobalConfig. The string, float and bool getters pass their key through getRealKey first,
 * while the shop page size chooses between two keys of its own.
 */
#include "app/GlobalConfig.h"

#include "app/BuildConfig.h"
#include "tasks/ActivityItem.h"
#include "tasks/ActivityMgr.h"

std::string GlobalConfigAdapter::getRealKey(const std::string& key) const {
    if (!BuildConfig::getInstance()->isGooglePlayChannel()) return key;

    // On Google Play, "Wizard_price" becomes "gp_discount2_Wizard_price" under a valid offer with
    // a nonzero discount, "gp_discount_Wizard_price" under one without, and "gp_Wizard_price" when
    // no offer runs.
    for (const std::string hero : {"Assassin", "Wizard"}) {
        if (key != hero + "_price") continue;
        if (const ActivityItem* offer = ActivityMgr::getInstance()->getValidActivity(ActivityName::buyHero(hero))) {
            return (offer->getDiscount() ? "gp_discount2_" : "gp_discount_") + key;
        }
    }
    return "gp_" + key;
}

std::string GlobalConfigAdapter::getStringValue(const std::string& key) const {
    return GlobalConfig::getInstance()->getValue(getRealKey(key));
}

float GlobalConfigAdapter::getFloatValue(const std::string& key) const {
    return GlobalConfig::getInstance()->getFloatValue(getRealKey(key));
}

bool GlobalConfigAdapter::getBoolValue(const std::string& key) const {
    return GlobalConfig::getInstance()->getBoolValue(getRealKey(key));
}

int GlobalConfigAdapter::getShopTableSize() const {
    const bool tencent = BuildConfig::getInstance()->isTencentChannel();
    return GlobalConfig::getInstance()->getIntValue(tencent ? "tencent_shop_per_count" : "shop_per_count");
}
