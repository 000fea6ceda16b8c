#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

/// A developer's list of commands, and of enemies to send into the running battle. No screen of the game opens it.
class DebugLayer final : public engine::Layer, private engine::TableViewDataSource {
public:
    bool init() override;

private:
    struct Row {
        std::string text;
        std::function<void()> run;
    };

    void addRows();
    void spawn(const std::string& enemy);
    void toast(const std::string& text);

    int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(rows_.size()); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return {600, 50}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override { rows_[cell->getIdx()].run(); }

    std::vector<Row> rows_; ///< from the bottom up
};
