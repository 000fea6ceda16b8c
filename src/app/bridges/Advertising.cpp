/*
 * Passes the game's advertising requests to static Java methods and turns what Java reports back
 * into notifications. Requests go through `tell` when the Java method returns nothing and through
 * `ask` when it answers an int; `Ad::display` calls Java itself, because it has an argument to
 * pass. The switch of the service is tested before Java is reached. `Ad` obeys a stored setting as
 * well, which `disableAd` writes and `shouldDisplay` reads.
 */
#include "app/bridges/Advertising.h"

#include "app/bridges/Java.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Platform.h"
#include "framework/Log.h"
#include "framework/Notifications.h"

using namespace corvane;
using namespace engine;

using java::kAdUtil;
using java::kCrossPromotionUtil;
using java::kVungleUtil;

namespace {

// Only the exact text "false" under this key turns advertisements off; any other value leaves them
// on.
constexpr char kShouldDisplayKey[] = "should_display_ad_key";

// The log line is written only when the call was made, so its absence means that the service is
// off or the call failed.
void tell(bool enabled, const char* className, const char* method, const char* logLine) {
    if (enabled && java::call(className, method)) cvlog(logLine);
}

// A result of 0 can mean that the service is off, that the call failed, or that Java answered 0.
// The Java method must return an int: one declared boolean has another signature and is not found.
int ask(bool enabled, const char* className, const char* method, const char* logPattern) {
    const auto answer = enabled ? java::callInt(className, method) : std::nullopt;
    if (answer) cvlog(logPattern, *answer);
    return answer.value_or(0);
}

} // namespace

int VungleVideo::videoAdCanPlayTimes() const {
    return ask(getIsEnabled(), kVungleUtil, "videoCanPlayTimes", "VungleVideo::videoAdCanPlayTimes, %d");
}

bool VungleVideo::isVideoAdAvailable() const {
    return ask(getIsEnabled(), kVungleUtil, "isVideoAdAvailable", "VungleVideo::isVideoAdAvailable, %d") == 1;
}

void VungleVideo::playVideoAd() const { tell(getIsEnabled(), kVungleUtil, "playVideoAd", "VungleVideo::playVideoAd"); }

bool VungleVideo::isReviveVideoAdAvailable() const {
    return ask(getIsEnabled(), kVungleUtil, "isReviveVideoAdAvailable", "VungleVideo::isReviveVideoAdAvailable, %d") ==
           1;
}

void VungleVideo::playVideoAdRevive() const {
    tell(getIsEnabled(), kVungleUtil, "playVideoAdForRevive", "VungleVideo::playVideoAdRevive");
}

// A video that ends after the service was switched off posts nothing.
void VungleVideo::completedVideo() const {
    if (!getIsEnabled()) return;
    cvlog("VungleVideo::completedVideo post event  >>> %s", Notify::kVungleVideoCompleted);
    postNotification(Notify::kVungleVideoCompleted);
}

bool CrossPromotion::displayDialog() const {
    return ask(getIsEnabled(), kCrossPromotionUtil, "displayDialog", "CrossPromotion::displayDialog, %d") == 1;
}

bool CrossPromotion::displayFullScreen() const {
    return ask(getIsEnabled(), kCrossPromotionUtil, "displayFullScreen", "CrossPromotion::displayFullScreen, %d") == 1;
}

bool CrossPromotion::isDisplaying() const {
    return ask(getIsEnabled(), kCrossPromotionUtil, "isDisplaying", "CrossPromotion::isDisplaying, %d") == 1;
}

void CrossPromotion::dismiss() const {
    tell(getIsEnabled(), kCrossPromotionUtil, "dismiss", "CrossPromotion::dismiss");
}

// Not tied to the switch, unlike `completedVideo` and `addCoin`: a confirmed exit ends the game
// either way.
void CrossPromotion::exitConfirmed() const {
    cvlog("CrossPromotion::onExitGame");
    postNotification(Notify::kEndApp);
}

void TapJoy::display() const { tell(getIsEnabled(), java::kTapJoyUtil, "openOfferWall", "TapJoy::display"); }

// Listeners get positive amounts only: 5 is posted as 5, while 0 and -5 are dropped.
void TapJoy::addCoin(int coins) const {
    if (coins <= 0 || !getIsEnabled()) return;
    cvlog("TapJoy::addCoin post event  >>> %s, coin = %d", Notify::kTapJoyAddCoin, coins);
    postNotification(Notify::kTapJoyAddCoin, coins);
}

bool Ad::shouldDisplay() const { return getIsEnabled() && platform::getSetting(kShouldDisplayKey) != "false"; }

void Ad::display(int positionIndex) const {
    if (shouldDisplay() && java::call(kAdUtil, "display", {positionIndex}))
        cvlog("Ad::display posIndex=%d", positionIndex);
}

// Tests the switch alone, not `shouldDisplay`, so that a banner can still be taken down after
// `disableAd`.
void Ad::hide() const { tell(getIsEnabled(), kAdUtil, "hide", "Ad::hide"); }

bool Ad::isFullScreenAdReady() const {
    return ask(shouldDisplay(), kAdUtil, "isFullScreenAdReady", "Ad::isFullScreenAdReady %d") == 1;
}

void Ad::displayFullScreen() const {
    tell(shouldDisplay(), kAdUtil, "displayFullScreen", "Ad::display displayFullScreen");
}

// Makes no Java call of its own. With the service switched off it returns early, and the setting
// is not stored.
void Ad::disableAd() const {
    if (!getIsEnabled()) return;
    cvlog("Ad::disableAd");
    platform::setSetting(kShouldDisplayKey, "false");
}
