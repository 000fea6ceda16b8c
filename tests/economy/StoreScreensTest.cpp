/*
 * Plays through the store's screens and gift dialogs in a running game session, tapping controls
 * by name and then comparing purses, stock, open dialogs and visible texts. A typical purchase
 * opens a screen, taps a buy button, answers the system prompt and waits half a second before the
 * result is read. StoreScreensTest gives its tests a ready player, while the tests that need
 * another channel build their own Session. Login days, sales and expiring offers are reached by
 * skipping the session's clock. Wallet, language and activities live behind singletons and static
 * calls, so the order of steps within a test matters.
 */
#include "app/GlobalConfig.h"
#include "app/StatManager.h"
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "economy/DailyBonusFactory.h"
#include "economy/DailyBonusManager.h"
#include "economy/FreeCodeMgr.h"
#include "economy/GrownthGiftController.h"
#include "economy/MXUtil.h"
#include "economy/MysteriousGift.h"
#include "economy/StoreManager.h"
#include "economy/SupplyTunables.h"
#include "economy/screens/BigGiftLayer.h"
#include "economy/screens/BuyHeroAdapter.h"
#include "economy/screens/BuyHeroDialog.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "economy/screens/CrazyDiscountLayer.h"
#include "economy/screens/FreeCodeLayer.h"
#include "economy/screens/GiftFactory.h"
#include "economy/screens/LotteryLayer.h"
#include "economy/screens/MysteriousGiftLayer.h"
#include "economy/screens/NewerGiftLayer.h"
#include "economy/screens/PropsLayer.h"
#include "economy/screens/ShopLayer.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "framework/Format.h"
#include "framework/Json.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/ResourceUtil.h"
#include "framework/StringUtil.h"
#include "host/SystemUi.h"
#include "support/Player.h"
#include "support/Servers.h"
#include "tasks/ActivityMgr.h"
#include "tasks/MessageCenter.h"
#include "ui/DialogLayer.h"
#include "ui/MapMenuController.h"
#include "ui/campaign/MissionLayer.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using GiftType = GiftFactory::GiftType;

namespace {

// One day in seconds, 86,400, the unit that stayAway and session.skip are given.
constexpr int kDay = 24 * 60 * 60;

// Each test starts from profile "20" with the game's main screen already open. The session and the
// helpers for tapping, showing and reading come from Player.
class StoreScreensTest : public testing::Test, protected Player {
protected:
    StoreScreensTest() : Player("20") {
        session.wait(2);
        open(GameUILayer::create());
    }

    static int blue() { return has(CrystalType::Blue); }
    // A missing prompt ends only this helper, not the calling test, because ASSERT_NE returns from
    // the function it stands in. The caller then goes on to its own checks with the failure
    // already recorded. The half second lets the purchase take effect before the purse is read.
    void answerPayment(bool yes) {
        ASSERT_NE(session.host().getSystemUi().getPrompt(), nullptr);
        session.host().getSystemUi().answer(yes);
        session.wait(0.5f);
    }
    void showGift(GiftType type) { show(GiftFactory::createGift(type, nullptr)); }
    // The reply arrives through a callback, so granted stays empty until then and tells "no answer
    // yet" apart from "refused". If nothing comes within the limit of 5, value() throws and the
    // test fails instead of counting silence as a refusal.
    bool redeem(const std::string& code) {
        std::optional<bool> granted;
        FreeCodeMgr::getInstance()->sendCode(
            code, [&](FreeCodeMgr::Outcome outcome) { granted = outcome == FreeCodeMgr::Outcome::Granted; });
        session.waitUntil([&] { return granted.has_value(); }, 5);
        return granted.value();
    }
    // The time passes while the game is in the background, so the return to the foreground is what
    // makes it notice the new day or sale. The two seconds afterwards give it time to react.
    void stayAway(int seconds) {
        session.host().enterBackground();
        session.skip(seconds);
        session.host().enterForeground();
        session.wait(2);
    }
    /// Comes back after that many days, and takes the login bonus if it is due.
    bool visit(int daysLater) {
        // Zero days still sends the game to the background and back, which checks that a second
        // return on the same day earns nothing.
        stayAway(daysLater * kDay);
        if (!DailyBonusManager::getInstance()->requestDailyBonus()) return false;
        // The bonus is in the purse by the time this dialog has been shown and closed, so callers
        // can compare purses right after visit returns.
        show(DailyBonusLayer::create(nullptr));
        session.pressBack();
        session.wait(0.5f);
        return true;
    }
};

// The same pack is first declined and then paid for. Declining must leave both purse and inbox as
// they were. Paying credits the pack itself at once, while its bonus arrives as a separate award
// in the inbox.
TEST_F(StoreScreensTest, APackIsGrantedOnlyWhenPaidAndItsBonusGoesToTheInbox) {
    open(ShopLayer::create(true, false));
    const int purse = has(CrystalType::Purple);
    // Bound as a reference, so the checks after each payment look at the inbox as it stands then.
    const auto& inbox = MessageCenter::getInstance()->getAwards();
    const auto post = inbox.size();
    tap({"Purple", "purple_crystal2"});
    answerPayment(false);
    EXPECT_EQ(has(CrystalType::Purple), purse);
    EXPECT_EQ(inbox.size(), post);

    // The shop still shows its purple page after the refusal, so only the card is tapped this
    // time.
    tap({"purple_crystal2"});
    answerPayment(true);
    // The purple packs follow three blue ones in the store's numbering: purple_crystal1 has index
    // 3, so purple_crystal2 has index 4.
    EXPECT_EQ(has(CrystalType::Purple), purse + MXUtil::getCrystalsByIndex(4));
    EXPECT_TRUE(std::ranges::any_of(inbox, [](const AwardItem& award) {
        return award.purpleCrystal == MXUtil::getGivingByIndex(4) && award.eggNum == 0;
    }));
}

TEST_F(StoreScreensTest, APropCostsItsPriceAndAnEmptyPurseOpensTheOffer) {
    const int stock = SupplyTunables::getSupplyCount(PropKey::kFreeze);
    // The purse holds exactly one freeze's price. The first buying tap below brings it to 0 and
    // the stock up by one; the second cannot be paid, so it opens the offer of crystals and
    // changes neither.
    own(CrystalType::Blue, GlobalConfig::getInstance()->getIntValue("freezeAllCost"));
    open(PropsLayer::create());
    tap({PropKey::kFreeze, PropKey::kFreeze});
    EXPECT_EQ(SupplyTunables::getSupplyCount(PropKey::kFreeze), stock + 1);
    EXPECT_EQ(blue(), 0);
    EXPECT_THAT(inspect::dialogNames(), Contains("BuyMaxCrystalDialog"));

    tap({"hero_batttle_btn.png"});
    answerPayment(true);
    // The purse was empty before this payment, so it now equals the pack's size with nothing else
    // added.
    EXPECT_EQ(blue(), MXUtil::getCrystalsByIndex(2));
}

// Writes a small store file with two, one and then no newcomer packs, loads it, and counts what
// the two kinds of newcomer dialog offer. A missing pack must take its button, price and caption
// with it, not leave an empty place.
TEST_F(StoreScreensTest, ANewcomerDialogSellsOnlyThePacksThatTheStoreHas) {
    // The packs differ only in their blue crystals: with two of them the amounts are 100 and 101.
    // The price is 5 for each, which the dialog shows as $5.00.
    const auto pack = [](int blue) {
        return corvane::format(
            "<item><id>1</id><pay_id/><money>5</money><ori_money>9</ori_money>"
            "<blue_crystal>%d</blue_crystal><purple_crystal>4</purple_crystal>"
            "<present_diamond>0</present_diamond><recommend/><image_type/></item>",
            blue);
    };
    // Counts buttons by their picture, so it covers whatever dialogs are open. That is why each
    // dialog is closed before the next one is counted.
    const auto buyButtons = [] {
        return std::ranges::count(inspect::buttons(), std::string("gift_buy_btn.png"), &inspect::Item::name);
    };
    const std::string file = engine::files::getWritablePath() + "few_gifts_store.xml";
    for (const int gifts : {2, 1, 0}) {
        std::string newcomer;
        for (int gift = 0; gift < gifts; ++gift) newcomer += pack(100 + gift);
        // The stream is a temporary, so the file is written out and closed when this statement
        // ends, before parseXml opens it. The text is encrypted first, in the form that parseXml
        // is given.
        std::ofstream(file) << *ResourceEncryptUtil::encrypt(corvane::format(
            R"(<root><is_discount/><discount_time_begin/><discount_time_end/><discount_des/><money>usd</money>
            <dialog_show_interval>600</dialog_show_interval><dialog_auto_show>0</dialog_auto_show><pay_ydmm_or_ydjd/><newer_gift_dialog_weight>1</newer_gift_dialog_weight>
            <grownth_gift_dialog_weight/><big_gift_dialog_weight/><notify_dialog_weight/>
            <normal_items><store_items>%s</store_items><newer_gift>%s</newer_gift><grownth_gift/></normal_items>
            <discount_items><store_items/><newer_gift/><time_limit/></discount_items></root>)",
            pack(10), newcomer));
        ASSERT_TRUE(StoreManager::getInstance()->parseXml(file)) << gifts;

        show(NewerGiftLayer::create(nullptr));
        EXPECT_EQ(buyButtons(), gifts);
        // Each button names the price that the store lists for its pack.
        EXPECT_EQ(reads("Buy for $5.00"), gifts >= 1);
        // The "or" stands between two choices, so it appears only when both packs exist.
        EXPECT_EQ(inspect::findNamed("newer_gift_or.png").has_value(), gifts == 2);
        // The words on the pictures are written from the texts.
        EXPECT_EQ(std::ranges::count(inspect::texts(), std::string("or"), &inspect::Item::name), gifts == 2 ? 1 : 0);
        EXPECT_EQ(reads("Purse"), gifts >= 1);
        EXPECT_EQ(reads("Coffer"), gifts == 2);
        session.pressBack();
        session.wait(1);
        show(NewerGiftLayerGp::create(nullptr));
        // This dialog offers a single pack at most: two packs in the store still give one button,
        // and none gives none.
        EXPECT_EQ(buyButtons(), std::min(gifts, 1));
        EXPECT_TRUE(reads("Welcome!"));
        session.pressBack();
        session.wait(1);
        // A dialog left open here would add its buttons and texts to the next round's counts.
        ASSERT_THAT(inspect::dialogNames(), IsEmpty());
    }
}

// Follows one freeze from purchase to use: the stock goes up by one in the shop and comes back to
// its old value in the battle. The purse stays at 0, so using the prop costs nothing more.
TEST_F(StoreScreensTest, ABoughtPropIsUsedInTheNextBattle) {
    const int stock = SupplyTunables::getSupplyCount(PropKey::kFreeze);
    own(CrystalType::Blue, GlobalConfig::getInstance()->getIntValue("freezeAllCost"));
    open(PropsLayer::create());
    tap({PropKey::kFreeze, PropKey::kFreeze});
    ASSERT_EQ(SupplyTunables::getSupplyCount(PropKey::kFreeze), stock + 1);

    session.startBattle(20);
    // Dialogs may open during the first seconds of a battle, and the battle may be paused. Each
    // second both are cleared with the back button, so that the prop bag can be tapped afterwards.
    for (int second = 0; second < 4; ++second) {
        session.wait(1);
        while (!inspect::dialogNames().empty() || inspect::battleOutcome() == "paused") session.pressBack();
    }
    // The bag has to be opened first, because the freeze is picked from inside it.
    tap({"ui_prop_bag_0.png", "ui_prop_frozen.png"});
    session.wait(2);
    EXPECT_EQ(SupplyTunables::getSupplyCount(PropKey::kFreeze), stock);
    EXPECT_EQ(blue(), 0);
}

// Closes the same dialog three times, twice directly and once with the back button. The reward
// must be added on the first close only.
TEST_F(StoreScreensTest, TheVideoRewardIsPaidOnceHoweverOftenItIsClosed) {
    const int purse = blue();
    auto* dialog = DialogLayer::create(DialogType::VideoReward, nullptr);
    show(dialog);
    dialog->onBack();
    dialog->onBack();
    session.pressBack();
    EXPECT_EQ(blue(), purse + GlobalConfig::getInstance()->getIntValue("movie_reward"));
}

// Goes through the whole streak one day at a time, then checks how it starts over, both after its
// last day and after a missed day.
TEST_F(StoreScreensTest, TheLoginBonusRunsForEightDaysAndAGapStartsItAgain) {
    for (int day = 1; day <= DailyBonusManager::kStreakLength; ++day) {
        const int purse = blue();
        ASSERT_TRUE(visit(1)) << day;
        const DailyBonusItem first = DailyBonusFactory::getInstance()->getBonusItemVec(day).front();
        // Only the day's first item is compared. When that item is not blue crystals, the blue
        // purse must not move.
        EXPECT_EQ(blue() - purse, first.name == "blue_crystal" ? first.count : 0) << day;
        EXPECT_EQ(DailyBonusManager::getInstance()->getContinuousLoginCount(), day);
        EXPECT_FALSE(visit(0));
    }
    // Each pair is the days waited and the streak day expected. The day after a full streak is day
    // 1 again, the next is day 2, and a gap of two days goes back to day 1.
    for (const auto& [daysLater, day] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
        ASSERT_TRUE(visit(daysLater));
        EXPECT_EQ(DailyBonusManager::getInstance()->getContinuousLoginCount(), day);
    }
}

/// The received flags of the open dialogs, each on its day's cell.
std::vector<const engine::Sprite*> receivedFlags(const engine::Node& node) {
    // Walks the tree depth first, each node's children before its siblings. The pointers belong to
    // the scene, so they hold only while the dialog stays open.
    std::vector<const engine::Sprite*> flags;
    for (const auto& child : node.getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        // A sprite may have no frame, so that is checked before its name is read. The search text
        // keeps the spelling used in the picture's name.
        if (sprite && sprite->getSpriteFrame() &&
            sprite->getSpriteFrame()->getName().find("recieved_flag") != std::string::npos) {
            flags.push_back(sprite);
        }
        std::ranges::copy(receivedFlags(*child), std::back_inserter(flags));
    }
    return flags;
}

TEST_F(StoreScreensTest, TheLoginBonusTicksAClaimedDayBesideItsAmountNotOverIt) {
    // The seventh day, with six days ticked before it; the eighth day's four amounts fill its cell.
    for (int day = 1; day <= 6; ++day) ASSERT_TRUE(visit(1)) << day;
    // The seventh day is opened step by step instead of through visit, because visit would close
    // the dialog that is to be measured.
    stayAway(kDay);
    ASSERT_TRUE(DailyBonusManager::getInstance()->requestDailyBonus());
    show(DailyBonusLayer::create(nullptr));
    session.wait(3);

    const auto flags = receivedFlags(*engine::Director::getInstance()->getRunningScene());
    ASSERT_EQ(flags.size(), 7u) << "the days before and today";
    for (const engine::Sprite* flag : flags) {
        // A flag is compared only with the labels that share its parent, which are the amounts in
        // its own cell.
        for (const auto& sibling : flag->getParent()->getChildren()) {
            if (const auto* amount = dynamic_cast<const engine::Label*>(sibling.get())) {
                EXPECT_FALSE(flag->getBoundingBox().intersects(amount->getBoundingBox())) << amount->getString();
            }
        }
    }
}

// The wheel pays the login bonus of the day, here the first item of day 1. Nothing may arrive when
// the wheel starts, and once it has stopped the day's bonus counts as taken.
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

// A paid offer must close by itself. So must one that runs out: the newcomer gift is left open, a
// day is skipped, and the dialog has to be gone soon after.
TEST_F(StoreScreensTest, GiftOffersCloseWhenPaidForOrOver) {
    for (const GiftType type : {GiftType::Newer, GiftType::Big}) {
        const int purse = has(CrystalType::Purple);
        showGift(type);
        tap({"gift_buy_btn.png"});
        answerPayment(true);
        // Only a rise is checked, since the amount depends on the pack that the store lists.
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
    // Returns how many crystals one purchase added, blue and purple counted together, so one check
    // suits packs of either colour.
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
    // The first two dialogs close once paid for. The mystery gift stays open, as it can be bought
    // again.
    EXPECT_THAT(inspect::dialogNames(), ElementsAre("MysteriousGiftLayer"));
}

TEST_F(StoreScreensTest, EveryOfferForMoneyNamesItsPrice) {
    // Closes the dialog after reading it, so that a price found for the next dialog cannot come
    // from this one.
    const auto shows = [this](engine::Node* dialog, std::initializer_list<const char*> prices) {
        show(dialog);
        for (const char* price : prices) EXPECT_TRUE(reads(price)) << price;
        session.pressBack();
        session.wait(1);
    };
    shows(MysteriousGiftLayer::create(nullptr), {"Buy for $1.99"});
    shows(MysteriousGiftLayerGp::create(nullptr), {"Buy for $1.99"});
    shows(NewerGiftLayer::create(nullptr), {"Buy for $1.99", "Buy for $9.99"});
    // The hero on sale goes for its sale's price, and the poster says so.
    shows(HeroBuyWithAwardDialog::create(nullptr, "Assassin"), {"Hire Wren for $9.99"});
    ASSERT_THAT(inspect::dialogNames(), IsEmpty());
}

// A crystal card's count is plain digits, as the wallet's is, and so is the bonus beneath it: one card writes its
// counts one way, also in the languages that group a sentence's digits.
TEST_F(StoreScreensTest, TheCrystalCardsCountInPlainDigits) {
    const int crystals = MXUtil::getCrystalsByIndex(1);
    ASSERT_EQ(MXUtil::getGivingByIndex(1), 2000);
    for (const auto& [locale, bonus] : {std::pair("us", "+2000 free"), std::pair("de", "+2000 gratis"),
                                        std::pair("pt", "+2000 extra"), std::pair("ru", "+2000 в дар")}) {
        // The screen is opened after the language is loaded, so that its texts are made in that
        // language.
        StringTunables::reload(locale);
        open(ShopLayer::create(true, false));
        EXPECT_TRUE(inspect::findText(std::to_string(crystals))) << locale;
        EXPECT_FALSE(inspect::findText(corvane::groupDigits(crystals))) << locale;
        EXPECT_TRUE(inspect::findText(bonus)) << locale;
    }
    // The language is not part of the fixture, so it is set back to the one that the other texts
    // here are written in.
    StringTunables::reload("us");
}

// The stand-in for a phone's payment service names what is bought and its price as the store does.
TEST_F(StoreScreensTest, ThePaymentNamesWhatIsBoughtAndItsPrice) {
    // Reads the prompt that the last tap opened and then declines it. Nothing is bought, so the
    // next product is still on sale and can raise its own prompt.
    const auto asks = [this](const std::string& product, const std::string& price) {
        const Prompt* prompt = session.host().getSystemUi().getPrompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_THAT(prompt->text, testing::EndsWith("Product: " + product + "\nPrice: " + price));
        answerPayment(false);
    };
    open(ShopLayer::create(true, false));
    tap({"blue_crystal1"});
    // In the prompt, digits are grouped and a bonus is named only where there is one. The first
    // blue pack has none, the second adds 2,000.
    asks("3,000 blue crystals", MXUtil::getPriceStringByIndex(0));
    tap({"blue_crystal2"});
    asks("10,000 blue crystals +2,000 free", MXUtil::getPriceStringByIndex(1));
    tap({"Purple", "purple_crystal1"});
    asks("30 purple crystals", MXUtil::getPriceStringByIndex(3));
    // The starter pack's two choices are told apart, each at its own price.
    show(NewerGiftLayer::create(nullptr));
    tap({"Buy for $1.99"});
    asks("Starter Pack – Purse", "$1.99");
    tap({"Buy for $9.99"});
    asks("Starter Pack – Coffer", "$9.99");
    // So are the weekend's two packs, at one price.
    const ActivityItem* weekend = ActivityMgr::getInstance()->getActivity(ActivityName::kHappyWeekend);
    ASSERT_NE(weekend, nullptr);
    // Moves the clock to a minute past the start of the sale. With a start at 10,000 and the
    // present at 4,000, the time away is 10,000 + 60 - 4,000 = 6,060 seconds.
    stayAway(weekend->getDisplayStartTime() + 60 - StatManager::getInstance()->getCurrentTimeStamp());
    show(CrazyDiscountLayer::create(nullptr));
    tap({"blue_crystal_but_btn"});
    asks("Weekend Sale – Blue crystals", "$9.99");
    tap({"purple_crystal_but_btn"});
    asks("Weekend Sale – Purple crystals", "$9.99");
}

/// A channel's store charges in one currency, whatever the player's language.
struct HeroPrice {
    const char* channel;
    const char* locale;
    // The text expected in the dialog that hires the hero.
    const char* hire;
    // The text expected from describeHeroPrice, with the price first and then the sum spent that
    // makes the hero free.
    const char* page;
};

// Does not use StoreScreensTest, because that fixture has started its session before the test body
// could choose a channel.
class HeroPriceTest : public testing::TestWithParam<HeroPrice> {};

TEST_P(HeroPriceTest, TheHireAndTheHerosPageNameThePriceInTheCurrencyThatTheChannelCharges) {
    // The channel has to be in the options before the Session is made from them.
    SessionOptions options{.profile = "20"};
    options.host.channel = GetParam().channel;
    Session session(options);
    session.wait(2);
    // As the player picks a language in the settings: a channel at home starts in Chinese.
    StringTunables::reload(GetParam().locale);
    ui::pushScreen(GameUILayer::create());
    session.wait(1);

    ui::showOnScene(BuyHeroDialog::create(nullptr, "Assassin"));
    session.wait(0.5f);
    EXPECT_TRUE(inspect::findText(GetParam().hire)) << GetParam().hire;
    session.pressBack();
    session.wait(1);

    // The crystal shop, and the offer of crystals that a player short of them meets.
    const std::string sign = GetParam().channel == std::string("360") ? "¥" : "$";
    // Counts the visible texts in which the currency sign stands directly before a digit. In "Buy
    // for $1.99" the sign is at 8 and the digit at 9, so it counts; a sign at the very end does
    // not. The yen sign takes more than one byte in UTF-8, hence currency.size() and not 1. The
    // cast is needed because isdigit is undefined for negative values.
    const auto pricedIn = [](const std::string& currency) {
        return std::ranges::count_if(inspect::texts(), [&](const inspect::Item& text) {
            const std::size_t at = text.name.find(currency);
            return at != std::string::npos && at + currency.size() < text.name.size() &&
                   std::isdigit(static_cast<unsigned char>(text.name[at + currency.size()]));
        });
    };
    ui::pushScreen(ShopLayer::create(true, false));
    session.wait(1);
    // The number of prices on the bare shop is the base for the dialogs opened over it below.
    const auto packs = pricedIn(sign);
    EXPECT_GE(packs, 3);
    EXPECT_EQ(pricedIn(sign == "¥" ? "$" : "¥"), 0);
    for (const bool blue : {true, false}) {
        ui::showOnScene(BuyMaxCrystalDialog::create(nullptr, blue));
        session.wait(0.5f);
        // The shop stays visible under the dialog, so one more price than before means that the
        // dialog names exactly one. It is closed again to bring the count back for the other
        // colour.
        EXPECT_EQ(pricedIn(sign), packs + 1) << blue;
        session.pressBack();
        session.wait(1);
    }
    // The hero that comes free past a sum spent names that sum in the same currency.
    EXPECT_EQ(MXUtil::describeHeroPrice("BombMan_price_des", "BombMan", 12), GetParam().page);
    // Crystals and points are counted, not priced.
    const std::string crystals = MXUtil::describeHeroPrice("dialog_buy_Priest", "Priest", 100);
    EXPECT_THAT(crystals, testing::HasSubstr("100"));
    EXPECT_THAT(crystals, testing::Not(testing::AnyOf(testing::HasSubstr("$"), testing::HasSubstr("¥"))));
}

INSTANTIATE_TEST_SUITE_P(
    Channels, HeroPriceTest,
    testing::Values(
        HeroPrice{"360", "us", "Pay ¥9.00 to hire", "¥12.00, or free once you have spent ¥100.00"},
        HeroPrice{"360", "de", "Für ¥9.00 dauerhaft", "¥12.00 oder gratis ab ¥100.00 Umsatz"},
        // Google Play sells the hero at its sale's price while the sale runs, which the Chinese edition has none of.
        HeroPrice{"googleplay", "us", "Pay $9.99 to hire", "$12.00, or free once you have spent $29.99"},
        HeroPrice{"googleplay", "cn", "花费$14.99", "$12.00，或累计消费$29.99后免费获得"}),
    [](const auto& info) {
        // GoogleTest needs names that are unique and made of letters, digits and underscores. The
        // currency and the language together give such names, for example Yuande and Dollarscn.
        return std::string(info.param.channel == std::string("360") ? "Yuan" : "Dollars") + info.param.locale;
    });

// The first visit to the shop during the sale opens the announcement and the second does not. In
// the sale's own dialog each pack can be bought once, and the dialog closes when both are gone.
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
    // The first purchase removes only its own button. The dialog must stay open for the other
    // pack.
    EXPECT_FALSE(inspect::findNamed("blue_crystal_but_btn"));
    tap({"purple_crystal_but_btn"});
    answerPayment(true);
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
}

TEST_F(StoreScreensTest, AHeroIsSoldByItsPosterDuringItsSaleAndPlainlyOtherwise) {
    // Ends the Wizard's sale, so that one hero is on sale and the other is not. The same call to
    // onBuy must then lead to two different dialogs.
    ActivityMgr::getInstance()->invalidActivity(ActivityName::buyHero("Wizard"));
    for (const auto& [hero, dialog, button] : {std::tuple{"Assassin", "HeroBuyWithAwardDialog", "poster"},
                                               {"Wizard", "BuyHeroDialog", "btn_yellow_normal.png"}}) {
        // Both heroes must still be unowned, or the check after the payment would prove nothing.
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

// The row is tapped once before the purchase and twice after it. Only the first tap after the
// purchase may pay, and the purchase alone adds no blue crystals.
TEST_F(StoreScreensTest, AGrowthRowPaysOnceAndOnlyAfterThePurchase) {
    const auto* gifts = GrownthGiftController::getInstance();
    // The controller keeps the rows in reverse, so the row shown first has the highest index.
    const GrownthGiftInfo& first = *gifts->getGrownthGift(gifts->getGrownthGiftSize() - 1);
    const int purse = blue();
    showGift(GiftType::Grownth);
    tap({first.name, "gift_buy_btn.png"});
    answerPayment(true);
    EXPECT_EQ(blue(), purse);
    tap({first.name, first.name});
    EXPECT_EQ(blue(), purse + first.blueCrystal);
}

/// A store's own edition sells the growth gift in its plain dialog. A veteran of the first 44 levels.
TEST(PlainGrowthGiftTest, PaysEachRowOnceAndEndsWithTheLast) {
    // The channel selects the plain dialog, and the profile has passed enough levels to claim the
    // rows but the last. The test buys the gift, claims those rows, wins the last normal level and
    // then claims the final row.
    SessionOptions options{.profile = "45"};
    options.host.channel = "360";
    Session session(options);
    const auto blue = [] { return CrystalManager::getInstance()->getCoin(CrystalType::Blue); };
    const auto purple = [] { return CrystalManager::getInstance()->getCoin(CrystalType::Purple); };
    // Throws when the name is not on the screen, which stops the test at the missing control and
    // names it.
    const auto tap = [&](const std::string& name) {
        const auto place = inspect::findNamed(name);
        if (!place) throw DriveError("nothing is named " + name);
        session.tap(*place);
        session.wait(0.5f);
    };
    // A row can be claimed while exactly one button carries its name. The button goes away once
    // the row is paid, and a row scrolled out of view has none either.
    const auto claimable = [](const std::string& row) {
        return std::ranges::count(inspect::buttons(), row, &inspect::Item::name) == 1;
    };
    // The list shows three rows at a time, from the first; a drag upwards brings the later ones.
    const auto reveal = [&](const std::string& row) {
        // Stops at the first drag that brings the row's button into view. Six drags without
        // success return false, so a row that cannot be claimed does not hang the test.
        for (int drag = 0; drag < 6 && !claimable(row); ++drag) {
            session.drag({480, 160}, {480, 250});
            session.wait(0.5f);
        }
        return claimable(row);
    };
    // Other dialogs may open together with the map, so they are closed first. Otherwise the check
    // for a single open dialog would fail.
    const auto openDialog = [&] {
        ui::pushScreen(MissionLayer::create());
        session.wait(2);
        while (!inspect::dialogNames().empty()) session.pressBack(), session.wait(0.5f);
        tap("grownth_gift_btn.png");
        EXPECT_THAT(inspect::dialogNames(), ElementsAre("GrownthGiftLayer"));
    };
    const auto* gifts = GrownthGiftController::getInstance();
    std::vector<const GrownthGiftInfo*> rows;
    // Read from the highest index down, so that rows has the order of the list on the screen and
    // reveal only ever has to scroll forward.
    for (int row = gifts->getGrownthGiftSize() - 1; row >= 0; --row) rows.push_back(gifts->getGrownthGift(row));
    ASSERT_GE(rows.size(), 2u);
    // Refers to the gift itself and not to the slot in the vector, so it stays valid after
    // pop_back. The last row is kept apart because it needs the last normal level to be won.
    const GrownthGiftInfo& last = *rows.back();
    rows.pop_back();

    openDialog();
    // Before the purchase no row may be claimed, even where its level has been passed.
    for (const GrownthGiftInfo* row : rows) EXPECT_FALSE(claimable(row->name)) << row->name;
    tap("gift_buy_btn.png");
    ASSERT_NE(session.host().getSystemUi().getPrompt(), nullptr);
    session.host().getSystemUi().answer(true);
    session.wait(0.5f);
    // The gift can be bought once, so its button goes. The last row stays closed, because payment
    // alone does not fulfil its level.
    EXPECT_FALSE(inspect::findNamed("gift_buy_btn.png"));
    EXPECT_FALSE(claimable(last.name));

    // Collects the notices that the whole gift is finished. It has to stay empty while a row is
    // left, and to hold exactly one entry after the last.
    std::vector<std::string> finished;
    const engine::Subscription heard =
        engine::subscribe(Notify::kGrownGiftFinished, [&] { finished.push_back(Notify::kGrownGiftFinished); });
    for (const GrownthGiftInfo* row : rows) {
        const int before = blue(), purpleBefore = purple();
        ASSERT_TRUE(reveal(row->name)) << row->name;
        tap(row->name);
        EXPECT_EQ(blue(), before + row->blueCrystal) << row->name;
        EXPECT_EQ(purple(), purpleBefore + row->purpleCrystal) << row->name;
        // A paid row loses its button at once, so it cannot be claimed a second time.
        EXPECT_FALSE(claimable(row->name)) << row->name;
    }
    EXPECT_THAT(finished, IsEmpty());
    session.pressBack();
    session.wait(1);

    session.startBattle(LevelAdapter::kLastNormalLevel);
    session.wait(2);
    BattleMgr::getInstance()->win();
    // Taps through whatever follows the victory until the battle screen is left, giving up after
    // 20.
    session.waitUntil(
        [&] {
            session.tap({60, 300});
            session.wait(0.5f);
            return !session.isInBattle();
        },
        20);
    // The dialog is opened anew, as the battle has replaced the earlier screens. Its list starts
    // at the top again, so the last row has to be scrolled into view.
    openDialog();
    ASSERT_TRUE(reveal(last.name));
    const int before = blue();
    tap(last.name);
    EXPECT_EQ(blue(), before + last.blueCrystal);
    EXPECT_EQ(finished.size(), 1u);
    session.pressBack();
    session.wait(1);
    ui::pushScreen(MissionLayer::create());
    session.wait(2);
    // The map is opened again to see the change: with the last row paid, the gift is no longer
    // offered there and its button is gone.
    EXPECT_FALSE(MapMenuController::isGrownGiftShow());
    EXPECT_FALSE(inspect::findNamed("grownth_gift_btn.png"));
}

// Two gifts are paid for without opening the dialog, and then four days pass. The map must keep
// the offer in view while they are owed, and opening the dialog hands over both. After that the
// offer is gone from the map.
TEST_F(StoreScreensTest, EveryMysteryGiftThatWasPaidForIsGivenEvenAfterTheOffer) {
    const int purse = blue();
    MXUtil::recieveMysteriousGift();
    MXUtil::recieveMysteriousGift();
    session.skip(4 * kDay);
    EXPECT_TRUE(MapMenuController::isMysteriousGiftShow());

    showGift(GiftType::Mysterious);
    EXPECT_EQ(MysteriousGift::getPayCount(), 2);
    // This is a lower bound: the base amount for each of the two gifts, plus one bonus on top.
    EXPECT_GE(blue(), purse + 2 * MysteriousGift::getBaseBonus() + MysteriousGift::getBonus(1));
    EXPECT_THAT(inspect::dialogNames(), Contains("MysteriousGiftLayerGp"));
    EXPECT_FALSE(MapMenuController::isMysteriousGiftShow());
}

TEST_F(StoreScreensTest, TheTenthMysteryGiftIsTheHeroAndEndsTheOffer) {
    // Stops one short of the limit, so that the purchase made through the dialog below is the one
    // that reaches it.
    for (int gift = 1; gift < MysteriousGift::kPurchaseLimit; ++gift) MXUtil::recieveMysteriousGift();
    showGift(GiftType::Mysterious);
    // The hero is marked as not owned, so that the check after the payment can only pass if that
    // payment gave it.
    KslPrefs::setHeroHasBuy(MysteriousGift::getHero(), false);
    tap({"gift_buy_btn.png"});
    answerPayment(true);
    EXPECT_TRUE(KslPrefs::getHeroHasBuy(MysteriousGift::getHero()));
    tap({"gift_buy_btn.png"});
    // At the limit another tap must not ask for money, although the dialog may still be on the
    // screen for up to three seconds.
    EXPECT_EQ(session.host().getSystemUi().getPrompt(), nullptr);
    session.wait(3);
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
}

// The layer is closed right after it is shown, before any time has passed for an answer. The
// reward must arrive all the same, and the code must count as used.
TEST_F(StoreScreensTest, APromoCodeIsGoodOnceEvenIfItsSpinnerIsClosed) {
    const int purse = blue();
    auto* spinner = FreeCodeLayer::create(nullptr, "bcWELCOM");
    ui::showOnScene(spinner);
    spinner->onBack();
    session.wait(2);
    const int rewarded = blue();
    EXPECT_GT(rewarded, purse);

    // The manager is set up again first, so the used code must be refused even after a new start
    // and not just from what was held in memory.
    FreeCodeMgr::getInstance()->init();
    // These are the used code, one that is a letter short, one unknown to the server, and one with
    // "&" and "=", which separate fields in a query string.
    for (const char* code : {"bcWELCOM", "bcWELCO", "bcNOSUCH", "bc&key=a"}) EXPECT_FALSE(redeem(code)) << code;
    EXPECT_EQ(blue(), rewarded);
}

TEST_F(StoreScreensTest, AForgedReplyGrantsNothingAndLeavesTheCodeUnused) {
    const std::string key = GlobalConfig::getInstance()->getValue("promo_code_key");
    // The others are a proof made without the key, a bare amount, an empty object and a page that
    // is not JSON. None may pay or use up the code.
    const int purse = blue();
    // Among them a true proof for another code, sent back as if for this one.
    const std::string forgeries[] = {
        json::Object().add("value", strutil::encryptString(key + "pcMARSH1", 5000, 100)).str(),
        json::Object().add("value", strutil::encryptString("bcWELCOM", 5000, 100)).str(),
        R"({"value":"5000"})",
        "{}",
        "<html>",
    };
    for (const std::string& forgery : forgeries) {
        // Each round has its own server that gives one fixed answer, and the game's address is
        // pointed at it before the code is sent.
        const CannedServer canned(forgery);
        engine::http::mapOrigin("http://game.fenbrook.invalid", canned.url());
        EXPECT_FALSE(redeem("bcWELCOM")) << forgery;
        EXPECT_EQ(blue(), purse) << forgery;
    }

    // Now a server that knows the codes takes over. That the same code pays 500 here shows that
    // the refused replies did not mark it as used.
    const TestServer server(engine::platform::wallClockSeconds);
    engine::http::mapOrigin("http://game.fenbrook.invalid", server.url());
    EXPECT_TRUE(redeem("bcWELCOM"));
    EXPECT_EQ(blue(), purse + 500);
}

// The proof is made from the key, the code and the amount 50. With its own code it yields 50. With
// another code, or with one character added, it yields 0, the value that means refusal.
TEST_F(StoreScreensTest, AProofHoldsOnlyForItsOwnCodeAndAmount) {
    const std::string key = GlobalConfig::getInstance()->getValue("promo_code_key");
    const std::string proof = strutil::encryptString(key + "bcAAAAAA", 50, 100);
    EXPECT_EQ(FreeCodeMgr::verifyPromoCode("bcAAAAAA", proof), 50);
    EXPECT_EQ(FreeCodeMgr::verifyPromoCode("bcBBBBBB", proof), 0);
    EXPECT_EQ(FreeCodeMgr::verifyPromoCode("bcAAAAAA", proof + "0"), 0);
}

} // namespace
