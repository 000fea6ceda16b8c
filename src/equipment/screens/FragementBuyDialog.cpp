/*
 * Lists the fragments that a piece's next upgrade still lacks, prices them together and sells them
 * in one purchase. init fills missing_ and totalPrice_, which the row of pictures and buy then use
 * unchanged, so the player pays exactly the price shown.
 */
#include "equipment/screens/FragementBuyDialog.h"

#include "economy/CrystalManager.h"
#include "equipment/EquipmentAdapter.h"
#include "equipment/screens/FragmentGrade.h"
#include "framework/FileStorage.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

FragementBuyDialog* FragementBuyDialog::create(GameUILayer* owner, const EquipmentInfo& piece, Result onResult) {
    return withInit(make<FragementBuyDialog>(owner), piece, std::move(onResult));
}

bool FragementBuyDialog::init(const EquipmentInfo& piece, Result onResult) {
    NoTouchLayer::init(true, true);
    onResult_ = std::move(onResult);
    for (const auto& [fragment, needed] : EquipmentSystem::getInstance()->getUpgradeNeeds(piece)) {
        const int count = needed - FileStorage::getEquipFragmentCount(fragment);
        // Fragments already held in sufficient number are left out, so a surplus of one never
        // lowers the price of another.
        if (count <= 0) continue;
        missing_.push_back({fragment, count});
        // With 10 needed, 4 held and a grade price of 5, this adds 6 * 5 = 30.
        totalPrice_ += count * FragmentGrade::of(fragment).getPrice();
    }

    Node* panel = addPaperPanel();
    addCloseButton();
    addTitle(StringTunables::getString("dialog_tip_title"));
    addBody(StringTunables::format("buy_all_need_fragement", totalPrice_), 265);
    addFragmentRow();
    const Spot priceSpot = at(panel->getContentCenter().x - 15, 85);
    addPicture(panel, "purple_crystal.png", priceSpot);
    addLabel(panel, std::to_string(totalPrice_), FntName::Content,
             priceSpot.shifted(20, 0).anchored(0, 0.5).tinted(kInk));
    addMainButton("ui_button_buy_now", [this] { buy(); });
    popIn();
    return true;
}

void FragementBuyDialog::addFragmentRow() {
    constexpr float kGap = 50;
    // Places are counted from the panel's centre: three fragments start at -1 and stand at -1, 0
    // and 1, two stand at -0.5 and 0.5.
    float place = (1 - std::ssize(missing_)) / 2.0f;
    for (const auto& [fragment, count] : missing_) {
        Node* border = addPicture(contentPanel_, FragmentGrade::of(fragment).getCellFrame(), {0, 130});
        const float width = border->getContentSize().width;
        // The border's width is known only once its picture exists, so the x of 0 given above is
        // replaced here.
        border->setPositionX(contentPanel_->getContentCenter().x + place++ * (width + kGap));
        addPicture(border, EquipmentAdapter::getEquipFragmentTextureName(fragment), centerOf(border));
        addLabel(border, corvane::format("x%d", count), FntName::Title, at(width, 0).anchored(1, 0).scaled(4 / 9.0f));
    }
}

void FragementBuyDialog::buy() {
    const bool paid = CrystalManager::getInstance()->addCoin(CrystalType::Purple, -totalPrice_);
    // Without payment no count changes, yet the callback still hears the result and the dialog
    // closes.
    if (paid) {
        for (const auto& [fragment, count] : missing_) {
            // The count is read again and added to, so fragments gained since the dialog opened
            // are kept.
            FileStorage::setEquipFragmentCount(fragment, FileStorage::getEquipFragmentCount(fragment) + count);
        }
        CrystalManager::flush();
        reportFragmentExchange(totalPrice_);
    }
    if (onResult_) onResult_(paid);
    onBack();
}
