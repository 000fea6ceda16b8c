/*
 * Keeps the state of the rating prompt and pays its award. `setEnable` permits the prompt,
 * `isShowRateUs` hands out the offer, `onRate` notes the visit to the store, and `reward` pays
 * once for it.
 */
#include "ui/RateManager.h"

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/MXUtil.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"

using corvane::cvlog;
using corvane::CVUserDefault;

namespace {

constexpr char kRatedKey[] = "rate_us_has_rated";

} // namespace

void RateManager::setEnable() {
    // On other channels the prompt stays disabled.
    if (!BuildConfig::getInstance()->isGooglePlayChannel()) return;
    if (isRated()) {
        cvlog("rated");
        return;
    }
    rateEnabled_ = true;
    cvlog("enable rate");
}

bool RateManager::isRated() const { return CVUserDefault::getEncryptIntForKey(kRatedKey) != 0; }

void RateManager::setRated() {
    CVUserDefault::setEncryptIntForKey(kRatedKey, 1);
    CVUserDefault::flush();
}

bool RateManager::isShowRateUs() {
    cvlog("popRateDialog enable=%d, count=%d", rateEnabled_, promptCount_);
    // The first call while enabled finds 0 and gives true; the next finds 1 and gives false. While
    // disabled, the count does not move.
    return rateEnabled_ && promptCount_++ == 0;
}

void RateManager::onRate() {
    wentToStore_ = true;
    MXUtil::openGooglePlay();
}

void RateManager::reward() {
    cvlog("RateManager::reward 1");
    if (!wentToStore_ || isRated()) return;
    cvlog("RateManager::reward 2");
    wentToStore_ = false;
    // Stored before the coins are added, so an interruption in between cannot lead to a second
    // payment.
    setRated();
    cvlog("RateManager::reward a");
    // The cast drops any fraction, so 5.9 would pay 5.
    const int amount = static_cast<int>(GlobalConfig::getInstance()->getFloatValue("rate_reward"));
    cvlog("RateManager::reward 3 %d", amount);
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, amount);
    cvlog("RateManager::reward b");
    StatisticAdapter::blueC_get("countly_bc_get_rateUs", amount);
    cvlog("RateManager::reward c");
    CrystalManager::flush();
    cvlog("RateManager::reward d");
    rateEnabled_ = false;
    cvlog("RateManager::reward 4");
}
