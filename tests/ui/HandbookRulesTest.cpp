/*
 * Checks the rules behind the handbook: the order in which enemies are listed, the words that rate
 * a unit's properties and the way met pets are remembered. The fixture writes a small data file
 * with four enemies and one tower; a test of the order then calls init before it reads the list.
 */
#include "support/ProgressTest.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/handbook/HandbookAdapter.h"
#include "ui/handbook/HandbookMgr.h"
#include "ui/handbook/UnitType.h"

namespace {

class HandbookRulesTest : public ProgressTest {
protected:
    HandbookRulesTest() {
        writeData("handbook_units.xml", R"(<resources>
            <enemies><e name="a"/><e name="b"/><e name="c"/><e name="d"/></enemies>
            <towers><t name="bunker1" belong="bunker" type="2"/></towers>
        </resources>)");
    }

    // Joins the names into one string, so that a whole order is compared at once; the order of the
    // data file would read "abcd".
    static std::string enemyOrder() {
        std::string names;
        for (int i = 0; i < HandBookTunables::getEnemySize(); ++i) names += HandBookTunables::getEnemy(i)->getName();
        return names;
    }
};

TEST_F(HandbookRulesTest, MetEnemiesComeFirstInTheOrderOfMeeting) {
    HandbookAdapter::unlockEnemy("d");
    HandBookTunables::init();
    EXPECT_EQ(enemyOrder(), "dabc");

    // The index counts in the present order "dabc", so 2 means b, which moves up behind d. The
    // name on the next line is a tower's and must leave the enemies as they are.
    HandBookTunables::saveEnemyUnlock(2);
    HandBookTunables::saveEnemyUnlock("bunker1");
    EXPECT_EQ(enemyOrder(), "dbac");
    EXPECT_FALSE(HandBookTunables::isEnemyUnlock("bunker1"));
    // Four enemies have the indexes 0 to 3; the first one past the end gives null.
    EXPECT_EQ(HandBookTunables::getEnemy(4), nullptr);

    restart();
    HandBookTunables::init();
    // After the restart the two met enemies still lead, now with b before d, and the others keep
    // their order.
    EXPECT_EQ(enemyOrder(), "bdac");
}

TEST_F(HandbookRulesTest, RatesPropertiesAtTheirBounds) {
    using enum UnitPropertyType;
    constexpr auto enemy = UnitType::Enemy;
    constexpr auto tower = UnitType::Tower;
    // The rows sit at or near the bounds where a rating changes. A shorter interval is not always
    // rated faster: 1.4 is fast and 1.8 normal, but 0.05 is slow. An enemy's attack of 0.5 gives a
    // dash and 1 is low, while the life cost is shown as the number itself.
    const std::tuple<UnitType, UnitPropertyType, float, const char*> cases[] = {
        {enemy, HitPoints, 900, "handbook_very_high"},
        {enemy, HitPoints, 99, "handbook_low"},
        {enemy, Attack, 0.5f, "-"},
        {enemy, Attack, 1, "handbook_low"},
        {enemy, MoveSpeed, 19, "handbook_normal_fast"},
        {enemy, LifeCost, 20, "20"},
        {enemy, Range, 200, ""},
        {tower, HitPoints, 300, "handbook_high"},
        {tower, AttackInterval, 1.4f, "handbook_fast"},
        {tower, AttackInterval, 1.8f, "handbook_normal_fast"},
        {tower, AttackInterval, 0.05f, "handbook_slow"},
        {tower, SoldierInterval, 12.9f, "handbook_fast"},
        {tower, SoldierInterval, 14, "handbook_slow"},
        {tower, Range, 141, "handbook_normal_far"},
        {UnitType::Hero, Attack, 50, ""},
    };
    for (const auto& [type, property, value, rating] : cases) {
        EXPECT_EQ(HandbookMgr::getInstance()->getUnitPropertyDes(type, property, value), rating) << value;
    }
}

TEST_F(HandbookRulesTest, APetIsKnownByKindAndLevel) {
    auto* handbook = HandbookMgr::getInstance();
    // Only the slime of level 2 becomes known: neither another level of its kind nor another kind
    // at the same level follows from it.
    handbook->setPetUnlockStatus("slime", 2, 3, true);
    EXPECT_TRUE(handbook->getPetUnlockStatus("slime", 2));
    EXPECT_FALSE(handbook->getPetUnlockStatus("slime", 1));
    EXPECT_FALSE(handbook->getPetUnlockStatus("turtle", 2));
}

} // namespace
