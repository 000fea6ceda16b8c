/*
 * Follows purchases from the request, through the payment asked of a fake Java side, to the
 * crystals, gifts and inbox awards that a paid order brings. Each test starts from a store table
 * written by the fixture. An order is then posted as paid, either straight to the listener or
 * while loading, when it is kept in a cache and granted once loading ends. Around that path the
 * tests hold the daily limit, the weekend and newcomer offers, the choice between a bundled and a
 * downloaded store, and the growth gift.
 */
#include <csignal>
#include <thread>

#include "app/bridges/Java.h"
#include "economy/AwardItem.h"
#include "economy/CrystalManager.h"
#include "economy/GrownthGiftController.h"
#include "economy/MXUtil.h"
#include "economy/PayAdapter.h"
#include "economy/PayCacheMgr.h"
#include "economy/StoreManager.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/FileUtils.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/QVPrefsManager.h"
#include "support/FakeJava.h"
#include "support/Frames.h"
#include "support/ProgressTest.h"
#include "tasks/MessageCenter.h"
#include "ui/MapMenuController.h"

using namespace corvane;
using namespace engine;

namespace {

using testing::ElementsAre;
using testing::Field;

// The id is the same for every item, so packs are told apart by their place in the list and not by
// it.
std::string item(int money, int blue, int purple, int bonus = 0) {
    return format(
        "<item><id>1</id><pay_id/><money>%d</money><ori_money>9</ori_money><blue_crystal>%d</blue_crystal>"
        "<purple_crystal>%d</purple_crystal><present_diamond>%d</present_diamond><recommend/><image_type/>"
        "</item>",
        money, blue, purple, bonus);
}

// The normal list holds three blue packs and then three purple ones: blue_crystal2 is the pack of
// 200 with a bonus of 5, and purple_crystal1 the one of 10. The discount list differs only in its
// first pack, 150 crystals for 3. A test passes its own firstPack to tell which table was loaded.
std::string storeXml(int firstPack = 100) {
    const std::string otherPacks =
        item(99, 200, 0, 5) + item(30, 300, 0) + item(6, 0, 10) + item(12, 0, 20) + item(30, 0, 30);
    return format(R"(<root><is_discount/><discount_time_begin/><discount_time_end/><discount_des/><money>rmb</money>
        <dialog_show_interval>600</dialog_show_interval><dialog_auto_show>1</dialog_auto_show><pay_ydmm_or_ydjd/>
        <newer_gift_dialog_weight>1</newer_gift_dialog_weight><grownth_gift_dialog_weight/><big_gift_dialog_weight/>
        <notify_dialog_weight/>
        <normal_items><store_items>%s</store_items><newer_gift>%s</newer_gift><grownth_gift/></normal_items>
        <discount_items><store_items>%s</store_items><newer_gift/><time_limit>%s</time_limit></discount_items></root>)",
                  item(6, firstPack, 0) + otherPacks, item(5, 50, 4), item(3, 150, 0) + otherPacks,
                  item(12, 900, 0) + item(12, 0, 90));
}

class PurchaseTest : public ProgressTest {
protected:
    // The table must be written before init() reads it. The fields below are set before this body
    // runs, so the fake Java side is already in place when the listener is registered.
    PurchaseTest() {
        setTunable("shop_per_count", "3");
        writeData("store.xml", storeXml());
        store_->init();
        PayAdapter::getInstance()->registerPayListener();
    }

    // Orders posted after this call are cached instead of granted. The listener is registered
    // again because the restart comes first.
    void startLoading() const {
        restart();
        PayAdapter::getInstance()->registerPayListener();
        PayCacheMgr::getInstance()->init();
        PayAdapter::getInstance()->setCacheEnable(true);
    }
    static void finishLoading() {
        PayAdapter::getInstance()->setCacheEnable(false);
        PayAdapter::getInstance()->doPayByCache();
    }
    // The 3 is the pay source, which a cached order keeps beside its product as "paySource":3.
    static void paid(const std::string& productId) { PayOrder{productId, 3}.post(); }
    std::vector<std::string> paymentsAskedFor() const { return java_->takeCalls(java::kPaymentUtil); }
    static const std::vector<AwardItem>& inbox() { return MessageCenter::getInstance()->getAwards(); }

    StoreManager* store_ = StoreManager::getInstance();
    std::shared_ptr<FakeJava> java_ = FakeJava::install();
};

// The pack's 200 crystals are granted at once, while its bonus of 5 stays out of the balance and
// is found in the inbox even after a restart.
TEST_F(PurchaseTest, APacksBonusWaitsInTheInbox) {
    paid("blue_crystal2");
    paid("purple_crystal1");
    restart();
    EXPECT_EQ(std::pair(blue(), purple()), std::pair(200, 10));
    EXPECT_THAT(inbox(), ElementsAre(Field(&AwardItem::blueCrystal, 5)));
}

TEST_F(PurchaseTest, OrdersPaidWhileLoadingAreGrantedOnceAtTheNextStart) {
    // No thread survives a fork, so the child opens the store itself.
    QVPrefsManager::destroyInstance();
    const auto payAndGetKilled = [this] {
        startLoading();
        paid("blue_crystal1");
        paid("blue_crystal1");
        const auto saveBefore = files::read(files::getWritablePath() + QV_PREFS_FILENAME);
        // SIGKILL leaves no chance to finish a write, so the child goes on only once the save on
        // disk differs from the copy read above. That copy has to be read before the frames run,
        // or the loop could miss the change and never end.
        runFrames();
        while (files::read(files::getWritablePath() + QV_PREFS_FILENAME) == saveBefore) std::this_thread::yield();
        std::raise(SIGKILL);
    };
    // The child is a process of its own, so only the files it wrote reach the parent, not its
    // balance or its cache in memory.
    ASSERT_EXIT(payAndGetKilled(), testing::KilledBySignal(SIGKILL), "");
    restart();
    EXPECT_EQ(blue(), 0);

    // Two orders of 100 make 200 at the first start. The second start must find the cache empty,
    // or the balance would reach 400.
    for (int start = 0; start < 2; ++start) {
        startLoading();
        finishLoading();
        EXPECT_EQ(blue(), 200);
    }
}

TEST_F(PurchaseTest, AnOrderLeavesTheStoreBeforeItsGrantEntersIt) {
    startLoading();
    paid("blue_crystal1");
    paid("purple_crystal1");
    // The blue grant sends this notification, so the cache is read in the middle of paying out.
    // The blue order has already gone from it, while the purple one still waits its turn.
    const auto onGrant = subscribe(Notify::kUpdateBlueCrystal,
                                   [&] { heard_.push_back(CVUserDefault::getStringForKey("pay_cache_json_content")); });
    finishLoading();
    EXPECT_THAT(heard_, ElementsAre(R"([{"productId":"purple_crystal1","paySource":3}])"));
}

TEST_F(PurchaseTest, AMisshapenCachedOrderLosesNoOther) {
    // Only the last entry counts, which gives 300: a negative pay source is accepted, but a
    // fraction is not, nor is a bare number or a product that is no string.
    CVUserDefault::setStringForKey("pay_cache_json_content", R"([7, {"productId":"blue_crystal2","paySource":1.5},
        {"productId":1,"paySource":1}, {"productId":"blue_crystal3","paySource":-4}])");
    PayCacheMgr::getInstance()->init();
    finishLoading();
    EXPECT_EQ(blue(), 300);
}

// The store has only three blue packs, so blue_crystal4 names nothing. It must not use up the
// first-payment award either: the first real order still brings the two eggs, and the second
// brings no more.
TEST_F(PurchaseTest, AnUnknownProductIsNoPayment) {
    runActivities(R"(<activity name="firstPay" imageUrl="a.png"><award><egg num="2"/></award></activity>)");
    MXUtil::purchase("blue_crystal4");
    paid("blue_crystal4");
    EXPECT_THAT(paymentsAskedFor(), testing::IsEmpty());
    EXPECT_FALSE(CVUserDefault::getBoolForKey(PayAdapter::kReduceAdsKey));
    EXPECT_THAT(inbox(), testing::IsEmpty());

    paid("blue_crystal1");
    paid("blue_crystal1");
    EXPECT_THAT(inbox(), ElementsAre(Field(&AwardItem::eggNum, 2)));
}

TEST_F(PurchaseTest, AnOwnedHeroIsNotChargedForAgain) {
    setTunable("Priest_price", "30");
    CrystalManager::getInstance()->addCoin(CrystalType::Purple, 70);
    listenTo({Notify::kHeroHasBuy, Notify::kBuyHeroFailed});
    MXUtil::purchase("buy_Priest");
    // The second try fails and costs nothing: 70 - 30 leaves 40, where another charge would leave
    // 10.
    MXUtil::purchase("buy_Priest");
    EXPECT_EQ(purple(), 40);
    EXPECT_THAT(heard_, ElementsAre(Notify::kHeroHasBuy, Notify::kBuyHeroFailed));

    MXUtil::purchase("buy_Assassin");
    paid("buy_Assassin");
    paid("buy_BombMan");
    // Both heroes are owned by now, BombMan through a paid order that was never asked for here.
    // The discounted product stands for the same hero as the plain one, so it is refused too.
    for (const char* product : {"buy_Assassin", "buy_Assassin_discount2", "buy_BombMan"}) MXUtil::purchase(product);
    EXPECT_THAT(paymentsAskedFor(), ElementsAre("pay(buy_Assassin)"));
}

TEST_F(PurchaseTest, TheDailyLimitHoldsUntilTheNextDay) {
    paid("blue_crystal2");
    paid("blue_crystal2");
    MXUtil::purchase("mysterious_gift");
    paid("mysterious_gift");
    MXUtil::purchase("blue_crystal1");
    // Taking the calls also clears them, so the next check sees only what was asked for after this
    // one. The third paid order filled the day, which is why blue_crystal1 is missing here.
    EXPECT_THAT(paymentsAskedFor(), ElementsAre("pay(mysterious_gift)"));

    setClock(2025, 6, 5);
    MXUtil::purchase("blue_crystal1");
    EXPECT_THAT(paymentsAskedFor(), ElementsAre("pay(blue_crystal1)"));
}

// The day is a whole date: the same day of another year starts afresh, and a save that kept only the day of the
// year still holds the spend on that day.
TEST_F(PurchaseTest, TheDailyLimitIsKeptByTheWholeDate) {
    for (int order = 0; order < 3; ++order) paid("blue_crystal2");
    setClock(2026, 6, 4);
    MXUtil::purchase("blue_crystal1");
    EXPECT_THAT(paymentsAskedFor(), ElementsAre("pay(blue_crystal1)"));

    for (int order = 0; order < 3; ++order) paid("blue_crystal2");
    // Days of the year count from 0 here: 31 + 28 + 31 + 30 + 31 = 151 days come before June, so 4
    // June is number 154.
    CVUserDefault::setEncryptIntForKey("daily_pay_limit_yday", 154);
    MXUtil::purchase("blue_crystal1");
    EXPECT_THAT(paymentsAskedFor(), testing::IsEmpty()) << "4 June is the 155th day";
}

TEST_F(PurchaseTest, TheWeekendSellsEachOfferOnce) {
    // The activity ends 3725 seconds from now, which is 1 hour, 2 minutes and 5 seconds. While it
    // runs, prices come from the discount list, so the first pack costs 3 and not 6.
    runActivities(
        format(R"(<activity name="happyWeekend" imageUrl="w.png" displayStartTime="%d" displayEndTime="%d"/>)",
               now() - 1, now() + 3725));
    EXPECT_EQ(store_->getStoreItemPriceString(0), "¥3.00");
    EXPECT_EQ(StoreManager::formateTimeString(store_->getRemainTime()), "01:02:05");

    listenTo({Notify::kDiscountBluePaid, Notify::kDiscountPurplePaid, Notify::kDiscountFinished});
    paid("discount1");
    EXPECT_TRUE(MapMenuController::isDiscountBtnShow());
    paid("discount2");
    EXPECT_FALSE(MapMenuController::isDiscountBtnShow());
    EXPECT_THAT(heard_, ElementsAre(Notify::kDiscountBluePaid, Notify::kDiscountPurplePaid, Notify::kDiscountFinished));
    EXPECT_EQ(std::pair(blue(), purple()), std::pair(900, 90));
}

TEST_F(PurchaseTest, TheNewcomerGiftIsOfferedUntilItIsBought) {
    // The store's interval is 600 seconds and must be exceeded: at exactly 600 no dialog is due,
    // one second later it is.
    KslPrefs::setDialogLastShowTime(now() - 600);
    EXPECT_EQ(MapMenuController::showRandomDialog(), "");
    wait(1);
    EXPECT_EQ(MapMenuController::showRandomDialog(), PromotionDialog::kNewerGift);
    paid("newer_gift1");
    EXPECT_EQ(std::pair(blue(), purple()), std::pair(50, 4));
    EXPECT_EQ(MapMenuController::showRandomDialog(), "");
}

TEST_F(PurchaseTest, ADownloadedStoreCountsOnlyWhenItIsWhole) {
    std::string downloaded = storeXml(111);
    writeDownloaded("store.xml", downloaded);
    store_->init();
    EXPECT_EQ(store_->getStoreItemCrystal(0), 111);
    // The six packs have the indices 0 to 5, so 6 is past the end and gives 0.
    EXPECT_EQ(store_->getStoreItemCrystal(6), 0);

    // Cutting those 13 characters takes one empty element out of the first item. That is enough to
    // refuse the whole download and fall back to the bundled table with its 100.
    writeDownloaded("store.xml", downloaded.erase(downloaded.find("<image_type/>"), 13));
    store_->init();
    EXPECT_EQ(store_->getStoreItemCrystal(0), 100);
}

TEST_F(PurchaseTest, GrowthGiftRowsOpenWithTheCampaign) {
    writeData("grownth_gift.xml", R"(<root><item name="g1" level="1" sublevel="1"/>
        <item name="g2" level="1" sublevel="2"/><item name="g3" level="1" sublevel="1" mode="hard"/></root>)");
    auto* gift = GrownthGiftController::getInstance();
    gift->parseXml();
    passLevels(1, 2);
    EXPECT_EQ(gift->getGrownthGift(0)->name, "g3");
    // Rows may be open already, but none can be received until the gift itself is paid for.
    EXPECT_EQ(gift->canRecieveCount(), 0);

    paid("grownth_gift1");
    KslPrefs::setGrownthGiftRecieved("g1");
    // With g1 taken, two rows are left and only one of them can be received, so the gift is not
    // finished.
    EXPECT_EQ(gift->canRecieveCount(), 1);
    EXPECT_FALSE(gift->isGrownthGiftFinished());
}

} // namespace
