/*
 * Shows two discounted packs side by side, with a countdown to the end of the sale. The kOffers
 * table ties each pack to its button, its purchase record and its paid notification, and init
 * walks it once. From then on the layer is driven by events: a paid notification hides one button,
 * and the finished notification or the countdown closes the layer.
 */
#include "economy/screens/CrazyDiscountLayer.h"

#include "economy/MXUtil.h"
#include "economy/StoreManager.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

struct Offer {
    int number;
    float x;
    const char* buttonName;
    const char* recordKey;
    const char* paidNotification;
};

constexpr Offer kOffers[] = {
    {1, 174, "blue_crystal_but_btn", MXUtil::kDiscountBlueKey, Notify::kDiscountBluePaid},
    {2, 466, "purple_crystal_but_btn", MXUtil::kDiscountPurpleKey, Notify::kDiscountPurplePaid},
};

} // namespace

bool CrazyDiscountLayer::init() {
    if (!initGiftStage("ui_header_tab_crazydiscount")) return false;
    addPackArea();
    const char* picture =
        StringTunables::isLocaleChina() ? "crazydiscount_crystal_%d.png" : "crazydiscount_crystal_us_%d.png";
    const int window = StoreManager::getInstance()->getDiscountBeginTime();
    for (const Offer& offer : kOffers) {
        addPicture(contentPanel_, format(picture, offer.number), {offer.x, 186});
        MenuItem* button = addBuyButton({offer.x, 18}, format("discount%d", offer.number));
        button->setName(offer.buttonName);
        // A purchase record equal to this window's begin time means the pack was bought in this
        // sale. A record from an earlier window differs, so the button shows again.
        button->setVisible(KslPrefs::getDiscountItemFinishTime(offer.recordKey) != window);
        observe(offer.paidNotification, [button] { button->setVisible(false); });
    }
    observe(Notify::kDiscountFinished, [this] { dismiss(); });

    // Starts empty; the tick below writes the text.
    Label* countdown = addLabel(contentPanel_, {}, FntName::Content,
                                at(321, 358).anchored(0.5, 1).scaled(23.0f / 24).tinted({161, 114, 59}));
    schedule("countdown", 1, [this, countdown] {
        const int seconds = StoreManager::getInstance()->getRemainTime();
        // Returns before the label is written, so zero or a negative time is not shown.
        if (seconds < 1) return onBack();
        countdown->setString(StoreManager::formateTimeString(seconds));
    });
    return true;
}
