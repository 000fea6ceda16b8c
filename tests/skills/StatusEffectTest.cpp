/*
 * Exercises timed status buffers in a simulated battle. Each test puts buffers on an enemy, hero
 * or tower, or areas and a mine on the map, lets time run with play, and compares what the target
 * then reports with numbers worked out by hand. Buffers reach their target by its ID and are held
 * together in battle::buffers(), whose size tells whether two of them were merged. Times add up
 * over successive play calls, so whether an effect should still run at a check follows from the
 * sum of the pauses before it.
 */
#include "skills/buffers/AhrimanTwine.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/DamageOverTime.h"
#include "skills/buffers/HazardAreas.h"
#include "skills/buffers/Mine.h"
#include "skills/buffers/Shield.h"
#include "skills/buffers/SpeedBuffers.h"
#include "skills/buffers/StatBuffers.h"
#include "support/ProvingGround.h"

using namespace engine;

namespace {

using StatusEffects = ProvingGround;

TEST_F(StatusEffects, RaisesAndCutsFoldSeparatelyAndVanishWithTheLastBuffer) {
    const Enemy& orc = addEnemy();
    SlowDown::create(1, 30)->applyTo(orc.getID());
    SpeedUp::create(1, 50)->applyTo(orc.getID());
    SpeedModify::create(1, -50)->applyTo(orc.getID());
    Shield::create(1, 25)->applyTo(orc.getID());
    AhrimanTwine::create(1, 40)->applyTo(orc.getID());
    play(0.5f);
    // Raises add up and cuts multiply: SpeedUp gives 0.5, while the two cuts leave 0.7 * 0.5 =
    // 0.35 of the speed, a loss of 0.65, which makes -0.15 in all. In the weakened factor Shield's
    // 0.25 comes off AhrimanTwine's 0.4.
    EXPECT_NEAR(orc.getSpeedModifyFactor(), 0.5f + (0.7f * 0.5f - 1), 1e-6);
    EXPECT_NEAR(orc.getWeakenedFactor(), 0.15f, 1e-6);
    // At 1.1 s all five have run out. The zeros are compared exactly, so no rounding remainder may
    // stay behind.
    play(0.6f);
    EXPECT_EQ(orc.getSpeedModifyFactor(), 0);
    EXPECT_EQ(orc.getWeakenedFactor(), 0);
}

TEST_F(StatusEffects, ASecondOfOneTypeOnlyLengthensTheFirst) {
    const Enemy& orc = addEnemy();
    SlowDown::create(1, 30)->applyTo(orc.getID());
    play(0.5f);
    // Maim arrives at 0.5 s with 2 s to run, which reaches to 2.5 s, so the check at 2.3 s still
    // finds a buffer whose own 1 s is long over. The strength stays that of the first, 30 percent.
    Maim::create(2, 150)->applyTo(orc.getID());
    play(1.8f);
    EXPECT_EQ(battle::buffers().getBuffers().size(), 1u);
    EXPECT_FLOAT_EQ(orc.getSpeedModifyFactor(), -0.3f);
}

TEST_F(StatusEffects, ARemovedBufferDoesNotSwallowOrDoubleItsSuccessors) {
    const Enemy& orc = addEnemy();
    Hiding::create(5)->applyTo(orc.getID());
    play(0.1f);
    battle::buffers().removeAllBuffersFromTarget(orc.getID());
    // No time passes between the removal and these two, so they must neither merge into the
    // removed buffer and go with it, nor end up side by side.
    Hiding::create(5)->applyTo(orc.getID());
    Hiding::create(5)->applyTo(orc.getID());
    play(0.1f);
    EXPECT_TRUE(orc.getHiding());
    EXPECT_EQ(battle::buffers().getBuffers().size(), 1u);
}

TEST_F(StatusEffects, OverlappingHoldsKeepARoleUntilTheLastEndsInAnyOrder) {
    defineEffects({"fascinate"});
    const std::function<Buffer*(float)> holds[] = {Dizzy::create, Freeze::create, Imprison::create, Fascinate::create};
    for (int first = 0; first < 4; ++first) {
        for (int second = 0; second < 4; ++second) {
            // The second hold runs from 0.1 s to 0.6 s, so a first one of 0.3 s ends before it and
            // one of 0.8 s after it. At 0.55 s the enemy must stand still in either case, and by
            // 1.15 s both holds are over.
            for (const float firstDuration : {0.3f, 0.8f}) {
                SCOPED_TRACE(testing::Message() << first << " for " << firstDuration << ", then " << second);
                const Enemy& orc = addEnemy("Walker");
                holds[first](firstDuration)->applyTo(orc.getID());
                play(0.1f);
                const Vec2 heldAt = orc.getPosition();
                holds[second](0.5f)->applyTo(orc.getID());
                play(0.45f);
                EXPECT_EQ(orc.getPosition(), heldAt);
                play(0.6f);
                EXPECT_EQ(orc.getRoleState(), RoleState::Walking);
            }
        }
    }
}

TEST_F(StatusEffects, ARoleThatCannotBeHeldShakesItOff) {
    Enemy& orc = addEnemy("Walker");
    orc.setCanFreezeOrDizzy(false);
    Freeze::create(5)->applyTo(orc.getID());
    Dizzy::create(5)->applyTo(orc.getID());
    // Both holds were made for 5 s, so an empty list after 0.1 s means that they were refused, not
    // that they ran out.
    play(0.1f);
    EXPECT_EQ(orc.getRoleState(), RoleState::Walking);
    EXPECT_TRUE(battle::buffers().getBuffers().empty());
}

TEST_F(StatusEffects, NoHoldCatchesARoleInAWormhole) {
    defineEffects({"fascinate"});
    const std::function<Buffer*(float)> holds[] = {Dizzy::create, Freeze::create, Imprison::create, Fascinate::create};
    for (const auto& hold : holds) {
        // The crossing lasts until 0.5 s and the hold starts at 0.1 s: the short one ends inside
        // it at 0.3 s, the long one would reach 1.1 s. The checks at 0.4 s and 0.7 s show that the
        // first does not bring the enemy back early, and that the second does not catch it on its
        // way out.
        for (const float seconds : {0.2f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "a hold of " << seconds << " s, kind " << (&hold - holds));
            const Enemy& orc = addEnemy("Walker");
            Crossing::create(0.5f)->applyTo(orc.getID());
            play(0.1f);
            hold(seconds)->applyTo(orc.getID());
            play(0.3f);
            EXPECT_FALSE(orc.getNode()->isVisible());
            EXPECT_EQ(orc.getRoleState(), RoleState::OutOfPlay);
            EXPECT_THAT(battle::enemies().searchEnemiesInRange(orc.getPosition(), 50, true, PVPFaction::None),
                        testing::Not(testing::Contains(&orc)));
            play(0.3f);
            EXPECT_TRUE(orc.getNode()->isVisible());
            EXPECT_EQ(orc.getRoleState(), RoleState::Walking);
            battle::buffers().removeAllBuffersFromTarget(orc.getID());
            play(0.1f);
        }
    }
}

TEST_F(StatusEffects, AFreezeThatMissedARoleInAWormholeBreaksNoIceOnIt) {
    defineFrames("freezeEnd");
    const Enemy& orc = addEnemy("Walker");
    Crossing::create(1)->applyTo(orc.getID());
    play(0.1f);
    // Counted after the crossing has had time to act, so that anything it adds to the node is
    // already in the number. The freeze runs out at 0.3 s and the check comes at 0.5 s, still
    // within the crossing.
    const int children = orc.getNode()->getChildrenCount();
    Freeze::create(0.2f)->applyTo(orc.getID());
    play(0.4f);
    EXPECT_EQ(orc.getNode()->getChildrenCount(), children);
}

TEST_F(StatusEffects, ATowerGetsExactlyItsOwnValuesBackAfterRefreshesAndAnUpgrade) {
    Tower& tower = addTower();
    const auto boost = [&](float percent) {
        AttackBuffer::create(1, percent)->applyTo(tower.getID());
        AttackSpeedBuffer::create(1, percent)->applyTo(tower.getID());
        ForceBuffer::create(1, percent)->applyTo(tower.getID());
    };
    boost(10);
    boost(30); // before the first tick
    play(0.1f);
    // The stronger boost has taken the place of the 10 percent: the tower's own 100 is raised to
    // 130, and a second boost multiplies that by 1.3, which gives 169.
    EXPECT_FLOAT_EQ(tower.getAttack(), 130 * 1.3f);
    boost(100);
    // A weaker boost must not lower the stronger one in force, so the base attack stays at 100
    // doubled.
    boost(50);
    EXPECT_FLOAT_EQ(tower.getBaseAttack(), 200);
    EXPECT_FLOAT_EQ(tower.getBaseAttackInterval(), 0.5f);

    // The next level's own attack is 200, the same figure that the boost has just made of 100, so
    // comparing values could not reveal the upgrade. The boost must carry over to the new level:
    // 200 doubled is 400.
    tower.upgrade(); // to the very attack that it has just now
    EXPECT_FLOAT_EQ(tower.getBaseAttack(), 400);
    play(1.1f);
    // Compared exactly, unlike the boosted values: scaling up and back down must leave no rounding
    // error.
    EXPECT_EQ(tower.getAttack(), 200);
    EXPECT_EQ(tower.getBaseAttackInterval(), 0.7f);
}

TEST_F(StatusEffects, ABoostRemovedBeforeItsFirstTickTakesNothingBack) {
    const Tower& tower = addTower();
    AttackBuffer::create(1, 30)->applyTo(tower.getID());
    // Undoing a raise that was never made would leave the tower below its own 100.
    battle::buffers().removeAllBuffersFromTarget(tower.getID());
    play(0.1f);
    EXPECT_EQ(tower.getAttack(), 100);
}

TEST_F(StatusEffects, AHowlLeavesAHeroItsOwnArmorAfterALevelUp) {
    defineEffects({"hero_shield"});
    Hero& knight = addHero();
    knight.setIsNPC(false);
    BattleHowlBuffer::create(1, 20)->applyTo(knight.getID());
    play(0.1f);
    const int level = knight.getLevel();
    // The level-up falls while the howl is on. If its 20 were then taken for the hero's own armor,
    // they would remain after the howl ends.
    knight.gainExp(knight.getExpRequire());
    ASSERT_EQ(knight.getLevel(), level + 1);
    EXPECT_EQ(knight.getArmor(), 20);
    play(1);
    EXPECT_EQ(knight.getArmor(), 0);
}

TEST_F(StatusEffects, PoisonPiercesArmorAndAddsUpToItsRate) {
    Enemy& orc = addEnemy();
    orc.setArmor(50);
    Poision::create(2, 10)->applyTo(orc.getID());
    // 2 s at 10 a second make 20, with nothing taken off for the armor; the third second shows
    // that the wounds stop there.
    play(3);
    EXPECT_NEAR(woundsOf(orc), 20, 0.2f);
}

TEST_F(StatusEffects, FlamesThatOnlyShowNeverPutOutABurnThatHurts) {
    Enemy& shown = addEnemy();
    Burn::create(2, 0)->applyTo(shown.getID());
    play(0.1f);
    Burn::create(1, 50)->applyTo(shown.getID());
    Enemy& hurt = addEnemy();
    Burn::create(1, 50)->applyTo(hurt.getID());
    play(0.1f);
    Burn::create(2, 0)->applyTo(hurt.getID());
    EXPECT_EQ(battle::buffers().getBuffers().size(), 2u);
    play(1);
    EXPECT_NEAR(woundsOf(shown), 50, 5.1f);
    EXPECT_NEAR(woundsOf(hurt), 55, 5.1f);
    // The real fire keeps its own time, however long the flames that only showed were to last, and lends them none.
    play(1);
    EXPECT_NEAR(woundsOf(shown), 50, 5.1f);
    EXPECT_NEAR(woundsOf(hurt), 55, 5.1f);
}

TEST_F(StatusEffects, OfTwoBurnsThatHurtTheFiercerBurnsForTheLongerTime) {
    struct Case {
        float firstDuration, firstRate, secondDuration, secondRate, wounds;
    };
    // The wounds are the higher rate times the longer time, whichever burn came first: 10 s at 5
    // and then 2 s at 6 give 6 * 10 = 60.
    for (const Case& fire : {Case{10, 5, 2, 6, 60}, Case{2, 6, 10, 5, 60}, Case{10, 6, 2, 5, 60}}) {
        SCOPED_TRACE(testing::Message() << fire.firstRate << "/s then " << fire.secondRate << "/s");
        Enemy& orc = addEnemy();
        orc.setHP(1000);
        orc.setHPLeft(1000);
        Burn::create(fire.firstDuration, fire.firstRate)->applyTo(orc.getID());
        play(0.1f);
        const float before = woundsOf(orc);
        Burn::create(fire.secondDuration, fire.secondRate)->applyTo(orc.getID());
        play(12);
        EXPECT_NEAR(woundsOf(orc) - before, fire.wounds, 1.3f);
    }
}

TEST_F(StatusEffects, BurningGroundHurtsOnlyTheSidesItIsMeantFor) {
    const Enemy& orc = addEnemy();
    const Enemy& bat = addEnemy("Bat");
    const Hero& knight = addHero();
    // The rates are powers of ten so that each sum tells which grounds did the hurting: 1 + 100
    // for the enemy, 10 + 100 for the hero.
    for (const auto& [type, rate] :
         {std::pair{AoeDamageType::Enemies, 1}, {AoeDamageType::Heroes, 10}, {AoeDamageType::Both, 100}}) {
        auto* ground = BurnArea::create(1, 0.1f);
        ground->setPos(kMiddle);
        ground->setRange(50);
        ground->setDamagePerSecond(rate);
        ground->setAoeDamageType(type);
        ground->placeOnMap();
    }
    play(1.5f);
    EXPECT_NEAR(woundsOf(orc), 101, 0.5f);
    EXPECT_NEAR(woundsOf(knight), 110, 0.5f);
    EXPECT_EQ(woundsOf(bat), 0);
}

TEST_F(StatusEffects, AnEnemyShakesOffACloudsSlowOnLeavingIt) {
    Enemy& orc = addEnemy();
    auto* cloud = PoisionArea::create(9, 0.1f);
    cloud->setPos(kMiddle);
    cloud->setPercent(40);
    cloud->placeOnMap();
    // The last step goes back in, since a slow that was shaken off must also take hold again.
    for (const auto& [x, factor] : {std::pair{0, -0.4f}, {100, 0}, {0, -0.4f}}) {
        orc.placeAt(kMiddle + Vec2(x, 0));
        play(0.25f);
        EXPECT_FLOAT_EQ(orc.getSpeedModifyFactor(), factor);
    }
}

TEST_F(StatusEffects, AMineIgnoresFlyersUntilItBlowsAndIsWeakerAtItsRim) {
    const Enemy& bat = addEnemy("Bat");
    // At 90 units this one is outside the trigger range of 20 but inside the damage range of 100,
    // so it is hurt without setting the mine off.
    const Enemy& far = addEnemy("Dummy", kMiddle + Vec2(90, 0));
    auto* mine = make<Mine>();
    mine->init(
        {{"duration", "99"}, {"range", "20"}, {"damage", "100"}, {"damageRange", "100"}, {"explosionDelay", "0.5"}});
    mine->setPos(kMiddle);
    mine->placeOnMap();
    // Twice the explosion delay, so a mine set off by the bat would have blown by now.
    play(1);
    EXPECT_EQ(woundsOf(bat), 0);

    const Enemy& near = addEnemy();
    play(1);
    EXPECT_FLOAT_EQ(woundsOf(near), 100);
    EXPECT_FLOAT_EQ(woundsOf(bat), 100);
    EXPECT_FLOAT_EQ(woundsOf(far), 85);
    EXPECT_TRUE(battle::buffers().getBuffers().empty());
}

} // namespace
