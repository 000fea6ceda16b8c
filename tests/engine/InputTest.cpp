/*
 * Sends touches to listeners, buttons, tables and scroll views on the stage and checks who reacts.
 * Touches go in through input_, singly or through tap() and drag(), and whatever hears them adds
 * to events_, which the tests compare as text. The fixture is also the data source of a table with
 * 1000 rows, while Buttons supplies cells that can be tapped themselves.
 */
#include "engine/Stage.h"
#include "engine/widgets/TableView.h"

using namespace engine;

namespace {

class InputTest : public Stage, public TableViewDataSource {
protected:
    TouchListener* listen(Node* node, const std::string& name) {
        // Returning true claims the touch, and only then does the listener hear its end. A
        // beginning is recorded as the name, an end as "^" and the name.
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
        // With the menu at the origin, the item's position is also its position on the stage.
        add(Menu::create(item))->setPosition(0, 0);
        return item;
    }

    void drag(Vec2 from, Vec2 to) {
        input_.touchBegan(0, from);
        // Ten moves over 0.2 seconds, with a step after each, so that views see a movement in time
        // and not one leap.
        for (int i = 1; i <= 10; ++i) {
            input_.touchMoved(0, from + (to - from) * (i / 10.f));
            step(0.02f);
        }
        input_.touchEnded(0, to);
    }

    int numberOfCellsInTableView(TableView*) override { return 1000; }
    Size tableCellSizeForIndex(TableView*, int) override { return {100, 50}; }
    TableViewCell* tableCellAtIndex(TableView* table, int) override {
        // Only cells made afresh are counted, which lets a test see how well they are reused.
        if (TableViewCell* spare = table->dequeueCell()) return spare;
        ++cellsMade_;
        return TableViewCell::create();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { events_ += std::to_string(cell->getIdx()); }

    int cellsMade_ = 0;
};

TEST_F(InputTest, TouchesGoFromTheTopDownUntilOneIsSwallowed) {
    listen(add(Node::create(), 0), "c");
    // Added in the order c, a, b but layered a, b, c from the top, so the result cannot come from
    // the order of adding. a lets the touch through and b swallows it before c.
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

// A board that opens under a finger already down, such as a battle's result, hears nothing of that finger.
TEST_F(InputTest, AListenerThatComesInMidGestureHearsNothingOfIt) {
    listen(add(Node::create(), 0), "a");
    input_.touchBegan(0, {1, 1});
    TouchListener* board = listen(add(Node::create(), 1), "b");
    board->onMoved = note("~b");
    input_.touchMoved(0, {2, 2});
    step(0);
    input_.touchEnded(0, {2, 2});
    EXPECT_EQ(events_, "a^a");
    // A fresh touch does reach the board, which lies on top and swallows it before a.
    tap({1, 1});
    EXPECT_EQ(events_, "a^ab^b");
}

TEST_F(InputTest, AButtonActsOnlyWhenReleasedOnItWhileShownAndEnabled) {
    MenuItem* button = addButton();
    // Near the corner of the button, which covers 30 to 70 both ways.
    tap({35, 65});
    EXPECT_EQ(takeEvents(), "click");

    // Four gestures that must not click: released outside, cancelled, on a disabled button and on
    // a hidden menu.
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
    // Rows are 50 high and the view 200, so row 1 covers y from 100 to 150. The second tap has the
    // same height but lies beside the table.
    tap({50, 130});
    tap({150, 130});
    EXPECT_EQ(takeEvents(), "1");

    // Pulls the table down beyond its first row; in the two seconds that follow it must return to
    // where it began.
    drag({50, 190}, {50, 10});
    step(0.02f, 100);
    EXPECT_NEAR(table->getContentOffset().y, top, 0.5);

    // Ten drags of 180 give about 1800, less what it takes to recognise a drag, hence the limit of
    // 1500.
    for (int i = 0; i < 10; ++i) drag({50, 10}, {50, 190});
    EXPECT_GT(table->getContentOffset().y, top + 1500);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    // At most five rows show at once, as 200 / 50 = 4 plus one when two are cut, which leaves room
    // for one spare.
    EXPECT_LE(cellsMade_, 6);
    EXPECT_EQ(events_, "");
}

/// Ten cells, each filled by a button that says its index.
class Buttons final : public TableViewDataSource {
public:
    Buttons(Size cell, std::string& heard) : cell_(cell), heard_(heard) {}

    int numberOfCellsInTableView(TableView*) override { return 10; }
    Size tableCellSizeForIndex(TableView*, int) override { return cell_; }
    TableViewCell* tableCellAtIndex(TableView*, int index) override {
        // No spare cell is asked for, because a button's index is fixed when it is made.
        Node* picture = Node::create();
        picture->setContentSize(cell_);
        MenuItem* item =
            MenuItem::create(picture, nullptr, nullptr, [this, index](MenuItem*) { heard_ += std::to_string(index); });
        item->setPosition(cell_.width / 2, cell_.height / 2);
        TableViewCell* cell = TableViewCell::create();
        cell->addChild(Menu::create({item}));
        return cell;
    }

private:
    Size cell_;
    std::string& heard_;
};

TEST_F(InputTest, ButtonsInCellsTakeTapsOnlyInsideTheTableAlongEitherAxis) {
    Buttons rows({100, 50}, events_), columns({50, 100}, events_);
    // Filled from the bottom up, and opened at the top: 9 at the top, half of 5 below the view.
    TableView* list = add(TableView::create(&rows, {100, 200}, ScrollView::Direction::Vertical));
    list->setPosition(0, 100);
    list->reloadData();
    for (const Vec2 point : {Vec2(50, 290), Vec2(50, 110)}) tap(point);
    EXPECT_EQ(takeEvents(), "96");
    // The tap at 110 is 10 above the view's lower edge, so it meets the content at 10 + 275 = 285,
    // in row 5 (250 to 300). The taps at 90 and 310 would hit the buttons of rows 5 and 9, but lie
    // outside the view.
    list->setContentOffset({0, -275});
    for (const Vec2 point : {Vec2(50, 110), Vec2(50, 90), Vec2(50, 310)}) tap(point);
    EXPECT_EQ(takeEvents(), "5");

    TableView* strip = add(TableView::create(&columns, {200, 100}, ScrollView::Direction::Horizontal));
    strip->setPosition(100, 300);
    strip->reloadData();
    // At x = 110 the content is at 10 + 25 = 35, in column 0, and at x = 290 at 215, in column 4.
    // The taps at 90 and 310 would meet the same two columns outside the view.
    strip->setContentOffset({-25, 0});
    for (const Vec2 point : {Vec2(110, 350), Vec2(90, 350), Vec2(290, 350), Vec2(310, 350)}) tap(point);
    EXPECT_EQ(takeEvents(), "04");
}

TEST_F(InputTest, ATouchStopsTheScrollingButNotTheViewsOwnActions) {
    ScrollView* view = add(ScrollView::create({100, 100}, ScrollView::Direction::Vertical));
    view->setContainerSize({100, 400});
    view->setOpacity(0);
    view->runAction(fadeIn(1));
    // The view opens at the top, at 100 - 400 = -300, so after half a second it is halfway to
    // -100, at -200. The touch must hold it there.
    view->setContentOffsetInDuration({0, -100}, 1);
    step(0);
    step(0.5f);
    input_.touchBegan(0, {50, 50});
    step(0.5f);
    input_.touchEnded(0, {50, 50});
    EXPECT_NEAR(view->getContentOffset().y, -200, 1);
    view->setContentOffset({0, -150});
    step(0.5f);
    // The fade has had its full second by now, so the touch stopped only the scrolling.
    EXPECT_EQ(view->getOpacity(), 255);
}

} // namespace
