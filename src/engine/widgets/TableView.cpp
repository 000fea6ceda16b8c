/*
 * Keeps cells only for the part of a list that is in view. reloadData turns the source's sizes
 * into edges_, from which cellRect places the cells; each scroll step reaches didScroll, which
 * recycles cells that left and asks the source for those that came in. cells_ holds the shown ones
 * by index, spareCells_ those waiting for dequeueCell.
 */
#include "engine/widgets/TableView.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* source, Size viewSize, Direction direction, FillOrder order) {
    return make<TableView>(source, viewSize, direction, order);
}

TableView::TableView(TableViewDataSource* source, Size viewSize, Direction direction, FillOrder order)
    : ScrollView(viewSize, direction), source_(source), order_(order) {}

void TableView::reloadData() {
    while (!cells_.empty()) recycleCell(cells_.begin()->first);
    const bool horizontal = getDirection() == Direction::Horizontal;
    edges_.assign(1, 0);
    for (int i = 0, count = source_->numberOfCellsInTableView(this); i < count; ++i) {
        const Size size = source_->tableCellSizeForIndex(this, i);
        edges_.push_back(edges_.back() + (horizontal ? size.width : size.height));
    }
    const Size size = horizontal ? Size{edges_.back(), getViewSize().height} : Size{getViewSize().width, edges_.back()};
    // An unchanged size keeps the offset, so the cells are filled in directly; otherwise
    // setContainerSize moves to the top left and gets to didScroll through scrollTo.
    if (size == getContainer()->getContentSize()) {
        didScroll();
    } else {
        setContainerSize(size);
    }
}

void TableView::updateCellAtIndex(int index) {
    if (!cellAtIndex(index)) return;
    recycleCell(index);
    addCell(index);
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

TableViewCell* TableView::dequeueCell() {
    if (spareCells_.empty()) return nullptr;
    TableViewCell* cell = spareCells_.front();
    keepForFrame(cell);
    spareCells_.erase(spareCells_.begin());
    return cell;
}

void TableView::didScroll() {
    // Negating the offset gives the window in container space. It is shrunk a little so that cells
    // merely touching its edge stay out.
    const Rect view = Rect{-getContentOffset(), getViewSize()}.expanded(-0.01f, -0.01f);
    // Recycling comes first, so the source can reuse these cells for the ones added below.
    for (int i = 0; i < cellCount(); ++i) {
        if (cellAtIndex(i) && !view.intersects(cellRect(i))) recycleCell(i);
    }
    for (int i = 0; i < cellCount(); ++i) {
        if (!cellAtIndex(i) && view.intersects(cellRect(i))) addCell(i);
    }
}

void TableView::didTap(Vec2 point) {
    for (const auto& [index, cell] : cells_) {
        // Returns at once, as the source may reload the table and change cells_ during the call.
        if (cellRect(index).contains(point)) return source_->tableCellTouched(this, cell);
    }
}

Rect TableView::cellRect(int index) const {
    const float start = edges_[index], length = edges_[index + 1] - start;
    if (getDirection() == Direction::Horizontal) return {start, 0, length, getViewSize().height};
    // With lengths 50 and 30, edges_ is 0, 50, 80: top down, cell 0 starts at 80 - 0 - 50 = 30 and
    // cell 1 at 0.
    return {0, order_ == FillOrder::TopDown ? edges_.back() - start - length : start, getViewSize().width, length};
}

void TableView::addCell(int index) {
    TableViewCell* cell = source_->tableCellAtIndex(this, index);
    if (!cell) return;
    cell->index_ = index;
    cell->setPosition(cellRect(index).origin);
    cell->setContentSize(cellRect(index).size);
    cells_[index] = cell;
    getContainer()->addChild(cell);
}

void TableView::recycleCell(int index) {
    // Enough for a full view; a source that never reuses cells must not pile them up.
    constexpr std::size_t kMostSpareCells = 32;
    // The index must be in cells_. The local reference keeps the cell alive through removal, even
    // when the spare list is full.
    const RefPtr<TableViewCell> cell = cells_.extract(index).mapped();
    cell->index_ = -1;
    cell->removeFromParent();
    if (spareCells_.size() < kMostSpareCells) spareCells_.push_back(cell);
}

} // namespace engine
