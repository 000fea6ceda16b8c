#pragma once

#include <string>
#include <vector>

#include "ui/heroes/HeroPage.h"

struct EquipmentInfo;
struct EquipmentProperty;

/// The page of a hero's card with its four pieces of equipment. For the chosen piece it shows the figures now and after
/// the next step, and the fragments that the step takes; the step itself also costs purple crystals.
class HeroEquipmentInfoWidget final : public HeroPage {
public:
    static HeroEquipmentInfoWidget* create(HeroWidget& card) {
        return engine::withInit(engine::make<HeroEquipmentInfoWidget>(card));
    }
    using HeroPage::HeroPage;
    bool init() override;
    void show() override;

    /// The answers of `FragementBuyDialog` and `EquipmentUpgradeDialog`. Either fails only for want of crystals.
    void onAllBuyResult(bool success);
    void upgradeFinalResult(bool success, const std::string& piece);

private:
    struct Slot {
        std::string piece;
        engine::Node* selection = nullptr;
        engine::MenuItem* button = nullptr;
        engine::Sprite* grade = nullptr;
        engine::Node* upgradeFlag = nullptr;
        engine::Vec2 flagHome;
    };

    void addSlot(const std::string& piece);
    void addTeach(const char* step, engine::Vec2 position) const;
    EquipmentInfo* findRecord(const std::string& piece) const;

    /// Selects a piece, and brings the whole page up to date.
    void setViewData(const std::string& piece);
    void refreshSlot(const Slot& slot);
    void showName(const EquipmentInfo& record);
    void addAttribute(const EquipmentInfo& record, const EquipmentProperty& property, float top);
    void addFragmentRows(const EquipmentInfo& record);

    void onSlotTapped(const std::string& piece);
    void onFragementSlotTouched(const std::string& fragment);
    void updateEquipment();
    /// False, after telling the player why, when the step cannot be bought.
    bool payForUpgrade(const EquipmentInfo& record, int price);
    void playUpgradeAnimation(const std::string& piece);

    std::vector<Slot> slots_;
    std::string selectedEquip_;
    engine::Node* details_ = nullptr; ///< what is made anew for each piece
    PriceButton upgrade_;
};
