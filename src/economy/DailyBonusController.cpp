/*
 * Rolls the prize of a day and grants bonus items by name. The two steps are separate: a roll
 * grants nothing, and the caller passes the name and count of the item to `addBonus`. Each grant
 * goes to the store that keeps that kind of item, followed by one flush.
 */
#include "economy/DailyBonusController.h"

#include <algorithm>
#include <cstdlib>

#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/SupplyTunables.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "pets/PetAdapter.h"

using namespace corvane;

namespace {

constexpr int kRollLength = 12;
constexpr int kBonusSourceDaily = 2;

void grantCrystals(CrystalType type, int count, int day) {
    const bool blue = type == CrystalType::Blue;
    CrystalManager::getInstance()->addCoin(type, count);
    // A purple crystal is reported as 100, so 3 of them count as 300.
    StatisticAdapter::bonus(blue ? count : 100.0 * count, kBonusSourceDaily);
    StatisticAdapter::daily(day);
    if (blue) {
        StatisticAdapter::blueC_get("countly_bc_get_dailyBonus", count);
    } else {
        StatisticAdapter::purpC_get("countly_pc_get_dailyBonus", count);
    }
}

/// What the weights leave short of 1 goes to the last item, the most common one.
const DailyBonusItem& drawPrize(const std::vector<DailyBonusItem>& items) {
    // The draw runs from 0 to 0.999 in steps of 0.001. With weights 0.1, 0.3 and 0.6, a draw of
    // 0.25 passes the first sum, 0.1, and stops at the second, 0.4.
    const float draw = static_cast<float>(lrand48() % 1000) / 1000;
    float sum = 0;
    for (const auto& item : items) {
        sum += item.p;
        if (draw < sum) return item;
    }
    return items.back();
}

} // namespace

void DailyBonusController::addBonus(const std::string& name, int count, int day) {
    if (count < 0) return;

    if (name == GrantName::kBlueCrystal) {
        grantCrystals(CrystalType::Blue, count, day);
    } else if (name == GrantName::kPurpleCrystal) {
        grantCrystals(CrystalType::Purple, count, day);
    } else if (name == GrantName::kEgg) {
        FileStorage::setPetEggsCount(FileStorage::getPetEggsCount() + count);
    } else if (name == GrantName::kFreeze) {
        // Freeze is matched by its grant name but stored under its prop key, while the three props
        // below keep the name they came with.
        SupplyTunables::addOne(PropKey::kFreeze, count);
    } else if (name == PropKey::kFireRain || name == PropKey::kLives || name == PropKey::kReinforcement) {
        SupplyTunables::addOne(name, count);
    } else if (name == GrantName::kMergeStone) {
        PetAdapter::setMergeStoneCount(PetAdapter::getMergeStoneCount() + count);
    } else {
        FileStorage::setEquipFragmentCount(name, FileStorage::getEquipFragmentCount(name) + count);
    }
    CVUserDefault::flush();
}

std::vector<DailyBonusItem> DailyBonusController::produceBonusImageRollArray(int day) {
    const auto items = DailyBonusFactory::getInstance()->getBonusItemVec(day);
    if (items.empty()) return {};

    // The prize first fills all twelve places, then the others are overwritten. These fillers are
    // picked evenly, without regard to the weights; only the last item follows them.
    std::vector<DailyBonusItem> roll(kRollLength, drawPrize(items));
    std::generate(roll.begin(), roll.end() - 1, [&] { return items[lrand48() % items.size()]; });
    return roll;
}
