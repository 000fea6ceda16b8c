/*
 * Measures, in every language, the drawn extent of rating words and icons on the handbook and on
 * the unit cards. Both tests put up a screen with show() and pass part of it to
 * expectRatingsClear, which starts from the plates and looks for the icon and word on each one's
 * row. The row count it returns is compared with the number a unit should have, so a screen on
 * which no plate is found fails too.
 */
#include "drive/Inspector.h"
#include "hud/UnitCards.h"
#include "support/InEveryLanguage.h"
#include "ui/handbook/HandBookLayer.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/handbook/UIUnit.h"

using namespace engine;

namespace {

// Gives an empty name for a node that is no sprite or has no frame, so callers can compare the
// result without a null check.
std::string pictureOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
}

// Measures what is drawn, the ink of a label or the trimmed part of a picture, because blank
// margins in a node's own box would count as overlap. Anything that is not a Label must be a
// Sprite with a frame, as the cast is unchecked.
Rect worldBox(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->getNodeToWorldTransform().apply(label->getInkRect());
    const auto* sprite = static_cast<const Sprite*>(&node);
    return node.getNodeToWorldTransform().apply(
        Rect(sprite->getOffsetPosition(), sprite->getSpriteFrame()->getTrimmedRect().size));
}

class RatingRowsTest : public ScreenInEveryLanguage {
protected:
    /// Each rating word under `root` lies on its plate, clear of the icon at the plate's left end. Returns how many
    /// rows there were; `unit` names them in a failure.
    static int expectRatingsClear(const Node& root, const std::string& unit);
};

int RatingRowsTest::expectRatingsClear(const Node& root, const std::string& unit) {
    int rows = 0;
    forEachNode(root, [&](const Node& plate) {
        if (pictureOf(plate) != "handbook_line.png") return;
        const Rect line = worldBox(plate);
        const Node *icon = nullptr, *word = nullptr;
        for (const auto& sibling : plate.getParent()->getChildren()) {
            const Rect box = sibling->getWorldBoundingBox();
            // A sibling belongs to this row if its middle height lies within the plate's and the
            // two boxes overlap. That keeps out the words and icons of neighbouring rows under the
            // same parent.
            if (box.midY() < line.minY() || box.midY() > line.maxY() || !line.intersects(box)) continue;
            if (pictureOf(*sibling).starts_with("handbook_att_")) icon = sibling.get();
            if (dynamic_cast<const Label*>(sibling.get())) word = sibling.get();
        }
        // A failed assertion leaves only the lambda, so the walk goes on to the next plate and the
        // row stays uncounted.
        ASSERT_TRUE(icon && word) << unit;
        const Rect ink = worldBox(*word), mark = worldBox(*icon);
        const std::string& text = static_cast<const Label*>(word)->getString();
        EXPECT_GT(ink.minX(), mark.maxX()) << unit << ": \"" << text << "\" reaches " << pictureOf(*icon);
        EXPECT_LE(ink.maxX(), line.maxX()) << unit << ": \"" << text << "\" runs past its plate";
        ++rows;
    });
    return rows;
}

// Every rating stands clear of the heart, sword, stopwatch or wing beside it, however long its word ("Muy veloz").
TEST_P(RatingRowsTest, EveryEnemysRatingsOnTheHandbookStandClearOfTheirIcons) {
    for (int enemy = 0; enemy < HandBookTunables::getEnemySize(); ++enemy) HandBookTunables::saveEnemyUnlock(enemy);
    const Node* handbook = show([] { return HandBookLayer::create(); });
    for (int enemy = 0; enemy < HandBookTunables::getEnemySize(); ++enemy) {
        const std::string name = HandBookTunables::getEnemy(enemy)->getName();
        // The search turns pages to the right only and goes on from the page of the enemy before.
        while (!inspect::findNamed(name + ".png")) {
            session_.tap(inspect::findNamed("handbook_right_select.png").value());
            session_.step();
        }
        session_.tap(*inspect::findNamed(name + ".png"));
        session_.step();
        EXPECT_EQ(expectRatingsClear(*handbook, name), 4);
    }
}

TEST_P(RatingRowsTest, EveryUnitsRatingsOnItsCardStandClearOfTheirIcons) {
    // A vector keeps the order of insertion, which the check of the cards relies on to match each
    // card to its unit.
    std::vector<std::pair<std::string, UnitType>> units;
    for (int enemy = 0; enemy < HandBookTunables::getEnemySize(); ++enemy)
        units.emplace_back(HandBookTunables::getEnemy(enemy)->getName(), UnitType::Enemy);
    for (int tower = 0; tower < HandBookTunables::getTowerSize(); ++tower) {
        // Both levels of a tower lead to the card of its first.
        const std::pair entry(HandBookTunables::getTower(tower)->getBelongName(), UnitType::Tower);
        if (std::ranges::find(units, entry) == units.end()) units.push_back(entry);
    }
    const Node* cards = show([&] {
        Node* all = Node::create();
        for (const auto& [name, type] : units)
            fillUnitCard(ui::addPanel(all, "ui_paper_9.png", kUnitCardSize, ui::screenCenter()), name, type);
        return all;
    });
    // Panels were added in the order of units, so the nth child is the card of units[n]. Enemies
    // show four ratings, towers three.
    int index = 0;
    for (const auto& card : cards->getChildren()) {
        const auto& [name, type] = units[index++];
        EXPECT_EQ(expectRatingsClear(*card, name), type == UnitType::Enemy ? 4 : 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RatingRowsTest, kEveryLanguage);

} // namespace
