/*
 * Starts purchases and grants what they bring. purchase settles two heroes on the spot and passes
 * other products to PayAdapter, which calls back into the granting methods here once an order is
 * paid. Those methods update the wallet, supplies or preferences, report to analytics and post
 * notifications. Crystals from packs and offers also advance the daily tasks. No state is kept
 * here: what lasts sits in the managers and preferences that are called.
 */
#include "economy/MXUtil.h"

#include "app/BuildConfig.h"
#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/Java.h"
#include "economy/AwardItem.h"
#include "economy/CrystalManager.h"
#include "economy/GrownthGiftController.h"
#include "economy/PayAdapter.h"
#include "economy/Store.h"
#include "economy/StoreManager.h"
#include "economy/SupplyTunables.h"
#include "engine/core/NotificationCenter.h"
#include "framework/AudioMgr.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "framework/StringTunables.h"
#include "tasks/ActivityItem.h"
#include "tasks/ActivityMgr.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/MessageCenter.h"
#include "tasks/Task.h"
#include "worldboss/WorldBossModeMgr.h"

using namespace corvane;
using namespace engine;

namespace {

// Pack indices end here because PayAdapter numbers its other offers from 10, so the two constants
// must move together.
constexpr int kLastPackIndex = 9;
/// Analytics count a purple crystal as this many coins.
constexpr int kCoinsPerPurpleCrystal = 100;

void playButtonSound() { playEffect("ui_button"); }

void playGrantSound() { playEffect("ui_add_crystal"); }

int amountOf(const std::string& tunable) { return GlobalConfigAdapter::getInstance()->getIntValue(tunable); }

/// Adds crystals that count towards the day's buying tasks.
void addBoughtCrystals(CrystalType type, int amount) {
    CrystalManager::getInstance()->addCoin(type, amount);
    DailyTaskMgr::getInstance()->updateTaskState(
        type == CrystalType::Blue ? TaskKind::kBuyBlueCrystal : TaskKind::kBuyPurpleCrystal, amount);
    DailyTaskMgr::getInstance()->flush();
}

// Only the base crystals enter the wallet and the daily tasks, while the payment report counts the
// bonus too: a blue pack of 100 with a bonus of 20 adds 100 and is reported as 120.
void grantPack(CrystalType type, int index, int paySource) {
    const bool blue = type == CrystalType::Blue;
    const int crystals = MXUtil::getCrystalsByIndex(index);
    const int bonus = MXUtil::getGivingByIndex(index);
    addBoughtCrystals(type, crystals);

    if (bonus > 0) {
        AwardItem award;
        (blue ? award.blueCrystal : award.purpleCrystal) = bonus;
        award.descKey = blue ? "message_blue_crystal" : "message_purple_crystal";
        MessageCenter::getInstance()->addAward(std::move(award));
    }

    StatisticAdapter::payBlueCrystal(MXUtil::getPriceByIndex(index), paySource, blue ? crystals + bonus : 1);
    if (blue) {
        StatisticAdapter::blueC_get("countly_bc_get_shop", crystals);
    } else {
        StatisticAdapter::payPurpleCrystal(crystals + bonus);
        StatisticAdapter::purpC_get("countly_pc_get_shop", crystals);
    }
}

void grantOffer(const StoreOffer& offer, int paySource, const char* blueEvent, const char* purpleEvent) {
    addBoughtCrystals(CrystalType::Blue, offer.blueCrystal);
    addBoughtCrystals(CrystalType::Purple, offer.purpleCrystal);
    // The money is reported once, along with the blue crystals; the report of the purple ones
    // carries only their number.
    StatisticAdapter::payBlueCrystal(offer.money, paySource, offer.blueCrystal);
    StatisticAdapter::payPurpleCrystal(offer.purpleCrystal);
    StatisticAdapter::blueC_get(blueEvent, offer.blueCrystal);
    StatisticAdapter::purpC_get(purpleEvent, offer.purpleCrystal);
}

// The crystals do not pass through addBoughtCrystals, so they leave the buying tasks alone;
// recieveBigGift reports the big gift as a task of its own.
void grantBigGiftCrystals(int paySource) {
    const float price = GlobalConfigAdapter::getInstance()->getFloatValue("big_gift_now_price");
    if (BuildConfig::getInstance()->isGooglePlayChannel()) {
        const int purple = amountOf("big_gift_purple_crystal");
        CrystalManager::getInstance()->addCoin(CrystalType::Purple, purple);
        // The amount is stated in coins here, so 5 purple crystals are reported as 500.
        StatisticAdapter::payBlueCrystal(price, paySource, kCoinsPerPurpleCrystal * purple);
        StatisticAdapter::purpC_get("countly_pc_get_big_gift", purple);
    } else {
        const int blue = amountOf("big_gift_blue_crystal");
        CrystalManager::getInstance()->addCoin(CrystalType::Blue, blue);
        StatisticAdapter::payBlueCrystal(price, paySource, blue);
        StatisticAdapter::blueC_get("countly_bc_get_bigGift", blue);
    }
}

bool chargePurpleCrystals(int price) {
    if (!CrystalManager::getInstance()->addCoin(CrystalType::Purple, -price)) return false;
    StatisticAdapter::purpC_use("countly_pc_use_Priest", price);
    return true;
}

bool chargeWorldBossScore(int price) {
    auto* worldBoss = WorldBossModeMgr::getInstance();
    if (worldBoss->getTotalScore() < price) return false;
    worldBoss->setTotalScore(worldBoss->getTotalScore() - price);
    return true;
}

// The charge comes last in the test because it takes the payment as it answers: for an owned hero,
// or a price of 0 or less, it is not called and nothing is deducted. A refused charge ends in the
// same notification as those cases.
void buyHeroLocally(const std::string& hero, bool (*charge)(int price)) {
    const int price = amountOf(hero + "_price");
    if (!KslPrefs::getHeroHasBuy(hero) && price > 0 && charge(price)) {
        MXUtil::unlockHero(hero, MXUtil::kLocalPaySource);
    } else {
        postNotification(Notify::kBuyHeroFailed, hero);
    }
}

/// While a hero is on offer, Google Play sells it as another product.
std::string discountedProduct(const std::string& productId) {
    if (!BuildConfig::getInstance()->isGooglePlayChannel()) return productId;
    // During an offer buy_Wizard becomes buy_Wizard_discount, or buy_Wizard_discount2 when
    // getDiscount is set. Each name made here needs a row in PayAdapter's offer table, or the
    // purchase stops there as unknown.
    for (const std::string hero : {"Assassin", "Wizard"}) {
        if (productId != "buy_" + hero) continue;
        if (const ActivityItem* offer = ActivityMgr::getInstance()->getValidActivity(ActivityName::buyHero(hero))) {
            return productId + (offer->getDiscount() ? "_discount2" : "_discount");
        }
    }
    return productId;
}

} // namespace

int MXUtil::getCrystalsByIndex(int index) { return StoreManager::getInstance()->getStoreItemCrystal(index); }

float MXUtil::getPriceByIndex(int index) { return StoreManager::getInstance()->getStoreItemPrice(index); }

int MXUtil::getGivingByIndex(int index) { return StoreManager::getInstance()->getStoreItemGiving(index); }

std::string MXUtil::getPriceStringByIndex(int index) {
    return StoreManager::getInstance()->getStoreItemPriceString(index);
}

void MXUtil::purchase(const std::string& productId) {
    if (productId == "buy_Priest") {
        buyHeroLocally("Priest", chargePurpleCrystals);
    } else if (productId == "buy_DragonWarrior") {
        buyHeroLocally("DragonWarrior", chargeWorldBossScore);
    } else {
        playButtonSound();
        PayAdapter::getInstance()->pay(discountedProduct(productId));
    }
}

// Goes through the same renaming as purchase, so the price shown and the product charged stay in
// step during an offer.
float MXUtil::priceOf(const std::string& productId) {
    return PayAdapter::getInstance()->productPrice(discountedProduct(productId));
}

std::string MXUtil::describeHeroPrice(const std::string& key, const std::string& hero, float price) {
    if (hero == "Priest" || hero == "DragonWarrior") return StringTunables::format(key, price);
    const StoreManager& store = *StoreManager::getInstance();
    const float freeAfter = GlobalConfigAdapter::getInstance()->getFloatValue("BombMan_pay_count_price");
    return StringTunables::format(key, store.priceTostring(price), store.priceTostring(freeAfter));
}

// Builds ids such as blue_crystal3. PayAdapter registers and prices the packs under ids made here,
// and hands the same ids to the payment bridge, so the format cannot change on its own.
std::string MXUtil::formateMaxCrystalPayCode(bool blue, int n) {
    return (blue ? "blue_crystal" : "purple_crystal") + std::to_string(n);
}

void MXUtil::autoPurchaseWithMax(bool blue) {
    // Packs count from 1, so the table size is also the number of the last one: with 3 packs,
    // purple_crystal3.
    purchase(formateMaxCrystalPayCode(blue, GlobalConfigAdapter::getInstance()->getShopTableSize()));
}

// Blue packs fill the indices below the shop table size and purple ones follow: with a size of 3,
// index 2 is the third blue pack and 3 the first purple one. The size has to agree with the pack
// count that PayAdapter registers, or a payment would grant the wrong colour. An index outside
// both ranges grants nothing.
void MXUtil::addCoinsByIndex(int index, int paySource) {
    playGrantSound();
    if (index >= 0 && index < GlobalConfigAdapter::getInstance()->getShopTableSize()) {
        grantPack(CrystalType::Blue, index, paySource);
    } else if (index >= 0 && index <= kLastPackIndex) {
        grantPack(CrystalType::Purple, index, paySource);
    }
    MessageCenter::getInstance()->flush();
}

// Does not test whether the hero is owned; pay, buyHeroLocally and addToTotalSpent settle that
// before they lead here.
void MXUtil::unlockHero(const std::string& hero, int paySource) {
    StatisticAdapter::hero_buy(hero);
    playGrantSound();
    KslPrefs::setHeroHasBuy(hero, true);

    // The award of a running offer has to be taken before invalidActivity ends that offer below.
    const ActivityItem* offer = ActivityMgr::getInstance()->getValidActivity(ActivityName::buyHero(hero));
    if (offer && !offer->getAwardItem().descKey.empty()) MessageCenter::getInstance()->addAward(offer->getAwardItem());
    // The offer's price applies only for as long as the offer is valid.
    const float price = GlobalConfigAdapter::getInstance()->getFloatValue(hero + "_price");
    ActivityMgr::getInstance()->invalidActivity(ActivityName::buyHero(hero));

    // Posted after the preference is set, so a listener that looks it up finds the hero owned.
    postNotification(Notify::kHeroHasBuy, hero);
    MessageCenter::getInstance()->flush();
    StatisticAdapter::payBlueCrystal(price, paySource, 1);
}

void MXUtil::recieveBigGift(int paySource) {
    playGrantSound();
    grantBigGiftCrystals(paySource);
    SupplyTunables::addOne(PropKey::kFreeze, amountOf("big_gift_freeze"));
    SupplyTunables::addOne(PropKey::kFireRain, amountOf("big_gift_fireRains"));
    SupplyTunables::addOne(PropKey::kReinforcement, amountOf("big_gift_callSoliders"));
    SupplyTunables::addOne(PropKey::kLives, amountOf("big_gift_gainLife"));
    FileStorage::setPetEggsCount(FileStorage::getPetEggsCount() + amountOf("big_gift_egg"));

    if (BuildConfig::getInstance()->isGooglePlayChannel()) buySpecialPack();
    if (BuildConfig::getInstance()->isNewPackEnable()) KslPrefs::setBigGiftHasBuy(true);
    ActivityMgr::getInstance()->sendAward(ActivityName::kPetAsGift);

    postNotification(Notify::kBigGiftBuySuccess);
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kBigGift, 1);
    DailyTaskMgr::getInstance()->flush();
}

void MXUtil::getNewerGift(int index, int paySource) {
    const auto gifts = StoreManager::getInstance()->getNewerGiftItem();
    // An index without a gift leaves before the flag is set, so it cannot use up the offer.
    if (index < 0 || index >= std::ssize(gifts)) return;

    playGrantSound();
    KslPrefs::setIsNewerGiftGet();
    postNotification(Notify::kNewerGiftHasBuy);
    grantOffer(gifts[index], paySource, "countly_bc_get_newerGift", "countly_pc_get_newerGift");
}

void MXUtil::limitTimeCut(int index, int paySource) {
    const Store* store = StoreManager::getInstance()->getStore();
    if (!store || index < 0 || index >= std::ssize(store->storeDiscount.timeLimitCuts)) return;

    playGrantSound();
    grantOffer(store->storeDiscount.timeLimitCuts[index], paySource, "countly_bc_get_discount",
               "countly_pc_get_discount");
    // The mark is the start of the window and not the time of purchase, so it lapses by itself
    // once another window begins. It has to be written before the sold-out test below, which reads
    // it.
    if (index <= 1) {
        const bool blue = index == 0;
        KslPrefs::setDiscountItemFinishTime(blue ? kDiscountBlueKey : kDiscountPurpleKey,
                                            StoreManager::getInstance()->getDiscountBeginTime());
        postNotification(blue ? Notify::kDiscountBluePaid : Notify::kDiscountPurplePaid);
    }
    if (isDiscountSoldOut()) postNotification(Notify::kDiscountFinished);
    flush();
}

// With a window begun at 1000, two marks of 1000 mean sold out; when the next one begins at 2000
// neither mark matches, and nothing has to be cleared.
bool MXUtil::isDiscountSoldOut() {
    const int window = StoreManager::getInstance()->getDiscountBeginTime();
    return KslPrefs::getDiscountItemFinishTime(kDiscountBlueKey) == window &&
           KslPrefs::getDiscountItemFinishTime(kDiscountPurpleKey) == window;
}

// Ownership is saved first, then the whole gift is reported at once: rows of 10 and 20 blue
// crystals count as 30, though none enters the wallet here. The rows must have been parsed by
// then, or the report says 0.
void MXUtil::purcahseGrownthGift(int paySource) {
    playGrantSound();
    KslPrefs::setGrownthGiftHasBuy();
    flush();

    const Store* store = StoreManager::getInstance()->getStore();
    const bool priced = store && !store->storeNormal.grownthGifts.empty();
    const float price = priced ? store->storeNormal.grownthGifts.front().money.getValue() : 0;
    const auto* rows = GrownthGiftController::getInstance();
    int blue = 0;
    int purple = 0;
    for (int row = 0; row < rows->getGrownthGiftSize(); ++row) {
        blue += rows->getGrownthGift(row)->blueCrystal;
        purple += rows->getGrownthGift(row)->purpleCrystal;
    }
    StatisticAdapter::payBlueCrystal(price, paySource, blue);
    StatisticAdapter::payPurpleCrystal(purple);
    postNotification(Notify::kGrownthGiftHasBuy);
}

// Each payment adds one gift to those owed, and MysteriousGift::open takes one off. The flush
// comes before the notification, so the debt is stored before a listener acts on it.
void MXUtil::recieveMysteriousGift() {
    KslPrefs::setMysteriousGiftsOwed(KslPrefs::getMysteriousGiftsOwed() + 1);
    flush();
    postNotification(Notify::kMysteriousGiftHasBuy);
}

void MXUtil::unlockSupply() { playButtonSound(); }

void MXUtil::unlockMissionMode() {
    KslPrefs::setMissionModeUnlock();
    flush();
}

void MXUtil::unlockEndlessMode() {
    KslPrefs::setEndlessModeUnlock();
    flush();
}

void MXUtil::openFB() {
    cvlog("MXUtil::openFB");
    playButtonSound();
    java::call(java::kMXUtil, "openFB");
}

void MXUtil::openGooglePlay() {
    playButtonSound();
    java::call(java::kMXUtil, "openGooglePlay");
    cvlog("MXUtil::googleplay");
}

void MXUtil::setSpecialPackEnable() { java::call(java::kSpecialPackageManager, "setEnable"); }

void MXUtil::buySpecialPack() { java::call(java::kSpecialPackageManager, "buy"); }

bool MXUtil::isSpecialPackEnable() { return java::callInt(java::kSpecialPackageManager, "isEnable") == 1; }

void MXUtil::flush() { KslPrefs::flush(); }
