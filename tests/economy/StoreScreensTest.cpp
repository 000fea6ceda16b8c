#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "economy/DailyBonusFactory.h"
#include "economy/DailyBonusManager.h"
#include "economy/FreeCodeMgr.h"
#include "economy/GrownthGiftController.h"
#include "economy/MXUtil.h"
#include "economy/MysteriousGift.h"
#include "economy/SupplyTunables.h"
#include "economy/screens/BigGiftLayer.h"
#include "economy/screens/BuyHeroAdapter.h"
#include "economy/screens/CrazyDiscountLayer.h"
#include "economy/screens/FreeCodeLayer.h"
#include "economy/screens/GiftFactory.h"
#include "economy/screens/LotteryLayer.h"
#include "economy/screens/MysteriousGiftLayer.h"
#include "economy/screens/NewerGiftLayer.h"
#include "economy/screens/PropsLayer.h"
#include "economy/screens/ShopLayer.h"
#include "framework/KslPrefs.h"
#include "framework/StringUtil.h"
#include "host/SystemUi.h"
#include "support/Player.h"
#include "tasks/ActivityMgr.h"
#include "tasks/MessageCenter.h"
#include "ui/DialogLayer.h"
#include "ui/MapMenuController.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using GiftType = GiftFactory::GiftType;

namespace {

constexpr int kDay = 24 * 60 * 60;

class StoreScreensTest : public testing::Test, protected Player {
protected:
    StoreScreensTest() : Player("20") {
        session.wait(2);
        open(GameUILayer::create());
    }

    static int blue() { return has(CrystalType::Blue); }
    void answerPayment(bool yes) {
        ASSERT_NE(session.host().getSystemUi().getPrompt(), nullptr);
        session.host().getSystemUi().answer(yes);
        session.wait(0.5f);
    }
    void showGift(GiftType type) { show(GiftFactory::createGift(type, nullptr)); }
    bool redeem(const std::string& code) {
        std::optional<bool> granted;
        FreeCodeMgr::getInstance()->sendCode(code, [&](bool result) { granted = result; });
        session.waitUntil([&] { return granted.has_value(); }, 5);
        return granted.value();
    }
    void stayAway(int seconds) {
        session.host().enterBackground();
        session.skip(seconds);
        session.host().enterForeground();
        session.wait(2);
    }
    /// Comes back after that many days, and takes the login bonus if it is due.
    bool visit(int daysLater) {
        stayAway(daysLater * kDay);
        if (!DailyBonusManager::getInstance()->requestDailyBonus()) return false;
        show(DailyBonusLayer::create(nullptr));
        session.pressBack();
        session.wait(0.5f);
        return true;
    }
};

TEST_F(StoreScreensTest, APackIsGrantedOnlyWhenPaidAndItsBonusGoesToTheInbox) {
    open(ShopLayer::create(true, false));
    const int purse = has(CrystalType::Purple);
    const auto& inbox = MessageCenter::getInstance()->getAwards();
    const auto post = inbox.size();
    tap({"Purple", "purple_crystal2"});
    answerPayment(false);
    EXPECT_EQ(has(CrystalType::Purple), purse);
    EXPECT_EQ(inbox.size(), post);

    tap({"purple_crystal2"});
    answerPayment(true);
    EXPECT_EQ(has(CrystalType::Purple), purse + MXUtil::getCrystalsByIndex(4));
    EXPECT_TRUE(std::ranges::any_of(inbox, [](const AwardItem& award) {
        return award.purpleCrystal == MXUtil::getGivingByIndex(4) && award.eggNum == 0;
    }));
}

TEST_F(StoreScreensTest, APropCostsItsPriceAndAnEmptyPurseOpensTheOffer) {
    const int stock = SupplyTunables::getSupplyCount(PropKey::kFreeze);
    own(CrystalType::Blue, GlobalConfig::getInstance()->getIntValue("freezeAllCost"));
    open(PropsLayer::create());
    tap({PropKey::kFreeze, PropKey::kFreeze});
    EXPECT_EQ(SupplyTunables::getSupplyCount(PropKey::kFreeze), stock + 1);
    EXPECT_EQ(blue(), 0);
    EXPECT_THAT(inspect::dialogNames(), Contains("BuyMaxCrystalDialog"));

    tap({"hero_batttle_btn.png"});
    answerPayment(true);
    EXPECT_EQ(blue(), MXUtil::getCrystalsByIndex(2));
}

TEST_F(StoreScreensTest, TheVideoRewardIsPaidOnceHoweverOftenItIsClosed) {
    const int purse = blue();
    auto* dialog = DialogLayer::create(DialogType::VideoReward, nullptr);
    show(dialog);
    dialog->onBack();
    dialog->onBack();
    session.pressBack();
    EXPECT_EQ(blue(), purse + GlobalConfig::getInstance()->getIntValue("movie_reward"));
}

TEST_F(StoreScreensTest, TheLoginBonusRunsForEightDaysAndAGapStartsItAgain) {
    for (int day = 1; day <= DailyBonusManager::kStreakLength; ++day) {
        const int purse = blue();
        ASSERT_TRUE(visit(1)) << day;
        const DailyBonusItem first = DailyBonusFactory::getInstance()->getBonusItemVec(day).front();
        EXPECT_EQ(blue() - purse, first.name == "blue_crystal" ? first.count : 0) << day;
        EXPECT_EQ(DailyBonusManager::getInstance()->getContinuousLoginCount(), day);
        EXPECT_FALSE(visit(0));
    }
    for (const auto& [daysLater, day] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
        ASSERT_TRUE(visit(daysLater));
        EXPECT_EQ(DailyBonusManager::getInstance()->getContinuousLoginCount(), day);
    }
}

TEST_F(StoreScreensTest, TheLotteryGrantsItsPrizeWhenTheWheelStops) {
    ASSERT_TRUE(DailyBonusManager::getInstance()->requestDailyBonus());
    const int purse = blue();
    show(LotteryLayer::create(nullptr));
    tap({"Spin"});
    EXPECT_EQ(blue(), purse);
    session.wait(4);
    EXPECT_EQ(blue(), purse + DailyBonusFactory::getInstance()->getBonusItemVec(1).front().count);
    EXPECT_FALSE(DailyBonusManager::getInstance()->requestDailyBonus());
}

TEST_F(StoreScreensTest, GiftOffersCloseWhenPaidForOrOver) {
    for (const GiftType type : {GiftType::Newer, GiftType::Big}) {
        const int purse = has(CrystalType::Purple);
        showGift(type);
        tap({"gift_buy_btn.png"});
        answerPayment(true);
        EXPECT_GT(has(CrystalType::Purple), purse);
        EXPECT_THAT(inspect::dialogNames(), IsEmpty());
    }
    showGift(GiftType::Newer);
    ASSERT_THAT(inspect::dialogNames(), Contains("NewerGiftLayerGp"));
    session.skip(kDay);
    session.wait(1.5f);
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
}

TEST_F(StoreScreensTest, ThePlainGiftDialogsSellTheirPacksToo) {
    const auto buy = [this](engine::Node* dialog) {
        const int worth = blue() + has(CrystalType::Purple);
        show(dialog);
        tap({"gift_buy_btn.png"});
        answerPayment(true);
        return blue() + has(CrystalType::Purple) - worth;
    };
    EXPECT_GT(buy(NewerGiftLayer::create(nullptr)), 0);
    EXPECT_GT(buy(BigGiftLayer::create(nullptr)), 0);
    EXPECT_GE(buy(MysteriousGiftLayer::create(nullptr)), MysteriousGift::getBaseBonus());
    EXPECT_THAT(inspect::dialogNames(), ElementsAre("MysteriousGiftLayer"));
}

TEST_F(StoreScreensTest, TheWeekendIsAnnouncedOnceAndItsDialogEndsWithTheSecondPurchase) {
    const ActivityItem* weekend = ActivityMgr::getInstance()->getActivity(ActivityName::kHappyWeekend);
    ASSERT_NE(weekend, nullptr);
    stayAway(weekend->getDisplayStartTime() + 60 - StatManager::getInstance()->getCurrentTimeStamp());
    open(ShopLayer::create(true, false));
    EXPECT_THAT(inspect::dialogNames(), ElementsAre("ActivityPromptDialog"));
    open(ShopLayer::create(true, false));
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());

    const int purse = blue();
    show(CrazyDiscountLayer::create(nullptr));
    tap({"blue_crystal_but_btn"});
    answerPayment(true);
    EXPECT_GT(blue(), purse);
    EXPECT_FALSE(inspect::findNamed("blue_crystal_but_btn"));
    tap({"purple_crystal_but_btn"});
    answerPayment(true);
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
}

TEST_F(StoreScreensTest, AHeroIsSoldByItsPosterDuringItsSaleAndPlainlyOtherwise) {
    ActivityMgr::getInstance()->invalidActivity(ActivityName::buyHero("Wizard"));
    for (const auto& [hero, dialog, button] : {std::tuple{"Assassin", "HeroBuyWithAwardDialog", "poster"},
                                               {"Wizard", "BuyHeroDialog", "btn_yellow_normal.png"}}) {
        ASSERT_FALSE(KslPrefs::getHeroHasBuy(hero));
        BuyHeroAdapter::onBuy(nullptr, hero, true);
        session.wait(0.5f);
        ASSERT_THAT(inspect::dialogNames(), ElementsAre(dialog));
        tap({button});
        answerPayment(true);
        EXPECT_TRUE(KslPrefs::getHeroHasBuy(hero));
        EXPECT_THAT(inspect::dialogNames(), IsEmpty());
    }
}

TEST_F(StoreScreensTest, AGrowthRowPaysOnceAndOnlyAfterThePurchase) {
    const auto* gifts = GrownthGiftController::getInstance();
    const GrownthGiftInfo& first = *gifts->getGrownthGift(gifts->getGrownthGiftSize() - 1);
    const int purse = blue();
    showGift(GiftType::Grownth);
    tap({first.name, "gift_buy_btn.png"});
    answerPayment(true);
    EXPECT_EQ(blue(), purse);
    tap({first.name, first.name});
    EXPECT_EQ(blue(), purse + first.blueCrystal);
}

TEST_F(StoreScreensTest, EveryMysteryGiftThatWasPaidForIsGivenEvenAfterTheOffer) {
    const int purse = blue();
    MXUtil::recieveMysteriousGift();
    MXUtil::recieveMysteriousGift();
    session.skip(4 * kDay);
    EXPECT_TRUE(MapMenuController::isMysteriousGiftShow());

    showGift(GiftType::Mysterious);
    EXPECT_EQ(MysteriousGift::getPayCount(), 2);
    EXPECT_GE(blue(), purse + 2 * MysteriousGift::getBaseBonus() + MysteriousGift::getBonus(1));
    EXPECT_THAT(inspect::dialogNames(), Contains("MysteriousGiftLayerGp"));
    EXPECT_FALSE(MapMenuController::isMysteriousGiftShow());
}

TEST_F(StoreScreensTest, TheTenthMysteryGiftIsTheHeroAndEndsTheOffer) {
    for (int gift = 1; gift < MysteriousGift::kPurchaseLimit; ++gift) MXUtil::recieveMysteriousGift();
    showGift(GiftType::Mysterious);
    KslPrefs::setHeroHasBuy(MysteriousGift::getHero(), false);
    tap({"gift_buy_btn.png"});
    answerPayment(true);
    EXPECT_TRUE(KslPrefs::getHeroHasBuy(MysteriousGift::getHero()));
    tap({"gift_buy_btn.png"});
    EXPECT_EQ(session.host().getSystemUi().getPrompt(), nullptr);
    session.wait(3);
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
}

TEST_F(StoreScreensTest, APromoCodeIsGoodOnceEvenIfItsSpinnerIsClosed) {
    const int purse = blue();
    auto* spinner = FreeCodeLayer::create(nullptr, "bcWELCOM");
    ui::showOnScene(spinner);
    spinner->onBack();
    session.wait(2);
    const int rewarded = blue();
    EXPECT_GT(rewarded, purse);

    FreeCodeMgr::getInstance()->init();
    for (const char* code : {"bcWELCOM", "bcWELCO", "bcNOSUCH", "bc&key=a"}) EXPECT_FALSE(redeem(code)) << code;
    EXPECT_EQ(blue(), rewarded);
}

TEST_F(StoreScreensTest, AProofHoldsOnlyForItsOwnCodeAndAmount) {
    const std::string key = GlobalConfig::getInstance()->getValue("promo_code_key");
    const std::string proof = strutil::encryptString(key + "bcAAAAAA", 50, 100);
    EXPECT_EQ(FreeCodeMgr::verifyPromoCode("bcAAAAAA", proof), 50);
    EXPECT_EQ(FreeCodeMgr::verifyPromoCode("bcBBBBBB", proof), 0);
    EXPECT_EQ(FreeCodeMgr::verifyPromoCode("bcAAAAAA", proof + "0"), 0);
}

} // namespace
