/*
 * Loads one store file at start and answers all shop questions from it. The file is chosen by
 * channel, a downloaded copy going before the built-in one. Each price or pack query first picks
 * the normal or the discount section by whether the weekend activity is valid at that moment, so
 * the same index can give another price once the discount starts or ends. Until a file has loaded,
 * queries fall back to zeros and empty lists.
 */
#include "economy/StoreManager.h"

#include <filesystem>
#include <string_view>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "app/bridges/Pay.h"
#include "engine/platform/FileUtils.h"
#include "framework/FileDownloader.h"
#include "framework/Log.h"
#include "framework/SysUtil.h"
#include "framework/Xml.h"
#include "tasks/ActivityItem.h"
#include "tasks/ActivityMgr.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr std::string_view kCommonFileName = "store.xml";

const BuildConfig& build() { return *BuildConfig::getInstance(); }

const char* builtInFile() {
    // The order matters: the Google Play and iOS tests win over the Tencent one.
    if (build().isGooglePlayChannel()) return "data/store_gp.xml";
    if (build().isIOS()) return "data/store_ios.xml";
    return build().isTencentChannel() ? "data/store_tencent.xml" : "data/store.xml";
}

std::string downloadedFileName() {
    // Unlike the built-in files, the downloaded copy has only two names, so Google Play and iOS
    // use the common one.
    return std::string(build().isTencentChannel() ? "store_tencent.xml" : kCommonFileName);
}

std::string downloadUrl() {
    std::string url = build().getFinalUrl(GlobalConfig::getInstance()->getValue("DownLoadStoreXmlUrl"));
    // The configured address names the common file, so on Tencent "store.xml" in it becomes
    // "store_tencent.xml". An address without that name is used unchanged.
    if (const auto at = url.find(kCommonFileName); at != std::string::npos) {
        url.replace(at, kCommonFileName.size(), downloadedFileName());
    }
    return url;
}

const ActivityItem* weekend() { return ActivityMgr::getInstance()->getValidActivity(ActivityName::kHappyWeekend); }

/// The running discount, unless it lacks a start or an end.
const ActivityItem* timedWeekend() {
    const ActivityItem* activity = weekend();
    return activity && activity->getDisplayStartTime() > 0 && activity->getDisplayEndTime() > 0 ? activity : nullptr;
}

} // namespace

std::string StoreManager::formateTimeString(long seconds) {
    // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds. Hours do not wrap into days:
    // 90000 seconds read "25:00:00".
    return format("%02ld:%02ld:%02ld", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                  seconds % kSecondsPerMinute);
}

void StoreManager::init() {
    builtInPath_ = builtInFile();
    downloadedPath_ = files::getWritablePath() + downloadedFileName();

    // A downloaded copy that exists but does not parse falls through to the built-in file.
    if (files::exists(downloadedPath_) && parseXml(downloadedPath_)) {
        cvlog("StoreManager::parsexml:%s success", downloadedPath_);
    } else if (parseXml(builtInPath_)) {
        cvlog("StoreManager::parsexml:%s success", builtInPath_);
    } else {
        cvlog("StoreManager::parsexml:%s failed", builtInPath_);
    }
    if (store_) Pay::getInstance()->setYdPayConfig(store_->payYdmmOrYdjd != 0);

    // Comes after the parsing because it writes to the path that was just read; the store in
    // memory is not reloaded from it here.
    FileDownloader::getInstance()->downloadFileWith304Check(downloadUrl(), downloadedPath_);
}

void StoreManager::removedXmlFile() {
    // With an error code, a file that cannot be removed does not throw.
    std::error_code ignored;
    std::filesystem::remove(downloadedPath_, ignored);
}

bool StoreManager::parseXml(const std::string& path) {
    const xml::Element root = xml::load(path);
    // Parsed into a local first, so a file that fails halfway leaves the current store untouched.
    Store store;
    if (root.name() != "root" || !store.parseXml(root)) return false;
    store_ = std::move(store);
    return true;
}

float StoreManager::getStoreItemPrice(int index) const { return packAt(index).money; }

std::string StoreManager::getStoreItemPriceString(int index) const { return priceTostring(getStoreItemPrice(index)); }

int StoreManager::getStoreItemCrystal(int index) const {
    const StoreItem pack = packAt(index);
    // The shop table's size is the number of blue packs: with 6, index 5 answers in blue crystals
    // and index 6 in purple.
    return index < GlobalConfigAdapter::getInstance()->getShopTableSize() ? pack.blueCrystal : pack.purpleCrystal;
}

int StoreManager::getStoreItemGiving(int index) const { return packAt(index).presentDiamond; }

int StoreManager::getShopImageType(int index) const { return packAt(index).imageType; }

bool StoreManager::isShopRecommend(int index) const { return packAt(index).recommend; }

std::vector<NewerGift> StoreManager::getNewerGiftItem() const {
    const StoreSection* section = currentSection();
    return section ? section->newerGifts : std::vector<NewerGift>{};
}

std::string StoreManager::priceTostring(float price) const {
    // Any currency but "rmb" gets the dollar sign, and so does a price asked for before a store is
    // loaded. A price of 6 in rmb reads "¥6.00".
    return format(store_ && store_->money == "rmb" ? "¥%.2f" : "$%.2f", price);
}

int StoreManager::getDialogShowInterval() const { return store_ ? store_->dialogShowInterval : 0; }

bool StoreManager::dialogAutoShow() const { return store_ && store_->autoShowDialog != 0; }

bool StoreManager::isCrazyDiscount() const { return weekend() != nullptr; }

int StoreManager::getRemainTime() const {
    // A timed activity is valid only inside its window and by a valid server clock.
    const ActivityItem* activity = timedWeekend();
    // A discount without a start or an end still counts as running in `isCrazyDiscount`, yet
    // answers 0 here.
    if (!activity) return 0;
    return activity->getDisplayEndTime() - StatManager::getInstance()->getCurrentTimeStamp();
}

int StoreManager::getDiscountBeginTime() const {
    const ActivityItem* activity = timedWeekend();
    return activity ? activity->getDisplayStartTime() : 0;
}

void StoreManager::print() const {
    if (!store_) return;
    for (const auto& gift : store_->storeNormal.newerGifts) gift.print("store NewerGift");
    for (const auto& gift : store_->storeDiscount.newerGifts) gift.print("store NewerGift");
    for (const auto& offer : store_->storeDiscount.timeLimitCuts) offer.print("store time_limit");
}

const StoreSection* StoreManager::currentSection() const {
    if (!store_) return nullptr;
    // Points into `store_`, so the result must not be kept across a `parseXml` that replaces the
    // store.
    if (isCrazyDiscount()) return &store_->storeDiscount;
    return &store_->storeNormal;
}

StoreItem StoreManager::packAt(int index) const {
    const StoreSection* section = currentSection();
    // The signed size lets a negative index be compared correctly. The pack is returned by value,
    // and the default one supplies the zeros for an index outside the list.
    return section && index >= 0 && index < std::ssize(section->items) ? section->items[index] : StoreItem{};
}
