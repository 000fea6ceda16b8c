/*
 * Works out, at the moment of asking, which promotion buttons a map screen shows and which dialog
 * may open by itself. The answers combine the channel and pack settings, passed levels, purchase
 * flags and clocks. Each dialog check builds on the check for its button and adds the pause kept
 * by canShowDialog; showRandomDialog turns the four results into weights for one draw. The class
 * has no fields, so what must last is stored in KslPrefs and CVUserDefault. startMysteriousOffer
 * has to store a start time before mysteriousRemainTime can return anything but -1.
 */
#include "ui/MapMenuController.h"

#include <map>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "app/bridges/Advertising.h"
#include "economy/GrownthGiftController.h"
#include "economy/MXUtil.h"
#include "economy/Store.h"
#include "economy/StoreManager.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/SysUtil.h"
#include "tasks/ActivityMgr.h"
#include "ui/UIRandomUtil.h"
#include "ui/campaign/LevelTunables.h"

using namespace corvane;

namespace {

constexpr int kBigGiftSaleDays = 5;
constexpr int kMysteryOfferDuration = 72 * kSecondsPerHour;
constexpr char kMysteryStartKeyPrefix[] = "mysterious_init_time_";
constexpr int kNewPackGrowthGiftLevel = 7;

bool hasOffers() { return !BuildConfig::getInstance()->isTencentChannel(); }

bool isNewPack() { return BuildConfig::getInstance()->isNewPackEnable(); }

bool isUnlocked(const char* levelKey) {
    return LevelTunables::isPassedLevel(GlobalConfig::getInstance()->getIntValue(levelKey));
}

// While the device clock is set before the installation, the helper returns -1, so this is false.
bool isFirstDay() { return MapMenuController::outTimeFromInstallTime(1, 0) > 0; }

std::string mysteryHero() { return GlobalConfigAdapter::getInstance()->getStringValue("mysterious_hero_award"); }

} // namespace

bool MapMenuController::canShowDialog() {
    const auto* store = StoreManager::getInstance();
    return hasOffers() && store->dialogAutoShow() &&
           SysUtil::currentTimeSeconds() - KslPrefs::getDialogLastShowTime() > store->getDialogShowInterval();
}

std::string MapMenuController::showRandomDialog() {
    // This is also false without a store file.
    if (!canShowDialog()) return {};

    const Store& store = *StoreManager::getInstance()->getStore();
    // A dialog that may not show enters the draw with weight 0. The weights and kDialogs must stay
    // in the same order, because the drawn index picks the name; a negative index means nothing
    // was drawn.
    const int index = UIRandomUtil::getRandomIndex({isNewerGiftDialogShow() ? store.newerGiftDialogWeight : 0,
                                                    isGrownGiftDialogShow() ? store.grownthGiftDialogWeight : 0,
                                                    isBigGiftDialogShow() ? store.bigGiftDialogWeight : 0,
                                                    isNotifyDialogShow() ? store.notifyDialogWeight : 0});
    constexpr const char* kDialogs[] = {PromotionDialog::kNewerGift, PromotionDialog::kGrownthGift,
                                        PromotionDialog::kBigGift, PromotionDialog::kNotify};
    return index < 0 ? "" : kDialogs[index];
}

bool MapMenuController::isNotifyDialogShow() {
    return isNotifyShow() && canShowDialog() && ActivityMgr::getInstance()->getValidActivitySize() > 0;
}

bool MapMenuController::isGrownGiftShow() {
    if (!hasOffers()) return false;
    // The new pack uses a fixed level, the other builds one from the configuration.
    const bool unlocked =
        isNewPack() ? LevelTunables::isPassedLevel(kNewPackGrowthGiftLevel) : isUnlocked("grown_gift_unlock_level");
    return unlocked && !GrownthGiftController::getInstance()->isGrownthGiftFinished();
}

bool MapMenuController::isGrownGiftDialogShow() {
    return isGrownGiftShow() && !KslPrefs::getGrownthGiftHasBuy() && canShowDialog();
}

bool MapMenuController::isNewerGiftShow() {
    return hasOffers() && !KslPrefs::getIsNewerGiftGet() && isUnlocked("newer_gift_unlock_level") &&
           (!isNewPack() || isFirstDay());
}

bool MapMenuController::isNewerGiftDialogShow() { return isNewerGiftShow() && canShowDialog(); }

bool MapMenuController::isBigGiftShow() {
    if (!hasOffers() || !isUnlocked("big_gift_unlock_level")) return false;
    // Without the new pack the level alone decides. The order matters with it: bigGiftCanBuy may
    // write preferences, so it is reached only while the sale is running.
    return !isNewPack() || (MXUtil::isSpecialPackEnable() && bigGiftTimeLimit() > 0 && bigGiftCanBuy());
}

bool MapMenuController::isBigGiftDialogShow() { return isBigGiftShow() && canShowDialog(); }

bool MapMenuController::isMysteriousGiftShow() {
    // Tested before hasOffers, so a bought gift keeps its button even on a channel without offers
    // and after the time has run out.
    if (KslPrefs::getMysteriouGiftHasBuy()) return true;
    if (!hasOffers()) return false;
    return isNewPack() ? mysteriousHeroEnable() && mysteriousRemainTime() > 0 : isFirstDay();
}

bool MapMenuController::isDiscountBtnShow() {
    return hasOffers() && StoreManager::getInstance()->isCrazyDiscount() && !MXUtil::isDiscountSoldOut();
}

bool MapMenuController::isVideoEnable() {
    return BuildConfig::getInstance()->isVungleEnable() && VungleVideo::getInstance()->isVideoAdAvailable();
}

int MapMenuController::outTimeFromInstallTime(int days, int hours) {
    const auto age = SysUtil::currentTimeSeconds() - KslPrefs::getInstallTime();
    // One hour after installation, (1, 0) gives 86400 - 3600 = 82800. Once the period is over the
    // result falls to zero and below, so callers should test for more than 0.
    return age < 0 ? -1 : static_cast<int>(days * kSecondsPerDay + hours * kSecondsPerHour - age);
}

bool MapMenuController::bigGiftCanBuy() {
    // Leaving here without a valid server clock keeps a wrong date from clearing the purchase
    // flag.
    if (!StatManager::getInstance()->isValid()) return false;

    // Counts blocks of seven days from 1 January: tm_yday 0 to 6 gives 1, 7 gives 2 and 364 gives
    // 53.
    const int week = StatManager::getInstance()->getCurrentDateTime().tm_yday / 7 + 1;
    if (KslPrefs::getLastBuyBigGiftWeek() != week) {
        KslPrefs::setLastBuyBigGiftWeek(week);
        KslPrefs::setBigGiftHasBuy(false);
        KslPrefs::flush();
    }
    return !KslPrefs::getBigGiftHasBuy();
}

int MapMenuController::bigGiftTimeLimit() {
    if (!StatManager::getInstance()->isValid()) return -1;

    const std::tm now = StatManager::getInstance()->getCurrentDateTime();
    // tm_wday starts with Sunday as 0; the shift makes Monday 0 and Sunday 6.
    const int daysSinceMonday = (now.tm_wday + 6) % 7;
    if (daysSinceMonday >= kBigGiftSaleDays) return -1;
    // Counts down to the end of Friday. On Wednesday at 10:00 that is (5 - 2) * 86400 - 36000 =
    // 223200 seconds.
    return (kBigGiftSaleDays - daysSinceMonday) * kSecondsPerDay -
           (now.tm_hour * kSecondsPerHour + now.tm_min * kSecondsPerMinute + now.tm_sec);
}

void MapMenuController::startMysteriousOffer() {
    const std::string hero = mysteryHero();
    // The key contains the hero's name, so another hero in the configuration gets a clock of its
    // own. A stored 0 counts as not started.
    if (hero.empty() || CVUserDefault::getEncryptInt64ForKey(kMysteryStartKeyPrefix + hero) != 0) return;
    CVUserDefault::setEncryptInt64ForKey(kMysteryStartKeyPrefix + hero,
                                         StatManager::getInstance()->getCurrentTimeStamp());
}

bool MapMenuController::mysteriousHeroEnable() {
    const std::string hero = mysteryHero();
    return !hero.empty() && !KslPrefs::getHeroHasBuy(hero);
}

int MapMenuController::mysteriousRemainTime() {
    if (!StatManager::getInstance()->isValid()) return -1;

    const auto start = CVUserDefault::getEncryptInt64ForKey(kMysteryStartKeyPrefix + mysteryHero());
    const auto elapsed = StatManager::getInstance()->getCurrentTimeStamp() - start;
    // An elapsed time of zero or less, as when the clock stands before the stored start, also
    // counts as no offer. One hour in, 259200 - 3600 = 255600 seconds remain.
    if (start == 0 || elapsed <= 0 || elapsed >= kMysteryOfferDuration) return -1;
    return static_cast<int>(kMysteryOfferDuration - elapsed);
}

void MapMenuController::test() {
    std::map<std::string, int> counts;
    // Draws that yield no dialog are counted under the empty name, which the log line leaves out.
    for (int draw = 0; draw < 1000000; ++draw) ++counts[showRandomDialog()];
    cvlog("type1 = %d,type2 = %d,type3 = %d,type4 = %d \r\n", counts[PromotionDialog::kNewerGift],
          counts[PromotionDialog::kGrownthGift], counts[PromotionDialog::kBigGift], counts[PromotionDialog::kNotify]);
}
