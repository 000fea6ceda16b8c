/*
 * Works the handbook screen as a player does, by tapping pictures, tabs and arrows, and checks
 * which unit is described and which pictures can be found. What has been met must be settled
 * before the screen is opened, through unlock calls or the profile the player starts with.
 */
#include "framework/StringTunables.h"
#include "support/Player.h"
#include "ui/handbook/HandBookLayer.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/handbook/HandbookMgr.h"

namespace {

constexpr char kLeft[] = "handbook_left_select.png";
constexpr char kRight[] = "handbook_right_select.png";

// Looks the words up by their key, so the checks do not depend on the wording of the text.
bool describes(const std::string& key) { return Player::reads(StringTunables::getString(key)); }

} // namespace

TEST(HandbookScreenTest, OnlyMetEnemiesCanBeChosenAndPagingKeepsTheChoice) {
    Player player("2");
    HandBookTunables::saveEnemyUnlock("Ogre");
    HandBookTunables::saveEnemyUnlock("Troll");
    player.open(HandBookLayer::create());
    EXPECT_FALSE(inspect::findNamed("Goblin.png"));

    player.tap({"Troll.png", kLeft});
    // The page has turned and taken the troll's picture with it, but the description must still be
    // the troll's.
    EXPECT_FALSE(inspect::findNamed("Troll.png"));
    EXPECT_TRUE(describes("Troll_name"));

    player.tap({kRight, "Ogre.png"});
    EXPECT_TRUE(describes("Ogre_name"));

    player.tap({"Towers", kRight});
    EXPECT_TRUE(describes("tower_handbook_2"));
    player.tap({"Pets"});
    EXPECT_TRUE(describes("tower_handbook_2")) << "pets open later in the campaign";
    player.tap({"Enemies"});
    // The enemies' tab has kept its own choice while the towers were looked at.
    EXPECT_TRUE(describes("Ogre_name"));
}

TEST(HandbookScreenTest, MetPetsComeFirstAndShowTheRangeOfTheirAbilities) {
    Player player("10");
    HandbookMgr::getInstance()->setPetUnlockStatus("turtle", 2, 1, true);
    player.open(HandBookLayer::create());
    player.tap({"Pets"});
    EXPECT_TRUE(describes("pet_turtle"));
    EXPECT_TRUE(player.reads("~"));

    // Only the turtle was unlocked above, so a tap on this picture must leave the turtle
    // described.
    player.tap({"gollum_0.png"});
    EXPECT_TRUE(describes("pet_turtle"));
    player.tap({kLeft});
    EXPECT_TRUE(inspect::findNamed("stonebaby_3.png"));
}

// A save that has won the first levels has met their towers, so the towers' page shows them.
TEST(HandbookScreenTest, TheTowersOfTheWonLevelsShowTheirPictures) {
    Player player("4");
    player.open(HandBookLayer::create());
    player.tap({"Towers"});
    EXPECT_TRUE(inspect::findNamed("bunker2.png"));
    EXPECT_FALSE(inspect::findNamed("alchemist_lab1.png")) << "the fifth level is still to be won";
}
