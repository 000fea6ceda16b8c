/*
 * Follows towers from building to sale, their projectiles in flight, and the soldiers that a
 * barracks sends out, replaces and moves. The tests run in the Skirmish battle, mostly on site 0,
 * which stands 60 units from road 0. Their waiting times are set around the attack intervals and
 * the door animation given there, often just short of an event and then just past it.
 */
#include "battle/UnitFactory.h"
#include "support/Frames.h"
#include "units/Skirmish.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/Missiles.h"
#include "units/towers/BarracksKinds.h"

using namespace engine;
using testing::Each;
using testing::SizeIs;

namespace {

class TowerTest : public Skirmish {
protected:
    // The cast is unchecked, so the name must be that of some kind of barracks.
    static BarracksTower* buildBarracks(const std::string& name = "barracks") {
        return static_cast<BarracksTower*>(build(name));
    }

    // Counts soldiers on the move as well as those at their posts, wherever they are on the field.
    static std::vector<Hero*> soldiers() {
        return battle::heroes().searchHeroesInRangeWithWalking({}, kAnyDistance, true, PVPFaction::None);
    }
};

TEST_F(TowerTest, ASiteTakesOneTowerWhichShootsOnceItIsBuilt) {
    // The map has two sites, 0 and 1, so -1 and 2 lie just outside on either side.
    EXPECT_EQ(build("magicTower", -1), nullptr);
    EXPECT_EQ(build("magicTower", 2), nullptr);
    const Enemy* grunt = spawn("Grunt", {400, 300});
    const Tower* tower = battle::towers().buildTower("magicTower", 0, true);
    // The site is taken from the moment building starts, not only once the tower is done.
    EXPECT_EQ(build("cannon"), nullptr);
    runSeconds(0.9f);
    EXPECT_EQ(tower->getTowerState(), TowerState::Building);
    runSeconds(1);
    EXPECT_EQ(damageTo(grunt), 10);
    battle::towers().upgradeTower(tower->getID(), 0);
    runSeconds(1);
    // The level 2 shot of 30 comes on top of the 10 from before.
    EXPECT_EQ(damageTo(grunt), 40);
    battle::towers().sellTower(tower->getID());
    EXPECT_NE(build("cannon"), nullptr);
}

TEST_F(TowerTest, ACannonNeverAimsAtAFlyerAndItsSplashFallsWithDistance) {
    build("cannon");
    const Enemy* bat = spawn("Bat", {440, 300});
    runSeconds(2);
    EXPECT_EQ(damageTo(bat), 0);
    // Gives the cannon its first target it may aim at, so its single shell is still unspent. The
    // Bat was in range all along and is now caught in the splash.
    const Enemy* target = spawn("Grunt", {400, 300});
    const Enemy* outside = spawn("Bat", {455, 300});
    runSeconds(2);
    EXPECT_NEAR(damageTo(target), 100, 0.01);
    // The splash reaches 50 units. At 40 the Bat takes 60 of 100, which fits an even fall to half
    // at the edge, and at 55 the other Bat takes nothing.
    EXPECT_NEAR(damageTo(bat), 60, 0.01);
    EXPECT_EQ(damageTo(outside), 0);
}

TEST_F(TowerTest, EveryProjectileEndsWhetherOrNotItsTargetIsStillThere) {
    const Enemy* grunt = spawn("Grunt", {500, 300});
    for (const char* name :
         {"archerBullet", "gunBullet", "bombBullet", "magicBullet", "laserBullet", "lightBeamBullet", "alchemistBullet",
          "missileBullet", "missile", "grenadierBullet", "BucketBombBullet", "fireRainBullet", "emitterBallBullet"}) {
        // Each kind flies once with a living target and once with none, and neither flight may
        // leave a projectile behind.
        for (int targetId : {grunt->getID(), kNoUnit}) {
            battle::bullets().produceBullet(name, kSite, grunt->getPosition())->setEId(targetId);
        }
        runSeconds(6);
        EXPECT_TRUE(battle::bullets().getBullets().empty()) << name;
    }
}

TEST_F(TowerTest, ATrackingMissileDivesAtAHiddenEnemy) {
    Enemy* grunt = spawn("Grunt", {800, 300});
    grunt->setHiding(true);
    // Aimed at a point 700 units to the left of the enemy, so only tracking can bring it to a hit.
    auto* missile = battle::bullets().produceBullet<MissileBullet>(kSite, {100, 100});
    missile->setBaseAttack(50);
    missile->setDamageRange(20);
    runSeconds(3);
    EXPECT_EQ(damageTo(grunt), 50);
}

TEST_F(TowerTest, ABarracksArmsItsSoldiersReplacesTheFallenAndMovesThem) {
    BarracksTower* barracks = buildBarracks();
    runSeconds(3);
    ASSERT_THAT(soldiers(), SizeIs(3));
    // Health and attack come from the barracks level, not from the Guard's own entry, which has 1
    // and no attack to speak of.
    EXPECT_EQ(soldiers()[0]->getHPLeft(), 200);
    EXPECT_EQ(soldiers()[0]->getAttack(), 12);

    soldiers()[1]->hurt(200);
    // The replacement waits for the interval of 3 seconds: at 2.9 there are still two soldiers,
    // and a second later the third is back.
    runSeconds(2.9f);
    EXPECT_THAT(soldiers(), SizeIs(2));
    runSeconds(1);
    barracks->assambleArmy({480, 300});
    runSeconds(4);
    std::vector<Vec2> places;
    for (const Hero* soldier : soldiers()) places.push_back(soldier->getPosition());
    // The three stand around the rally point, about 23 units from it, so that they do not cover
    // one another.
    EXPECT_THAT(places, testing::UnorderedElementsAre(Vec2(480, 277), Vec2(503, 301), Vec2(457, 299)));

    battle::towers().sellTower(barracks->getID());
    runFrames();
    EXPECT_TRUE(battle::heroes().getHeros().empty());
}

TEST_F(TowerTest, ABarracksStunnedAtItsDoorSendsItsSoldiersAfterwards) {
    BarracksTower* barracks = buildBarracks();
    // The door is already opening, but its key frame at 0.3 seconds, when the soldiers come out,
    // has not been reached.
    runSeconds(0.1f);
    ASSERT_EQ(barracks->getTowerState(), TowerState::Attacking);
    barracks->setTowerState(TowerState::Stunned);
    runSeconds(1);
    EXPECT_THAT(soldiers(), SizeIs(0));
    barracks->setTowerState(TowerState::Idle);
    // One second is shorter than the interval of 3, so the soldiers cannot come from a fresh wait
    // after the stun.
    runSeconds(1);
    EXPECT_THAT(soldiers(), SizeIs(3));
}

TEST_F(TowerTest, ABarracksThatCouldNotArmASoldierTriesAgain) {
    auto& protos = UnitFactory::getInstance()->getRoleProtosMap();
    // With the entry taken out, the barracks cannot make its soldiers. The handle keeps the entry
    // whole, so it can be put back later without a copy.
    auto guard = protos.extract("Guard");
    buildBarracks();
    runSeconds(1);
    EXPECT_THAT(soldiers(), SizeIs(0));
    protos.insert(std::move(guard));
    // Long enough for another interval of 3 seconds and the opening of the door.
    runSeconds(4.5f);
    EXPECT_THAT(soldiers(), SizeIs(3));
}

TEST_F(TowerTest, ANewBarracksInheritsARallyPointOnlyFromABarracks) {
    const auto replaceWith = [](const char* name) {
        battle::towers().replaceTower(battle::towers().getTowerAtPortalIndex(0)->getID(), name, 0);
        // The tower is looked up again, because the replacement is a new object. The cast holds
        // only for names of barracks.
        return static_cast<BarracksTower*>(battle::towers().getTowerAtPortalIndex(0));
    };
    build("cannon");
    BarracksTower* barracks = replaceWith("barracks");
    EXPECT_THAT(barracks->getAssamblePositions(), SizeIs(3));
    barracks->assambleArmy({480, 300});
    // The new barracks takes over the rally point itself for each of its three slots.
    EXPECT_THAT(replaceWith("steel_works")->getAssamblePositions(), Each(Vec2(480, 300)));
    runSeconds(1);
    ASSERT_THAT(soldiers(), SizeIs(3));
    EXPECT_EQ(soldiers()[0]->getAttack(), 0) << "a barracks without an attack arms its soldiers with none";
}

TEST_F(TowerTest, SlotsBeyondTheRallyPointsShareTheLast) {
    const PropertyMap watch{{"army", "Guard"}, {"maxNum", "3"}, {"pos", "{700,500} {720,480}"}};
    battle::towers().buildTower("neutralBarracks", 1, false, &watch);
    runSeconds(1);
    ASSERT_THAT(soldiers(), SizeIs(3));
    // Two points serve three soldiers, so the third slot falls back to the second point.
    EXPECT_EQ(soldiers()[2]->getOriginStandingPos(), Vec2(720, 480));

    auto* church = static_cast<HireBarrack*>(buildBarracks("church"));
    // Level 1 has room for only one hired soldier; the upgrade raises that to five, which the loop
    // below then fills.
    church->upgrade();
    while (church->canHairMore()) church->hairHero("Guard");
    runSeconds(1);
    EXPECT_THAT(church->getHeroIds(), SizeIs(5));
}

} // namespace
