/*
 * Pays the rewards of achievements, daily tasks and inbox awards. Each source is first turned into
 * one or more Grants, and pay then routes these by name to crystals, pet eggs or supplies. Around
 * the payment each claim records that the reward was taken, reports it to analytics and saves.
 * Pets are the exception: they do not fit a Grant and are hatched separately.
 */
#include "tasks/Claims.h"

#include <map>

#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/DailyBonusController.h"
#include "economy/SupplyTunables.h"
#include "framework/FileStorage.h"
#include "pets/PetSystem.h"
#include "tasks/AchievementTunables.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/MessageCenter.h"
#include "ui/handbook/HandbookMgr.h"

namespace claims {

namespace {

constexpr int kAchievementSource = 5;
constexpr int kTaskBlueSource = 9;
constexpr int kTaskPurpleSource = 10;
/// What analytics counts a purple crystal as, in blue ones.
constexpr double kPurpleWorth = 100;

void pay(const Grant& grant) {
    const auto& [name, count] = grant;
    // Lets callers pass an empty Grant, such as awardOf returns for an unknown prop, without a
    // check of their own.
    if (count <= 0) return;
    if (name == GrantName::kBlueCrystal) {
        CrystalManager::getInstance()->addCoin(CrystalType::Blue, count);
    } else if (name == GrantName::kPurpleCrystal) {
        CrystalManager::getInstance()->addCoin(CrystalType::Purple, count);
    } else if (name == GrantName::kEgg) {
        FileStorage::setPetEggsCount(FileStorage::getPetEggsCount() + count);
    } else {
        // Names other than crystals and eggs reach the supplies unchanged, except for the freeze,
        // which is stored under its PropKey.
        SupplyTunables::addOne(name == GrantName::kFreeze ? PropKey::kFreeze : name, count);
    }
}

void givePet(const std::string& kind, int level) {
    const PetInfo* pet = PetSystem::getInstance()->hatchingEgg(level, PetSystem::kDrawn, kind);
    if (!pet) return;
    // The handbook entry is taken from the pet that was hatched, because its sub-level is not part
    // of the award.
    HandbookMgr::getInstance()->setPetUnlockStatus(pet->name, pet->level, pet->subLevel, true);
    PetSystem::getInstance()->flush();
}

} // namespace

// Pass the entry of the achievement table itself. pickedAndSave sets the claimed flag there, and a
// copy would go on looking claimable after the payment.
Grant claim(const AchievementInfo& achievement) {
    if (!achievement.isClaimable()) return {};
    Grant bonus{GrantName::kBlueCrystal, achievement.bonus};
    pay(bonus);
    AchievementTunables::pickedAndSave(achievement.index);
    StatisticAdapter::bonus(bonus.count, kAchievementSource);
    StatisticAdapter::archivement(achievement.title);
    StatisticAdapter::blueC_get("countly_bc_get_achievent", bonus.count);
    return bonus;
}

Grant awardOf(const Task& task) {
    // Translates the prop names used in task data into the names that pay understands. A prop
    // missing here yields an empty Grant.
    static const std::map<std::string, const char*> props{
        {"freezeAll", GrantName::kFreeze},
        {"fireRains", GrantName::kFireRain},
        {"callSoliders", GrantName::kReinforcement},
        {"gainLife", GrantName::kLives},
        {"petEgg", GrantName::kEgg},
    };
    // One task pays one kind of reward: with 50 blue and 2 purple crystals set, it pays the 50
    // blue. A prop counts as a single piece.
    if (task.blueCrystal > 0) return {GrantName::kBlueCrystal, task.blueCrystal};
    if (task.purpleCrystal > 0) return {GrantName::kPurpleCrystal, task.purpleCrystal};
    const auto prop = props.find(task.propName);
    return prop == props.end() ? Grant() : Grant{prop->second, 1};
}

Grant claim(Task& task) {
    if (!task.isComplete() || task.isPicked) return {};
    task.isPicked = true;
    Grant award = awardOf(task);
    pay(award);
    if (award.name == GrantName::kBlueCrystal) {
        StatisticAdapter::bonus(award.count, kTaskBlueSource);
        StatisticAdapter::blueC_get("countly_bc_get_dailyTask", award.count);
    } else if (award.name == GrantName::kPurpleCrystal) {
        // The bonus statistic is kept in blue crystals, so 3 purple ones are reported as 300,
        // while the purple counter below gets the plain 3.
        StatisticAdapter::bonus(award.count * kPurpleWorth, kTaskPurpleSource);
        StatisticAdapter::purpC_get("countly_pc_get_dailyTask", award.count);
    }
    // Saves the manager's own list, so the picked flag lasts just when `task` is an element of
    // that list and not a copy.
    DailyTaskMgr::getInstance()->flush();
    CrystalManager::flush();
    return award;
}

std::vector<Grant> contentsOf(const AwardItem& award) {
    std::vector<Grant> contents{
        {GrantName::kBlueCrystal, award.blueCrystal},
        {GrantName::kPurpleCrystal, award.purpleCrystal},
        {GrantName::kEgg, award.eggNum},
        {GrantName::kFreeze, award.freezeAll},
        {GrantName::kFireRain, award.fireRain},
        {GrantName::kReinforcement, award.callSoliders},
        {GrantName::kLives, award.gainLife},
    };
    // Drops what the award does not contain, so a screen that lists the contents shows no entries
    // with a count of 0.
    std::erase_if(contents, [](const Grant& grant) { return grant.count < 1; });
    return contents;
}

void claim(const AwardItem& award) {
    for (const Grant& grant : contentsOf(award)) pay(grant);
    // The pet and crystal fields are still read after this removal, which is why a reference into
    // the inbox would not do.
    MessageCenter::getInstance()->getAward(award.uniqueId);
    if (!award.petName.empty()) givePet(award.petName, award.petLevel);
    StatisticAdapter::blueC_get("countly_bc_get_messagecenter", award.blueCrystal);
    StatisticAdapter::purpC_get("countly_pc_get_messagecenter", award.purpleCrystal);
    MessageCenter::getInstance()->flush();
}

} // namespace claims
