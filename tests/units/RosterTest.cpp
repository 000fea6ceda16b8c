/*
 * Tries the game's own units in a real battle: towers, heroes and soldiers must hurt an enemy, and
 * enemies must walk, fight and pay. The fixture clears the field and picks a free site with a road
 * point near it. The long tests then repeat one round for each unit: place a target and an
 * attacker at that point, wait for a loss of health, and call clearField so that nothing from one
 * round reaches the next.
 */
#include "battle/BattleMgr.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/level/EnemyInfo.h"
#include "battle/map/MapController.h"
#include "framework/Game.h"
#include "hud/BattleControlsTest.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyProto.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/BarracksKinds.h"
#include "units/towers/TowerProto.h"

using namespace engine;

namespace {

/// The shipped units, with their art, in a real battle whose own towers are gone and whose heroes only look on.
class RosterTest : public BattleControlsTest {
protected:
    RosterTest() {
        battle::towers().removeAllTowers();
        for (Hero* hero : battle::heroes().getHeros()) standAside(*hero);
        // The site is chosen after the old towers are gone, and the road point is then derived
        // from it, so the order of these steps matters.
        site_ = freeSite();
        spot_ = battle::map().findMiddleRoadPointInRange(battle::sitePosition(site_).value(), 120);
    }

    // Anything reported missing during a test fails it here, whichever unit asked for it.
    void TearDown() override { EXPECT_THAT(session_.getMissing(), testing::IsEmpty()); }

    /// A harmless enemy that stands on the road by the site, and outlasts any test.
    Enemy& placeDummy() const {
        return *battle::enemies().produceEnemy(
            {.name = "Orc_minion", .position = spot_, .hpFactor = 1000, .damageFactor = 0, .speedFactor = 0});
    }

    Hero& placeHero(const std::string& name) const {
        return *battle::heroes().produceNPCHero(name, spot_, 1, PVPFaction::None);
    }

    // Compares with the health at the moment of the call, so a blow that landed earlier does not
    // count. Gives false if 15 seconds pass without a loss.
    bool getsHurt(const Unit& unit) {
        const float before = unit.getHPLeft();
        return session_.waitUntil([&] { return unit.getHPLeft() < before; }, 15);
    }

    /// Waits long enough for the last shot to come down.
    void clearField() {
        battle::towers().removeAllTowers();
        battle::enemies().clearEnemies();
        for (Hero* hero : battle::heroes().getHeros()) {
            // Only placed or hired soldiers are sent off; the player's own heroes stay where they
            // were told to stand aside.
            if (hero->getIsNPC()) hero->runOutOfLifeTime();
        }
        session_.wait(2);
    }

    int site_ = 0;
    Vec2 spot_;
};

class RosterAtSpeedTest : public RosterTest, public testing::WithParamInterface<int> {
protected:
    // The base constructor has already set up the battle, so the speed applies to the test itself.
    RosterAtSpeedTest() { corvane::Game::getInstance()->setGameSpeed(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Speeds, RosterAtSpeedTest, testing::Values(1, 2));

TEST_P(RosterAtSpeedTest, EveryFightingTowerHurtsAnEnemyAtEveryLevel) {
    for (const char* name :
         {"bunker", "alchemist_lab", "flying_fortress", "barracks", "steel_works", "steam_works", "cannon",
          "super_cannons", "artillery", "magicTower", "power_tower", "black_arts_tower", "shooter", "shooter_hard"}) {
        for (int level = 1; level <= UnitFactory::getInstance()->getTowerProto(name)->getMaxLevel(); ++level) {
            const Enemy& dummy = placeDummy();
            // Each level starts with a new tower on the same site, which takes only one. The
            // clearField at the end of the round is what frees it again.
            Tower* tower = battle::towers().buildTower(name, site_, false);
            while (tower->getLevel() < level) tower->upgrade();
            // A barracks hurts nothing by itself, so its soldiers are sent to where the dummy
            // stands.
            if (auto* barracks = dynamic_cast<BarracksTower*>(tower)) barracks->assambleArmy(spot_);
            EXPECT_TRUE(getsHurt(dummy)) << name << " at level " << level;
            clearField();
        }
    }
}

TEST_P(RosterAtSpeedTest, EveryHeroAndEveryHiredOrCalledSoldierHurtsAnEnemy) {
    std::vector<std::string> names = UnitFactory::getInstance()->getMainHeroNames();
    // These are added by name, besides the main heroes and whatever the towers have for hire.
    names.insert(names.end(), {"lv1Warrior", "lv2Warrior", "lv3Warrior"});
    for (const auto& [tower, proto] : UnitFactory::getInstance()->getTowerProtosMap()) {
        for (const Hire& hire : proto.hires) names.push_back(hire.army);
    }
    // The set drops repeats, since several towers may hire out the same soldier.
    for (const std::string& name : std::set(names.begin(), names.end())) {
        const Enemy& dummy = placeDummy();
        Hero& hero = placeHero(name);
        // With skills off, the ordinary attack has to do the damage.
        hero.setCanUseSkill(false);
        // A shooter is held to a shot from near the edge of its range.
        hero.placeAt(spot_ - Vec2(0.9f * hero.getAttackRange(), 0));
        // His post moves along with him, so that it does not stay behind at the dummy's spot. With
        // a range of 100 both lie 90 units to the left of it.
        hero.setOriginStandingPos(hero.getPosition());
        EXPECT_TRUE(getsHurt(dummy)) << name;
        clearField();
    }
}

TEST_F(RosterTest, EveryEnemyWalksFightsIfItCanAndPaysOnce) {
    std::set<std::string> names;
    // The map holds heroes as well as enemies, and the cast picks out the enemies.
    for (const auto& [name, proto] : UnitFactory::getInstance()->getRoleProtosMap()) {
        if (dynamic_cast<EnemyProto*>(proto.get()) && !name.starts_with("WDBoss")) names.insert(name);
    }
    // Keeps the test from passing on an empty or nearly empty table.
    ASSERT_GE(names.size(), 30u);
    BattleMgr::getInstance()->setExtWood(0);

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Holding a reference keeps the object alive after the battle drops it, as its ID is still
        // asked for while waiting for the removal.
        const RefPtr<Enemy> enemy = battle::enemies().produceEnemy({.name = name, .position = spot_, .hpFactor = 1000});
        EXPECT_TRUE(session_.waitUntil([&] { return enemy->getTotalMoveDis() > 5; }, 5));

        // A flyer without a long-range attack cannot strike a soldier on the ground, so it is not
        // expected to. Enemies with no attack and those in hiding are passed over as well.
        const bool canReach = !enemy->isFlying() || enemy->getAttackType() == RoleAttackType::LongRange;
        if (enemy->getBaseAttack() > 0 && canReach && !enemy->getHiding()) {
            const RefPtr<Hero> soldier = &placeHero("lv2Warrior");
            EXPECT_TRUE(getsHurt(*soldier));
            soldier->runOutOfLifeTime();
        }

        // Taken just before the death, so that only this award can make the difference. The wood
        // is read again after the enemy is gone, when a second payment would show.
        const float expected = battle::menu().getHUD()->getWood() + enemy->getAward();
        enemy->setHPLeft(0);
        EXPECT_TRUE(session_.waitUntil([&] { return !battle::role(enemy->getID()); }, 10));
        EXPECT_FLOAT_EQ(battle::menu().getHUD()->getWood(), expected);
        clearField();
    }
}

TEST_F(RosterTest, ABombCarriersDeathHurtsBothSides) {
    const Enemy& dummy = placeDummy();
    Hero& villager = placeHero("Villager");
    // With this much health he outlives the blast, and his loss can still be read from him.
    villager.setHP(1000);
    villager.setHPLeft(1000);
    battle::enemies().produceEnemy({.name = "BombCarrier", .position = spot_, .speedFactor = 0})->die();

    EXPECT_TRUE(getsHurt(dummy));
    EXPECT_LT(villager.getHPLeft(), 1000);
}

TEST_F(RosterTest, OnlyAFreedCaptiveGivesThreeLives) {
    const auto placeWizard = [this] {
        return battle::enemies().produceEnemy(
            {.name = "Royal_wizard", .position = spot_, .speedFactor = 0, .extProperty = {{"withWoman", "true"}}});
    };
    const int lives = battle::menu().getHUD()->getLife();

    Enemy* fugitive = placeWizard();
    // With its own cost at 0, an escape leaves the lives as they were unless the captive changes
    // them.
    fugitive->setCost(0);
    fugitive->escape();
    session_.wait(6);
    EXPECT_EQ(battle::menu().getHUD()->getLife(), lives);

    placeWizard()->die();
    session_.wait(6);
    // Measured against the count from before the escape, so the three lives come from the death
    // alone.
    EXPECT_EQ(battle::menu().getHUD()->getLife(), lives + 3);
}

} // namespace
