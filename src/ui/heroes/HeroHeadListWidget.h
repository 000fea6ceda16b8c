#pragma once

#include <string>
#include <vector>

#include "engine/widgets/TableView.h"

class HeroWidget;

/// The strip of heads on the heroes screen. It holds every hero's card and shows the chosen one's, and it keeps the
/// battle list: the heroes that the player takes into the campaign, the one taken last in front.
class HeroHeadListWidget final : public engine::Node, private engine::TableViewDataSource {
public:
    static HeroHeadListWidget* create(std::vector<std::string> heroNames, const std::string& heroName,
                                      const std::string& pageName);
    bool init(std::vector<std::string> heroNames, const std::string& heroName, const std::string& pageName);

    void selectHero(const std::string& heroName);
    /// Puts a hero into the battle list or takes it out, in memory only.
    void onHeroBattle(const std::string& heroName, bool take, bool animate);
    /// Moves the heads of the battle list to the front.
    void sortHeroByBattle();
    /// An empty list is not stored, so the campaign keeps its last hero.
    void saveBattleList() const;

    void onEnter() override;
    void onExit() override;

private:
    void loadBattleList();
    HeroWidget* findCard(const std::string& heroName) const;
    void onBuyHeroSuccess(const std::string& heroName);

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(heroNames_.size()); }
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    std::vector<std::string> heroNames_; ///< in the order of the heads
    std::vector<std::string> battleList_;
    std::vector<HeroWidget*> cards_;
    std::string selectedHero_;
    engine::TableView* tableView_ = nullptr;
};
