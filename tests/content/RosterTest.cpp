// The shipped units in a real battle. Their art is part of the rules: key frames time blows, and widths decide hits.
#include "battle/BattleMgr.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapInfo.h"
#include "framework/Game.h"
#include "hud/BattleControlsTest.h"
#include "skills/Skill.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/BarracksTower.h"

using namespace engine;

namespace {

// Puts single units into a running battle whose towers have been cleared away, and waits for blows
// to land. Parameterised tests derive from it, one for towers and one for heroes.
class RosterTest : public BattleControlsTest {
protected:
    // Serves both as health that outlasts a test and as a blow that kills. Near a million a float
    // still resolves steps of 0.0625, so an ordinary hit shows as a loss.
    static constexpr float kTough = 1e6;

    // A tower left standing could hurt the dummy and make the unit under test look as if it had
    // worked.
    RosterTest() { battle::towers().removeAllTowers(); }
    /// Still pictures decide nothing here, and are left to the content check.
    void TearDown() override { EXPECT_THAT(session_.getMissing(), testing::Each(testing::StartsWith("picture"))); }

    // Picks the point of the first road that is nearest to the site, so an enemy placed there is
    // as close to the tower as that road's points allow.
    static Vec2 roadBeside(int site) {
        const auto& road = BattleMgr::getInstance()->getMapInfo()->getRoads().front().points;
        const Vec2 place = battle::sitePosition(site).value();
        return std::ranges::min(road, {}, [&](const RoadPoint& point) { return point.position.distance(place); })
            .position;
    }

    /// It stands still and outlasts the test.
    static RefPtr<Enemy> spawnDummy(const std::string& name, Vec2 point) {
        Enemy* enemy = battle::enemies().produceEnemy({.name = name, .position = point, .speedFactor = 0});
        toughen(*enemy);
        return enemy;
    }

    // The full and the remaining health are both raised; getsHurt() watches the remaining one.
    static void toughen(Unit& unit) {
        unit.setHP(kTough);
        unit.setHPLeft(kTough);
    }

    // Compares with the health at the time of the call, so earlier wounds do not count. Gives up
    // after 20 seconds and returns false.
    bool getsHurt(const Unit& unit) {
        const float before = unit.getHPLeft();
        return session_.waitUntil([&] { return unit.getHPLeft() < before; }, 20);
    }

    // Uses a fresh dummy at speed 1 and again at speed 2. The game is left at speed 2, so what the
    // caller does next runs at that pace.
    void expectHurtAtBothSpeeds(Vec2 point) {
        for (const float speed : {1, 2}) {
            corvane::Game::getInstance()->setGameSpeed(speed);
            const auto dummy = spawnDummy("Ogre", point);
            // Without an attack the dummy cannot kill the soldiers or the hero that should hurt
            // it.
            dummy->setBaseAttack(0);
            EXPECT_TRUE(getsHurt(*dummy)) << "at speed " << speed;
            dummy->die();
            // Leaves time for the dead dummy to go before the next one stands on the same point.
            session_.wait(1);
        }
    }
};

class TowerRosterTest : public RosterTest, public testing::WithParamInterface<const char*> {};
class HeroRosterTest : public RosterTest, public testing::WithParamInterface<const char*> {};

const auto kByName = [](const auto& info) { return std::string(info.param); };

TEST_P(TowerRosterTest, HurtsAnEnemyAtEachLevelAndThenUsesItsSkills) {
    const int site = placeTower(GetParam());
    const Vec2 road = roadBeside(site);
    // Soldiers are sent to the very point where the dummy will stand. For other towers the cast
    // gives null and nothing is sent.
    if (auto* barracks = dynamic_cast<BarracksTower*>(towerAt(site))) barracks->assambleArmy(road);
    expectHurtAtBothSpeeds(road);
    // The tower is looked up by its site again after the upgrade, so no pointer is carried across
    // it.
    battle::towers().upgradeTower(towerAt(site)->getID(), site);
    expectHurtAtBothSpeeds(road);

    for (const auto& [name, skill] : towerAt(site)->getSkills()) {
        skill->setEnabled(true);
        // Setting the flag is not enough: the tower is also told which skill has changed.
        towerAt(site)->onSkillUpdated(name);
    }
    for (const float shift : {-12, 0, 12}) spawnDummy("Orc_warrior", road + Vec2(shift, 0))->setBaseAttack(0);
    // Nothing is asserted about the skills themselves. Running them is the check, because
    // TearDown() fails if they asked for a resource that is missing, pictures aside.
    session_.wait(30);
    battle::towers().sellTower(towerAt(site)->getID());
    // The battle goes on after the sale, so shots or effects still under way have to cope without
    // their tower.
    session_.wait(3);
}

INSTANTIATE_TEST_SUITE_P(, TowerRosterTest,
                         testing::Values("bunker", "alchemist_lab", "flying_fortress", "barracks", "steel_works",
                                         "steam_works", "cannon", "super_cannons", "artillery", "magicTower",
                                         "power_tower", "black_arts_tower"),
                         kByName);

TEST_P(HeroRosterTest, HurtsAnEnemyAndUsesItsSkills) {
    const Vec2 road = roadBeside(freeSite());
    Hero* hero = battle::heroes().produceHero(GetParam(), road + Vec2(30, 0), 10, PVPFaction::None);
    // Stops here on an unknown name, before the hero is used below.
    ASSERT_TRUE(hero);
    expectHurtAtBothSpeeds(road);

    for (const auto& [name, skill] : hero->getSkills()) skill->setEnabled(true);
    // These enemies keep their attack, unlike the tower test's, so skills that answer a blow get
    // their chance.
    for (const float shift : {-12, 0, 12}) spawnDummy("Orc_minion", road + Vec2(shift, 0));
    session_.wait(30);
}

INSTANTIATE_TEST_SUITE_P(, HeroRosterTest,
                         testing::Values("Warrior", "Assassin", "Wizard", "Priest", "DragonWarrior", "BombMan"),
                         kByName);

TEST_F(RosterTest, EveryEnemyWalksAndDiesAndPaysOnce) {
    int kinds = 0;
    for (const auto& [name, proto] : UnitFactory::getInstance()->getRoleProtosMap()) {
        // The table of roles also holds heroes, for which getEnemyProto() gives null.
        if (!UnitFactory::getInstance()->getEnemyProto(name) || name.starts_with("WDBoss")) continue;
        SCOPED_TRACE(name);
        ++kinds;
        // The reference keeps the enemy valid after its death, since it is hurt a second time
        // below.
        const RefPtr<Enemy> enemy = battle::enemies().produceEnemy({.name = name});
        const Vec2 start = enemy->getPosition();
        // The condition is polled, so a card that opens during the wait is closed at the next look
        // and the battle moves again.
        const auto hasWalked = [&] {
            // A kind that is met for the first time stops the battle with its card.
            if (!inspect::dialogNames().empty()) session_.pressBack();
            return enemy->getPosition().distance(start) > 20;
        };
        ASSERT_TRUE(session_.waitUntil(hasWalked, 10)) << testing::PrintToString(inspect::dialogNames());

        const int before = wood();
        enemy->hurt(kTough);
        session_.wait(0.1f);
        const int paid = wood();
        EXPECT_GT(paid, before);
        // A second deadly blow to an enemy that is already dead must not pay again.
        enemy->hurt(kTough);
        session_.wait(2);
        EXPECT_EQ(wood(), paid);

        // Some kinds leave others behind when they die. They are killed too, so that their wood
        // does not fall into the next kind's count.
        for (Enemy* offspring : battle::enemies().getEnemies()) offspring->hurt(kTough);
        session_.wait(2);
    }
    // Guards against a table that loaded empty, with which the loop would check nothing.
    EXPECT_GE(kinds, 30);
}

} // namespace
