/*
 * Checks pets in real battles: how they follow their hero, which towers they strengthen and how
 * their abilities are applied. Pets are hatched and bound through PetSystem, and startBattle()
 * then begins a fight in which the bindings take effect. Bonuses are read from the tower records
 * of the unit factory, which all towers of a kind share, so several tests start another battle to
 * see the values set anew. The last test needs no battle and only checks the arithmetic of merged
 * abilities.
 */
#include <gmock/gmock.h>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapController.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/scene/Node.h"
#include "hud/MenuController.h"
#include "pets/Pet.h"
#include "pets/PetAdapter.h"
#include "pets/PetController.h"
#include "pets/PetSystem.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

using engine::Vec2;

namespace {

class BattlePetTest : public testing::Test {
protected:
    static constexpr int kLevel = 18;

    BattlePetTest() : session_({.profile = "veteran"}) {}

    // Call it before startBattle(), because the bonuses are worked out for the battle that starts
    // next.
    static const PetInfo& bind(const std::string& kind, int level, int subLevel, const std::string& hero) {
        const PetInfo* pet = PetSystem::getInstance()->hatchingEgg(level, subLevel, kind);
        PetSystem::getInstance()->bindPetToHero(pet->uId, hero);
        return *pet;
    }

    void startBattle() {
        session_.startBattle(kLevel, {"Warrior", "Priest"});
        // The cards that introduce the level's units and the pets come one after another.
        for (int second = 0; second < 5; ++second) {
            // The battle stands paused under a card, so each one is dismissed before the next
            // second is played.
            session_.wait(1);
            while (inspect::battleOutcome() == "paused") session_.pressBack();
        }
    }

    static Pet& petOf(const PetInfo& info) {
        // at() throws if the pet didn't come into the battle, which fails the test at once.
        return *BattleMgr::getInstance()->getPetController()->getPets().at(info.uId);
    }
    static Tower* buildOnFreeSite(const std::string& tower) {
        int site = 0;
        while (battle::towers().getTowerAtPortalIndex(site)) ++site;
        // The loop above stops at the first site without a tower, so the level needs at least one
        // left.
        return battle::towers().buildTower(tower, site, false);
    }
    static TowerProperty& firstLevel(const std::string& tower) {
        // Returns the shared record itself, so writing through it changes the tower for the rest
        // of the battle.
        return *UnitFactory::getInstance()->getTowerProperty(tower, 1);
    }

    Session session_;
};

TEST_F(BattlePetTest, FollowsItsHeroAndChangesSidesWhileTheHeroStands) {
    const PetInfo& info = bind("slime", 1, 1, "Warrior");
    startBattle();
    const Pet& pet = petOf(info);
    Hero& hero = *BattleMgr::getInstance()->getHeroByUId(pet.getHeroId());
    EXPECT_EQ(hero.getName(), "Warrior");
    EXPECT_EQ(battle::role(pet.getID()), &pet);

    // The pet stands 26 to either side of the hero and 8 above his position, so all three points
    // have to be reachable.
    const auto isOpen = [](Vec2 point) {
        return std::ranges::all_of(std::array{Vec2(), Vec2(-26, 8), Vec2(26, 8)},
                                   [=](Vec2 offset) { return battle::map().isReachable(point + offset); });
    };
    // The pet's clock beside a standing hero runs on through its walks, so start it over first: a change of sides
    // beside the hero where he stood at the start sets it back to nothing.
    const Vec2 home = hero.getPosition();
    // Picks the side where the pet isn't now, so that arriving there proves a change of sides and
    // restarts its clock.
    const Vec2 other = pet.getPosition().distance(home + Vec2(-26, 8)) <= 2 ? Vec2(26, 8) : Vec2(-26, 8);
    ASSERT_TRUE(session_.waitUntil([&] { return pet.getPosition().distance(home + other) <= 2; }, 12));

    Vec2 goal;
    do {
        goal = battle::rollPoint(960, 576);
    } while (!isOpen(goal) || goal.distance(hero.getPosition()) < 150);
    hero.relocate({hero.getPosition(), goal}, false);

    const auto reaches = [&](Vec2 offset, float seconds) {
        return session_.waitUntil([&] { return pet.getPosition().distance(goal + offset) <= 2; }, seconds);
    };
    ASSERT_TRUE(reaches({-26, 8}, 30));
    ASSERT_TRUE(session_.waitUntil([&] { return hero.getRoleState() == RoleState::Standing; }, 30));
    // The change must not come in the first 5 seconds beside the standing hero, but must come in
    // the 5 after them.
    EXPECT_FALSE(reaches({26, 8}, 5));
    EXPECT_TRUE(reaches({26, 8}, 5));
}

TEST_F(BattlePetTest, TheStrongerOfTwoEqualAbilitiesCountsForOneBattle) {
    startBattle();
    // Taken in a battle without pets and copied as plain numbers, since the records change with
    // the next battle.
    const float bunker = firstLevel("bunker").baseAttack, cannon = firstLevel("cannon").baseAttack;

    bind("slime", 1, 1, "Warrior");
    const float stronger = bind("slime", 1, 5, "Priest").abilities.at(0).value;
    startBattle();
    // Two slimes bring the same ability, and only the larger value counts: their sum would give
    // more than 1 + stronger.
    EXPECT_FLOAT_EQ(firstLevel("bunker").baseAttack, bunker * (1 + stronger));
    EXPECT_FLOAT_EQ(UnitFactory::getInstance()->getTowerProto("alchemist_lab")->petAttackBonus, stronger);
    EXPECT_FLOAT_EQ(firstLevel("cannon").baseAttack, cannon);

    for (const char* hero : {"Warrior", "Priest"}) PetSystem::getInstance()->unbindPetWithHero(hero);
    startBattle();
    // The plain value is back, so bonuses neither outlast their battle nor pile up.
    EXPECT_FLOAT_EQ(firstLevel("bunker").baseAttack, bunker);
}

TEST_F(BattlePetTest, OnlyStrengthenedTowersWearIcons) {
    bind("slime", 2, 1, "Warrior");
    startBattle();
    battle::menu().gainWood(1000);
    const Tower* bunker = buildOnFreeSite("bunker");
    const Tower* cannon = buildOnFreeSite("cannon");
    session_.wait(2);

    const auto iconsOf = [](const Tower* tower) {
        std::vector<float> places;
        for (int tag = 44; tag <= 47; ++tag) {
            const engine::Node* icon = tower->getNode()->getChildByTag(tag);
            // Measured from the tower's centre, so two icons at -10 and 10 sit evenly around it.
            if (icon) places.push_back(icon->getPosition().x - tower->getNode()->getContentCenter().x);
        }
        return places;
    };
    EXPECT_THAT(iconsOf(bunker), testing::ElementsAre(-10, 10));
    EXPECT_THAT(iconsOf(cannon), testing::IsEmpty());
}

TEST_F(BattlePetTest, AbilitiesKeepToTheirRangeAndTheirSide) {
    startBattle();
    // A round number set by hand keeps the sums below independent of the tables.
    firstLevel("cannon").range = 100;
    PetAdapter::applyPetAbility({"range", "cannon", 1.2f}, false);
    // 1.2 lies outside what a range bonus may be and is ignored altogether, not cut down to a
    // limit.
    EXPECT_EQ(firstLevel("cannon").range, 100);
    PetAdapter::applyPetAbility({"range", "cannon", 0.15f}, false);
    // 114 and not 115: as a float, 1 + 0.15 is about 1.14999998, so the product falls just short
    // and loses its fraction.
    EXPECT_EQ(firstLevel("cannon").range, 114);

    // The flag picks the side. With true, the player's experience and skill prices stay as they
    // were and only the arena HUD gets the discount.
    PetAdapter::applyPetAbility({"extExp", "", 0.3f}, true);
    PetAdapter::applyPetAbility({"skillPriceReduce", "", 0.2f}, true);
    EXPECT_EQ(BattleMgr::getInstance()->getExtExp(), 0);
    EXPECT_EQ(battle::menu().getHUD()->getSkillPriceReducePT(), 0);
    EXPECT_FLOAT_EQ(battle::menu().getHUDArena()->getSkillPriceReducePT(), 0.2f);
    PetAdapter::applyPetAbility({"extExp", "", 0.3f}, false);
    EXPECT_FLOAT_EQ(BattleMgr::getInstance()->getExtExp(), 0.3f);
}

TEST(PetForceTest, AbilitiesMergeByGroupAndThenMultiply) {
    PetInfo first, second;
    first.abilities = {{"attack", "all", 0.1f}, {"armor", "bunker", 0.5f}};
    second.abilities = {{"attack", "cannon", 0.2f}, {"range", "cannon", 0.1f}, {"armor", "barracks", 0.3f}};
    float bunker = 1, barracks = 1, cannon = 1, magic = 1;
    PetAdapter::getPetForceMulti({first, second}, bunker, barracks, cannon, magic);
    EXPECT_FLOAT_EQ(bunker, 1.1f);
    EXPECT_FLOAT_EQ(barracks, 1.3f);
    // Of the two attack bonuses that reach the cannon, 0.1 for all and 0.2 of its own, the larger
    // counts; range is another group and multiplies: 1.2 * 1.1 = 1.32. Armor helps the barracks
    // but not the bunker, which stays at 1.1.
    EXPECT_FLOAT_EQ(cannon, 1.32f);
    EXPECT_FLOAT_EQ(magic, 1.1f);
}

} // namespace
