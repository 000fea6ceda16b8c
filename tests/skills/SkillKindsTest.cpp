/*
 * Tries single skills and buffers on units set down by hand in a ProvingGround. The usual path is
 * to define the effects or frames wanted, add units, teach one a skill with its properties,
 * trigger it or let it fire by itself, play some seconds, and read health, position, factors or
 * flags. A unit that needs a target gets it through setEId before the skill is triggered. The
 * Displacement tests run both with and without their effects defined.
 */
#include "battle/BattleMgr.h"
#include "engine/scene/Node.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/LightningChainBuffer.h"
#include "skills/buffers/Shield.h"
#include "skills/buffers/StatBuffers.h"
#include "skills/hero/Hook.h"
#include "skills/tower/FlaskSkills.h"
#include "support/ProvingGround.h"
#include "units/heroes/HeroController.h"
#include "units/towers/TowerController.h"

using namespace engine;

namespace {

/// A long cooldown, for a skill that a test fires by hand or lets fire once.
const PropertyMap::value_type kOnce{"coolDown", "999"};

using SkillKinds = ProvingGround;

TEST_F(SkillKinds, ATowerAuraAndAForceBufferEachTakeBackOnlyWhatTheyGave) {
    defineEffects({"attackup"});
    const Tower& tower = addTower("magicTower");
    Hero& wizard = addHero("Knight", tower.getPosition());
    // The buffer gives 30 percent for 0.5 seconds, the aura 20 percent while the wizard is near.
    // Together they must show 0.3, not 0.5: the larger counts, and they don't add up.
    ForceBuffer::create(0.5f, 30)->applyTo(tower.getID());
    teach(wizard, "magicResonanceSkill", {{"range", "80"}, {"enhancePercent", "20"}});
    play(0.3f);
    EXPECT_FLOAT_EQ(tower.getAttackEnhancementFactor(), 0.3f);
    wizard.placeAt({50, 50});
    play(0.1f);
    EXPECT_FLOAT_EQ(tower.getAttackEnhancementFactor(), 0.3f);

    wizard.placeAt(tower.getPosition());
    // After this 0.9 seconds have passed in all, so the force buffer has run out and the aura's
    // 0.2 is what stays.
    play(0.5f);
    EXPECT_FLOAT_EQ(tower.getAttackEnhancementFactor(), 0.2f);
    // This one ends after 0.2 of the 0.5 seconds played, and must leave the aura's 0.2 standing.
    ForceBuffer::create(0.2f, 30)->applyTo(tower.getID());
    play(0.5f);
    EXPECT_FLOAT_EQ(tower.getAttackEnhancementFactor(), 0.2f);
    wizard.die();
    play(0.1f);
    EXPECT_EQ(tower.getAttackEnhancementFactor(), 0);
}

TEST_F(SkillKinds, CourageRaisesTheOthersUntilItsHeroDies) {
    Hero& captain = addHero();
    const Hero& friendNear = addHero("Knight", kMiddle + Vec2(40, 0));
    teach(captain, "courageAuraSkill", {{"range", "80"}, {"enhancePercent", "50"}});
    play(0.3f);
    EXPECT_FLOAT_EQ(friendNear.getAttack(), 15);
    EXPECT_FLOAT_EQ(captain.getAttack(), 10);
    captain.die();
    play(0.1f);
    EXPECT_EQ(friendNear.getAttack(), 10);
}

TEST_F(SkillKinds, ALifeAuraHealsAtOneRateHoweverOftenItsHeroRises) {
    Hero& priest = addHero();
    Hero& patient = addHero("Knight", kMiddle + Vec2(40, 0));
    const auto healedInASecond = [&] {
        // Each measurement starts from the same 100, so the difference is one second's healing.
        patient.setHPLeft(100);
        play(1);
        return patient.getHPLeft() - 100;
    };
    const PropertyMap aura{{"range", "80"}, {"hpPointPS", "10"}};
    teach(priest, "LifeAura", aura);
    play(0.2f);
    EXPECT_NEAR(healedInASecond(), 10, 1.5f);

    // A level-up makes the hero's skills anew and fires them again; a rebirth fires the same one again.
    teach(priest, "LifeAura", {{"range", "80"}, {"hpPointPS", "20"}});
    play(0.2f);
    priest.getSkill("LifeAura")->refresh();
    play(0.2f);
    // An aura left over from the first teaching would add its 10 and give 30; the new one counted
    // twice would give 40.
    EXPECT_NEAR(healedInASecond(), 20, 2.5f);
    int auras = 0;
    for (const Buffer* buffer : battle::buffers().getBuffers()) auras += buffer->isLive();
    EXPECT_EQ(auras, 1);

    priest.die();
    play(0.3f);
    EXPECT_EQ(healedInASecond(), 0);
}

TEST_F(SkillKinds, ABlessingFreesAnAllyFromEveryHold) {
    defineEffects({"fascinate"});
    const std::function<Buffer*(float)> holds[] = {Freeze::create, Dizzy::create, Imprison::create, Fascinate::create};
    float x = 150;
    // The pairs stand 220 apart and a blessing reaches 80, so each ally depends on its own
    // blesser, 40 away. The holds last 99 seconds, so none can run out by itself in the 0.2
    // played.
    for (const auto& hold : holds) {
        const Hero& ally = addHero("Knight", {x + 40, 300});
        teach(addHero("Knight", {x, 300}), "godBlessing", {{"range", "80"}});
        hold(99)->applyTo(ally.getID());
        x += 220;
    }
    play(0.2f);
    for (const Hero* hero : battle::heroes().getHeros().scan()) EXPECT_FALSE(hero->isHeld()) << hero->getPosition().x;
}

TEST_F(SkillKinds, ShadowsSpareCasterAndBossAndTrueSightLiftsThem) {
    Enemy& caster = addEnemy();
    const Enemy& fellow = addEnemy();
    const Enemy& boss = addEnemy("Boss");
    // All three enemies stand on the same spot, so it can't be the range that spares the caster
    // and the boss.
    teach(caster, "darkShadow", {kOnce, {"range", "50"}, {"duration", "99"}}).trigger();
    play(0.2f);
    EXPECT_TRUE(fellow.getHiding());
    EXPECT_FALSE(caster.getHiding() || boss.getHiding());
    teach(addTower(), "trueSight", {{"range", "300"}});
    play(0.5f);
    EXPECT_FALSE(fellow.getHiding());
}

TEST_F(SkillKinds, AScreamSilencesAndStripsShieldsWhenItsWaveEnds) {
    defineEffects({"soulscream_down"});
    const Enemy& orc = addEnemy();
    Shield::create(99, 50)->applyTo(orc.getID());
    teach(addTower(), "soulScream", {kOnce, {"range", "300"}, {"duration", "1"}}).trigger();
    // This stops 0.1 seconds short of the wave's end, when the orc must still be untouched. The
    // next 0.3 go past the end by 0.2, and the last second outlasts the silence, whose duration is
    // 1.
    play(kEffectLength - 0.1f);
    EXPECT_TRUE(orc.getCanUseSkill());
    play(0.3f);
    EXPECT_FALSE(orc.getCanUseSkill());
    EXPECT_EQ(orc.getWeakenedFactor(), 0);
    play(1);
    EXPECT_TRUE(orc.getCanUseSkill());
}

TEST_F(SkillKinds, NoMoreBoltsFallThanThereArePlacesForThem) {
    defineEffects({"tower_up", "lightning"});
    const Enemy& orc = addEnemy();
    Tower& tower = addTower();
    tower.setEId(orc.getID());
    teach(tower, "thoundergodsWrath", {kOnce, {"targetNum", "9"}, {"damagePT", "10"}, {"damageRange", "100"}})
        .trigger();
    play(5);
    // Nine bolts are asked for, but the wounds are those of three at 10 each.
    EXPECT_FLOAT_EQ(woundsOf(orc), 30);
}

TEST_F(SkillKinds, NoMoreHoppersAreThrownThanThereArePlacesForThem) {
    defineFrames("Hopper_side_born");
    teach(addEnemy(), "spwanWorm", {kOnce, {"name", "Hopper"}, {"num", "9"}}).trigger();
    play(1);
    EXPECT_EQ(allEnemies().size(), 1u + 5);
}

TEST_F(SkillKinds, AShockWaveRunsBackAlongTheRoadAndHurtsEachEnemyOnce) {
    defineEffects({"energyShock"});
    const Enemy& target = addEnemy();
    const Enemy& behind = addEnemy("Dummy", kMiddle - Vec2(100, 0));
    const Enemy& outOfReach = addEnemy("Dummy", kMiddle - Vec2(300, 0));
    Tower& tower = addTower();
    tower.setEId(target.getID());
    teach(tower, "energyShock",
          {kOnce, {"damagePT", "50"}, {"distance", "320"}, {"speed", "200"}, {"damageRange", "30"}})
        .trigger();
    // At speed 200 the wave covers its 320 in 1.6 seconds. The rest of the time would let a second
    // hit show, and 50 is one hit's worth.
    play(4);
    EXPECT_FLOAT_EQ(woundsOf(target), 50);
    EXPECT_FLOAT_EQ(woundsOf(behind), 50);
    EXPECT_EQ(woundsOf(outOfReach), 0);
}

TEST_F(SkillKinds, AMidasFlaskTurnsTheEnemyItWasThrownAt) {
    // The flask kills the victim, so a counted reference keeps it readable after it has left the
    // field.
    const RefPtr victim = &addEnemy();
    const Enemy& boss = addEnemy("Boss");
    Tower& lab = addTower();
    lab.setEId(victim->getID());
    auto& midas = static_cast<Midas&>(teach(lab, "midas", {}));
    ASSERT_TRUE(midas.shouldManualTriggle());
    midas.manualTriggle();
    // The tower turns to the boss before the flask has had any time to land. The flask must keep
    // the target that it had when thrown.
    lab.setEId(boss.getID());
    EXPECT_FALSE(midas.shouldManualTriggle());
    play(2);
    EXPECT_TRUE(victim->isDead());
    EXPECT_EQ(woundsOf(boss), 0);
}

TEST_F(SkillKinds, AStunShellWorksWithoutItsStarsAndAfterItsCannonIsSold) {
    const Enemy& orc = addEnemy();
    const Enemy& bat = addEnemy("Bat");
    Tower& cannon = addTower("cannon");
    cannon.setEId(orc.getID());
    teach(cannon, "stunMoment", {{"duration", "5"}, {"slowDownPercent", "60"}}).trigger();
    // The cannon goes before any time has passed since the shot, so the shell has to do its work
    // without an owner. Being 60 percent slower shows as -0.6, and the 2 seconds played lie within
    // the duration of 5.
    battle::towers().removeTower(cannon.getID());
    play(2);
    EXPECT_FLOAT_EQ(orc.getSpeedModifyFactor(), -0.6f);
    EXPECT_EQ(bat.getSpeedModifyFactor(), 0);
}

TEST_F(SkillKinds, ALightningChainReachesNoMoreThanItsCountAndNoneTwice) {
    defineFrames("ray");
    std::vector<const Enemy*> crowd;
    for (int i = 0; i < 6; ++i) crowd.push_back(&addEnemy("Dummy", kMiddle + Vec2(10 * i, 0)));
    auto* chain = make<LightningChainBuffer>();
    chain->setDamage(7);
    chain->setMaxRange(200);
    chain->setMaxNum(4);
    chain->applyTo(crowd[0]->getID());
    play(2);
    // The enemy that carries the chain counts towards the four but takes no damage from it, so
    // numbers 1 to 3 are hurt. Numbers 4 and 5 stay whole although they are well within the range
    // of 200.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(woundsOf(*crowd[i]), i >= 1 && i <= 3 ? 7 : 0) << i;
    EXPECT_TRUE(battle::buffers().getBuffers().empty());
}

TEST_F(SkillKinds, ASplitLeavesOneChildAheadOfItsParent) {
    Enemy& parent = addEnemy();
    parent.setTotalMoveDis(100);
    teach(parent, "deathDivisive", {{"deadName", "Boss"}});
    parent.hurt(9999);
    play(1);
    ASSERT_EQ(allEnemies().size(), 1u);
    const Enemy* child = *allEnemies().begin();
    EXPECT_EQ(child->getName(), "Boss");
    EXPECT_EQ(child->getPosition(), kMiddle);
    // The child stands where its parent fell, but its distance walked is counted 50 further than
    // the parent's 100.
    EXPECT_EQ(child->getTotalMoveDis(), 150);
}

TEST_F(SkillKinds, PhantomsAppearByTheNearestEnemiesWithTheOwnersShareOfHealth) {
    // The order 90, 30, 60 keeps the nearest two from being the first two added. The owner comes
    // after them, so that the copies get the ids that follow its own.
    for (const int x : {90, 30, 60}) addEnemy("Dummy", kMiddle + Vec2(x, 0));
    Hero& owner = addHero();
    owner.setHPLeft(owner.getHP() / 2);
    teach(owner, "phantom",
          {kOnce, {"maxNum", "2"}, {"range", "200"}, {"hpPT", "40"}, {"damagePT", "50"}, {"lifeTime", "2"}})
        .trigger();
    play(0.1f);
    ASSERT_EQ(allHeroes().size(), 3u);
    const Hero* copy = heroById(owner.getID() + 1);
    EXPECT_FLOAT_EQ(copy->getHPLeft(), 199);
    EXPECT_FLOAT_EQ(copy->getAttack(), 5);
    // The first copy belongs to the enemy at 30 and the second to the one at 60, so the first must
    // have the smaller x.
    EXPECT_LT(copy->getPosition().x, heroById(owner.getID() + 2)->getPosition().x);
    play(2.5f);
    EXPECT_EQ(allHeroes().size(), 1u);
}

TEST_F(SkillKinds, AWreckerRemovesTheTowerItAimedAt) {
    defineEffects({"tower_destroy_explosion"});
    addTower();
    teach(addEnemy(), "towerDestroyer", {{"range", "300"}});
    play(0.1f);
    EXPECT_EQ(allTowers().size(), 1u);
    play(0.3f);
    EXPECT_TRUE(allTowers().empty());
}

/// Whether or not the animation table has the effects that these skills wait for.
class Displacement : public ProvingGround, public testing::WithParamInterface<bool> {
protected:
    Displacement() {
        if (GetParam()) defineEffects({"blink_app", "return_appear", "wurm_prompt", "wurm_eat"});
    }
};

TEST_P(Displacement, ABlinkEndsAtItsDestinationInPlainSight) {
    Hero& hero = addHero();
    teach(hero, "transfer", {{"minDis", "100"}});
    const Vec2 far = kMiddle + Vec2(300, 0);
    hero.relocate({kMiddle, far}, true);
    play(1);
    EXPECT_EQ(hero.getPosition(), far);
    EXPECT_TRUE(hero.isInPlay() && hero.getNode()->isVisible());
}

TEST_P(Displacement, AThrownEnemyComesBackIntoPlayFurtherBack) {
    Enemy& orc = addEnemy();
    orc.setTotalMoveDis(400);
    Hero& hero = addHero();
    hero.setEId(orc.getID());
    teach(hero, "sendBack", {kOnce, {"distance", "100"}}).trigger();
    play(1);
    // The road runs towards larger x. Being thrown back 100 must change the place and the distance
    // walked alike, here from 400 to 300.
    EXPECT_EQ(orc.getPosition(), kMiddle - Vec2(100, 0));
    EXPECT_EQ(orc.getTotalMoveDis(), 300);
    EXPECT_TRUE(orc.isInPlay());
}

TEST_P(Displacement, AWurmComesBackUpAndEndsItsHunt) {
    const RefPtr prey = &addHero("Knight", {200, 200});
    Enemy& wurm = addEnemy();
    teach(wurm, "devourer", {kOnce});
    play(0.7f);
    EXPECT_TRUE(BattleMgr::getInstance()->getDevourering());
    EXPECT_FALSE(wurm.isInPlay());
    play(6);
    EXPECT_FALSE(BattleMgr::getInstance()->getDevourering());
    EXPECT_TRUE(wurm.isInPlay() && wurm.getNode()->isVisible());
    // With the effects the prey is eaten, and without them it lives; the wurm has to come up again
    // either way. As the prey may die, it is held by a counted reference.
    EXPECT_EQ(prey->isDead(), GetParam());
}

TEST_P(Displacement, AWurmThatVanishesUndergroundLeavesNoHuntBehind) {
    const Hero& prey = addHero("Knight", {200, 200});
    Enemy& wurm = addEnemy();
    teach(wurm, "devourer", {kOnce});
    play(0.7f);
    // The wurm is taken away while it is underground. The hunt's flag is kept in BattleMgr and not
    // in the wurm, so it must be cleared even though the wurm never comes up.
    battle::enemies().enemyDie(&wurm);
    play(6);
    EXPECT_FALSE(BattleMgr::getInstance()->getDevourering());
    EXPECT_TRUE(prey.isInPlay() && !prey.isDead());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutEffects, Displacement, testing::Bool());

TEST_F(SkillKinds, AHookHurtsAndDragsAnEnemyAtMiddleDistance) {
    // At 20 this one is closer than the minRange of 50, while the other, at 150, lies between 50
    // and 200. The hook has to pass over the nearer enemy.
    const Enemy& near = addEnemy("Dummy", kMiddle + Vec2(20, 0));
    const Enemy& far = addEnemy("Dummy", kMiddle + Vec2(150, 0));
    Hero& thrower = addHero();
    auto* hook = make<Hook>();
    hook->init({kOnce, {"damage", "9"}, {"minRange", "50"}, {"maxRange", "200"}});
    thrower.decorateSkill(hook);
    ASSERT_TRUE(hook->shouldAutoTriggle());
    hook->trigger();
    play(1.5f);
    EXPECT_EQ(woundsOf(near), 0);
    EXPECT_EQ(woundsOf(far), 9);
    EXPECT_LT(far.getPosition().distance(thrower.getStrikePoint()), 1);
    EXPECT_FALSE(far.isHeld());
}

} // namespace
