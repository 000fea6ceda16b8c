/*
 * Tells which channel and switches the build runs with, and fits server addresses to them. The
 * channel is read at launch, apart from the switches, whose first successful load passes them on
 * to the advertising and payment bridges. The server names that are swapped come from the
 * tunables, so these must be loaded before an address is asked for.
 */
#include "app/BuildConfig.h"

#include "app/GlobalConfig.h"
#include "app/bridges/Advertising.h"
#include "app/bridges/Pay.h"
#include "engine/platform/FileUtils.h"
#include "framework/Log.h"

using namespace corvane;
using namespace engine;

namespace {

std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    // With either server name empty the address stays as it is; an empty search text would
    // otherwise match at the start.
    if (from.empty() || to.empty()) return text;
    if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string swapServer(const std::string& url, const char* fromKey, const char* toKey) {
    const auto* tunables = GlobalConfig::getInstance();
    return replaceFirst(url, tunables->getValue(fromKey), tunables->getValue(toKey));
}

} // namespace

void BuildConfig::readChannelWithFile(const std::string& path) {
    // A file that is missing or empty gives "unspecified", so the channel is not empty after this.
    channelId_ = files::read(path).value_or("");
    if (channelId_.empty()) channelId_ = "unspecified";
    cvlog("BuildConfig::readChannelWithFile: channelId = %s", channelId_);
}

void BuildConfig::loadWithFile(const std::string& path) {
    if (loadOnce(path)) init();
}

std::string BuildConfig::getValue(const std::string& key) const {
    return key == "channelId" ? channelId_ : Settings::getValue(key);
}

std::string BuildConfig::getFinalUrl(const std::string& url) const {
    // A build that is not a release turns "/mx4/data.zip" into "/mx4_debug/data.zip", whatever its
    // channel.
    if (!getBoolValue("isRelease")) return replaceFirst(url, "/mx4/", "/mx4_debug/");
    return isGooglePlayChannel() ? swapServer(url, "cn_static_res_server", "google_play_static_res_server") : url;
}

std::string BuildConfig::getFinalRequestUrl(const std::string& url) const {
    // Requests have no debug variant, so such a build sends them to the address as given.
    if (!getBoolValue("isRelease")) return url;
    if (isGooglePlayChannel()) return swapServer(url, "cn_rank_server", "google_play_rank_server");
    return channelId_ == kSocialLoginChannel ? swapServer(url, "cn_rank_server", "tencent_rank_server") : url;
}

void BuildConfig::init() const {
    for (const std::string service : {"Ad", "TapJoy", "Vungle", "CrossPromotion", "Pay", "TesselPay"}) {
        cvlog("is%sEnable = %d", service, getBoolValue(service + "Enable"));
    }
    for (const std::string locale : {"cn", "cht", "us", "ru", "pt", "sp"}) {
        cvlog("Language_%s_Enable = %d", locale, getBoolValue("Language_" + locale + "_Enable"));
    }

    Ad::getInstance()->setIsEnabled(isAdEnable());
    TapJoy::getInstance()->setIsEnabled(isTapJoyEnable());
    VungleVideo::getInstance()->setIsEnabled(isVungleEnable());
    CrossPromotion::getInstance()->setIsEnabled(isCrossPromotionEnable());
    Pay::getInstance()->setIsEnabled(isPayEnable());
}
