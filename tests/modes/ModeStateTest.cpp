/*
 * Checks how four modes restore their state from local storage and write it back. Each test plants
 * a saved text or changes the state through the manager, runs init() to read it, and compares what
 * the manager then reports or saves. The cases centre on values of the wrong type, boards that
 * aren't open and the turn of a day. The managers are singletons that keep their state between
 * calls, so init() has to follow a change to the stored text before it can count.
 */
#include "arena/PvpModeMgr.h"
#include "engine/core/Value.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "modes/EndlessModeMgr.h"
#include "modes/TaskModeMgr.h"
#include "support/ProgressTest.h"
#include "worldboss/WorldBossModeMgr.h"

using namespace testing;

namespace {

using ModeStateTest = ProgressTest;

TEST_F(ModeStateTest, EndlessBoardsTakeHeroesOnlyWhenOpen) {
    auto& boards = *EndlessModeMgr::getInstance();
    const auto boardsOf = [&](int level) {
        return std::vector{boards.getHeroBoardStatus(level, 1), boards.getHeroBoardStatus(level, 2),
                           boards.getHeroBoardStatus(level, 3)};
    };
    // Claims a board that level 2 doesn't offer; it must still come out invisible.
    KslPrefs::setEndlessHeroBoardInfos(R"({"endless_boardstatus_level_2_board_3":"open"})");
    boards.init();
    boards.unlockHeroBoard(15, 3);
    for (const int level : {1, 2, 3, 15}) {
        // Tries each board whatever its state, and only the open ones may keep the hero: board 2
        // of level 3 and both boards of level 15.
        for (const int board : {2, 3}) boards.onSelectHero(level, board, "Warrior");
    }
    // Cancelling puts the board back to open, not to lock.
    boards.onCancelSelectHero(15, 2);
    boards.onSave();
    // Reads the state back from storage, so the checks below see what was saved, not what was in
    // memory.
    boards.init();
    EXPECT_THAT(boardsOf(1), ElementsAre("open", "invisible", "invisible"));
    EXPECT_THAT(boardsOf(2), ElementsAre("open", "lock", "invisible"));
    EXPECT_THAT(boardsOf(3), ElementsAre("open", "Warrior", "lock"));
    EXPECT_THAT(boardsOf(15), ElementsAre("open", "open", "Warrior"));
}

TEST_F(ModeStateTest, TeamBoardsSurviveABadSaveAndFieldOnlyOwnedHeroes) {
    auto& boards = *PvpModeMgr::getInstance();
    corvane::CVUserDefault::setStringForKey("pvp_select_hero_info", "[{");
    // The text is cut off and can't be parsed, so the boards fall back to their defaults, which
    // save() then writes out.
    boards.init();
    boards.save();
    EXPECT_EQ(corvane::CVUserDefault::getStringForKey("pvp_select_hero_info"),
              R"([{"board_1":"open"},{"board_2":"open"},{"board_3":"lock"}])");

    // A value that is not text gives no board away: each such board holds what it holds by default.
    corvane::CVUserDefault::setStringForKey("pvp_select_hero_info",
                                            R"([{"board_1":"Warrior"},{"board_2":7},{"board_3":true},{"board_9":{}}])");
    boards.init();
    EXPECT_EQ(boards.getBoardInfo("board_1"), "Warrior");
    EXPECT_EQ(boards.getBoardInfo("board_2"), "open");
    EXPECT_EQ(boards.getBoardInfo("board_3"), "lock");
    EXPECT_EQ(boards.getBoardInfo("board_9"), "lock");

    KslPrefs::setHeroHasBuy("Warrior", true);
    // BombMan was not bought here and drops out of the battle, while the 7 leaves board 3
    // uncounted, so the size is 2.
    boards.setSelectHeroInfo(engine::Value::Dictionary{{"board_1", "BombMan"}, {"board_2", "Warrior"}, {"board_3", 7}});
    EXPECT_EQ(boards.getBoardSize(), 2);
    EXPECT_THAT(boards.getBattledHero(), ElementsAre("Warrior"));
}

TEST_F(ModeStateTest, StoredAwardsTakeOnlyWholeNumbersWrittenAsSuch) {
    constexpr char kKey[] = "worldboss_match_info_content";
    corvane::CVUserDefault::setStringForKey(
        kKey, R"([{"matchId":"7","rank":3.0,"award":50,"score":200,"isReceived":0},)"
              R"({"matchId":"8","rank":2,"award":"50","score":1e2,"isReceived":4294967296},7,)"
              R"({"matchId":"7","rank":1,"award":1,"score":1,"isReceived":1}])");
    auto& war = *WorldBossModeMgr::getInstance();
    // Of the two entries for match 7 the first wins, and the bare 7 in the list is skipped. A
    // number written as 3.0 or 1e2, a number in quotes, and 4294967296, which is 2 to the 32nd and
    // too big for 32 bits, all become 0, while the other fields of the same entry survive.
    war.init();
    war.saveRankAward();
    EXPECT_EQ(corvane::CVUserDefault::getStringForKey(kKey),
              R"([{"matchId":"7","rank":0,"award":50,"score":200,"isReceived":0},)"
              R"({"matchId":"8","rank":2,"award":0,"score":0,"isReceived":0}])");
}

TEST_F(ModeStateTest, EnergyIsSetToOneOnceADayEvenAcrossTheNewYear) {
    auto& mode = *TaskModeMgr::getInstance();
    // Plays one visit and returns the energy found on arrival, before spending. A negative spend
    // adds energy.
    const auto visit = [&](int spend) {
        mode.init();
        mode.refreshEnergyNumInNewDay();
        const int found = mode.getEnergyNum();
        mode.addEnergyNum(-spend);
        mode.saveEnergyInfos();
        return found;
    };
    setClock(2025, 12, 30);
    // Finds 1 and adds 3, so 4 is what the next visit sees unless a new day begins.
    EXPECT_EQ(visit(-3), 1);
    wait(24 * 3600);
    EXPECT_EQ(visit(0), 4) << "the device's clock alone starts no day";
    setClock(2026, 1, 1);
    // The new day sets the 4 back to 1 rather than adding to it.
    EXPECT_EQ(visit(1), 1);
    EXPECT_EQ(visit(0), 0);
    setClock(2027, 1, 1);
    // The same day of the year as the last visit, so comparing days without the year would miss
    // it.
    EXPECT_EQ(visit(1), 1) << "a year later";

    // A save that kept only the day of the year: 1 January was day 0.
    KslPrefs::setTaskEnergyInfos(R"({"energyNum":3,"lastLoginYDay":0,"isEnergyMax":"false"})");
    // Day 0 matches the current 1 January, so the saved 3 stays; the next day brings it to 1.
    EXPECT_EQ(visit(0), 3);
    setClock(2027, 1, 2);
    EXPECT_EQ(visit(0), 1);
}

} // namespace
