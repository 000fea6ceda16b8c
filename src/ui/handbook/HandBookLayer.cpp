/*
 * Creates the three catalogues up front and afterwards merely shows one and hides the rest. The
 * pet tab passes a level check first, and a refusal leaves the current tab as it was.
 */
#include "ui/handbook/HandBookLayer.h"

#include "app/GlobalConfig.h"
#include "ui/UIToast.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandbookPetWidget.h"
#include "ui/handbook/UnitCatalogues.h"

bool HandBookLayer::init() {
    addBackdrop();
    addListAndDetailSheets();
    addTab("ui_header_tab_enemies", [this] { showCatalogue(kEnemyTab); });
    addTab("ui_header_tab_towers", [this] { showCatalogue(kTowerTab); });
    addTab("ui_header_tab_pets", [this] { onPet(); });

    // The order must match Tab, whose values index this array.
    catalogues_ = {engine::create<EnemyCatalogue>(), engine::create<TowerCatalogue>(),
                   engine::create<HandbookPetWidget>()};
    for (HandbookCatalogue* catalogue : catalogues_) addChild(catalogue);
    showCatalogue(kEnemyTab);
    return true;
}

void HandBookLayer::showCatalogue(Tab tab) {
    changeTabAction(tab);
    // The chosen catalogue is hidden too, so show() builds its details afresh.
    for (HandbookCatalogue* catalogue : catalogues_) catalogue->hide();
    catalogues_[tab]->show();
}

void HandBookLayer::onPet() {
    const int level = GlobalConfig::getInstance()->getIntValue("handbook_pet_unlock_level");
    if (LevelTunables::isPassedLevel(level)) {
        showCatalogue(kPetTab);
    } else {
        UIToast::showLockedUntil(this, level);
    }
}
