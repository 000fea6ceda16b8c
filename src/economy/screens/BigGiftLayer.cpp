/*
 * Builds the two forms of the big gift dialog on the shared gift stage. Both sell the same product
 * and close on the same purchase notification. The plain form relies on a poster drawn for each
 * language, while the other lays its texts, amounts and clock over a single poster.
 */
#include "economy/screens/BigGiftLayer.h"

#include "app/GlobalConfig.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"
#include "ui/MapMenuController.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kTitle[] = "ui_header_tab_biggift";
constexpr char kProductId[] = "big_gift";
// Only shown as text; the buy button is given the product id and not this price.
constexpr double kShownPrice = 9.99;

/// The tunables that hold the pack's contents, and where the poster has room for each.
constexpr std::pair<const char*, Vec2> kAmounts[] = {
    {"big_gift_purple_crystal", {73, 185}}, {"big_gift_egg", {185, 185}},         {"big_gift_fireRains", {326, 85}},
    {"big_gift_freeze", {400, 85}},         {"big_gift_callSoliders", {475, 85}}, {"big_gift_gainLife", {556, 85}},
};

} // namespace

bool BigGiftLayer::init() {
    // A stage that fails to build makes the whole dialog fail before anything is added to it.
    if (!initGiftStage(kTitle)) return false;
    observe(Notify::kBigGiftBuySuccess, [this] { onBack(); });
    // The locale is part of the file name, so each supported language needs its own poster.
    addPoster(corvane::format("images/big_gift_bg_%s.png", KslPrefs::getLocale()), {316, 209});
    addBuyButton({321, 23}, kProductId);
    return true;
}

bool BigGiftLayerGp::init() {
    if (!initGiftStage(kTitle)) return false;
    observe(Notify::kBigGiftBuySuccess, [this] { onBack(); });
    addClock({277, 351}, "newer_gift_time_gp", MapMenuController::bigGiftTimeLimit);
    addPoster("images/big_gift_bg_gp.png", {316, 200});
    for (const auto& [key, position] : kAmounts) {
        // Each amount is read when the dialog opens, so a later change in the configuration does
        // not alter an open one.
        addAmount(GlobalConfigAdapter::getInstance()->getIntValue(key), position, 2.0f / 3);
    }
    addText(contentPanel_, "big_gift_des_gp", FntName::Title, at(321, 314).scaled(5.0f / 9));
    addLine(StringTunables::format("big_gift_price_gp", kShownPrice), {277, 257}, 2.0f / 3);
    addAfter(addLine(StringTunables::getString("big_gift_off_des_gp"), {277, 204}, 5.0f / 9), "big_gift_off.png");
    wrap(addLine(StringTunables::getString("big_gift_props_des_gp"), {66, 110}, 5.0f / 9), 220);
    addBuyButton({321, 23}, kProductId);
    return true;
}
