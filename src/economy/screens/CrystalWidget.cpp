/*
 * Shows the blue and purple balances as two stacked counters, with or without a shop button beside
 * them. The create functions choose an init variant, and both variants go through addCounters,
 * which builds the labels, fills them and subscribes to the wallet's notifications. The update
 * methods write to labels that exist only after addCounters has run.
 */
#include "economy/screens/CrystalWidget.h"

#include "economy/CrystalManager.h"
#include "economy/screens/ShopLayer.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

void showBalance(Label* label, CrystalType type) {
    label->setString(CrystalManager::getInstance()->getCoinInString(type));
    // The scale is set back before shrinking, because the label may still be small from an
    // earlier, longer number. Without this, a short balance after a long one would stay small.
    label->setScale(2.f / 3);
    shrinkToWidth(label, 72);
}

} // namespace

CrystalWidget* CrystalWidget::create() {
    auto* widget = make<CrystalWidget>();
    return widget->initWithNoCallBack() ? widget : nullptr;
}

CrystalWidget* CrystalWidget::create(std::function<void()> onShop) {
    auto* widget = make<CrystalWidget>();
    return widget->initWithCallBack(std::move(onShop)) ? widget : nullptr;
}

CrystalWidget* CrystalWidget::createWithShopButton() {
    return create([] {
        playButtonSound();
        pushScreen(ShopLayer::create(true, false));
    });
}

bool CrystalWidget::initWithCallBack(std::function<void()> onShop) {
    // The counters stand 38 units further left than in the variant without a button, which makes
    // room for it.
    addCounters(845, 28);
    addButton(this, "ui_shop_btn.png", onScreen(916, 526), [onShop = std::move(onShop)] {
        // Calling an empty std::function would throw, so without a function the button does
        // nothing.
        if (onShop) onShop();
    });
    return true;
}

bool CrystalWidget::initWithNoCallBack() {
    addCounters(883, 32);
    return true;
}

void CrystalWidget::updateBlueCrystal() { showBalance(blueLabel_, CrystalType::Blue); }

void CrystalWidget::updatePurpleCrystal() { showBalance(purpleLabel_, CrystalType::Purple); }

// x places the panels on the screen, while labelX is measured inside a panel.
void CrystalWidget::addCounters(float x, float labelX) {
    struct Counter {
        CrystalType type;
        const char* icon;
        float panelRise, iconRise, labelRise;
        // Points at the member that is to receive the label, so one loop can fill both.
        Label** label;
    };
    for (const Counter& counter : {Counter{CrystalType::Blue, "blue_crystal.png", 18, 1, 0, &blueLabel_},
                                   Counter{CrystalType::Purple, "purple_crystal.png", -17, -1, -2, &purpleLabel_}}) {
        // The rise is multiplied by the screen's scale, so the gap between the two panels grows
        // and shrinks with them.
        Sprite* panel =
            addPicture(this, "ui_crystal_bg.png", onScreen(x, 526).shifted(0, counter.panelRise * minScale()));
        // Both panels share one background picture, mirrored for the lower one.
        panel->setFlippedY(counter.type == CrystalType::Purple);
        const float middle = panel->getContentCenter().y;
        addPicture(panel, counter.icon, at(12, middle + counter.iconRise));
        *counter.label = addLabel(panel, "", FntName::Title, at(labelX, middle + counter.labelRise).anchored(0, 0.5));
    }
    // Must follow the loop, since the labels are null until then.
    updateBlueCrystal();
    updatePurpleCrystal();
    observe(Notify::kUpdateBlueCrystal, [this] { updateBlueCrystal(); });
    observe(Notify::kUpdatePurpleCrystal, [this] { updatePurpleCrystal(); });
}
