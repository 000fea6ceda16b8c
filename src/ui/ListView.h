#pragma once

#include <functional>

#include "engine/widgets/TableView.h"

/// A scrolling list of equal rows, from the top or from the left, each built when it comes into view.
/// It is placed by its bottom left corner.
class ListView final : public engine::Node, private engine::TableViewDataSource {
public:
    using Direction = engine::ScrollView::Direction;
    using Count = std::function<int()>;
    /// Puts the content of a row into an empty cell.
    using Fill = std::function<void(engine::Node* cell, int row)>;

    static ListView* create(engine::Size viewSize, engine::Size rowSize, Count count, Fill fill,
                            Direction direction = Direction::Vertical);
    ListView(engine::Size viewSize, engine::Size rowSize, Count count, Fill fill, Direction direction);

    void reloadData() { table_->reloadData(); }
    void updateRow(int row) { table_->updateCellAtIndex(row); }
    engine::TableView* getTable() const { return table_; }

private:
    int numberOfCellsInTableView(engine::TableView*) override { return count_(); }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return rowSize_; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    engine::Size rowSize_;
    Count count_;
    Fill fill_;
    engine::TableView* table_;
};
