#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/TableView.h"
#include "ui/GameUILayer.h"

/// The rows of the ranking table, read from the client's rank record whenever the table asks.
class WDRankDataSource final : public engine::TableViewDataSource {
public:
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::Size cellSizeForTable(engine::TableView* table);
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) {}
    void scrollViewDidZoom(engine::ScrollView*) {}
};

/// The ranking table's rows answer no touch.
class WDRankScrollDelegate final {
public:
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
    void tableCellHighlight(engine::TableView*, engine::TableViewCell*) {}
    void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) {}
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) {}
};

/// The world boss's lobby: a news panel with the war, its rules and the hero boards, and a rank panel with the
/// player's results. Each panel is built anew from the client's records whenever those may have changed. Awards that
/// the player has not taken go to the inbox when the screen goes.
class WorldBossMapLayer final : public GameUILayer {
public:
    static WorldBossMapLayer* create();
    ~WorldBossMapLayer() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void onBack(engine::Ref* sender = nullptr) override;

    /// Scrolling the screen's views changes nothing else on it.
    void scrollViewDidScroll(engine::ScrollView*) {}
    void scrollViewDidZoom(engine::ScrollView*) {}

    /// The picture of a boss.
    static void getBossImageDes(const std::string& boss, std::string& out);

private:
    void showTab(bool news);
    void onNewsTabClicked();
    void onRankTabClicked();
    void addProgress(engine::Node* parent, bool blocks);
    static void dismissProgress(engine::Node* parent);
    void toast(const std::string& key);

    /// A blocking request dims the screen and takes its touches.
    void fetchMatchInfo(bool blocks);
    void pollMatchInfo();
    void fetchRankInfo();
    /// While damage that the ranking must count is on its way, the ranking is asked for again now and then, as long as
    /// its tab is up.
    void askForRankingAgainSoon();
    void onWordbossMatchSynced();
    void onWordbossMatchSyncFailed();
    void onWordbossRankSynced();
    void onWordbossRankSyncFailed();
    void onWordbossStatusSynced();
    void onWordbossStatusSyncFailed();

    void initHeroBoard();
    void onHeroBoardClicked(const std::string& key);
    void onRefreshHeroBoard(const engine::Value& picked);
    void onUnlockBoard();
    void saveBoards();
    void onFightClicked();
    void showShortOfHeroes();
    void tipHeroesOnce();
    void showVersionError();

    void initNewsView();
    void addPaneToggle(engine::Node* infoPane, engine::Node* rulePane);
    void initFightPanel(engine::Node* pane, bool open);
    /// Counts down to the next war, or to the end of this one, and asks for news once it is over.
    void updateCountdownLabel(engine::Label* countdown, bool open);

    void initRankView();
    void addAward(engine::Node* value, int rank, int award);
    void onReceiveRankAward(int rank, int award);
    static void addListPlate(engine::Node* parent);

    engine::MenuItem* newsTabButton = nullptr;
    engine::MenuItem* rankTabButton = nullptr;
    engine::Node* newsView = nullptr;
    engine::Node* rankView = nullptr;
    std::vector<std::pair<const char*, engine::Subscription>> subscriptions_;
    std::string unlockBoardKey; ///< the board whose price awaits confirmation
    bool matchInfoReceived = false;
    bool rankInfoReceived = false;
    bool isFetchingMatch = false;
    bool isFetchingRank = false;
    bool polledLately_ = false;
    bool shortHeroTipShown = false;
    bool versionErrorShown_ = false;
    std::unique_ptr<WDRankScrollDelegate> rankTableDelegate = std::make_unique<WDRankScrollDelegate>();
    std::unique_ptr<WDRankDataSource> rankDataSource = std::make_unique<WDRankDataSource>();
};
