/*
 * Reads one activity from XML and works out which picture it shows, where that picture lies on
 * disk, and whether the activity is open now. The picture functions build on one another: a
 * packaged picture suppresses the address, the address gets the player's locale, and the local
 * file name is derived from the resulting address. Display and daily windows are measured by
 * StatManager's clock. The used-up flag lives in CVUserDefault under the activity's name, so it
 * outlasts this object and a reload of the list.
 */
#include "tasks/ActivityItem.h"

#include <cstdio>
#include <string_view>

#include "app/BuildConfig.h"
#include "app/StatManager.h"
#include "engine/platform/FileUtils.h"
#include "framework/Base64.h"
#include "framework/CVUserDefault.h"
#include "framework/FileUtil.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/MD5.h"
#include "framework/StringUtil.h"
#include "framework/Xml.h"
#include "tasks/ActivityMgr.h"
#include "ui/campaign/LevelTunables.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kValidKeyPrefix[] = "activity_";
constexpr const char* kPictureExtensions[] = {".png", ".jpg", ".jpeg"};

/// Only the international stores get a picture for each language.
bool hasLocalisedPictures() {
    return BuildConfig::getInstance()->isGooglePlayChannel() || BuildConfig::getInstance()->isIOS();
}

/// Empty when the address names none.
std::string_view extensionIn(std::string_view url) {
    for (const char* extension : kPictureExtensions) {
        if (url.find(extension) != std::string::npos) return extension;
    }
    return {};
}

/// The address in Base64, or its digest where that would hold a path separator or be too long for a file name.
std::string fileNameFor(const std::string& url) {
    constexpr std::size_t kLongestStem = 200;
    std::string stem = Base64::encode(url);
    // Base64 turns 3 bytes into 4 characters, so an address of 150 bytes just fits into 200 and a
    // longer one is replaced by its digest.
    if (stem.size() > kLongestStem || stem.find('/') != std::string::npos) stem = MD5String(url);
    return stem.append(extensionIn(strutil::toLowercase2(url)));
}

/// Hours and minutes; midnight for a text that is no time.
std::pair<int, int> timeOfDay(const std::string& text) {
    std::pair<int, int> time;
    // Both numbers must be read: "9:05" gives {9, 5}, while "9" or an empty text gives {0, 0}. The
    // fresh pair is returned because sscanf may already have filled in the hour.
    if (std::sscanf(text.c_str(), "%2d:%2d", &time.first, &time.second) != 2) return {};
    return time;
}

} // namespace

void ActivityItem::load(const xml::Element& element) {
    element.read("name", name_);
    element.read("clickEvent", clickEvent_);
    element.read("displayStartTime", displayStartTime_);
    element.read("displayEndTime", displayEndTime_);
    element.read("levelLimit", levelLimit_);
    values_ = element.keyValueChildren("i");
    loadPicture(element);

    for (const auto& award : element.children("award")) awardItem_.load(award);
    for (const auto& discount : element.children("discount")) {
        if (discount.getString("open") != "true") continue;
        discount_ = true;
        // Reads into the same fields as the activity's own picture, so it has to come after the
        // first loadPicture call for the discount's picture to win.
        loadPicture(discount);
    }
}

void ActivityItem::loadPicture(const xml::Element& element) {
    element.read("imageUrl", imageUrl_);
    // The attribute without a suffix belongs to the locale "cn"; the others carry their locale, as
    // in "imageMd5_us". getImageMD5 looks them up by the same codes.
    element.read("imageMd5", imageMd5_["cn"]);
    for (const std::string locale : {"us", "ru", "cht", "de", "pt", "sp"}) {
        element.read(("imageMd5_" + locale).c_str(), imageMd5_[locale]);
    }
}

std::string ActivityItem::getValue(const std::string& key) const {
    if (!values_.has(key)) cvlog("ActivityItem getVaule error, key not exist! key = %s", key);
    return values_.getString(key);
}

float ActivityItem::getFloatValue(const std::string& key) const { return toFloat(getValue(key)); }

// A flag that was never stored reads as true, so a new activity starts out valid. Activities with
// the same name share one flag, even across lists.
bool ActivityItem::getValid() const { return CVUserDefault::getBoolForKey(kValidKeyPrefix + name_, true); }

void ActivityItem::setValid(bool valid) {
    CVUserDefault::setBoolForKey(kValidKeyPrefix + name_, valid);
    CVUserDefault::flush();
}

std::string ActivityItem::packagedPicture() const {
    static const PropertyMap pictures{{"buyHero_Assassin", "images/activity_buy_assassin_cn.png"},
                                      {"buyHero_Wizard", "images/activity_buy_wizard_cn.png"},
                                      {"buyHero_BombMan", "images/activity_buy_BombMan_cn.png"}};
    return hasLocalisedPictures() ? "" : pictures.getString(name_);
}

std::string ActivityItem::getImageUrl() const {
    // An empty address tells the download code that there is nothing to fetch, and sends
    // getImageSavedFilePath to the packaged file.
    if (!packagedPicture().empty()) return {};

    std::string url = imageUrl_;
    if (const auto extension = extensionIn(url); hasLocalisedPictures() && !extension.empty()) {
        // The locale goes in front of the extension: for "us", "a/pic.png" becomes "a/pic_us.png".
        // The name of the saved file is built from this address, so each language keeps its own
        // file.
        url.insert(url.find(extension), "_" + KslPrefs::getLocale());
    }
    return url;
}

std::string ActivityItem::getImageMD5() const { return imageMd5_.getString(KslPrefs::getLocale()); }

std::string ActivityItem::getImageSavedFilePath() const {
    const std::string url = getImageUrl();
    if (url.empty()) return packagedPicture();

    const std::string folder = files::getWritablePath() + "activityPics/";
    FileUtil::getInstance()->makeDir(folder);
    return folder + fileNameFor(url);
}

bool ActivityItem::checkImageIfDownloaded() const {
    const std::string path = getImageSavedFilePath();
    const bool ready = !path.empty() && files::exists(path);
    cvlog("checkImageIfDownloaded file = %s, ready = %d", path, ready);
    return ready;
}

bool ActivityItem::checkIfDisplayTimeValid() const {
    if (LevelTunables::getCurrentGlobalLevel() < levelLimit_) return false;
    // An activity without a window needs no clock, so this test comes before the check that the
    // time is valid.
    if (displayStartTime_ == 0 && displayEndTime_ == 0) return true;

    const int now = StatManager::getInstance()->getCurrentTimeStamp();
    // Both ends are exclusive. A start of 0 with a real end means open until that end, whereas an
    // end of 0 with a real start is never open.
    return StatManager::getInstance()->isValid() && displayStartTime_ < now && now < displayEndTime_;
}

bool ActivityItem::isInTime() const {
    // The name is tested first, so other activities do not have their missing window parameters
    // logged as errors.
    return (name_ == ActivityName::kExtDrop || name_ == ActivityName::kHappyMixPetTime) &&
           isInDailyWindow("isInTime", "startTime_everyday", "endTime_everyday");
}

bool ActivityItem::isInTime2() const {
    return name_ == ActivityName::kExtDrop && isInDailyWindow("isInTime2", "startTime2_everyday", "endTime2_everyday");
}

bool ActivityItem::isInDailyWindow(const char* check, const char* startKey, const char* endKey) const {
    const auto start = timeOfDay(getValue(startKey));
    const auto end = timeOfDay(getValue(endKey));
    const std::tm clock = StatManager::getInstance()->getCurrentDateTime();
    const std::pair now{clock.tm_hour, clock.tm_min};
    cvlog("Activity(%s)::%s, now = %02d:%02d, startTime = %02d:%02d, endTime = %02d:%02d", name_, check, now.first,
          now.second, start.first, start.second, end.first, end.second);
    // Pairs compare by hour, then by minute, and both ends are included: an end of 21:00 still
    // holds at 21:00:59. The start must not be later than the end, since 22:00 to 02:00 would
    // match no time. If both texts are missing, the window is the single minute 00:00.
    return start <= now && now <= end;
}
