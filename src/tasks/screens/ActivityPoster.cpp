/*
 * Turns an activity into a texture, and writes onto the node that shows it the facts that a
 * painted picture can't hold. The two steps don't depend on each other: `load` gives null when
 * there are no bytes to read, so its caller tests the texture before building a sprite, while
 * `annotate` adds labels as children of the node it is given. Their positions are in that node's
 * own coordinates, so they scale with the poster.
 */
#include "tasks/screens/ActivityPoster.h"

#include "app/BuildConfig.h"
#include "economy/PayAdapter.h"
#include "economy/StoreManager.h"
#include "engine/platform/FileUtils.h"
#include "framework/ResourceUtil.h"
#include "framework/SysUtil.h"
#include "tasks/ActivityMgr.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

/// Where the poster's own words end. It is painted in English for every language.
constexpr float kTotalPayX = 232;

// `tm_mon` counts from 0, hence the added 1: a start on 3 March at 9:05 passes 3, 3, 9, 5. The
// text gets eight numbers, the start before the end.
std::string periodOf(const ActivityItem& activity) {
    const std::tm start = SysUtil::localTime(activity.getDisplayStartTime());
    const std::tm end = SysUtil::localTime(activity.getDisplayEndTime());
    return StringTunables::format("activity_time_des", start.tm_mon + 1, start.tm_mday, start.tm_hour, start.tm_min,
                                  end.tm_mon + 1, end.tm_mday, end.tm_hour, end.tm_min);
}

} // namespace

Texture* ActivityPoster::load(const ActivityItem& activity) {
    const std::string file = activity.getImageSavedFilePath();
    // A picture that has no address comes with the game, and is enciphered.
    std::optional<std::string> bytes =
        activity.getImageUrl().empty() ? ResourceUtil::loadFile(file) : files::read(file);
    return bytes ? Texture::createWithBytes(std::move(*bytes), file) : nullptr;
}

// Labels are added and none is removed, so a second call on the same poster would write over the
// first.
void ActivityPoster::annotate(Node* poster, const ActivityItem& activity, Place place) {
    const auto sells = [&](const char* hero) { return activity.getName() == ActivityName::buyHero(hero); };
    if (sells("BombMan")) {
        addLabel(poster,
                 StringTunables::format("total_pay_money", StoreManager::getInstance()->priceTostring(
                                                               PayAdapter::getInstance()->getTotalSpent())),
                 FntName::Tab, at(kTotalPayX, 42).anchored(0, 0.5).scaled(13.0f / 18));
    }
    const BuildConfig* build = BuildConfig::getInstance();
    // Google Play builds show the period in both places, iOS builds in the hero dialog alone, and
    // other builds in neither.
    const bool showsPeriod = build->isGooglePlayChannel() || (build->isIOS() && place == Place::HeroDialog);
    // A time of 0 counts as not set, and one unset end is enough to leave the whole label out.
    const bool hasPeriod = activity.getDisplayStartTime() > 0 && activity.getDisplayEndTime() > 0;
    if ((sells("Assassin") || sells("Wizard")) && showsPeriod && hasPeriod) {
        addLabel(poster, periodOf(activity), FntName::Title,
                 at(24, place == Place::Carousel ? 330 : 323).anchored(0, 0.5).scaled(5.0f / 9));
    }
}
