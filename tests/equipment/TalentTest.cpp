/*
 * Checks how talent levels turn into battle numbers: tower and hero prototypes, HUD values and
 * prices. The fixture writes small talent, tower and hero tables and restarts the game on them. A
 * test then raises levels and afterwards loads prototypes or applies the talents to a menu. The
 * levels live in shared singletons, so an upgrade comes before the load whose result is checked.
 */
#include "arena/ArenaMgr.h"
#include "battle/UnitFactory.h"
#include "battle/UnitTypes.h"
#include "equipment/TalentAdapter.h"
#include "equipment/TalentItem.h"
#include "equipment/TalentModel.h"
#include "framework/Format.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "skills/SkillInfo.h"
#include "skills/hero/Passives.h"
#include "support/ProgressTest.h"
#include "ui/heroes/HeroFactory.h"
#include "units/heroes/HeroProto.h"
#include "units/towers/TowerProto.h"

using namespace corvane;

namespace {

// Builds a talent of three levels. The cost list is indexed by level from 0, so its empty third
// entry is the price of level 2.
std::string node(const char* name, const char* values, const char* more = "") {
    return format(R"(<node max_level="3" skill_limit="4" normal_mode_limit="2"><title>%s</title><cost>0,100,,300</cost>
                     <value1>%s</value1>%s</node>)",
                  name, values, more);
}

class TalentTest : public ProgressTest {
protected:
    TalentTest() {
        writeData("talent.xml", "<talent><spell>" + node("max_life", "20,22,24,30") + node("combat_training", "5") +
                                    node("intense_flames", "40,50", "<value2>80,90</value2>") + "</spell><tower>" +
                                    node("power_shot", "10") + node("scientific_research", "10") +
                                    node("crit", "12.7") +
                                    node("bunker_research", "10",
                                         R"(<parents><i name=""/><i name="power_shot" request_level="2"/></parents>)") +
                                    "</tower><hero>" + node("necromastery", "15", "<value2>2</value2>") +
                                    node("self_destruct", "100") + "</hero></talent>");
        writeData("towers.xml", R"(<towers>
            <t name="bunker">
                <i level="1" baseAttack="10" cost="100" upgradePrice="250"/>
                <evolution><e name="flying_fortress" upgradePrice="100"/></evolution>
            </t>
            <t name="flying_fortress"><i level="1">
                <skills><bombs><i level="1" cost="100"/></bombs></skills>
                <hiddenSkills><critHit enabled="false"><i level="1"/></critHit></hiddenSkills>
            </i></t>
        </towers>)");
        writeData("heroes.xml", R"(<heroes>
            <h name="Warrior"><skills><hammerStrike enabled="false"><i level="1"/></hammerStrike></skills></h>
            <h name="BombMan"><skills><DeathExp enabled="false"/></skills></h>
        </heroes>)");
        // Comes after the three tables are written, as the tests use the talents with no further
        // load of talent.xml.
        restart();
    }

    // Dereferences the result of produceTalent, which is null for a talent missing from the table,
    // so the name must be one the constructor wrote.
    static TalentItem& talent(const char* name) { return *TalentModel::getInstance()->produceTalent(name); }

    UnitFactory* factory_ = UnitFactory::getInstance();
};

TEST_F(TalentTest, ValuesComeAsAStepOrAsAList) {
    // A single value is a step multiplied by the level: 10 at level 3 gives 30. Level 4 is above
    // max_level and gives 0.
    EXPECT_EQ(talent("power_shot").getValue(3), 30);
    EXPECT_EQ(talent("power_shot").getValue(4), 0);
    // A list is read by level instead: entry 0 holds before the first upgrade, entry 1 is the next
    // value.
    EXPECT_EQ(talent("max_life").getValue(), 20);
    EXPECT_EQ(talent("max_life").getNextValue(), 22);
    EXPECT_EQ(talent("intense_flames").getValue(2), 0);
    EXPECT_LT(talent("max_life").getValue2(2), 0);

    // The price is that of the next level: 100 for level 1, 0 for the empty entry, 300 for level
    // 3, and 0 again once no level is left to buy.
    for (const int price : {100, 0, 300, 0}) {
        EXPECT_EQ(talent("max_life").getCostCoins(), price);
        talent("max_life").upgrade();
    }
}

TEST_F(TalentTest, ATableThatCannotBeReadLeavesNoTalentsOfTheLastSave) {
    talent("power_shot").upgrade();
    ASSERT_EQ(TalentAdapter::getTalentLevel("power_shot"), 1);
    writeData("talent.xml", "not a table");
    TalentModel::getInstance()->init();
    EXPECT_EQ(TalentAdapter::getTalentLevel("power_shot"), 0);
    EXPECT_EQ(TalentModel::getInstance()->produceTalent("max_life"), nullptr);
}

TEST_F(TalentTest, ATalentWaitsForItsParentAndLevelsSurviveARestart) {
    TalentController::upgradeTalent("power_shot");
    // One level of power_shot is below the request_level of 2 that bunker_research asks for; the
    // second upgrade reaches it.
    EXPECT_FALSE(TalentModel::getInstance()->isUnlock("bunker_research"));
    TalentController::upgradeTalent("power_shot");
    HeroFactory::getInstance()->upgradeSkill("Warrior", "necromastery");
    HeroFactory::getInstance()->upgradeSkill("Warrior", "self_destruct");
    HeroFactory::getInstance()->upgradeSkill("Warrior", "battleHowl");

    restart();
    EXPECT_TRUE(TalentModel::getInstance()->isUnlock("bunker_research"));
    EXPECT_EQ(HeroFactory::getInstance()->getHeroSkillLevel("Warrior", "necromastery"), 1);
    EXPECT_EQ(HeroFactory::getInstance()->getHeroSkillLevel("BombMan", "self_destruct"), 0);
}

TEST_F(TalentTest, TowerTalentsReachThePrototypesAndDoNotCompound) {
    for (const char* name : {"power_shot", "bunker_research", "scientific_research", "crit"}) talent(name).upgrade();

    // The second pass loads the same file at the same levels. An attack of 12.1 instead of 11
    // would mean that the bonus was added to an already raised value.
    for (int battle = 0; battle < 2; ++battle) {
        factory_->loadTowerProtoWithFile("data/towers.xml");
        const TowerProperty& bunker = *factory_->getTowerProperty("bunker", 1);
        EXPECT_FLOAT_EQ(bunker.baseAttack, 11);
        EXPECT_EQ(bunker.cost, 89);
        EXPECT_EQ(bunker.upgradePrice, 224);
        EXPECT_FLOAT_EQ(factory_->getTowerProto("bunker")->evolutions.at(0).upgradePrice, 90);

        const TowerProperty& fortress = *factory_->getTowerProperty("flying_fortress", 1);
        EXPECT_EQ(fortress.skillInfos.at(0).getProperty(1, "cost"), "90");
        // 12.7 is cut to 12, not rounded, and the talent also enables a skill that the table has
        // switched off.
        EXPECT_EQ(fortress.hiddenSkillInfos.at(0).getProperty(1, "chance"), "12");
        EXPECT_TRUE(fortress.hiddenSkillInfos.at(0).enabled);
    }
}

TEST_F(TalentTest, HeroTalentsSwitchSkillsOn) {
    factory_->loadHeroProtoWithFile("data/heroes.xml");
    EXPECT_FALSE(factory_->getHeroProto("Warrior")->skillInfos.at(0).enabled);

    // Level 2 doubles both steps: 15 gives a damagePT of 30.00 and 2 gives a dizzyDuration of
    // 4.00.
    talent("necromastery").upgrade(2);
    talent("self_destruct").upgrade();
    factory_->loadHeroProtoWithFile("data/heroes.xml");
    const SkillInfo& strike = factory_->getHeroProto("Warrior")->skillInfos.at(0);
    EXPECT_TRUE(strike.enabled);
    EXPECT_EQ(strike.getProperty(1, "damagePT"), "30.00");
    EXPECT_EQ(strike.getProperty(1, "dizzyDuration"), "4.00");
    EXPECT_EQ(factory_->getHeroProto("BombMan")->animationKeys.die, "skill3");
}

TEST_F(TalentTest, TheOpponentFightsAtItsOwnLevelsButPaysOurPrices) {
    for (const char* name : {"max_life", "bunker_research", "intense_flames"}) talent(name).upgrade();
    // A level of -1 counts as level 0, so the opponent's fireRain gives the first entry of 80,90,
    // while the player's level 1 gives 90.
    ArenaMgr::getInstance()->getEnemyDefense().talent = {{"life", 3}, {"bunker", 2}, {"sldAtk", 1}, {"fireRain", -1}};

    MenuController menu;
    TalentAdapter::applyTalent(menu, false);
    TalentAdapter::applyTalent(menu, true);
    EXPECT_EQ(menu.getHUD()->getLife(), 22);
    EXPECT_EQ(menu.getHUD()->getFireRainDamageRange(), 90);
    EXPECT_EQ(menu.getHUDArena()->getInitialLife(), 25);
    EXPECT_EQ(menu.getHUDArena()->getFireRainDamageRange(), 80);
    EXPECT_EQ(TalentAdapter::getWarriorName(false), "lv1Warrior");
    EXPECT_EQ(TalentAdapter::getWarriorName(true), "lv2Warrior");

    factory_->loadArenaTowerProtoWithFile("data/towers.xml");
    const TowerProperty& bunker = *factory_->getTowerProperty("bunker", 1, PVPFaction::Red);
    // The attack follows the opponent's bunker level 2, 10 plus 20 percent, while the cost is the
    // one the player's own level 1 gives.
    EXPECT_FLOAT_EQ(bunker.baseAttack, 12);
    EXPECT_EQ(bunker.cost, 89);
}

} // namespace
