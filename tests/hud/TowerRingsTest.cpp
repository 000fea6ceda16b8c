/*
 * Plays the two rings of a battle by tapping their icons: the build ring on a free site, and the
 * tower menu on an occupied one. A first tap on an icon selects it and a second one on the same
 * icon confirms, which is why most purchases go through tapTwice. Tests then compare the tower at
 * the site and the wood left with prices taken from the factory or from the tower itself. The
 * expected sums start from a purse of 5000, which placing a tower through the helper leaves
 * untouched.
 */
#include "battle/BattleMgr.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapController.h"
#include "hud/BattleControlsTest.h"
#include "hud/BuildingLayer.h"
#include "hud/TowerIcons.h"
#include "hud/UpgradeLayer.h"
#include "skills/Skill.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "units/towers/BarracksKinds.h"
#include "units/towers/TowerProto.h"

namespace {

class TowerRingsTest : public BattleControlsTest {
protected:
    static BuildingLayer& buildRing() { return *battle::scene().getBuildingLayer(); }
    static UpgradeLayer& towerMenu() { return *battle::scene().getUpgradeLayer(); }
    static int costOf(const char* tower) { return UnitFactory::getInstance()->getTowerProperty(tower, 1)->cost; }

    const std::string bunker_ = getTowerIcon("bunker");
    const std::string cannon_ = getTowerIcon("cannon");
};

TEST_F(TowerRingsTest, OnlyASecondTapOnTheSameKindBuilds) {
    const int site = freeSite();
    tapSite(site);
    // Each tap on another kind moves the selection, so the third tap only selects the bunker anew.
    // Confirming needs two taps in a row on one kind.
    tap(bunker_);
    tap(cannon_);
    tap(bunker_);
    EXPECT_EQ(towerAt(site), nullptr);

    tap(bunker_);
    ASSERT_NE(towerAt(site), nullptr);
    EXPECT_EQ(towerAt(site)->getName(), "bunker");
    EXPECT_EQ(wood(), 5000 - costOf("bunker"));
    EXPECT_FALSE(buildRing().displaying());
}

TEST_F(TowerRingsTest, AKindCanBeBuiltAsSoonAsTheWoodSuffices) {
    const int site = freeSite();
    // A tenth short of the price must already refuse the selection, so a rounded purse would not
    // do.
    setWood(costOf("cannon") - 0.1f);
    tapSite(site);
    tap(cannon_);
    EXPECT_FALSE(shows("ui_icon_selected.png"));

    setWood(costOf("cannon"));
    // A tap on the site of an open ring closes it, so the site is tapped only if the refused
    // choice has closed the ring.
    if (!buildRing().displaying()) tapSite(site);
    session_.step();
    tapTwice(cannon_);
    EXPECT_NE(towerAt(site), nullptr);
    // A purse equal to the price is enough, and is spent to the last piece.
    EXPECT_EQ(wood(), 0);
}

TEST_F(TowerRingsTest, NoWoodIsLostWhenNoTowerResults) {
    tapSite(freeSite());
    // The ring is already open when the prototype goes, so the failure comes at the building
    // itself, and the price must not be kept.
    UnitFactory::getInstance()->getTowerProtosMap().erase("bunker");
    tapTwice(bunker_);
    EXPECT_EQ(wood(), 5000);
}

TEST_F(TowerRingsTest, ARingClosesOnItsOwnSiteAndWhenTheOtherOpens) {
    const int built = placeTower("bunker");
    tapSite(freeSite());
    tapSite(freeSite());
    EXPECT_FALSE(buildRing().displaying());

    tapSite(freeSite());
    // Opened by a direct call and not by a tap, so that it is the opening of this menu that closes
    // the build ring.
    ASSERT_TRUE(towerMenu().displayTower(towerAt(built)));
    session_.wait(0.3f);
    EXPECT_FALSE(buildRing().displaying());
    EXPECT_TRUE(towerMenu().displaying());
    tapSite(built);
    EXPECT_FALSE(towerMenu().displaying());
}

TEST_F(TowerRingsTest, ATowerIsUpgradedEvolvedAndSoldAtItsPrices) {
    const int site = placeTower("cannon");
    // The price is read before the upgrade, since afterwards the tower would quote that of its
    // next step. For the same reason the tower is looked up again after every change.
    int expected = wood() - towerAt(site)->getUpgradePrice();
    tapSite(site);
    tapTwice(kUpgradeIcon);
    EXPECT_EQ(towerAt(site)->getLevel(), 2);
    EXPECT_EQ(wood(), expected);

    const Evolution second = UnitFactory::getInstance()->getTowerProto("cannon")->evolutions.at(1);
    session_.wait(1.5f);
    tapSite(site);
    tapTwice(getTowerIcon(second.name));
    EXPECT_EQ(towerAt(site)->getName(), second.name);
    // Adds the coming sale and takes off the evolution. With 4000 left, an evolution at 300 and a
    // resale at 250 give 3950. The resale price has to be read now, while the tower still stands.
    expected += towerAt(site)->getSellPrice() - static_cast<int>(second.upgradePrice);

    session_.wait(1.5f);
    tapSite(site);
    tapTwice("ui_icon_sell.png");
    EXPECT_EQ(towerAt(site), nullptr);
    EXPECT_EQ(wood(), expected);
}

TEST_F(TowerRingsTest, TheLevelsLimitsLockWhateverTheWood) {
    // The tower is at its highest allowed level from the start. The purse is full, so the lock can
    // only come from the limit.
    battle::level().towerLimits["bunker"] = {.maxLevel = 1};
    const int site = placeTower("bunker");
    tapSite(site);
    EXPECT_TRUE(shows("ui_icon_lock.png"));
    tap(kUpgradeIcon);
    EXPECT_FALSE(shows("ui_icon_selected.png"));

    battle::level().towerLimits["artillery"] = {.maxLevel = 0};
    const TowerOffers fork = offersOf(*towerAt(placeTower("cannon", 2)));
    // A highest level of 0 bars the kind altogether, but only that branch of the fork: the other
    // must stay open.
    for (const OfferSlot slot : {kLeftOffer, kRightOffer}) EXPECT_EQ(fork[slot].locked, fork[slot].name == "artillery");

    battle::level().towerLimits["power_tower"] = {.skillEnabled = false};
    EXPECT_THAT(offersOf(*towerAt(placeTower("power_tower", 2))),
                testing::Each(testing::Field(&TowerOffer::locked, true)));
}

TEST_F(TowerRingsTest, ASkillIsLearnedThenRaisedToItsLastLevelWithTheMenuOpen) {
    const int site = placeTower("power_tower", 2);
    // The infos are copied and counted from 0, so this is the third skill.
    const SkillInfo info = towerAt(site)->getProperty()->getSkillInfos().at(2);
    const Skill& skill = *towerAt(site)->getSkill(info.name);
    tapSite(site);

    tapTwice(getTowerSkillIcon(info.name));
    EXPECT_TRUE(skill.getEnabled());
    EXPECT_EQ(skill.getLevel(), 1);
    int expected = 5000 - std::stoi(info.getProperty(1, "cost"));
    // The price of a raise is listed under the level it starts from. With three levels, the loop
    // pays the upgrade prices of levels 1 and 2.
    for (int level = 1; level < info.getMaxLevel(); ++level) {
        tapTwice(getTowerSkillIcon(info.name));
        expected -= std::stoi(info.getProperty(level, "upgradePrice"));
    }
    // One more try at the last level must change neither the level nor the wood.
    tapTwice(getTowerSkillIcon(info.name));
    EXPECT_EQ(skill.getLevel(), info.getMaxLevel());
    EXPECT_EQ(wood(), expected);
    EXPECT_TRUE(towerMenu().displaying());
}

TEST_F(TowerRingsTest, RubbleCostsWoodToClear) {
    const int site = placeTower("trash");
    // For rubble the sell price is charged instead of paid out: a price of 100 leaves 4900.
    const int price = towerAt(site)->getSellPrice();
    ASSERT_TRUE(towerMenu().displayTower(towerAt(site)));
    session_.wait(0.3f);
    tapTwice("ui_bulid_shovel.png");
    EXPECT_EQ(towerAt(site), nullptr);
    EXPECT_EQ(wood(), 5000 - price);
}

TEST_F(TowerRingsTest, ARallyPointMustLieOnOpenGroundInRange) {
    const int site = placeTower("barracks");
    const auto& barracks = dynamic_cast<BarracksTower&>(*towerAt(site));
    const auto before = barracks.getAssamblePositions();
    // Just 20 units past the range: the point is refused, yet the menu stays in rally mode and the
    // soldiers keep their places.
    const engine::Vec2 beyond(barracks.getAttackRange() + 20, 0);
    tapSite(site);
    tap("ui_tower_flag.png");

    tapAt(barracks.getPosition() + beyond);
    EXPECT_TRUE(towerMenu().getAssambling());
    EXPECT_FALSE(buildRing().displayPortal(freeSite()));
    EXPECT_EQ(barracks.getAssamblePositions(), before);

    const auto road = battle::map().findAllRoadPointPositionsInRange(barracks.getPosition(), barracks.getAttackRange());
    // The road point farthest from the present rally point, so that the check below cannot pass
    // without a move.
    const engine::Vec2 target =
        std::ranges::max(road, {}, [&](engine::Vec2 point) { return point.distance(before[0]); });
    tapAt(target);
    EXPECT_FALSE(towerMenu().displaying());
    EXPECT_LT(barracks.getAssamblePositions()[0].distance(target), 1);
}

TEST_F(TowerRingsTest, RallyModeEndsAtAFarTouchOrWhenCancelled) {
    const int site = placeTower("barracks");
    tapSite(site);
    tap("ui_tower_flag.png");
    // A touch far from the tower ends the mode and closes the menu, unlike the near miss in the
    // test above.
    tapAt({30, 200});
    EXPECT_FALSE(towerMenu().displaying());

    tapSite(site);
    tap("ui_tower_flag.png");
    // The lesson is due on this level only, and holds the menu against an ordinary dismissal.
    battle::scene().setLevelIndex(1);
    BattleMgr::getInstance()->setBattleScene(&battle::scene());
    TutorialAdapter::resetTutorial(TutorialKey::kFirstUpgrade);
    // Were the lesson not due, nothing would hold the menu and the test would prove nothing.
    ASSERT_TRUE(TutorialAdapter::needTutorial(TutorialKey::kFirstUpgrade));
    towerMenu().cancelAssambleState();
    session_.wait(0.3f);
    EXPECT_FALSE(towerMenu().displaying());
}

} // namespace
