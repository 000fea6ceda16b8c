/*
 * Tests hero equipment from saved record to battle: what the upgrade steps cost, how levels turn
 * into bonuses and skins, and when enemies drop fragments. The fixture writes small data files,
 * and its helpers load the equipment system on first use, so whatever a test wants loaded with it
 * must be saved before that. A piece has three levels of five steps, counted together as an
 * overall level from 1 to 15. Fragment counts, levels and drops pass between the systems through
 * shared instances and the saved data.
 */
#include "arena/ArenaDefense.h"
#include "arena/ArenaMgr.h"
#include "battle/UnitFactory.h"
#include "equipment/EquipmentAdapter.h"
#include "equipment/EquipmentSystem.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "support/ProgressTest.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/heroes/UIHeroController.h"
#include "units/heroes/HeroProto.h"

using namespace corvane;

namespace {

using testing::ElementsAre;

class EquipmentTest : public ProgressTest {
protected:
    EquipmentTest() {
        setTunable("normal", "2");
        // Costs and bonuses run evenly from min at a level's first step to max at its fifth, with
        // fractions dropped. Level 1 of "normal" thus costs 1, 1, 2, 3 and 4. The fragment
        // "unlisted" has no entry in the list above the equipment, and the helmet can be upgraded
        // without it.
        writeData("equipmentsys.xml", R"(<equipmentsys>
            <fragments>
                <f n="tusk" q="normal" e="Boar" c1="1"/><f n="fang" q="normal" e="Wolf"/><f n="gem" q="odd" e="Mole"/>
            </fragments>
            <numsRequire>
                <normal><l1 min="1" max="4"/><l2 min="10" max="30"/><l3 min="40" max="40"/></normal>
                <odd><l1 min="3" max="3"/></odd>
            </numsRequire>
            <equipments>
                <helmet target="Warrior">
                    <fragments><f n="tusk"/><f n="unlisted"/></fragments>
                    <properties><hp><l1 min="12.7" max="30"/><l2 min="40" max="80"/><l3 min="90" max="99"/></hp></properties>
                </helmet>
                <weapon target="Warrior">
                    <fragments><f n="gem"/></fragments>
                    <properties><crit fromat="format"><l1 min="5" max="5"/></crit></properties>
                </weapon>
                <boots target="Warrior"><properties><dodge><l1 min="5" max="5"/></dodge></properties></boots>
            </equipments>
        </equipmentsys>)");
        writeData("heroes.xml", R"(<heroes>
            <h name="Warrior" hp="100">
                <skills><critHit><i level="1" chance="10"/></critHit><dodge><i level="1" chance="10"/></dodge></skills>
            </h>
            <h name="BombMan"/>
        </heroes>)");
    }

    static EquipmentSystem& equipment() {
        // The file is read only when no instance exists, which after a restart means the saved
        // records are read again as well.
        if (!EquipmentSystem::hasInstance()) EquipmentSystem::getInstance()->loadProtoWithFile("data/equipmentsys.xml");
        return *EquipmentSystem::getInstance();
    }
    static EquipmentInfo* piece(const char* name) { return equipment().getEquipmentInfo("Warrior", name); }
    static int dropsOf(const char* enemy, int level, int kills) {
        int drops = 0;
        while (kills-- > 0) drops += !equipment().getFragmentWhenEnemyDie(enemy, level).empty();
        return drops;
    }
};

TEST_F(EquipmentTest, StepsTakeTheirFragmentsAndSurviveARestart) {
    KslPrefs::setHeroHasBuy("Warrior", true);
    // The first five numbers pay for the five steps. The 9 left over are one short of the 10 that
    // the next step costs.
    FileStorage::setEquipFragmentCount("tusk", 1 + 1 + 2 + 3 + 4 + 9);
    for (int step = 0; step < 5; ++step) {
        equipment();
        EXPECT_TRUE(UIHeroController::getInstance()->hasEquipmentUpgrade("Warrior", "helmet"));
        equipment().upgradeEquipment(piece("helmet"));
    }
    EXPECT_FALSE(UIHeroController::getInstance()->hasEquipmentUpgrade("Warrior", "helmet"));
    equipment().flush();

    restart();
    EXPECT_THAT(*piece("helmet"), testing::FieldsAre("Warrior", "helmet", 2, 1));
    EXPECT_EQ(equipment().getEquipmentValue("Warrior", "helmet", "hp"), 40);
    // Level 2 runs from 40 to 80 in four equal parts, so its second step is worth 50.
    EXPECT_EQ(equipment().getEquipmentValueNextLevel("Warrior", "helmet", "hp"), 50);
    // An overall level beyond the last counts as the last.
    EXPECT_EQ(equipment().getEquipmentValue("Warrior", "helmet", "hp", 20), 99);
    EXPECT_THAT(equipment().sortEquipFragmentsAll(),
                ElementsAre(FragmentCount{"tusk", 9}, FragmentCount{"fang", 0}, FragmentCount{"gem", 0}));
}

TEST_F(EquipmentTest, TheFinalPriceSumsTheStepsLeftAndCannotOverflow) {
    piece("helmet")->setOverallLevel(10);
    // From overall level 10 one step of 30 and four of 40 remain, and a fragment of this quality
    // costs the 2 set in the fixture.
    EXPECT_EQ(equipment().getUpgradeEquipmentFinalPrice(piece("helmet")), 2 * (30 + 4 * 40));
    // This is the largest int, at which a price stops instead of wrapping round to a negative one.
    EXPECT_EQ(equipment().getUpgradeEquipmentFinalPrice(piece("weapon")), 2147483647);

    EXPECT_TRUE(equipment().upgradeEquipmentFinal(piece("helmet")));
    EXPECT_FALSE(equipment().upgradeEquipmentFinal(piece("helmet")));
    EXPECT_EQ(equipment().getUpgradeEquipmentFinalPrice(piece("helmet")), 0);
}

TEST_F(EquipmentTest, ABadSavedRecordIsRebuiltAndNoOther) {
    // The records must be in place before the first call of equipment(), which reads them. Level 4
    // does not exist and "x" is no number, so those two pieces start again at 1; the weapon keeps
    // (3 - 1) * 5 + 2 = 12.
    CVUserDefault::setStringForKey("EquipmentSystem_EquipmentInfos", R"([
        {"target":"Warrior","equipName":"helmet","subLevel":1,"level":4}, "junk",
        {"target":"Warrior","equipName":"weapon","subLevel":2,"level":3},
        {"target":"Warrior","equipName":"boots","subLevel":"x","level":2}])");
    EXPECT_EQ(equipment().getEquipmentInfos().size(), 8u);
    EXPECT_EQ(piece("helmet")->overallLevel(), 1);
    EXPECT_EQ(piece("weapon")->overallLevel(), 12);
    EXPECT_EQ(piece("boots")->overallLevel(), 1);
}

TEST_F(EquipmentTest, BonusesReachTheHeroAndDoNotCompound) {
    equipment();
    auto* factory = UnitFactory::getInstance();
    // The second round loads the same heroes again. Bonuses put on top of the earlier result would
    // give 124 hp instead of 112.
    for (int battle = 0; battle < 2; ++battle) {
        factory->loadHeroProtoWithFile("data/heroes.xml");
        const HeroProto& warrior = *factory->getHeroProto("Warrior");
        EXPECT_EQ(warrior.hp, 112);
        EXPECT_EQ(warrior.skillInfos.at(0).getProperty(1, "chance"), "15.00");
        EXPECT_EQ(warrior.skillInfos.at(1).getProperty(1, "chance"), "5.00");
        EXPECT_EQ(warrior.animationKeys.skin, "lv1");
    }

    ArenaHeroes& opponent = ArenaMgr::getInstance()->getEnemyDefense().heroes.emplace_back();
    opponent.name = "Warrior";
    opponent.equip = {{"helmet", 8}, {"weapon", -3}};
    // Overall level 8 is the third step of level 2, so 40 + 2 * 10 = 60. The -3 below counts as
    // the first step.
    EXPECT_EQ(EquipmentAdapter::getValue("Warrior", "helmet", "hp", true), 60);
    EXPECT_EQ(EquipmentAdapter::getValue("Warrior", "weapon", "crit", true), 5);
}

TEST_F(EquipmentTest, EachSideWearsTheSkinOfItsOwnWeapon) {
    piece("weapon")->setOverallLevel(1);
    ArenaHeroes opponent;
    opponent.name = "Warrior";
    opponent.equip = {{"weapon", 12}};
    ArenaMgr::getInstance()->getEnemyDefense().heroes = {opponent};
    auto* factory = UnitFactory::getInstance();
    factory->loadHeroProtoWithFile("data/heroes.xml");
    factory->loadArenaHeroProtoWithFile("data/heroes.xml");
    EXPECT_EQ(factory->getHeroProto("Warrior")->animationKeys.skin, "lv1");
    // Overall level 12 falls in the third level, hence "lv3", while the player's own weapon at 1
    // keeps "lv1".
    EXPECT_EQ(factory->getHeroProto("Warrior", PVPFaction::Red)->animationKeys.skin, "lv3");
}

TEST_F(EquipmentTest, DropChancesFollowTheLevel) {
    LevelTunables::setPreBattleLevel(3);
    EXPECT_EQ(dropsOf("Boar", 2, 50), 0);
    EXPECT_EQ(dropsOf("Boar", 3, 50), 50);
    EXPECT_EQ(dropsOf("Boar", 46, 50), 0);
    EXPECT_EQ(dropsOf("Boar", 1000, 50), 0);
    EXPECT_EQ(dropsOf("Wolf", 3, 200), 1) << "only its first drop is helped along";
    // The margin of 50 is more than three standard deviations for 1000 kills, both here and at one
    // half below, so chance alone seldom fails the test.
    EXPECT_NEAR(dropsOf("Boar", 110, 1000), 300, 50);
    // Passing the levels lowers the chance at level 3 from certain to one half, so the checks that
    // expect a drop from every kill have to come first.
    passLevels(1, 3);
    EXPECT_NEAR(dropsOf("Boar", 3, 1000), 500, 50);
}

TEST_F(EquipmentTest, AWinPaysItsOwnDropsAndNotThoseOfABattleThatWasQuit) {
    enterBattle(3);
    // Despite its name, this call also discards the drops gathered so far, so it marks the start
    // of a battle. Without the second one the win would pay 5 + 2 = 7.
    equipment().checkIfActivityInTime();
    dropsOf("Boar", 3, 5);

    equipment().checkIfActivityInTime();
    dropsOf("Boar", 3, 2);
    equipment().didGetEquipFragmentsInBattle();
    // Paying empties the list of drops, so a repeated call adds nothing and the count stays 2.
    equipment().didGetEquipFragmentsInBattle();
    EXPECT_EQ(FileStorage::getEquipFragmentCount("tusk"), 2);
}

} // namespace
