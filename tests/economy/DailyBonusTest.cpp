/*
 * Checks the daily bonus from the claim to the grant: which streak day is due on a date, what each
 * kind of bonus adds, and what a roll holds when its table is faulty. The streak tests go through
 * one helper that sets the clock, asks the manager and records the claim, so each call builds on
 * the claims before it. The grant and roll tests call the controller directly.
 */
#include <array>

#include "economy/DailyBonusController.h"
#include "economy/DailyBonusFactory.h"
#include "economy/DailyBonusManager.h"
#include "economy/PropAdapter.h"
#include "economy/SupplyTunables.h"
#include "framework/FileStorage.h"
#include "pets/PetAdapter.h"
#include "support/ProgressTest.h"

namespace {

class DailyBonusTest : public ProgressTest {
protected:
    /// The streak day that is claimed on a date; 0 when none is due.
    int claimOn(int year, int month, int day) {
        setClock(year, month, day);
        auto* bonus = DailyBonusManager::getInstance();
        bonus->init("player");
        if (!bonus->requestDailyBonus()) return 0;
        const int streakDay = bonus->getTodayIndex() + 1;
        bonus->recordClaim(streakDay);
        return streakDay;
    }
};

TEST_F(DailyBonusTest, TheStreakRunsIntoTheNewYearAndStartsOverAfterEightDays) {
    EXPECT_EQ(claimOn(2024, 12, 31), 1);
    // 1 January continues the streak as day 2 and 7 January is day 8, so 8 January begins again at
    // 1.
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(claimOn(2025, 1, day), day + 1);
        EXPECT_EQ(claimOn(2025, 1, day), 0);
    }
    EXPECT_EQ(claimOn(2025, 1, 8), 1);
}

TEST_F(DailyBonusTest, AGapBreaksTheStreak) {
    claimOn(2025, 3, 1);
    EXPECT_EQ(claimOn(2025, 3, 3), 1);
    EXPECT_EQ(claimOn(2026, 3, 3), 1) << "a year to the day";
}

TEST_F(DailyBonusTest, NothingIsDueWithoutTheServersTime) {
    wait(3601);
    EXPECT_FALSE(DailyBonusManager::getInstance()->requestDailyBonus());
}

TEST_F(DailyBonusTest, GrantsEveryKindOfBonus) {
    for (const char* name : {"egg", "purple_crystal", "prop_frozen", "prop_lives", "merge_stone", "fang"}) {
        DailyBonusController::addBonus(name, 2, 1);
        // A negative count takes nothing away: each total stays at 2 instead of falling to 1.
        DailyBonusController::addBonus(name, -1, 1);
    }
    restart();
    EXPECT_THAT((std::array{FileStorage::getPetEggsCount(), purple(), PropAdapter::getPropNum(PropKey::kFreeze),
                            PropAdapter::getPropNum(PropKey::kLives), PetAdapter::getMergeStoneCount(),
                            FileStorage::getEquipFragmentCount("fang")}),
                testing::Each(2));
}

TEST_F(DailyBonusTest, ARollSurvivesAFaultyTable) {
    // The chances add up to far less than 1 and one bonus has none, yet each roll must still end
    // on the egg.
    writeData("daily_bonus.xml", R"(<resources><day name="day2"/>
        <day name="day1"><bonus name="egg" p="0.001"/><bonus name="never"/></day></resources>)");
    DailyBonusFactory::getInstance()->load();
    for (int draw = 0; draw < 20; ++draw) {
        const auto roll = DailyBonusController::produceBonusImageRollArray(1);
        ASSERT_EQ(roll.size(), 12u);
        EXPECT_EQ(roll.back().name, "egg");
    }
    // Day 2 is listed without bonuses and day 3 is not listed; both give an empty roll.
    EXPECT_THAT(DailyBonusController::produceBonusImageRollArray(2), testing::IsEmpty());
    EXPECT_THAT(DailyBonusController::produceBonusImageRollArray(3), testing::IsEmpty());
}

} // namespace
