/*
 * Adapts a table view to two callbacks, one that counts the rows and one that fills a cell, by
 * acting as the table's data source.
 */
#include "ui/ListView.h"

using namespace engine;

ListView* ListView::create(Size viewSize, Size rowSize, Count count, Fill fill, Direction direction) {
    auto* list = make<ListView>(viewSize, rowSize, std::move(count), std::move(fill), direction);
    list->addChild(list->table_);
    list->reloadData();
    return list;
}

// The table is built last, so the row size and both callbacks are ready before it receives this
// list as its source.
ListView::ListView(Size viewSize, Size rowSize, Count count, Fill fill, Direction direction)
    : rowSize_(rowSize),
      count_(std::move(count)),
      fill_(std::move(fill)),
      table_(TableView::create(this, viewSize, direction, TableView::FillOrder::TopDown)) {}

TableViewCell* ListView::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A reused cell still holds the content of another row, which would show through under the new
    // one.
    cell->removeAllChildren();
    fill_(cell, index);
    return cell;
}
