#pragma once

#include <array>

#include "ui/heroes/HeroPage.h"

/// The first page of a hero's card: who the hero is, its figures, and the button that buys it or takes it into battle.
/// Two heroes may be taken until the normal campaign is finished, and three from then on.
class HeroInfoWidget final : public HeroPage {
public:
    static HeroInfoWidget* create(HeroWidget& card) { return engine::withInit(engine::make<HeroInfoWidget>(card)); }
    using HeroPage::HeroPage;
    bool init() override;

    void show() override;
    void onEnter() override;
    void onExit() override;

private:
    /// The hero's own figure, and what its equipment adds.
    struct StatRow {
        engine::Label* base = nullptr;
        engine::Label* bonus = nullptr;
    };

    void addStatRows();
    void addButtons();
    void setViewData();
    void updateStatRows();
    std::string describePrice() const;

    void onToggleHeroBattle();
    void onUnbattleHeroClicked();
    void onHeroBattleToParent(bool take);

    std::array<StatRow, 3> statRows_;
    engine::MenuItem* battleButton_ = nullptr;
    engine::MenuItem* buyButton_ = nullptr;
    engine::Label* battleCaption_ = nullptr;
    engine::Label* priceText_ = nullptr;
};
