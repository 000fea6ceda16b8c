/*
 * Drives the daily task, achievement and inbox screens as a player would and checks that each
 * reward is paid exactly once and each button leads where it should. The Player base supplies the
 * session and the helpers that open, tap and read screens. Tests put tasks, achievement values or
 * awards straight into the game's managers, act on the screen, and then compare purse, stock or
 * screen name with what was noted before. Since the managers are shared, the starting values are
 * read first and the checks are on differences.
 */
#include "economy/SupplyTunables.h"
#include "framework/KslPrefs.h"
#include "framework/StringTunables.h"
#include "host/SystemUi.h"
#include "pets/PetSystem.h"
#include "support/Player.h"
#include "tasks/AchievementTunables.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/MessageCenter.h"
#include "tasks/screens/AchievementLayer.h"
#include "tasks/screens/ActivityAndMessageLayer.h"
#include "tasks/screens/DailyTaskLayer.h"
#include "ui/ModeLayer.h"

namespace {

// Starts on profile "3" unless a subclass names another, and leaves the main screen open for the
// test.
class TaskScreensTest : public testing::Test, protected Player {
protected:
    explicit TaskScreensTest(const std::string& profile = "3") : Player(profile) {
        session.wait(2);
        open(GameUILayer::create());
    }

    static int blue() { return has(CrystalType::Blue); }

    /// Shows a day of that one task, and its final one.
    std::vector<Task>& showDayOf(const Task& task, GameUILayer* owner = nullptr) {
        auto* dialog = DailyTaskLayer::create(owner);
        show(dialog);
        std::vector<Task>& tasks = DailyTaskMgr::getInstance()->getTasks();
        // The final task needs 1 and gets isComplete() as its progress: a task at 2 of 2 makes it
        // 1 of 1, an unfinished one leaves it at 0 of 1.
        tasks = {task, Task(TaskKind::kTotal, 1, task.isComplete())};
        tasks.back().purpleCrystal = 7;
        dialog->onBackground();
        return tasks;
    }
};

// A profile far enough on for the Go buttons to reach their screens; under the default one the
// endless mode is still locked.
class VeteranTaskScreensTest : public TaskScreensTest {
protected:
    VeteranTaskScreensTest() : TaskScreensTest("veteran") {}
};

TEST_F(TaskScreensTest, AClaimPaysTheAchievementInItsRowOnce) {
    const AchievementInfo& late = *AchievementTunables::getAchievementInfo(30);
    // Sets the value to exactly what the achievement requests. The assert that follows makes sure
    // it is the only one to claim, so the yellow button found below must be its own.
    AchievementTunables::updateAndSave(late.index, late.request);
    const int purse = blue(), bonus = late.bonus;
    ASSERT_EQ(AchievementTunables::canRecieveCount(), 1);

    open(AchievementLayer::create());
    // The second tap goes to the mark that replaces the button, so the single bonus also shows
    // that a claimed row pays nothing more.
    tap({"ach_btn_yellow.png", "ach_recieved.png"});
    EXPECT_EQ(blue(), purse + bonus);
    EXPECT_EQ(AchievementTunables::canRecieveCount(), 0);
}

TEST_F(TaskScreensTest, ATaskAndTheFinalAwardOfTheDayShownPayOnce) {
    // Two needed and two done, so both this task and the day's final award can be claimed.
    Task task(TaskKind::kProp, 2, 2);
    task.propName = "freezeAll";
    const int stock = SupplyTunables::getSupplyCount(PropKey::kFreeze), purple = has(CrystalType::Purple);
    showDayOf(task);
    // Each award is tapped twice: the task by its button and then its icon, the final one by the
    // same name. A double payment would show as stock + 2 or purple + 14.
    tap({"daily_task_receive_green_btn.png", "daily_task_complete_icon.png", "final_award", "final_award"});
    EXPECT_EQ(SupplyTunables::getSupplyCount(PropKey::kFreeze), stock + 1);
    EXPECT_EQ(has(CrystalType::Purple), purple + 7);
}

// A kill task counts its enemy as each language counts: the word's form, or Chinese's measure word, follows the
// figure.
TEST_F(TaskScreensTest, AKillTaskCountsItsEnemyAsTheLanguageDoes) {
    // The Russian rows cover three forms: 21 takes the singular like 1, 4 the form for a few, and
    // 20 the form for many. The Chinese rows differ in measure word, 隻 for a bat and 辆 for a cart.
    // The leading "1." is the task's place in the list.
    const struct {
        const char* language;
        int count;
        const char* enemy;
        const char* text;
    } days[]{
        {"us", 20, "Fire_bat", "1. Defeat 20 Ember Bats"},
        {"us", 1, "boss", "1. Defeat 1 boss"},
        {"de", 30, "Frost_shaman", "1. Besiege 30 Reifschamanen"},
        {"ru", 20, "Fire_bat", "1. Убейте 20 жар-нетопырей"},
        {"ru", 4, "Succubus", "1. Убейте 4 сирены топей"},
        {"ru", 21, "Orc_minion", "1. Убейте 21 болотника"},
        {"cht", 20, "Fire_bat", "1.擊敗20隻餘燼蝙蝠"},
        {"cn", 4, "BombCar", "1.击败4辆投石车"},
        {"pt", 1, "Fire_bat", "1. Derrote 1 morcego ígneo"},
        {"sp", 10, "Fire_bat", "1. Derrota a 10 murciélagos"},
    };
    // The loaded strings are shared by the whole process, so the former language is put back after
    // the loop. The check inside is not fatal, so a wrong text does not skip that step.
    const std::string before = KslPrefs::getLocale();
    for (const auto& [language, count, enemy, text] : days) {
        StringTunables::reload(language);
        Task task(TaskKind::kKill, count);
        task.targetName = enemy;
        showDayOf(task);
        EXPECT_TRUE(reads(text)) << text;
    }
    StringTunables::reload(before);
}

// The endless task stands at 0 of 1, so the final award must not pay. Go must leave the dialog
// open, whereas the veteran profile reaches EndlessMapLayer with the same task.
TEST_F(TaskScreensTest, AnUnfinishedDayPaysNothingAndALockedModeStaysShut) {
    const int purple = has(CrystalType::Purple);
    showDayOf(Task(TaskKind::kEndless, 1));
    tap({"final_award", "Go"});
    EXPECT_EQ(has(CrystalType::Purple), purple);
    EXPECT_THAT(inspect::dialogNames(), testing::Contains("DailyTaskLayer"));
}

TEST_F(VeteranTaskScreensTest, EachGoButtonArrives) {
    const std::pair<const char*, const char*> ways[] = {
        {TaskKind::kTalent, "TalentLayer"},
        {TaskKind::kSkill, "HeroLayer"},
        {TaskKind::kEquip, "HeroLayer"},
        {TaskKind::kPetMix, "PetComposeLayer"},
        {TaskKind::kBuyBlueCrystal, "ShopLayer"},
        {TaskKind::kBuyPurpleCrystal, "ShopLayer"},
        {TaskKind::kExpedition, "TaskMapLayer"},
        {TaskKind::kEndless, "EndlessMapLayer"},
        {TaskKind::kWorldBoss, "WorldBossMapLayer"},
        {TaskKind::kPvp, "PvpMapLayer"},
    };
    for (const auto& [kind, screen] : ways) {
        // The previous Go has left the main screen, so each round opens a new one before showing
        // its task.
        open(GameUILayer::create());
        showDayOf(Task(kind, 1));
        tap({"Go"});
        EXPECT_EQ(inspect::screenName(), screen) << kind;
    }
    // What is done in any battle leads to the campaign.
    for (const char* kind : {TaskKind::kKill, TaskKind::kFragment, TaskKind::kEgg, TaskKind::kWinLevel,
                             TaskKind::kThreeStars, TaskKind::kProp, TaskKind::kAddMana, TaskKind::kLevelUp}) {
        open(GameUILayer::create());
        showDayOf(Task(kind, 1));
        tap({"Go"});
        EXPECT_EQ(inspect::screenName(), "MissionLayer") << kind;
    }
    open(GameUILayer::create());
    showDayOf(Task(TaskKind::kBigGift, 1));
    tap({"Go"});
    // The gift opens as a dialog on top of the task list instead of as a new screen, so both names
    // are expected, in this order.
    EXPECT_THAT(inspect::dialogNames(), testing::ElementsAre("DailyTaskLayer", testing::StartsWith("BigGiftLayer")));
}

// The ranked modes know the player by nickname, and the server takes no report without one.
TEST_F(VeteranTaskScreensTest, AGoButtonFromTheSquareToARankedModeAsksForANicknameFirst) {
    for (const auto& [kind, screen] :
         {std::pair{TaskKind::kWorldBoss, "WorldBossMapLayer"}, std::pair{TaskKind::kPvp, "PvpMapLayer"}}) {
        // The first round stores a nickname, so it is emptied each time; otherwise the second mode
        // would not ask.
        KslPrefs::setEndlessPlayerName("");
        auto* square = ModeLayer::create();
        open(square);
        // The square is passed as the dialog's owner, unlike in the other tests, which leave it
        // null.
        showDayOf(Task(kind, 1), square);
        tap({"Go"});
        SystemUi& device = session.host().getSystemUi();
        ASSERT_NE(device.getPrompt(), nullptr) << kind;
        // While the prompt waits, the player must still be on the square. Answering it then leads
        // on to the mode without a second tap on Go.
        EXPECT_EQ(inspect::screenName(), "ModeLayer") << kind;
        device.type("Wren");
        device.answer(true);
        session.wait(1);
        EXPECT_EQ(inspect::screenName(), screen) << kind;
        EXPECT_EQ(KslPrefs::getEndlessPlayerName(), "Wren") << kind;
    }
}

// Makes all 38 achievements claimable and claims one per round. A set of the names paid shows at
// the end that no achievement was paid twice and none was missed.
TEST_F(TaskScreensTest, EveryAchievementPaysItsBonusOnceByItsButton) {
    const int count = AchievementTunables::getAchievementCount();
    ASSERT_EQ(count, 38);
    for (int place = 0; place < count; ++place) {
        const AchievementInfo& each = *AchievementTunables::getAchievementInfo(place);
        AchievementTunables::setValue(each.index, each.request);
    }
    ASSERT_EQ(AchievementTunables::canRecieveCount(), count);
    // Takes a snapshot of the claimed flags, keyed by achievement, so that two snapshots can be
    // compared whatever row each one is in. The lambda captures nothing, hence the literal 38,
    // which the assert on count above upholds.
    const auto claimed = [] {
        std::map<AchievementName, bool> picked;
        for (int place = 0; place < 38; ++place) {
            const AchievementInfo& each = *AchievementTunables::getAchievementInfo(place);
            picked[each.index] = each.picked != 0;
        }
        return picked;
    };

    std::set<AchievementName> paid;
    for (int round = 0; round < count; ++round) {
        open(AchievementLayer::create());
        const auto before = claimed();
        const int purse = blue();
        // The place is looked up once and tapped twice. The second tap hits the same spot after
        // the claim and must neither pay again nor claim a neighbour.
        const auto button = inspect::findNamed("ach_btn_yellow.png");
        ASSERT_TRUE(button) << round;
        for (int again = 0; again < 2; ++again) {
            session.tap(*button);
            session.wait(0.5f);
        }
        std::vector<AchievementName> changed;
        for (const auto& [name, picked] : claimed()) {
            if (picked != before.at(name)) changed.push_back(name);
        }
        // Must be fatal, because changed[0] is read below. Exactly one flag may turn in a round,
        // even after two taps.
        ASSERT_EQ(changed.size(), 1u) << round;
        // The screen does not tell which achievement was paid, so its bonus is found through the
        // flag that changed.
        for (int place = 0; place < count; ++place) {
            const AchievementInfo& each = *AchievementTunables::getAchievementInfo(place);
            if (each.index == changed[0]) {
                EXPECT_EQ(blue(), purse + each.bonus) << each.title;
            }
        }
        paid.insert(changed[0]);
        session.pressBack();
        session.wait(1);
    }
    EXPECT_EQ(paid.size(), 38u);
    EXPECT_EQ(AchievementTunables::canRecieveCount(), 0);
}

TEST_F(TaskScreensTest, TheInboxPaysTheNewestFirstAndSurvivesAnUnknownPet) {
    ASSERT_THAT(MessageCenter::getInstance()->getAwards(), testing::IsEmpty());
    show(ActivityAndMessageLayer::create(nullptr));
    // The slime's award is added first and the unicorn's second, so the unicorn's must be in the
    // top row.
    for (const auto& [pet, crystals] : {std::pair{"slime", 10}, {"unicorn", 200}}) {
        AwardItem award;
        award.descKey = "award_level";
        award.petName = pet;
        award.petLevel = 1;
        award.blueCrystal = crystals;
        MessageCenter::getInstance()->addAward(award);
    }
    const int purse = blue();
    const auto pets = PetSystem::getInstance()->getPetInfos().size();
    // Taps a fixed point, so it claims whichever award has moved up to the top.
    const auto claimTopRow = [this] {
        session.tap({709, 288});
        session.wait(0.5f);
    };
    tap({"mail"});
    claimTopRow();
    // The unknown pet's award still pays its 200 crystals, but the number of pets stays the same.
    EXPECT_EQ(blue(), purse + 200);
    EXPECT_EQ(PetSystem::getInstance()->getPetInfos().size(), pets);
    claimTopRow();
    // Only two awards were added, so this third tap meets an empty inbox. The total must stay at
    // 200 + 10, with one new pet for the slime.
    claimTopRow();
    EXPECT_EQ(blue(), purse + 210);
    EXPECT_EQ(PetSystem::getInstance()->getPetInfos().size(), pets + 1);
    EXPECT_TRUE(reads("No post"));
}

} // namespace
