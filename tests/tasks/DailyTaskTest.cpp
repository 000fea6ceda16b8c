/*
 * Tests how a day's task list is chosen, advanced, stored and replaced. The fixture writes a small
 * task file and three enemies; start restarts the game, loads that file and asks for a list suited
 * to a level, after which tests send events and compare the progress. The tests that expect
 * progress to outlive a restart call flush first. The day rule is also tested alone, with dates
 * and no list.
 */
#include <memory>

#include "battle/UnitFactory.h"
#include "economy/CrystalManager.h"
#include "economy/PayCacheMgr.h"
#include "equipment/EquipmentSystem.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "pets/PetSystem.h"
#include "support/ProgressTest.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/DayRule.h"
#include "tasks/MessageCenter.h"
#include "tasks/Task.h"
#include "ui/handbook/HandbookAdapter.h"
#include "units/enemies/EnemyProto.h"

using namespace corvane;

namespace {

class DailyTaskTest : public ProgressTest {
protected:
    DailyTaskTest() {
        // A combination names the task types of a list and applies up to its maxUnlockLevel. Level
        // 0 takes the first; level 20 is above both limits and still gets the tasks of the last.
        writeData("daily_task.xml", R"(<root>
            <tasks>
                <task type="hunt"><kill count="2" target="bossLevel1"/></task>
                <task type="boss"><kill count="1" target="boss"/></task>
                <task type="level"><default/></task>
                <task type="learn"><talent count="1"/></task>
                <task type="props"><prop count="3"/></task>
            </tasks>
            <award><a blue="10" purple="1"/><a blue="25" purple="2"/></award>
            <combination>
                <c maxUnlockLevel="5" level="1"><g type="hunt"/><g type="learn"/><g type="none"/><g type="props"/></c>
                <c maxUnlockLevel="9" level="5"><g type="boss"/><g type="level"/><g type="props"/></c>
            </combination>
        </root>)");
        addEnemy("Goblin", 0);
        addEnemy("Ogre", 2);
        addEnemy("Dragon", 3);
    }

    static void addEnemy(const char* name, int bossLevel) {
        auto enemy = std::make_unique<EnemyProto>();
        enemy->bossLevel = bossLevel;
        UnitFactory::getInstance()->getRoleProtosMap()[name] = std::move(enemy);
    }
    static DailyTaskMgr& tasks() { return *DailyTaskMgr::getInstance(); }
    void start(int level) const {
        restart();
        // The protos must be loaded before the list is initialised, since it is made from them.
        tasks().loadProtoWithFile("data/daily_task.xml");
        tasks().initWithUnlockLevel(level);
    }
    static int progress(const char* kind) { return tasks().getTask(kind)->getCurrentCount(); }
    static std::vector<std::string> listed() {
        std::vector<std::string> lines;
        for (const Task& task : tasks().getTasks()) {
            // A task without a target leaves its name empty, hence the two spaces in expected
            // lines such as "prop  x3".
            lines.push_back(format("%s %s x%d: %d blue %d purple", task.type, task.targetName, task.getTargetCount(),
                                   task.blueCrystal, task.purpleCrystal));
        }
        return lines;
    }
};

TEST_F(DailyTaskTest, TheListLeavesOutWhatCannotBeDone) {
    start(0);
    EXPECT_THAT(listed(), testing::ElementsAre("kill Fire_bat x20: 10 blue 0 purple", "prop  x3: 25 blue 0 purple",
                                               "total  x2: 0 blue 2 purple"));
    // With neither enemy met, the hunt falls back to 20 Fire_bat. Meeting Ogre changes it to 5 of
    // those, and meeting Goblin to the 2 that the file asks for. Clearing the stored day forces a
    // new list each time.
    for (const auto& [met, task] : {std::pair("Ogre", "kill Ogre x5"), {"Goblin", "kill Goblin x2"}}) {
        HandbookAdapter::unlockEnemy(met);
        CVUserDefault::setIntForKey("DailyTaskMgr_taskInfos_yday", kNoDay);
        tasks().checkIfNeedRefresh(0);
        EXPECT_THAT(listed().front(), testing::StartsWith(task));
    }
}

TEST_F(DailyTaskTest, EventsCompleteTheTasksAndThenTheFinalOne) {
    start(20);
    EXPECT_EQ(tasks().getTask("prop")->blueCrystal, 37);
    // The kind and target of the level task are read from the list, as the file leaves them to the
    // game. Ogre is no target of the boss task and one level too many does not match, so neither
    // event counts. Later 2 + 2 props stop at 3, and the sixth adds nothing to the total.
    const Task level = tasks().getTasks().at(1);

    tasks().updateTaskState("kill", 1, "Ogre");
    tasks().updateTaskState(level.type, level.getTargetCount() + 1);
    tasks().updateTaskState("prop", 2);
    EXPECT_EQ(progress("total"), 0);

    tasks().updateTaskState("kill", 1, "Dragon");
    tasks().updateTaskState(level.type, level.getTargetCount());
    EXPECT_EQ(progress("total"), 2);
    tasks().updateTaskState("prop", 2);
    tasks().updateTaskState("prop", 2);
    tasks().flush();

    start(20);
    EXPECT_EQ(progress("prop"), 3);
    EXPECT_EQ(progress("total"), 3);
}

TEST_F(DailyTaskTest, EachDayAroundTheNewYearGetsOneList) {
    setClock(2025, 12, 30);
    start(0);
    // The day of the year falls from 364 to 0 here, so a rule that waits for a larger number would
    // keep the old list. The second refresh of a day must leave the progress alone.
    for (const auto& [year, month, day] : {std::tuple(2025, 12, 31), {2026, 1, 1}, {2026, 1, 2}}) {
        setClock(year, month, day);
        tasks().checkIfNeedRefresh(0);
        EXPECT_EQ(progress("prop"), 0) << day;
        tasks().updateTaskState("prop", 1);
        tasks().flush();
        tasks().checkIfNeedRefresh(0);
        start(0);
        EXPECT_EQ(progress("prop"), 1) << day;
    }
}

std::tm dateOf(int year, int month, int day) {
    std::tm date{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    // Noon keeps an hour of summer time from moving the date, and mktime fills in the day of the
    // year, which the caller did not give.
    date.tm_hour = 12;
    std::mktime(&date);
    return date;
}

TEST_F(DailyTaskTest, TheDayRuleComparesWholeDatesAndOldSavesAsBefore) {
    const int june1st = calendarDay(dateOf(2025, 6, 1));
    struct Case {
        int stored;
        std::tm today;
        bool isNew;
        bool isSame;
    };
    // A clock set back by up to seven days keeps the list: 25 May is 7 days before 1 June, 24 May
    // is 8. Older saves follow the same limit: day 100 against 4 April, day 93, is 7 back, against
    // 3 April 8. In between, a day is neither new nor the same.
    const Case cases[] = {
        {kNoDay, dateOf(2025, 6, 1), true, false},
        {june1st, dateOf(2025, 6, 1), false, true},
        {june1st, dateOf(2025, 6, 2), true, false},
        {june1st, dateOf(2026, 6, 1), true, false},   // the same day a year later
        {june1st, dateOf(2025, 5, 25), false, false}, // a clock put right
        {june1st, dateOf(2025, 5, 24), true, false},  // a clock that was wrong when the day was stored
        // The day of the year, as older saves have it.
        {151, dateOf(2025, 6, 1), false, true},
        {360, dateOf(2026, 1, 4), true, false},
        {100, dateOf(2025, 4, 3), true, false},
        {100, dateOf(2025, 4, 4), false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.stored << " on " << 1900 + test.today.tm_year << "-"
                                        << test.today.tm_mon + 1 << "-" << test.today.tm_mday);
        EXPECT_EQ(isNewDay(test.stored, test.today), test.isNew);
        EXPECT_EQ(isSameDay(test.stored, test.today), test.isSame);
    }
}

TEST_F(DailyTaskTest, AListOfAYearAgoIsNotTodays) {
    start(0);
    tasks().updateTaskState("prop", 1);
    tasks().flush();
    setClock(2026, 6, 4);
    start(0);
    EXPECT_EQ(progress("prop"), 0);

    tasks().updateTaskState("prop", 1);
    tasks().flush();
    // As a save of before kept it: 4 June is the 155th day of the year.
    CVUserDefault::setEncryptIntForKey("DailyTaskMgr_taskInfos_yday", 154);
    // Counted from zero, 4 June is 151 + 3 = 154, so the old form of the day still matches and the
    // progress stays.
    start(0);
    EXPECT_EQ(progress("prop"), 1);
}

TEST_F(DailyTaskTest, WithoutTheServersTimeTheOldListStays) {
    start(0);
    tasks().updateTaskState("prop", 1);
    tasks().flush();
    // Three days pass without a call of setClock, and neither the restart nor the explicit refresh
    // may replace the list.
    wait(3 * 86400);
    start(0);
    tasks().checkIfNeedRefresh(0);
    EXPECT_EQ(progress("prop"), 1);
}

TEST_F(DailyTaskTest, StoredTextsOfTheWrongShapeLoseNothingElse) {
    start(0);
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, 7);
    // An object instead of an array, an array of wrong elements, a text cut short and a bare
    // number. Each goes under all five keys before the restart, so that the managers meet it while
    // loading; the eight equipment pieces and the 7 crystals must still be there.
    for (const char* text : {"{\"a\":1}", "[[],null,{\"type\":3}]", "[{", "17"}) {
        for (const char* key : {"DailyTaskMgr_taskInfos", "MessageCenter_MessageInfos", "PetSystem_PetInfos",
                                "EquipmentSystem_EquipmentInfos", "pay_cache_json_content"}) {
            CVUserDefault::setStringForKey(key, text);
        }
        CVUserDefault::flush();
        start(0);
        PayCacheMgr::getInstance()->init();
        tasks().updateTaskState("prop", 1);
        EXPECT_THAT(MessageCenter::getInstance()->getAwards(), testing::IsEmpty()) << text;
        EXPECT_THAT(PetSystem::getInstance()->getPetInfos(), testing::IsEmpty()) << text;
        EXPECT_EQ(EquipmentSystem::getInstance()->getEquipmentInfos().size(), 8u) << text;
        EXPECT_EQ(blue(), 7);
    }
}

} // namespace
