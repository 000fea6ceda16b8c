#include "battle/RoleProto.h"
#include "battle/UnitFactory.h"
#include "battle/level/EnemyInfo.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "hud/MenuController.h"
#include "hud/bar/SpellSlot.h"
#include "skills/Skill.h"
#include "skills/SkillInfo.h"
#include "skills/Targets.h"
#include "support/BossBattle.h"
#include "support/Player.h"
#include "units/heroes/HeroController.h"
#include "units/towers/TowerController.h"
#include "worldboss/WDBoss.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"
#include "worldboss/screens/WorldBossMapLayer.h"

namespace {

/// The lobby of a running war on the local server, with two heroes on the boards.
class BossLobbyTest : public testing::Test, protected Player {
protected:
    BossLobbyTest() : Player("veteran") {
        KslPrefs::setEndlessPlayerName("Wren");
        session.wait(2);
        openBossLobby(session);
        session.wait(1);
    }

    static WorldBossModeMgr& mode() { return *WorldBossModeMgr::getInstance(); }
};

/// The boss stands alone on the field, and uses only the skills that a test fires.
class BossFightTest : public BossLobbyTest {
protected:
    void SetUp() override {
        startBossFight(session);
        session.wait(3);
    }

    static WDBoss& boss() { return *WDBoss::find(WDBossMgr::getInstance()->getWDBossId()); }
    static int build(int site) { return battle::towers().buildTower("cannon", site, false)->getID(); }
    static bool isLocked(int towerId) { return towerById(towerId)->getTowerState() == TowerState::Stunned; }

    static std::vector<Enemy*> named(const std::string& name) {
        std::vector<Enemy*> found;
        for (Enemy* enemy : allEnemies()) {
            if (enemy->getName() == name && !isInState(enemy, RoleState::Dead)) found.push_back(enemy);
        }
        return found;
    }

    void fire(const std::string& name) {
        Skill* skill = boss().getSkill(name);
        skill->setEnabled(true);
        skill->setElapsed(skill->getCoolDownTmp());
        ASSERT_TRUE(session.waitUntil([] { return isInState(&boss(), RoleState::UsingSkill); }, 2)) << name;
    }

    /// As a player does: a tap on the hero's portrait, then one where the hero is to go.
    void callHero(const std::string& name, engine::Vec2 to) {
        session.tap(*inspect::findNamed("ui_icon_herohead_" + name + ".png"));
        session.tap(to);
    }
    static constexpr BySpell<const char*> kButtons{{{"ui_call_soldier.png", "ui_frezze.png", "ui_fire_rain.png"}}};
    /// Until the spell's button glows.
    void waitForSpell(Spell spell) {
        ASSERT_TRUE(session.waitUntil([spell] { return battle::menu().isReady(spell); }, 60)) << kButtons[spell];
    }
    /// As a player casts a spell: once its button glows, a drag from it that holds the marker over the point.
    void castSpell(Spell spell, engine::Vec2 at) {
        waitForSpell(spell);
        const auto button = inspect::findNamed(kButtons[spell]);
        ASSERT_TRUE(button) << kButtons[spell];
        session.drag(*button, at - engine::Vec2(0, SpellSlot::kMarkerLift));
        EXPECT_FALSE(battle::menu().isReady(spell)) << kButtons[spell] << " was not cast";
    }
    static Hero* hero(const std::string& name) {
        for (Hero* hero : battle::heroes().getHeros()) {
            if (hero->getName() == name) return hero;
        }
        return nullptr;
    }
    /// A kind of enemy met for the first time is shown in a card that holds the battle until it is closed.
    void closeDialogs() {
        session.wait(0.5f);
        while (!inspect::dialogNames().empty()) session.pressBack();
    }
    static int lives() { return battle::menu().getHUD()->getLife(); }
    static bool headsAreOut() { return !named("WDBossHead").empty(); }
    /// At leisure, and every leg that it still has back in play.
    void expectBossToRecover(float seconds) {
        const auto recovered = [] {
            return isAtLeisure(&boss()) && std::ranges::all_of(kCorners, [](Corner corner) {
                       const Enemy* leg = alive(boss().getLeg(corner));
                       return !leg || leg->isInPlay();
                   });
        };
        EXPECT_TRUE(session.waitUntil(recovered, seconds));
        session.requireNothingMissing();
    }
};

TEST_F(BossLobbyTest, OnlyAPendingBoardIsChargedFor) {
    own(CrystalType::Purple, 25);
    engine::postNotification(Notify::kConfirmOk);
    EXPECT_EQ(has(CrystalType::Purple), 25);
    tap({"board_3"});
    engine::postNotification(Notify::kConfirmOk);
    engine::postNotification(Notify::kConfirmOk);
    EXPECT_EQ(has(CrystalType::Purple), 15);
    EXPECT_EQ(mode().getBoardInfo("board_3"), BoardState::kOpen);
}

TEST_F(BossFightTest, LegsShareABlowAtTheBody) {
    const WDBossParts before = boss().getHPsLeft();
    boss().hurt(400);
    const WDBossParts after = boss().getHPsLeft();
    EXPECT_EQ(after[0].getValue(), before[0].getValue());
    for (size_t part = 1; part < after.size(); ++part) EXPECT_EQ(before[part].getValue() - after[part].getValue(), 100);
    EXPECT_FLOAT_EQ(WDBossMgr::getInstance()->getTotalDamage(), 400);
}

TEST_F(BossFightTest, TheUpperLegsLeaveTheirDrawingToTheBody) {
    session.wait(5);
    for (const Corner corner : kCorners) {
        const bool upper = corner == Corner::LeftUp || corner == Corner::RightUp;
        EXPECT_EQ(boss().getLeg(corner)->getNode()->getOpacity() == 0, upper) << nameOf(corner);
        EXPECT_TRUE(boss().getLegNode(corner)) << nameOf(corner);
    }
}

TEST_F(BossFightTest, HitsOnTheSmallHeadsSaveATower) {
    const int tower = build(6);
    fire("WDBossDestroy");
    ASSERT_TRUE(session.waitUntil([] { return named("WDBossSmallHead").size() == 2; }, 3));
    EXPECT_TRUE(isLocked(tower));
    for (int round = 0; round < 12; ++round) {
        for (Enemy* head : named("WDBossSmallHead")) head->hurt(200);
        session.wait(0.2f);
    }
    expectBossToRecover(3);
    EXPECT_FALSE(isLocked(tower));
    EXPECT_TRUE(named("WDBossSmallHead").empty());
}

TEST_F(BossFightTest, AnUndefendedTowerIsCrushed) {
    const int tower = build(6);
    fire("WDBossDestroy");
    expectBossToRecover(25);
    EXPECT_EQ(towerById(tower), nullptr);
}

// The way a player answers: the heroes are called from their portraits to the road on either side of the tower.
TEST_F(BossFightTest, HeroesSentToTheSmallHeadsSaveTheTower) {
    const int tower = build(8);
    fire("WDBossDestroy");
    ASSERT_TRUE(session.waitUntil([] { return named("WDBossSmallHead").size() == 2; }, 3));
    tap({"ui_icon_herohead_Warrior.png"});
    session.tap({582, 318});
    tap({"ui_icon_herohead_Wizard.png"});
    session.tap({757, 326});
    expectBossToRecover(25);
    ASSERT_NE(towerById(tower), nullptr);
    EXPECT_FALSE(isLocked(tower));
}

TEST_F(BossFightTest, TheLegsComeBackWhenTheTowerIsSold) {
    const int tower = build(6);
    fire("WDBossDestroy");
    battle::towers().sellTower(tower);
    expectBossToRecover(3);
}

// At the war's time-out, for one, the boss stops staring before the crush is over: no closing animation comes, and the
// legs and their life bars must come back all the same, or every later blow at the boss is lost.
TEST_F(BossFightTest, TheLegsComeBackWhenTheBossStoppedStaringFirst) {
    const int tower = build(6);
    fire("WDBossDestroy");
    ASSERT_TRUE(session.waitUntil([] { return named("WDBossSmallHead").size() == 2; }, 3));
    boss().setRoleState(RoleState::Standing);
    battle::towers().sellTower(tower);
    session.wait(1);
    expectBossToRecover(1);
    for (const Corner corner : {Corner::LeftDown, Corner::RightDown})
        EXPECT_EQ(boss().getLeg(corner)->getLifebar()->getOpacity(), 255) << nameOf(corner);
    const float before = boss().getLeg(Corner::LeftUp)->getHPLeft();
    boss().hurt(400);
    EXPECT_LT(boss().getLeg(Corner::LeftUp)->getHPLeft(), before);
}

// A crush that ends while the heads are out leaves the legs to the summon, whose end must give back the lower life
// bars with them.
TEST_F(BossFightTest, TheLowerLifeBarsComeBackWhenACrushEndsDuringASummon) {
    const int tower = build(6);
    fire("WDBossDestroy");
    ASSERT_TRUE(session.waitUntil([] { return named("WDBossSmallHead").size() == 2; }, 3));
    boss().setRoleState(RoleState::Standing);
    fire("WDBossSummon");
    ASSERT_TRUE(headsAreOut());
    battle::towers().sellTower(tower);
    session.wait(1);
    for (Enemy* head : named("WDBossHead")) head->setRoleState(RoleState::OutOfPlay);
    expectBossToRecover(3);
    for (const Corner corner : {Corner::LeftDown, Corner::RightDown}) {
        EXPECT_EQ(boss().getLeg(corner)->getLifebar()->getOpacity(), 255) << nameOf(corner);
        EXPECT_EQ(boss().getLeg(corner)->getLifebarBg()->getOpacity(), 255) << nameOf(corner);
    }
}

TEST_F(BossFightTest, TheGreatNetSpreadsAndLetsGo) {
    const int first = build(3), neighbour = build(0), distant = build(12);
    fire("WDBossForbid");
    session.wait(2);
    EXPECT_TRUE(isLocked(first) && isLocked(neighbour));
    EXPECT_FALSE(isLocked(distant));
    session.wait(8);
    EXPECT_FALSE(isLocked(first) || isLocked(neighbour));
    expectBossToRecover(2);
}

TEST_F(BossFightTest, OneHeadBeatenBackEndsTheSummonAndItsLegKeepsTheWounds) {
    fire("WDBossSummon");
    ASSERT_EQ(named("WDBossHead").size(), 4);
    session.wait(1);
    for (int round = 0; round < 10; ++round) {
        boss().getHead(Corner::LeftUp)->hurt(250);
        session.step();
    }
    expectBossToRecover(3);
    EXPECT_TRUE(named("WDBossHead").empty());
    EXPECT_NEAR(boss().getLeg(Corner::RightUp)->getHPLeft() - boss().getLeg(Corner::LeftUp)->getHPLeft(), 2500, 50);
}

TEST_F(BossFightTest, ASummonWhoseHeadsAreGoneAtOnceEnds) {
    fire("WDBossSummon");
    for (Enemy* head : named("WDBossHead")) head->setRoleState(RoleState::OutOfPlay);
    expectBossToRecover(3);
}

TEST_F(BossFightTest, ALostLegBringsFourOfTheBrood) {
    boss().getLeg(Corner::LeftDown)->hurt(1e6f);
    ASSERT_TRUE(session.waitUntil([] { return boss().countLostLegs() == 1; }, 5));
    fire("WDBossSpwan");
    session.wait(3);
    EXPECT_EQ(named("Hopper2").size(), 4);
}

TEST_F(BossFightTest, OtherPlayersDamageReachesTheBar) {
    WDBossMgr::getInstance()->matchBegin();
    const float before = boss().getLifebar()->getScaleX();
    session.wait(25);
    EXPECT_LT(boss().getLifebar()->getScaleX(), before);
    EXPECT_EQ(WDBossMgr::getInstance()->getTotalDamage(), 0);
}

TEST_F(BossFightTest, AHeroAtALegIsBurntPoisonedAndStampedOn) {
    Hero* hero = battle::heroes().produceNPCHero("Warrior_NPC", boss().getPosOfLeg("left_down"), 1, PVPFaction::None);
    hero->setHP(1e6f);
    hero->setHPLeft(1e6f);
    hero->setCanUseSkill(false);
    hero->setIsNeutral(false);
    hero->setAwareRange(50);
    session.wait(4);
    for (const char* skill : {"WDBossTrample_LeftDown", "WDBossFire", "WDBossPoision"}) {
        const float before = hero->getHPLeft();
        fire(skill);
        boss().getSkill(skill)->setEnabled(false);
        session.wait(2);
        EXPECT_LT(hero->getHPLeft(), before) << skill;
        expectBossToRecover(2);
        session.wait(6);
    }
}

TEST_F(BossFightTest, EverySkillOutlivesItsCasterAndItsVictims) {
    for (const int site : {0, 3, 8, 16}) build(site);
    const auto skills = boss().getSkills();
    for (const auto& [name, skill] : skills) {
        boss().setRoleState(RoleState::Standing);
        skill->shouldAutoTriggle();
        skill->trigger();
        if (name != "Doomsday") session.wait(1);
    }
    battle::towers().removeAllTowers();
    battle::enemies().clearEnemies();
    session.wait(10);
    session.requireNothingMissing();
}

TEST_F(BossFightTest, AKillIsRankedAndPaidOnce) {
    for (const Corner corner : kCorners) boss().getLeg(corner)->hurt(1e6f);
    session.wait(1);
    boss().hurt(1e7f);
    // The battle ends as it does for a player: the curtain falls, and leads back to the boss's screen.
    ASSERT_TRUE(session.waitUntil([] { return reads("The Mire Mother falls"); }, 8));
    EXPECT_TRUE(WDBossMgr::getInstance()->getStatus().dead);
    ASSERT_TRUE(returnFromBossFight(session));
    const int before = has(CrystalType::Purple);
    tap({"world_boss_rank_normal_us.png", "world_boss_receive_btn.png"});
    tap({"world_boss_info_normal_us.png", "world_boss_rank_normal_us.png"});
    EXPECT_FALSE(inspect::findNamed("world_boss_receive_btn.png"));
    EXPECT_EQ(has(CrystalType::Purple) - before, WorldBossModeMgr::rankToAward(1));
    EXPECT_EQ(mode().getTotalScore(), WorldBossModeMgr::rankToScore(1));
}

// The spells answer the crush too: a fire rain on the small heads beside the tower, ready when they rise, saves it
// where the undefended tower above is lost. The fire may fall anywhere near the boss, roads or not.
TEST_F(BossFightTest, AFireRainOnTheSmallHeadsSavesTheTower) {
    const int tower = build(16);
    waitForSpell(Spell::FireRain);
    fire("WDBossDestroy");
    ASSERT_TRUE(session.waitUntil([] { return named("WDBossSmallHead").size() == 2; }, 3));
    castSpell(Spell::FireRain, towerById(tower)->getPosition());
    expectBossToRecover(25);
    ASSERT_NE(towerById(tower), nullptr);
    EXPECT_FALSE(isLocked(tower));
}

// Two heroes called to one head, soldiers and a fire rain on it beat that head back, and all go back with it before any
// reaches the gate. Unanswered, with the heroes away, a head gets there and costs lives.
TEST_F(BossFightTest, HeadsFoughtByTouchGoBackBeforeTheyCostLives) {
    std::map<bool, int> livesLost;
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        fire("WDBossSummon");
        ASSERT_EQ(named("WDBossHead").size(), 4);
        const int before = lives();
        const engine::Vec2 head = boss().getHead(Corner::LeftDown)->getPosition();
        callHero("Warrior", answered ? head : engine::Vec2(60, 236));
        callHero("Wizard", answered ? head + engine::Vec2(40, 0) : engine::Vec2(900, 236));
        if (answered) {
            castSpell(Spell::CallSoldiers, head);
            castSpell(Spell::FireRain, head);
            EXPECT_TRUE(session.waitUntil([] { return !headsAreOut(); }, 45));
        }
        ASSERT_TRUE(session.waitUntil([] { return !headsAreOut(); }, 90));
        livesLost[answered] = before - lives();
        expectBossToRecover(15);
    }
    EXPECT_EQ(livesLost[true], 0);
    EXPECT_GT(livesLost[false], 0);
}

// The brood that a lost leg brings makes for the gate, and each that gets there costs a life. The heroes called to the
// gate and a fire rain where the roads meet stop all of it.
TEST_F(BossFightTest, TheBroodStoppedAtTheGateCostsNoLives) {
    boss().getLeg(Corner::LeftDown)->hurt(1e6f);
    ASSERT_TRUE(session.waitUntil([] { return boss().countLostLegs() == 1; }, 5));
    const engine::Vec2 gate{480, 120};
    std::map<bool, int> livesLost;
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered);
        // The heroes stand by the gate from the start: unanswered, they are away at the far ends of the side roads.
        callHero("Warrior", answered ? gate + engine::Vec2(-20, 0) : engine::Vec2(60, 236));
        callHero("Wizard", answered ? gate + engine::Vec2(20, 10) : engine::Vec2(900, 236));
        session.wait(8);
        const int before = lives();
        fire("WDBossSpwan");
        boss().getSkill("WDBossSpwan")->setEnabled(false);
        ASSERT_TRUE(session.waitUntil([] { return named("Hopper2").size() == 4; }, 5));
        closeDialogs();
        if (answered) castSpell(Spell::FireRain, gate);
        ASSERT_TRUE(session.waitUntil([] { return named("Hopper2").empty(); }, 60));
        livesLost[answered] = before - lives();
        expectBossToRecover(3);
    }
    EXPECT_EQ(livesLost[false], 4);
    EXPECT_EQ(livesLost[true], 0);
}

// The props answer the brood too: the freeze of the whole field holds every one of it, though neither the boss nor
// her legs, who are too great for it.
TEST_F(BossFightTest, TheFreezePropHoldsTheBroodAndNotTheBoss) {
    boss().getLeg(Corner::LeftDown)->hurt(1e6f);
    ASSERT_TRUE(session.waitUntil([] { return boss().countLostLegs() == 1; }, 5));
    fire("WDBossSpwan");
    boss().getSkill("WDBossSpwan")->setEnabled(false);
    ASSERT_TRUE(session.waitUntil([] { return named("Hopper2").size() == 4; }, 5));
    closeDialogs();
    EXPECT_FALSE(std::ranges::any_of(named("Hopper2"), &Role::isHeld));
    tap({"ui_prop_bag_0.png", "ui_prop_frozen.png"});
    ASSERT_TRUE(session.waitUntil([] { return std::ranges::all_of(named("Hopper2"), &Role::isHeld); }, 3));
    EXPECT_EQ(named("Hopper2").size(), 4);
    EXPECT_FALSE(boss().isHeld());
    for (const Corner corner : {Corner::LeftUp, Corner::RightUp, Corner::RightDown})
        EXPECT_FALSE(boss().getLeg(corner)->isHeld()) << nameOf(corner);
}

// A head has a stamp of its own: the hero called to bar its way is dazed by it, and not while the head may not stamp.
TEST_F(BossFightTest, AHeadStampsOnTheHeroThatBarsItsWay) {
    fire("WDBossSummon");
    PropertyMap everyStampDazes =
        *UnitFactory::getInstance()->getRoleProto("WDBossHead")->getSkillInfos().front().getSkillProperty(1);
    everyStampDazes["dizzyChance"] = "100";
    for (const Corner corner : kCorners) boss().getHead(corner)->getSkill("WDBossTrample")->init(everyStampDazes);
    Hero* warrior = hero("Warrior");
    ASSERT_TRUE(warrior);
    std::map<bool, bool> dazed;
    for (const bool stamps : {false, true}) {
        SCOPED_TRACE(stamps);
        Enemy* head = boss().getHead(stamps ? Corner::RightDown : Corner::LeftDown);
        head->getSkill("WDBossTrample")->setEnabled(stamps);
        callHero("Warrior", head->getPosition());
        ASSERT_TRUE(session.waitUntil([&] { return hasFoe(head); }, 15));
        dazed[stamps] = session.waitUntil([&] { return warrior->isHeld(); }, 15);
    }
    EXPECT_FALSE(dazed[false]);
    EXPECT_TRUE(dazed[true]);
}

// The great net falls only on towers on its three sites, and the single net only while nobody fights the boss: a
// player who leaves those sites empty, or keeps a hero at a leg, is not netted.
TEST_F(BossFightTest, EmptySitesAndAHeroAtALegKeepTheNetsAway) {
    struct Trial {
        const char* skill;
        int site;
        bool answered;
    };
    const engine::Vec2 leg = boss().getPosOfLeg("left_down");
    for (const Trial trial : {Trial{"WDBossForbid", 3, false}, Trial{"WDBossForbid", 0, true},
                              Trial{"WDBossForbidSingle", 16, false}, Trial{"WDBossForbidSingle", 16, true}}) {
        SCOPED_TRACE(testing::Message() << trial.skill << " " << trial.answered);
        battle::towers().removeAllTowers();
        const int tower = build(trial.site);
        const bool heroAtLeg = trial.answered && std::string_view(trial.skill) == "WDBossForbidSingle";
        callHero("Warrior", heroAtLeg ? leg : engine::Vec2(60, 236));
        session.wait(6);
        Skill* net = boss().getSkill(trial.skill);
        net->setEnabled(true);
        net->setElapsed(net->getCoolDownTmp());
        session.wait(2);
        net->setEnabled(false);
        EXPECT_EQ(isLocked(tower), !trial.answered);
        session.wait(10);
        expectBossToRecover(3);
    }
}

struct Escape {
    const char* skill;
    engine::Vec2 fight; ///< where the hero is sent to fight
    engine::Vec2 away;  ///< where the hero is called to when the boss rears up
};

// The boss winds up before its fire, its poison and each leg's stamp land: a hero called away at once is spared.
TEST_F(BossFightTest, AHeroCalledAwayInTimeIsSpared) {
    Hero* warrior = hero("Warrior");
    ASSERT_TRUE(warrior);
    const Escape escapes[] = {
        {"WDBossFire", {400, 385}, {390, 300}},
        {"WDBossPoision", {400, 385}, {390, 300}},
        {"WDBossTrample_LeftDown", {400, 385}, {570, 300}},
        {"WDBossTrample_RightDown", {560, 385}, {390, 300}},
        {"WDBossTrample_LeftUp", {330, 430}, {260, 440}},
        {"WDBossTrample_RightUp", {630, 430}, {700, 430}},
    };
    for (const Escape& escape : escapes) {
        SCOPED_TRACE(escape.skill);
        std::map<bool, float> lost;
        for (const bool answered : {false, true}) {
            callHero("Warrior", escape.fight);
            session.wait(4);
            // Until the hero has come to grips with the part that the skill answers.
            ASSERT_TRUE(session.waitUntil([&] { return boss().getSkill(escape.skill)->shouldAutoTriggle(); }, 10));
            warrior->setHPLeft(warrior->getHP());
            fire(escape.skill);
            boss().getSkill(escape.skill)->setEnabled(false);
            if (answered) callHero("Warrior", escape.away);
            session.wait(7);
            lost[answered] = warrior->getHP() - warrior->getHPLeft();
            expectBossToRecover(3);
        }
        EXPECT_GT(lost[false], 20);
        EXPECT_EQ(lost[true], 0);
    }
}

} // namespace
