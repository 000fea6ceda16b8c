#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// One row or column of a `TableView`, placed by its bottom left corner.
class TableViewCell : public Node {
public:
    static TableViewCell* create() { return make<TableViewCell>(); }

    int getIdx() const { return index_; }

private:
    friend class TableView;

    int index_ = -1;
};

/// Tells a table what it holds, and hears of taps. It must outlive the table, as the table's ancestors do.
class TableViewDataSource {
public:
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    /// Makes the cell, or refills one from `TableView::dequeueCell`.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
    virtual void tableCellTouched(TableView*, TableViewCell*) {}

protected:
    ~TableViewDataSource() = default;
};

/// A scrolling list that holds only the cells in view. It is empty until `reloadData`.
class TableView final : public ScrollView {
public:
    /// Where cell 0 of a vertical table lies. Either way the table opens at its top.
    enum class FillOrder { BottomUp, TopDown };

    static TableView* create(TableViewDataSource* source, Size viewSize, Direction direction,
                             FillOrder order = FillOrder::BottomUp);
    TableView(TableViewDataSource* source, Size viewSize, Direction direction, FillOrder order);

    /// Asks for everything again. The offset is kept while the total length stays the same.
    void reloadData();
    void updateCellAtIndex(int index);
    /// Null for a cell out of view.
    TableViewCell* cellAtIndex(int index) const;
    /// A cell that has left the view, with its children as they were, or null.
    TableViewCell* dequeueCell();

private:
    void didScroll() override;
    void didTap(Vec2 point) override;
    int cellCount() const { return static_cast<int>(edges_.size()) - 1; }
    Rect cellRect(int index) const;
    void addCell(int index);
    void recycleCell(int index);

    TableViewDataSource* source_;
    FillOrder order_;
    std::vector<float> edges_{0}; ///< where each cell starts along the axis, and where the last one ends
    std::map<int, RefPtr<TableViewCell>> cells_;
    std::vector<RefPtr<TableViewCell>> spareCells_;
};

} // namespace engine
