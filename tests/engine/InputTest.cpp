#include "engine/Stage.h"
#include "engine/widgets/TableView.h"

using namespace engine;

namespace {

class InputTest : public Stage, public TableViewDataSource {
protected:
    TouchListener* listen(Node* node, const std::string& name) {
        TouchListener* listener = node->addTouchListener([this, name](const Touch&) {
            events_ += name;
            return true;
        });
        listener->onEnded = note("^" + name);
        return listener;
    }

    /// 40 by 40, around (50, 50).
    MenuItem* addButton() {
        Node* picture = Node::create();
        picture->setContentSize({40, 40});
        MenuItem* item = MenuItem::create(picture, nullptr, nullptr, note("click"));
        item->setPosition(50, 50);
        add(Menu::create(item))->setPosition(0, 0);
        return item;
    }

    void drag(Vec2 from, Vec2 to) {
        input_.touchBegan(0, from);
        for (int i = 1; i <= 10; ++i) {
            input_.touchMoved(0, from + (to - from) * (i / 10.f));
            step(0.02f);
        }
        input_.touchEnded(0, to);
    }

    int numberOfCellsInTableView(TableView*) override { return 1000; }
    Size tableCellSizeForIndex(TableView*, int) override { return {100, 50}; }
    TableViewCell* tableCellAtIndex(TableView* table, int) override {
        if (TableViewCell* spare = table->dequeueCell()) return spare;
        ++cellsMade_;
        return TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { events_ += std::to_string(cell->getIdx()); }

    int cellsMade_ = 0;
};

TEST_F(InputTest, TouchesGoFromTheTopDownUntilOneIsSwallowed) {
    listen(add(Node::create(), 0), "c");
    listen(add(Node::create(), 2), "a")->swallows = false;
    listen(add(Node::create(), 1), "b");
    tap({1, 1});
    EXPECT_EQ(events_, "ab^a^b");
}

TEST_F(InputTest, ANodeThatLeavesInMidGestureHearsNoMoreOfIt) {
    Node* node = add();
    listen(node, "a");
    input_.touchBegan(0, {1, 1});
    node->removeFromParent();
    step(0);
    input_.touchEnded(0, {1, 1});
    EXPECT_EQ(events_, "a");
}

TEST_F(InputTest, AButtonActsOnlyWhenReleasedOnItWhileShownAndEnabled) {
    MenuItem* button = addButton();
    tap({35, 65});
    EXPECT_EQ(takeEvents(), "click");

    drag({50, 50}, {90, 50});
    input_.touchBegan(0, {50, 50});
    input_.touchCancelled(0);
    EXPECT_FALSE(button->isSelected());
    button->setEnabled(false);
    tap({50, 50});
    button->setEnabled(true);
    button->getParent()->setVisible(false);
    tap({50, 50});
    EXPECT_EQ(events_, "");
}

TEST_F(InputTest, ATableTellsTapsFromDragsReusesItsCellsAndSpringsBack) {
    TableView* table =
        add(TableView::create(this, {100, 200}, ScrollView::Direction::Vertical, TableView::FillOrder::TopDown));
    table->reloadData();
    const float top = table->getContentOffset().y;
    tap({50, 130});
    tap({150, 130});
    EXPECT_EQ(takeEvents(), "1");

    drag({50, 190}, {50, 10});
    step(0.02f, 100);
    EXPECT_NEAR(table->getContentOffset().y, top, 0.5);

    for (int i = 0; i < 10; ++i) drag({50, 10}, {50, 190});
    EXPECT_GT(table->getContentOffset().y, top + 1500);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_LE(cellsMade_, 6);
    EXPECT_EQ(events_, "");
}

} // namespace
