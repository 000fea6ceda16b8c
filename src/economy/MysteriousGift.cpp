/*
 * Opens paid gifts one at a time. A prize is drawn by weights from the global config, its crystals
 * go to the wallet, and the count of gifts owed falls by one. Limited gifts have a fixed prize at
 * the first and tenth opening, counted separately for each hero, and are drawn by weight
 * otherwise.
 */
#include "economy/MysteriousGift.h"

#include <algorithm>

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "framework/KslPrefs.h"
#include "ui/UIRandomUtil.h"

using namespace corvane;

namespace {

int tunable(const std::string& key) { return GlobalConfigAdapter::getInstance()->getIntValue(key); }

std::string getPayCountKey() { return "mysterious_pay_count_" + MysteriousGift::getHero(); }

int drawPrize(bool includesHero) {
    std::vector<int> weights;
    for (int tier = 1; tier <= MysteriousGift::kHeroPrize; ++tier) {
        weights.push_back(tunable(format("mysterious_bluecrystal_%d_weight", tier)));
    }
    // Places 0 to 2 are the crystal tiers and 3 is the hero, in step with kHeroPrize. Outside a
    // limited offer, a hero already owned gets a weight of 0.
    weights.push_back(includesHero ? tunable("mysterious_hero_weight") : 0);
    // A negative index from the draw becomes the first tier.
    return std::max(UIRandomUtil::getRandomIndex(weights), 0);
}

int drawLimitedPrize() {
    const int count = MysteriousGift::getPayCount() + 1;
    CVUserDefault::setIntForKey(getPayCountKey(), count);
    if (count == 1) return 1;
    return count == MysteriousGift::kPurchaseLimit ? MysteriousGift::kHeroPrize : drawPrize(true);
}

} // namespace

std::string MysteriousGift::getHero() {
    return GlobalConfigAdapter::getInstance()->getStringValue("mysterious_hero_award");
}

int MysteriousGift::getBaseBonus() { return tunable("mysterious_base_bonus"); }

// Tiers count from 0 in the code and from 1 in the config, so tier 0 reads
// mysterious_bluecrystal_1_bonus.
int MysteriousGift::getBonus(int tier) { return tunable(format("mysterious_bluecrystal_%d_bonus", tier + 1)); }

int MysteriousGift::getPayCount() { return CVUserDefault::getIntForKey(getPayCountKey()); }

int MysteriousGift::open(bool limited) {
    const int prize = limited ? drawLimitedPrize() : drawPrize(!KslPrefs::getHeroHasBuy(getHero()));
    const int crystals = getBaseBonus() + (prize == kHeroPrize ? 0 : getBonus(prize));
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, crystals);
    StatisticAdapter::blueC_get("countly_bc_get_mysteriousGift", crystals);
    if (prize == kHeroPrize) KslPrefs::setHeroHasBuy(getHero(), true);
    KslPrefs::setMysteriousGiftsOwed(KslPrefs::getMysteriousGiftsOwed() - 1);
    CVUserDefault::flush();
    return prize;
}
