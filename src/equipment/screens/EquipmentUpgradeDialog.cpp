/*
 * Prices the whole climb to a piece's top step, shows the total with the saving, and on the button
 * takes the crystals, upgrades the piece and saves. The price is fixed when the dialog opens.
 */
#include "equipment/screens/EquipmentUpgradeDialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "economy/CrystalManager.h"
#include "economy/EconomyAdapter.h"
#include "equipment/EquipmentSystem.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

EquipmentUpgradeDialog* EquipmentUpgradeDialog::create(GameUILayer* owner, EquipmentInfo& piece, Result onResult) {
    return withInit(make<EquipmentUpgradeDialog>(owner), piece, std::move(onResult));
}

int EquipmentUpgradeDialog::getFullPrice(const EquipmentInfo& piece) {
    // The loop includes both ends. Were kMaxSubLevel 5, a piece at step 3 would pay for steps 3, 4
    // and 5, but at kMaxLevel only for 3 and 4.
    const int lastStep = EquipmentInfo::kMaxSubLevel - (piece.level == EquipmentInfo::kMaxLevel ? 1 : 0);
    // Summed in 64 bits and capped on return, so a huge total cannot wrap round to a negative
    // price.
    std::int64_t price = EquipmentSystem::getInstance()->getUpgradeEquipmentFinalPrice(&piece);
    for (int step = piece.subLevel; step <= lastStep; ++step) {
        price += EconomyAdapter::getEquipmentUpgradeCost(piece.level, step);
    }
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

bool EquipmentUpgradeDialog::init(EquipmentInfo& piece, Result onResult) {
    NoTouchLayer::init(true, true);
    const int fullPrice = getFullPrice(piece);
    // A full price of 99 gives 89.1, cut to 89, so the saving shown is 10.
    const int price = static_cast<int>(static_cast<float>(fullPrice) * 0.9f);
    // What the button takes is cut to a whole number, so the saving is whatever it leaves of the full price.
    const int saved = fullPrice - price;

    addPaperPanel();
    addCloseButton();
    addTitle(StringTunables::getString("dialog_tip_title"));
    addBody(StringTunables::format("equipment_upgrade_final", fullPrice, saved), 250, 0.833f);
    // The piece is captured by reference and must outlive the dialog.
    addMainButton("ui_button_upgrade_now", [this, &piece, price, onResult = std::move(onResult)] {
        const bool paid = CrystalManager::getInstance()->addCoin(CrystalType::Purple, -price);
        if (paid) {
            EquipmentSystem::getInstance()->upgradeEquipmentFinal(&piece);
            EquipmentSystem::getInstance()->flush();
        }
        // The result is reported whether or not the payment succeeded, and the dialog closes
        // either way.
        if (onResult) onResult(paid, piece.equipName);
        onBack();
    });
    popIn();
    return true;
}
