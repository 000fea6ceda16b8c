#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/NotificationCenter.h"
#include "ui/GameUILayer.h"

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

    void initRankView();
    void addAward(engine::Node* value, int rank, int award);
    void onReceiveRankAward(int rank, int award);
    static void addListPlate(engine::Node* parent);

    engine::MenuItem* newsTabButton_ = nullptr;
    engine::MenuItem* rankTabButton_ = nullptr;
    engine::Node* newsView_ = nullptr;
    engine::Node* rankView_ = nullptr;
    std::vector<std::pair<const char*, engine::Subscription>> subscriptions_;
    std::string unlockBoardKey_; ///< the board whose price awaits confirmation
    bool matchInfoReceived_ = false;
    bool isFetchingMatch_ = false;
    bool isFetchingRank_ = false;
    bool polledLately_ = false;
    bool shortHeroTipShown_ = false;
    bool versionErrorShown_ = false;
};
