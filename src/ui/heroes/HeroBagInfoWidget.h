#pragma once

#include <string>
#include <vector>

#include "ui/heroes/HeroPage.h"

/// The page of a hero's card that shows the player's stock of every equipment fragment. It tells where the chosen
/// fragment drops, and exchanges purple crystals for one.
class HeroBagInfoWidget final : public HeroPage {
public:
    static HeroBagInfoWidget* create(HeroWidget& card) {
        return engine::withInit(engine::make<HeroBagInfoWidget>(card));
    }
    using HeroPage::HeroPage;
    bool init() override;

    void show() override;
    /// Selects a fragment. One without a cell is ignored.
    void setViewData(const std::string& fragment);
    /// What the player is asked before crystals are exchanged for one of the fragment.
    static std::string exchangeQuestion(const std::string& fragment);

private:
    struct Cell {
        std::string fragment;
        engine::Node* icon = nullptr;
        engine::Label* count = nullptr;
    };

    void addGrid();
    void addDetails();
    void refreshCounts();
    void onGridTouch(const engine::Touch& touch);

    void onGetNow();
    void onExchange();
    void buyFragement(int price);
    void showClosingHint();

    std::vector<Cell> cells_;
    std::string selectedFragment_;
    engine::Node* frame_ = nullptr;
    engine::Node* selectionBorder_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* firstDescription_ = nullptr;
    engine::Label* secondDescription_ = nullptr;
    PriceButton exchange_;
};
