/*
 * Follows one pet through three battles: hatched but unbound, bound to a hero on the hero screen,
 * and released again. Touches on the real screens do the binding, while the battle's own objects
 * show whether the pet is present and what it adds. The first battle supplies the plain attack
 * values against which the other two are measured, so the order of the steps can't be changed.
 */
#include <gmock/gmock.h>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapController.h"
#include "pets/Pet.h"
#include "pets/PetController.h"
#include "pets/PetSystem.h"
#include "support/Player.h"
#include "ui/handbook/HandbookAdapter.h"
#include "ui/heroes/HeroLayer.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/TowerProto.h"

using engine::Vec2;

namespace {

/// A veteran who gives a pet to the smith on the hero screen, fights with it, and takes it back.
class PetBindingTest : public testing::Test, protected Player {
protected:
    PetBindingTest() : Player("veteran") {
        // Both calls are made for each name, without asking whether it belongs to a hero or an
        // enemy.
        for (const auto& [name, proto] : UnitFactory::getInstance()->getRoleProtosMap()) {
            HandbookAdapter::unlockEnemy(name);
            HandbookAdapter::unlockHero(name);
        }
        session.wait(1);
    }

    void fight() {
        session.startBattle(18, {"Warrior", "Priest"});
        for (int second = 0; second < 4; ++second) {
            session.wait(1);
            while (!inspect::dialogNames().empty() || inspect::battleOutcome() == "paused") session.pressBack();
        }
    }
    /// From the verdict to the campaign map, by touches.
    void leave() {
        // Declares the win directly, then taps until the battle is gone or 20 seconds have passed.
        // A timeout ends only leave(), and the test goes on.
        BattleMgr::getInstance()->win();
        ASSERT_TRUE(session.waitUntil(
            [this] {
                session.tap({60, 300});
                session.wait(0.5f);
                return !session.isInBattle();
            },
            20));
        session.wait(1);
    }
    /// Opens the picker from the smith's page and taps the pet's cell.
    void pickOnHeroScreen(const char* cell) {
        open(HeroLayer::create("Warrior"));
        // The cell is named by its state before the tap: "unselect" binds a free pet and "select"
        // releases a bound one.
        tap({"pet", cell});
        session.pressBack();
        session.wait(1);
    }

    static float attackOf(const std::string& tower) {
        return UnitFactory::getInstance()->getTowerProperty(tower, 1)->baseAttack;
    }
    static Hero& warrior() {
        for (Hero* hero : battle::heroes().getHeros()) {
            if (hero->getName() == "Warrior") return *hero;
        }
        // Stops the test with a clear message, as a reference can't stand for a missing hero.
        throw DriveError("no smith in the battle");
    }
};

TEST_F(PetBindingTest, FollowsItsHeroAndStrengthensItsTowersOnlyWhileBound) {
    const PetInfo& info = *PetSystem::getInstance()->hatchingEgg(2, 1, "slime");
    fight();
    const float bunker = attackOf("bunker"), cannon = attackOf("cannon");
    // Owning a pet isn't enough: without a bond it stays out of the battle.
    EXPECT_THAT(BattleMgr::getInstance()->getPetController()->getPets(), testing::IsEmpty());
    leave();

    pickOnHeroScreen("unselect");
    // Checked before the next fight, so a failed tap shows up here and not as a missing bonus.
    ASSERT_EQ(PetSystem::getInstance()->getPetInfo(info.uId)->bindHero, "Warrior");
    fight();
    // This one strengthens the archers' attack and leaves the mortars alone.
    ASSERT_THAT(info.abilities, testing::Contains(testing::FieldsAre("attack", "bunker", testing::Gt(0))));
    // With no ability aimed at another tower, the cannon must keep its plain value exactly.
    ASSERT_THAT(info.abilities, testing::Each(testing::Field(&AbilityInfo::target, "bunker")));
    const auto attack = std::ranges::find(info.abilities, std::string("attack"), &AbilityInfo::name);
    EXPECT_FLOAT_EQ(attackOf("bunker"), bunker * (1 + attack->value));
    EXPECT_FLOAT_EQ(attackOf("cannon"), cannon);

    const Pet& pet = *BattleMgr::getInstance()->getPetController()->getPets().at(info.uId);
    Hero& hero = warrior();
    EXPECT_EQ(pet.getHeroId(), hero.getID());
    Vec2 goal;
    // Rolls until the point can be reached and lies 200 or more away, so the pet can't be within
    // 40 of it by chance.
    do {
        goal = battle::rollPoint(960, 576);
    } while (!battle::map().isReachable(goal) || goal.distance(hero.getPosition()) < 200);
    hero.relocate({hero.getPosition(), goal}, false);
    // The pet stops beside its hero, about 27 from him, so 40 leaves room for either side.
    EXPECT_TRUE(session.waitUntil([&] { return pet.getPosition().distance(goal) < 40; }, 30));
    leave();

    pickOnHeroScreen("select");
    EXPECT_EQ(PetSystem::getInstance()->getPetInfo(info.uId)->bindHero, "");
    fight();
    EXPECT_THAT(BattleMgr::getInstance()->getPetController()->getPets(), testing::IsEmpty());
    // Back to the first battle's value, so the bonus left with the bond.
    EXPECT_FLOAT_EQ(attackOf("bunker"), bunker);
    EXPECT_FLOAT_EQ(attackOf("cannon"), cannon);
}

} // namespace
