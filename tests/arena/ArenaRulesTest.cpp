/*
 * Checks the arena's rules through its managers, without playing a fight: levels and starting
 * wood, the worth of towers and defences, the daily allowance, the skills and the revenge history.
 * The fixture loads a small tower table of its own before each test, and the expected costs follow
 * from its numbers. Tests of saved state call save() and then init() on the same singleton to see
 * what a reload keeps, and the allowance tests move the clock to reach another day.
 */
#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "arena/PvpBattleTimesManager.h"
#include "arena/PvpReportMgr.h"
#include "arena/PvpSkillMgr.h"
#include "battle/UnitFactory.h"
#include "framework/ResourceUtil.h"
#include "support/ProgressTest.h"

using namespace testing;

namespace {

class ArenaRulesTest : public ProgressTest {
protected:
    ArenaRulesTest() {
        // The bunker costs 100, its second level 900 more, and its evolution into the
        // alchemist_lab 200. The lab's own cost of 7 is there to show that an evolved tower does
        // not count it.
        writeData("towers.xml", R"(<towers>
            <t name="bunker"><i level="1" cost="100" upgradePrice="900"/><i level="2"/>
                <evolution><e name="alchemist_lab" upgradePrice="200"/></evolution></t>
            <t name="alchemist_lab"><i level="1" cost="7" upgradePrice="300"/>
                <i level="2"><skills><midas><i level="1" cost="1" upgradePrice="2"/><i level="2" upgradePrice="4"/></midas></skills></i></t>
            </towers>)");
        UnitFactory::getInstance()->loadTowerProtoWithFile("data/towers.xml");
    }
};

TEST_F(ArenaRulesTest, WinsRaiseTheLevelAndTheWood) {
    // An experience of 9 and 10 lies on either side of the step from level 1 to level 2.
    for (const auto [experience, level, wood] : {std::array{9, 1, 2830}, {10, 2, 6650}, {5000, 10, 15500}}) {
        ArenaAdapter::setArenaExp(experience);
        EXPECT_EQ(ArenaAdapter::getArenaLevel(), level);
        EXPECT_EQ(ArenaAdapter::getArenaInitWoodByLevel(), wood);
    }
}

TEST_F(ArenaRulesTest, ATowerCostsAllThatWentIntoIt) {
    // A bunker of level 2 is 100 + 900 = 1000. The lab adds the evolution, 1000 + 200 = 1200, and
    // its second level 300, which makes 1500. There the skill adds 1 + 2 = 3 at level 2 and 4 more
    // at level 3, hence 1503 and 1507. At lab level 1 the skill adds nothing, and an unknown tower
    // or level costs 0.
    const std::tuple<const char*, int, int, int> cases[] = {
        {"bunker", 1, 0, 100},         {"bunker", 2, 0, 1000},        {"bunker", 3, 0, 0},
        {"nothing", 2, 1, 0},          {"alchemist_lab", 1, 3, 1200}, {"alchemist_lab", 2, 0, 1500},
        {"alchemist_lab", 2, 2, 1503}, {"alchemist_lab", 2, 3, 1507}};
    for (const auto& [name, level, skillLevel, cost] : cases) {
        EXPECT_EQ(ArenaAdapter::getTowerCost(name, level, {{"midas", skillLevel}}), cost) << name << level;
    }
}

TEST_F(ArenaRulesTest, TheForceValueAddsUpADefence) {
    ArenaDefense defense;
    // Even an empty defence has a base value of 1000.
    EXPECT_EQ(ArenaMgr::calculateForceValue(defense), 1000);
    defense.talent = {{"bunker", 5}, {"life", 1}, {"hw", 2}, {"bb", 9}};
    defense.towers = {{.name = "bunker", .level = 2}};
    defense.heroes = {{.name = "Warrior",
                       .level = 10,
                       .equip = {{"helmet", 3}, {"boots", 9}},
                       .petName = "slime",
                       .petLevel = 2,
                       .petSubLevel = 3}};
    EXPECT_EQ(ArenaMgr::calculateForceValue(defense), 1000 + 50 + 1250 + 1120 + 2300);
}

TEST_F(ArenaRulesTest, FightsAndOnePurchaseAreRenewedDaily) {
    auto& allowance = *PvpBattleTimesManager::getInstance();
    setClock(2026, 1, 1);
    EXPECT_EQ(allowance.getBattleTimes(), 5);
    EXPECT_TRUE(allowance.canBuy());
    // Six fights are taken from an allowance of five, and the count must stop at 0 and not reach
    // -1.
    for (int fight = 0; fight < 6; ++fight) allowance.battle();
    EXPECT_EQ(allowance.getBattleTimes(), 0);
    allowance.buy(5);
    allowance.battle();
    EXPECT_EQ(allowance.getBattleTimes(), 4);
    EXPECT_FALSE(allowance.canBuy());
    // The 4 fights left after the purchase lapse within the same day. The result is 0 and not 5,
    // so this is no daily renewal.
    wait(3700);
    EXPECT_EQ(allowance.getBattleTimes(), 0);
    setClock(2026, 1, 2);
    EXPECT_EQ(allowance.getBattleTimes(), 5);
    EXPECT_TRUE(allowance.canBuy());

    allowance.battle();
    allowance.buy(1);
    // This date has the same day of the year as the last one used, so the renewal must take the
    // year into account as well.
    setClock(2027, 1, 2);
    EXPECT_EQ(allowance.getBattleTimes(), 5) << "a year later";
    EXPECT_TRUE(allowance.canBuy());
}

// A save that kept only the day of the year is read as before: on that day nothing is renewed.
TEST_F(ArenaRulesTest, AnOldSavesDayOfTheYearStillCounts) {
    auto& allowance = *PvpBattleTimesManager::getInstance();
    setClock(2026, 3, 1);
    allowance.setBattleTimes(2);
    // Days are counted from 0: January and February have 31 + 28 = 59 days, so 59 means 1 March,
    // the date on the clock.
    allowance.setLastDay(59);
    EXPECT_EQ(allowance.getBattleTimes(), 2);
    setClock(2026, 3, 2);
    EXPECT_EQ(allowance.getBattleTimes(), 5);
}

TEST_F(ArenaRulesTest, SkillLevelsAndTheChoiceAreSaved) {
    writeData("pvp_skill.xml", R"(<skill><i name="Shield"><value><v value="1.5"/><v value="3"/></value>
                                  <price><p value="200"/></price></i><i name="Fade"/></skill>)");
    auto& skills = *PvpSkillMgr::getInstance();
    skills.init();
    EXPECT_THAT(skills.getSkillNames(), ElementsAre("Shield", "Fade"));
    EXPECT_EQ(skills.getSkill("Shield")->getPrice(), 200);
    skills.setSkillLevel("Shield", 2);
    // The table gives Shield two values, so level 3 does not exist and the skill stays at level 2,
    // whose value is 3. At the top there is no next value, which reads as 0.
    skills.setSkillLevel("Shield", 3);
    skills.setSelectedSkill("Shield");
    skills.save();
    skills.init();
    EXPECT_EQ(ArenaAdapter::getArenaSkillValue(ArenaAdapter::getArenaSkill()), 3);
    EXPECT_TRUE(skills.getSkill("Shield")->isMaxLevel());
    EXPECT_EQ(skills.getSkill("Shield")->getNextValue(), 0);
}

TEST_F(ArenaRulesTest, ASkillTableCutShortOffersNoSkillAndIsNamedAsDamaged) {
    writeData("pvp_skill.xml", R"(<skill><i name="Shield"><value><v value="1.5"/>)");
    auto& skills = *PvpSkillMgr::getInstance();
    skills.init();
    // Shield had begun before the text breaks off, yet no part of a damaged table is used.
    EXPECT_THAT(skills.getSkillNames(), IsEmpty());
    EXPECT_THAT(ResourceUtil::getDamagedFiles(), ElementsAre("data/pvp_skill.xml (it is not well-formed XML)"));
}

TEST_F(ArenaRulesTest, ARevengeIsRememberedUntilItsFightLeavesTheHistory) {
    auto& report = *PvpReportMgr::getInstance();
    for (const int time : {100, 200}) report.addRevenge({.aname = "%s%n", .adid = "bob", .ddid = "me", .time = time});
    report.save();
    report.init();
    // The first call drops the record of time 100 and reports a change; the second finds nothing
    // left to drop. A record exactly at the limit is kept, as the one of time 200 shows.
    EXPECT_TRUE(report.checkTimeout(200));
    EXPECT_FALSE(report.checkTimeout(200));
    EXPECT_TRUE(report.isRevenge({.adid = "bob", .ddid = "me", .time = 200}));
    EXPECT_FALSE(report.isRevenge({.adid = "bob", .ddid = "me", .time = 100}));
}

} // namespace
