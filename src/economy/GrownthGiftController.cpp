/*
 * Keeps the reward rows of the growth gift and tells how many of them can be claimed. parseXml
 * must run first, since the other methods read the list it fills; running it again makes pointers
 * from getGrownthGift invalid. The claims themselves live in the preferences, under the name of
 * each row.
 */
#include "economy/GrownthGiftController.h"

#include <algorithm>

#include "app/BuildConfig.h"
#include "framework/KslPrefs.h"
#include "framework/Xml.h"
#include "ui/campaign/LevelTunables.h"

namespace {

bool isClaimed(const GrownthGiftInfo& row) { return KslPrefs::getGrownthGiftRecieved(row.name); }

} // namespace

void GrownthGiftInfo::load(const xml::Element& element) {
    name = element.getString("name");
    des = element.getString("des");
    blueCrystal = element.getInt("blue_crystal");
    purpleCrystal = element.getInt("purple_crystal");
    level = element.getInt("level");
    sublevel = element.getInt("sublevel");
    // The present value is passed as the fallback, so a row without a mode keeps the normal one.
    mode = element.getString("mode", mode);
}

void GrownthGiftController::parseXml() {
    rows_.clear();

    const bool abroad = BuildConfig::getInstance()->isGooglePlayChannel() || BuildConfig::getInstance()->isIOS();
    const xml::Element root = xml::load(abroad ? "data/grownth_gift_gp.xml" : "data/grownth_gift.xml");
    for (const auto& item : root.children("item")) rows_.emplace_back().load(item);
    std::ranges::reverse(rows_);
}

const GrownthGiftInfo* GrownthGiftController::getGrownthGift(int index) const {
    return index >= 0 && index < getGrownthGiftSize() ? &rows_[index] : nullptr;
}

int GrownthGiftController::canRecieveCount() const {
    // Passed levels count for nothing until the gift is bought.
    if (!KslPrefs::getGrownthGiftHasBuy()) return 0;
    return static_cast<int>(std::ranges::count_if(rows_, [](const GrownthGiftInfo& row) {
        return !isClaimed(row) && LevelTunables::isPassedLevel(row.level, row.sublevel, row.mode);
    }));
}

// An empty list counts as finished.
bool GrownthGiftController::isGrownthGiftFinished() const { return std::ranges::all_of(rows_, isClaimed); }
