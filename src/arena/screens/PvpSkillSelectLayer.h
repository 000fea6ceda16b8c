#pragma once

#include "engine/widgets/TableView.h"
#include "ui/NoTouchLayer.h"

struct PvpSkillItem;

/// The arena skills as a row of cards. A tap picks the one that is taken into fights, and crystals raise their levels.
class PvpSkillSelectLayer final : public NoTouchLayer, private engine::TableViewDataSource {
public:
    static PvpSkillSelectLayer* create(GameUILayer* owner) {
        return engine::withInit(engine::make<PvpSkillSelectLayer>(owner));
    }

    using NoTouchLayer::NoTouchLayer;
    bool init() override;
    /// Without sound or shrinking.
    void onBack(engine::Ref* sender = nullptr) override;

private:
    int numberOfCellsInTableView(engine::TableView*) override;
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

    void addUpgradeButton(engine::Node* card, int index);
    void selectTableCell(int index);
    void askToUpgrade(int index);
    void upgradeSkill();

    engine::TableView* tableView_ = nullptr;
    int selectedIndex_ = -1;
    int upgradeIndex_ = -1;
    bool tutorialActive_ = false;
};
