/*
 * Plays out blows, deaths, escapes, target searches, levels and skills of single units in the
 * small battle that Skirmish sets up. A test places its units, lets time pass with runSeconds
 * where movement or animation matters, and then reads health, state or position. The expected
 * numbers follow from the figures in Skirmish's own tables, so a change there shifts the results
 * here.
 */
#include "battle/UnitFactory.h"
#include "engine/scene/Node.h"
#include "framework/FileStorage.h"
#include "hud/MenuController.h"
#include "support/Frames.h"
#include "units/Skirmish.h"

using namespace engine;

namespace {

using RoleTest = Skirmish;

TEST_F(RoleTest, ArmourCountsUpToEightyPercentUnlessTheBlowPierces) {
    Enemy* knight = spawn("Knight", {100, 300});
    knight->setWeakenedFactor(0.5f);
    knight->hurt(100);
    // Armour of 100 counts as 80 percent, which leaves 20 of the blow, and the weakening of 0.5
    // adds half of that again: 30.
    EXPECT_NEAR(damageTo(knight), 30, 0.001);
    knight->hurt(100, HurtType::Piercing);
    knight->hurt(-50);
    knight->setRoleState(RoleState::OutOfPlay);
    knight->hurt(100);
    // The piercing blow adds its full 100, untouched by armour and weakening. The negative blow
    // does not heal, and the one struck out of play does not count.
    EXPECT_NEAR(damageTo(knight), 130, 0.001);
}

TEST_F(RoleTest, TheKillingBlowDecidesHowTheBodyGoes) {
    // A Grunt's death follows the blow. The BombCar dies normally even of an explosion, and so
    // does the Giant, which has a bossLevel, whatever strikes it.
    const std::tuple<const char*, HurtType, DeathType> cases[] = {
        {"Grunt", HurtType::Plain, DeathType::Normal},     {"Grunt", HurtType::Explosive, DeathType::BodyExplosion},
        {"Grunt", HurtType::Vanishing, DeathType::Vanish}, {"BombCar", HurtType::Explosive, DeathType::Normal},
        {"Giant", HurtType::Explosive, DeathType::Normal}, {"Giant", HurtType::Vanishing, DeathType::Normal}};
    for (const auto& [name, blow, death] : cases) {
        Enemy* enemy = spawn(name, {100, 300});
        enemy->hurt(5000, blow);
        EXPECT_EQ(enemy->getDeathType(), death) << name;
        EXPECT_FALSE(enemy->isDead()) << "only the disposal pass kills";
    }
}

TEST_F(RoleTest, ADeadEnemyPaysOnceAndAnEscapedOneCostsItsLives) {
    const HUDInfo& hud = *battle::menu().getHUD();
    const float wood = hud.getWood();
    const int lives = hud.getLife();
    spawn("Grunt", {100, 300})->hurt(5000);
    // At ten times its speed of 100 the Grunt covers the 990 units of road 0 in about a second,
    // well within the two seconds run below.
    spawn("Grunt", {}, 10);
    spawn("Grunt", {}, 10, 7); // on no road, so it leaves for nothing
    runSeconds(2);
    EXPECT_TRUE(battle::enemies().getEnemies().empty());
    EXPECT_EQ(hud.getWood(), wood + 7);
    EXPECT_EQ(hud.getLife(), lives - 2);
}

TEST_F(RoleTest, AnEnemyInAWormholeIsOutOfReachAndComesOutFurtherOn) {
    const Enemy* grunt = spawn("Grunt", {}, 1, 1);
    // The Grunt walks 90 units to the wormhole in 0.9 seconds and stays inside for one, so 1.4
    // falls midway. A second later it has walked for half a second beyond x = 500, which puts it
    // near 550.
    runSeconds(1.4f);
    EXPECT_FALSE(grunt->getNode()->isVisible());
    EXPECT_THAT(battle::enemies().searchEnemiesInRange({}, kAnyDistance, true, PVPFaction::None), testing::IsEmpty());
    runSeconds(1);
    EXPECT_TRUE(grunt->getNode()->isVisible());
    EXPECT_NEAR(grunt->getPosition().x, 545, 15);
}

TEST_F(RoleTest, ASearchFollowsItsPreferences) {
    Enemy* engaged = spawn("Grunt", {300, 300});
    Enemy* distant = spawn("Grunt", {380, 300});
    Enemy* flyer = spawn("Bat", {305, 300});
    Enemy* near = spawn("Grunt", {320, 300});
    spawn("Grunt", {300, 371})->setTotalMoveDis(900); // above the ellipse, though within its radius
    engaged->lockedByHero(kFirstHeroId);
    flyer->setTotalMoveDis(200);
    near->setTotalMoveDis(100);
    // All of them were spawned with a speed factor of 0, so this small modifier is enough to make
    // it the fastest.
    distant->setSpeedModifyFactor(0.3f);

    using enum EnemyController::Preference;
    // Where nothing else decides, the enemy spawned first is chosen: kUnengaged passes over the
    // locked one and takes the second. kFirst outweighs kUnengaged.
    const std::pair<int, const Enemy*> cases[] = {
        {0, engaged},        {kNearestToExit, flyer}, {kNearestToExit | kNoAir, near},
        {kFastest, distant}, {kUnengaged, distant},   {kFirst | kUnengaged, engaged}};
    for (const auto& [preferences, choice] : cases) {
        EXPECT_EQ(battle::enemies().searchEnemyInRange({300, 300}, 100, preferences, false, PVPFaction::None), choice)
            << preferences;
    }
    EXPECT_EQ(battle::enemies().searchEnemyInRange({330, 300}, 100, kUnengaged | kNearest, false, PVPFaction::None),
              near);
}

TEST_F(RoleTest, AHeroBlocksAnEnemyFallsAndRisesAgain) {
    const Hero* hero = enlist("Champion", {200, 300});
    const Enemy* grunt = spawn("Grunt", {}, 1);
    runSeconds(5);
    EXPECT_LT(grunt->getPosition().x, 200);
    EXPECT_GT(damageTo(grunt), 0);
    EXPECT_GT(damageTo(hero), 0);
    // The Grunt deals 10 a second against 100 health, so the hero falls after about ten blows. His
    // rebornCd of 2 then brings him back within the four seconds that follow.
    runSeconds(7);
    EXPECT_EQ(hero->getRoleState(), RoleState::Dead);
    EXPECT_EQ(grunt->getRoleState(), RoleState::Walking);
    runSeconds(4);
    EXPECT_FALSE(hero->isDead());
    EXPECT_EQ(hero->getPosition(), Vec2(200, 300));
}

TEST_F(RoleTest, AWurmSwallowsAHeroWhole) {
    // The weak pointer turns false once the hero is destroyed, where a plain one would dangle. His
    // 5000 health rules out death by ordinary blows.
    const WeakPtr<Hero> guard = enlist("Guard", {200, 300});
    guard->setHP(5000);
    guard->setHPLeft(5000);
    spawn("Wurm", {220, 300});
    runSeconds(1);
    EXPECT_FALSE(guard);
}

TEST_F(RoleTest, AMainHeroGainsOneLevelAtATimeAndKeepsIt) {
    EXPECT_EQ(Hero::expToComplete(1), 136);
    EXPECT_EQ(Hero::expToComplete(20), 6000);
    // The stored level wins over the level 1 that enlist asks for, so he starts at 4.
    FileStorage::setHeroLevel("Champion", 4);
    Hero* hero = enlist("Champion", {200, 300});
    hero->hurt(50);
    hero->gainExp(1e6);
    EXPECT_EQ(hero->getLevel(), 5);
    EXPECT_EQ(hero->getExp(), 0);
    // Level 5 gives 100 + 4 * 20 = 180, and rising a level also heals the 50 he had lost. Surplus
    // experience is dropped.
    EXPECT_EQ(hero->getHPLeft(), 180);
    hero->gainExp(1e6);
    hero->gainExp(1e6);
    const Hero* nextTime = enlist("Champion", {200, 300});
    EXPECT_EQ(nextTime->getLevel(), 6);
    // Five levels at 0.1 each would bring the interval of 1 down to 0.5, but minAttackInterval
    // holds it at 0.6. The last gain found him already at the highest level.
    EXPECT_EQ(nextTime->getAttackInterval(), 0.6f);
}

TEST_F(RoleTest, ASkillStrikesAtItsKeyFrameAndMayChainAnother) {
    addAnimation("cast", 2);
    Hero* hero = enlist("Guard", {200, 300});
    int casts = 0;
    const auto cast = [&casts](Unit* unit) {
        unit->useSkillOnce("cast");
        unit->setSkillKeyFrameCallback([&casts](Unit*) { return ++casts; });
        return true;
    };
    cast(hero);
    // The callback is used up when it runs. The first cast strikes at 0.2 seconds and ends at 0.5,
    // the second strikes at 0.7, and a third would have struck by 1.2, before the count is read.
    hero->setSkillFinishedCallback(cast);
    runSeconds(0.15f);
    EXPECT_EQ(casts, 0);
    runSeconds(0.15f);
    EXPECT_EQ(casts, 1);
    runSeconds(1);
    EXPECT_EQ(casts, 2);
    EXPECT_EQ(hero->getRoleState(), RoleState::Standing);
}

TEST_F(RoleTest, TheOpponentHasTablesOfItsOwnAndABadFileChangesNone) {
    UnitFactory* factory = UnitFactory::getInstance();
    factory->loadTowerProtoWithFile("nowhere.xml");
    EXPECT_NE(factory->getTowerProto("cannon"), nullptr);
    EXPECT_EQ(factory->createHero("Champion", 1, PVPFaction::Red), nullptr);
    // A hero's name does not make an enemy, although the name is known to the factory.
    EXPECT_EQ(factory->createEnemey({.name = "Champion"}), nullptr);
    EXPECT_EQ(factory->getMapInfo("nowhere.xml"), nullptr);
}

} // namespace
