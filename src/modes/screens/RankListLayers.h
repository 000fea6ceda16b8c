#pragma once

#include <string>
#include <vector>

#include "engine/widgets/TableView.h"
#include "ui/NoTouchLayer.h"

/// A leaderboard's best fifty, over a bar with the player's own standing. A spinner turns while the list is awaited.
class LeaderboardLayer : public NoTouchLayer, private engine::TableViewDataSource {
public:
    struct Row {
        /// 0 for none.
        int rank;
        std::string name;
        /// The wave or the level that was reached.
        int progress;
        int score;
    };

    /// The notification tells that a list has come in.
    LeaderboardLayer(GameUILayer* owner, const char* progressKey, const char* notification)
        : NoTouchLayer(owner), progressKey_(progressKey), notification_(notification) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    static constexpr int kRowCount = 50;

private:
    /// True when the list at hand is fresh.
    virtual bool fetch() = 0;
    virtual std::vector<Row> getRows() const = 0;
    virtual Row getMyRow() const = 0;

    void addHeadings();
    void showLoading();
    void showRows();
    void onRankDataReady();

    int numberOfCellsInTableView(engine::TableView*) override { return std::ssize(rows_); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return {496, 50}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    const char* progressKey_;
    const char* notification_;
    std::vector<Row> rows_;
    engine::TableView* table_ = nullptr;
    engine::Node* myBar_ = nullptr;
};

/// The leaderboard of one endless level.
class EndlessRankListLayer final : public LeaderboardLayer {
public:
    static EndlessRankListLayer* create(GameUILayer* owner, int level) {
        return engine::withInit(engine::make<EndlessRankListLayer>(owner, level));
    }
    EndlessRankListLayer(GameUILayer* owner, int level);

private:
    bool fetch() override;
    std::vector<Row> getRows() const override;
    Row getMyRow() const override;

    int level_;
};

/// The one leaderboard of the expedition.
class TaskRankListLayer final : public LeaderboardLayer {
public:
    static TaskRankListLayer* create(GameUILayer* owner) {
        return engine::withInit(engine::make<TaskRankListLayer>(owner));
    }
    explicit TaskRankListLayer(GameUILayer* owner);

private:
    bool fetch() override;
    std::vector<Row> getRows() const override;
    Row getMyRow() const override;
};
