#include "economy/screens/CrystalWidget.h"

#include "economy/CrystalManager.h"
#include "economy/screens/ShopLayer.h"
#include "framework/Notifications.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

CrystalWidget* CrystalWidget::create() { return create(nullptr); }

CrystalWidget* CrystalWidget::create(std::function<void()> onShop) {
    auto* widget = make<CrystalWidget>();
    return widget->init(std::move(onShop)) ? widget : nullptr;
}

CrystalWidget* CrystalWidget::createWithShopButton() {
    return create([] {
        playButtonSound();
        pushScreen(ShopLayer::create(true, false));
    });
}

bool CrystalWidget::init(std::function<void()> onShop) {
    addCounters(onShop ? 845 : 883, onShop ? 28 : 32);
    if (onShop) addButton(this, "ui_shop_btn.png", onScreen(916, 526), std::move(onShop));
    return true;
}

void CrystalWidget::addCounters(float x, float labelX) {
    struct Counter {
        CrystalType type;
        const char* icon;
        const char* update;
        float panelRise, iconRise, labelRise;
    };
    for (const Counter& counter :
         {Counter{CrystalType::Blue, "blue_crystal.png", Notify::kUpdateBlueCrystal, 18, 1, 0},
          Counter{CrystalType::Purple, "purple_crystal.png", Notify::kUpdatePurpleCrystal, -17, -1, -2}}) {
        Sprite* panel =
            addPicture(this, "ui_crystal_bg.png", onScreen(x, 526).shifted(0, counter.panelRise * minScale()));
        panel->setFlippedY(counter.type == CrystalType::Purple);
        const float middle = panel->getContentCenter().y;
        addPicture(panel, counter.icon, at(12, middle + counter.iconRise));

        Label* label = addLabel(panel, "", FntName::Title, at(labelX, middle + counter.labelRise).anchored(0, 0.5));
        const auto showBalance = [label, type = counter.type] {
            label->setString(CrystalManager::getInstance()->getCoinInString(type));
            label->setScale(2.f / 3);
            shrinkToWidth(label, 72);
        };
        showBalance();
        observe(counter.update, showBalance);
    }
}
