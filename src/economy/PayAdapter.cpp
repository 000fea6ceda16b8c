/*
 * Turns product ids into payments, and paid orders into grants. registerPayListener must come
 * first: it gives each id the index by which crystal packs are told from offers, and subscribes
 * payCallBack to paid orders. pay checks ownership and the daily limit before it hands the id to
 * the payment bridge; nothing is granted until an order comes back. payCallBack then queues the
 * order while caching is on, or else grants it through MXUtil and updates the spending totals.
 */
#include "economy/PayAdapter.h"

#include <algorithm>
#include <array>

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/Pay.h"
#include "economy/MXUtil.h"
#include "economy/PayCacheMgr.h"
#include "economy/StoreManager.h"
#include "framework/CVUserDefault.h"
#include "framework/Json.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/StringTunables.h"
#include "tasks/ActivityMgr.h"
#include "tasks/DayRule.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kDailySpentKey[] = "daily_pay_num_limit";
constexpr char kDailySpentDayKey[] = "daily_pay_limit_yday";
constexpr char kTotalSpentKey[] = "total_pay_money_count";
constexpr int kDailyLimit = 200;

/// The crystal packs of a colour, as the international stores price them.
constexpr std::array kPackPricesAbroad{2.99f, 9.99f, 29.99f};
constexpr int kPacksOnTencent = 5;

/// Anything on sale but a crystal pack. Its grant index is its place in the table, from `kFirstOfferIndex`.
struct Offer {
    const char* productId;
    float priceAbroad;
    float priceAtHome;
    void (*grant)(int paySource);
    /// The name under which analytics count a gift.
    const char* giftName = nullptr;
    const char* hero = nullptr;
    /// The title under which the store sells it.
    const char* nameKey = nullptr;
    /// For one of the choices that an offer sells under one title, the choice's own name.
    const char* choiceKey = nullptr;
};

// Leaves the grant function null, because grant unlocks by the hero's name instead.
constexpr Offer heroOffer(const char* productId, const char* hero, float priceAbroad, float priceAtHome) {
    return {productId, priceAbroad, priceAtHome, nullptr, nullptr, hero};
}

constexpr char kNewerGiftName[] = "ui_header_tab_newergift";
constexpr char kDiscountName[] = "ui_header_tab_crazydiscount";
/// An offer's title and the choice bought under it.
constexpr char kChoiceName[] = "pay_offer_choice";

// Two colours of at most five packs take the indices 0 to 9.
constexpr int kFirstOfferIndex = 10;
// The place of a row decides its index: buy_Assassin is the seventh and gets 16. A row needs a
// hero or a grant function, since grant calls the function whenever the hero is null.
constexpr Offer kOffers[] = {
    {"", 0, 0, [](int) { MXUtil::unlockSupply(); }},
    {"newer_gift1", 1.99f, 5, [](int source) { MXUtil::getNewerGift(0, source); }, "newGift", nullptr, kNewerGiftName,
     "newer_gift_pack_1"},
    {"newer_gift2", 9.99f, 10, [](int source) { MXUtil::getNewerGift(1, source); }, "newGife", nullptr, kNewerGiftName,
     "newer_gift_pack_2"},
    {"discount1", 9.99f, 12, [](int source) { MXUtil::limitTimeCut(0, source); }, "discountGift", nullptr,
     kDiscountName, "crazy_discount_pack_1"},
    {"discount2", 9.99f, 12, [](int source) { MXUtil::limitTimeCut(1, source); }, "discountGift", nullptr,
     kDiscountName, "crazy_discount_pack_2"},
    {"grownth_gift1", 4.99f, 12, MXUtil::purcahseGrownthGift, "growthGift", nullptr, "ui_header_tab_grownthgift"},
    heroOffer("buy_Assassin", "Assassin", 14.99f, 9),
    heroOffer("buy_Wizard", "Wizard", 29.99f, 18),
    {"big_gift", 9.99f, 20, MXUtil::recieveBigGift, "Buy_BigPackage", nullptr, "ui_header_tab_biggift"},
    {"mysterious_gift", 1.99f, 2, [](int) { MXUtil::recieveMysteriousGift(); }, nullptr, nullptr,
     "mysterious_gift_title"},
    heroOffer("buy_Assassin_discount", "Assassin", 9.99f, 9),
    heroOffer("buy_Wizard_discount", "Wizard", 14.99f, 18),
    heroOffer("buy_Assassin_discount2", "Assassin", 4.99f, 9),
    heroOffer("buy_Wizard_discount2", "Wizard", 9.99f, 18),
    heroOffer("buy_BombMan", "BombMan", 11.99f, 12),
};

const BuildConfig& build() { return *BuildConfig::getInstance(); }

/// Null for a crystal pack.
const Offer* offerAt(int index) { return index >= kFirstOfferIndex ? &kOffers[index - kFirstOfferIndex] : nullptr; }

void grant(int index, const std::string& productId, int paySource) {
    const Offer* offer = offerAt(index);
    if (!offer) {
        MXUtil::addCoinsByIndex(index, paySource);
    } else if (offer->hero) {
        MXUtil::unlockHero(offer->hero, paySource);
    } else {
        offer->grant(paySource);
    }
    if (!productId.empty()) StatisticAdapter::pay_success(productId);
    if (offer && offer->giftName) StatisticAdapter::buy_gift(offer->giftName);
}

std::tm now() { return StatManager::getInstance()->getCurrentDateTime(); }

/// Starts the count afresh on a new day.
bool isWithinDailyLimit() {
    if (build().isGooglePlayChannel() || build().isDebugChannel() || build().isTencentChannel()) return true;

    const int day = CVUserDefault::getEncryptIntForKey(kDailySpentDayKey, -1);
    // Only the count is cleared here. The stored day moves on with the next payment in
    // addPayMoneyCount, so until then each call on the new day sets the count to 0 again.
    if (!isSameDay(day, now())) {
        CVUserDefault::setEncryptIntForKey(kDailySpentKey, 0);
        CVUserDefault::flush();
    }
    const int spent = CVUserDefault::getEncryptIntForKey(kDailySpentKey, 0);
    // The sum is tested without the new purchase: at 190 a gift for 20 still goes through and
    // brings it to 210, and the next one is refused.
    if (spent < kDailyLimit) return true;

    cvlog("pay limited : yday = %d , now yday = %d, num = %d", day, calendarDay(now()), spent);
    return false;
}

} // namespace

void PayAdapter::registerPayListener() {
    // Blue packs are numbered first, then purple. With three packs a colour, blue_crystal1 to 3
    // get 0 to 2 and purple_crystal1 to 3 get 3 to 5; with five on Tencent, purple_crystal1 starts
    // at 5.
    const int packs = build().isTencentChannel() ? kPacksOnTencent : static_cast<int>(kPackPricesAbroad.size());
    for (int index = 0; index < 2 * packs; ++index) {
        products_.emplace(MXUtil::formateMaxCrystalPayCode(index < packs, index % packs + 1), index);
    }
    for (int index = kFirstOfferIndex; const Offer& offer : kOffers) products_.emplace(offer.productId, index++);

    paidOrders_ = subscribe(Notify::kPaidOk, [this](const Value& order) { payCallBack(order); });
}

void PayAdapter::pay(const std::string& productId) {
    if (productId.empty()) return;
    const int index = formateString(productId);
    if (index < 0) {
        cvlog("PayAdapter::pay error, unknown productId = %s", productId);
        return;
    }
    const Offer* offer = offerAt(index);
    // A hero is owned once and for all, so a second payment for it is stopped before money changes
    // hands. The limit is tested last, as that call may reset the stored count.
    if ((offer && offer->hero && KslPrefs::getHeroHasBuy(offer->hero)) || !isWithinDailyLimit()) return;

    StatisticAdapter::event_countly("IAP");
    Pay::getInstance()->pay(productId);
}

void PayAdapter::payCallBack(const Value& order) {
    const auto* productId = order["productId"].as<std::string>();
    const auto* paySource = order["paySource"].as<int>();
    if (!productId || !paySource) return;

    // While caching is on, the order is written to storage at once and nothing is granted, so that
    // a paid purchase is not lost if the game closes before doPayByCache runs.
    if (cacheEnable_) {
        PayCacheMgr::getInstance()->addPayOrder(*productId, *paySource);
        PayCacheMgr::getInstance()->save();
        CVUserDefault::flush();
        return;
    }

    const int index = formateString(*productId);
    if (index < 0) {
        cvlog("PayAdapter::payCallBack error, unknown productId = %s", *productId);
        return;
    }
    // Comes before the total is updated: after a purchase of buy_BombMan the hero is already
    // owned, so addToTotalSpent does not unlock it a second time.
    grant(index, *productId, *paySource);

    if (!build().isGooglePlayChannel() && !build().isDebugChannel() && !build().isIOS()) addPayMoneyCount(*productId);
    if (build().isNewPackEnable()) addToTotalSpent(*productId);
    ActivityMgr::getInstance()->sendAward(ActivityName::kFirstPay);
    ActivityMgr::getInstance()->invalidActivity(ActivityName::kFirstPay);
    CVUserDefault::setBoolForKey(kReduceAdsKey, true);
}

void PayAdapter::doPayByCache() {
    PayCacheMgr::getInstance()->pay();
    PayCacheMgr::getInstance()->save();
    CVUserDefault::flush();
}

// The count is a whole number, so each addition drops the fraction: 10 and a price of 2.5 are
// stored as 12. The day is stored with it, which lets isWithinDailyLimit tell when to start again.
void PayAdapter::addPayMoneyCount(const std::string& productId) {
    const auto spent = static_cast<float>(CVUserDefault::getEncryptIntForKey(kDailySpentKey, 0));
    CVUserDefault::setEncryptIntForKey(kDailySpentKey, static_cast<int>(spent + productPrice(productId)));
    CVUserDefault::setEncryptIntForKey(kDailySpentDayKey, calendarDay(now()));
    CVUserDefault::flush();
}

float PayAdapter::getTotalSpent() const { return toFloat(CVUserDefault::getStringForKey(kTotalSpentKey)); }

// The total is kept as text with two decimals, so 4.99 and 9.99 add up to a stored 14.98. Reaching
// the configured sum exactly is enough to unlock BombMan, and the ownership test keeps later
// payments from doing it again.
void PayAdapter::addToTotalSpent(const std::string& productId) {
    const float total = getTotalSpent() + productPrice(productId);
    CVUserDefault::setStringForKey(kTotalSpentKey, floatToString(total, 2));
    if (!KslPrefs::getHeroHasBuy("BombMan") &&
        total >= GlobalConfigAdapter::getInstance()->getFloatValue("BombMan_pay_count_price")) {
        MXUtil::unlockHero("BombMan", MXUtil::kLocalPaySource);
    }
}

float PayAdapter::productPrice(const std::string& productId) const {
    if (build().isIOS() || build().isGooglePlayChannel()) return priceInDollars(productId);
    const int index = formateString(productId);
    // offerAt also gives null for the -1 of an unknown id, which would then be looked up as a
    // pack, so the id should be a registered one.
    const Offer* offer = offerAt(index);
    return offer ? offer->priceAtHome : MXUtil::getPriceByIndex(index);
}

float PayAdapter::priceInDollars(const std::string& productId) {
    for (int pack = 1; const float price : kPackPricesAbroad) {
        for (const bool blue : {true, false}) {
            if (productId == MXUtil::formateMaxCrystalPayCode(blue, pack)) return price;
        }
        ++pack;
    }
    const auto* offer = std::ranges::find(kOffers, productId, &Offer::productId);
    return offer == std::end(kOffers) ? 0 : offer->priceAbroad;
}

std::string PayAdapter::productName(const std::string& productId) const {
    const int index = formateString(productId);
    if (index < 0) return {};
    if (const Offer* offer = offerAt(index)) {
        if (offer->hero) return StringTunables::getString(std::string(offer->hero) + "_name");
        if (!offer->nameKey) return {};
        const std::string title = StringTunables::getString(offer->nameKey);
        return offer->choiceKey
                   ? StringTunables::format(kChoiceName, title, StringTunables::getString(offer->choiceKey))
                   : title;
    }
    // The colour is read from the id because the index alone does not tell it: 3 is blue_crystal4
    // on Tencent and purple_crystal1 elsewhere.
    const bool blue = productId.starts_with("blue");
    std::string name =
        StringTunables::format(blue ? "pay_blue_crystals" : "pay_purple_crystals", MXUtil::getCrystalsByIndex(index));
    if (const int bonus = MXUtil::getGivingByIndex(index); bonus > 0)
        name += ' ' + StringTunables::format("pay_giving", bonus);
    return name;
}

std::string PayAdapter::productPriceText(const std::string& productId) const {
    const int index = formateString(productId);
    const Offer* offer = offerAt(index);
    if (!offer) return MXUtil::getPriceStringByIndex(index);
    // In the currency of the store's other prices, as the offer's own dialog names it.
    const StoreManager& store = *StoreManager::getInstance();
    // The currency of the loaded store decides here, not the channel as in productPrice; with no
    // store loaded, the price abroad is taken.
    const bool inYuan = store.getStore() && store.getStore()->money == "rmb";
    return store.priceTostring(inYuan ? offer->priceAtHome : offer->priceAbroad);
}

int PayAdapter::formateString(const std::string& productId) const {
    const auto product = products_.find(productId);
    return product == products_.end() ? -1 : product->second;
}

// Searches the map by value, as it is keyed by product id; an index that no product has gives an
// empty string.
std::string PayAdapter::formateIndex(int index) const {
    const auto product = std::ranges::find_if(products_, [&](const auto& each) { return each.second == index; });
    return product == products_.end() ? "" : product->first;
}

void PayAdapter::testPay() { PayOrder{"blue_crystal1", MXUtil::kLocalPaySource}.post(); }
