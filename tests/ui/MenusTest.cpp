/*
 * Checks the menus around the battles: dialogs and the back key, settings, level maps, crystal
 * counters, warnings, rating, awards and avatar files. The fixture starts a session on a saved
 * profile, and its helpers tap or show something and then let time pass, so that a check sees the
 * screen after its animation. Tests that need a parent for dialogs or widgets call openBackdrop
 * first, which fills screen_. The rating dialog's layout is checked outside the fixture, as each
 * language there needs a session of its own.
 */
#include <gmock/gmock.h>

#include "drive/Inspector.h"
#include "drive/Session.h"
#include "economy/AwardItem.h"
#include "economy/CrystalManager.h"
#include "economy/screens/CrystalWidget.h"
#include "economy/screens/GlobalAwardUtil.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "framework/StringTunables.h"
#include "ui/Layout.h"
#include "ui/MainmenuLayer.h"
#include "ui/ModeLayer.h"
#include "ui/RateManager.h"
#include "ui/RateUsDialog.h"
#include "ui/UIAdapter.h"
#include "ui/WarnLayer.h"
#include "ui/campaign/LevelLayer.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/MissionLayer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The player has won four levels.
class MenusTest : public testing::Test {
protected:
    // The session is a member with its own initializer, so it is already running when this body
    // waits for the first screen.
    MenusTest() { session_.wait(1); }

    // value() throws when nothing on the screen bears the name, so the test fails here and does
    // not tap at a wrong place.
    void tapNamed(const std::string& name) { tap(inspect::findNamed(name).value()); }
    void tapText(const std::string& text) { tap(inspect::findText(text).value()); }
    void tap(engine::Vec2 point) {
        session_.tap(point);
        session_.wait(0.6f);
    }
    void back() {
        session_.pressBack();
        session_.wait(0.6f);
    }
    void show(engine::Node* dialog) {
        ui::showOnScene(dialog);
        session_.wait(0.6f);
    }
    // Puts an empty game screen in place of the current one. Until this has run screen_ is null.
    void openBackdrop() {
        screen_ = GameUILayer::create();
        ui::replaceScreen(screen_);
        session_.wait(1.5f);
    }
    static int crystals() { return CrystalManager::getInstance()->getCoin(CrystalType::Blue); }

    Session session_{{.profile = "5"}};
    GameUILayer* screen_ = nullptr;
};

TEST_F(MenusTest, TheBackKeyClosesOnlyTheTopDialog) {
    tapNamed("ui_setting_btn.png");
    tapText("Language");
    EXPECT_THAT(inspect::dialogNames(), ElementsAre("SettingLayer", "SelectLanguageDialog"));
    // This tap must close nothing. Had it closed the language dialog, the back key would have
    // taken the settings too and left the list empty.
    tap({100, 100});
    back();
    EXPECT_THAT(inspect::dialogNames(), ElementsAre("SettingLayer"));

    // A screen pushed over the dialog, and popped again, hands the key back to the dialog.
    engine::Director& director = *engine::Director::getInstance();
    engine::Scene* shop = engine::Scene::create();
    shop->addChild(GameUILayer::create());
    director.pushScene(shop);
    session_.wait(0.6f);
    back();
    // The popped scene may already be gone, so its pointer is only compared and never followed.
    EXPECT_NE(director.getRunningScene(), shop);
    EXPECT_THAT(inspect::dialogNames(), ElementsAre("SettingLayer"));

    back();
    EXPECT_THAT(inspect::dialogNames(), IsEmpty());
    EXPECT_EQ(inspect::screenName(), "MainmenuLayer");
    // With the last dialog closed the key has done its work; it must not also leave the game.
    EXPECT_FALSE(director.hasEnded());
}

TEST_F(MenusTest, TheSwitchesChangeTheSoundAndTenTapsOnTheTitleUnlockLevels) {
    tapNamed("ui_setting_btn.png");
    tapNamed("music_switch");
    EXPECT_FALSE(corvane::AudioMgr::getInstance()->getBGMOn());
    EXPECT_TRUE(corvane::AudioMgr::getInstance()->getSEOn());

    // Nine taps on the title and one elsewhere make ten in all and still unlock nothing. The next
    // tap on the title is its tenth, so only taps on the title count, and one beside it does not
    // start the count again.
    for (int i = 0; i < 9; ++i) tapText("Settings");
    tap({480, 300});
    EXPECT_FALSE(LevelTunables::canLevelBattle(5, 3, "normal"));
    tapText("Settings");
    EXPECT_TRUE(LevelTunables::canLevelBattle(5, 3, "normal"));
}

TEST_F(MenusTest, AMapOffersThePassedLevelsAndTheNextOne) {
    openBackdrop();
    // Four levels won and the next one make five: three on the first map and two on the second.
    // The third map is not reached yet, and an unknown mode offers nothing.
    const struct {
        int map;
        const char* mode;
        int playable;
    } cases[] = {{1, "normal", 3}, {2, "normal", 2}, {3, "normal", 0}, {1, "no such chain", 0}};
    for (const auto& c : cases) {
        show(LevelLayer::create(screen_, c.map, c.mode));
        EXPECT_EQ(std::ranges::count(inspect::buttons(), "ui_level_btn.png", &inspect::Item::name), c.playable)
            << c.map;
        back();
    }
}

TEST_F(MenusTest, TheBuildingsAreKnownByTheirFilesAndAMapShowsOneViewOfFour) {
    // Only the full path with its exact ending names a building: a bare file name, a further
    // ending or another animation in the same folder all give an empty mode.
    for (const auto& [file, mode] : {std::pair{"spine/ui/json/Arena.json", "Arena"},
                                     {"spine/ui/json/Quick_battle.json", "Quick_battle"},
                                     {"spine/ui/json/Endless_tria.json", "Endless_tria"},
                                     {"spine/ui/json/intro.json", ""},
                                     {"Arena.json", ""},
                                     {"spine/ui/json/Arena.json.bak", ""}}) {
        EXPECT_EQ(ModeLayer::convertToMode(file), mode) << file;
    }

    MissionLayer* map = MissionLayer::create();
    std::vector<engine::Node*> views;
    // The views are told apart by their tags 0 to 3. The child tagged 7 stands for everything else
    // on the map, which the switch must leave alone.
    for (int tag = 0; tag < 4; ++tag) {
        views.push_back(engine::Node::create());
        map->addChild(views.back(), 0, tag);
    }
    engine::Node* other = engine::Node::create();
    map->addChild(other, 0, 7);
    map->levelModeVisiable(2);
    EXPECT_THAT(views, ElementsAre(testing::Property(&engine::Node::isVisible, false),
                                   testing::Property(&engine::Node::isVisible, false),
                                   testing::Property(&engine::Node::isVisible, true),
                                   testing::Property(&engine::Node::isVisible, false)));
    EXPECT_TRUE(other->isVisible());
}

TEST_F(MenusTest, BothCrystalCountersFollowTheWalletOnEveryScreen) {
    openBackdrop();
    // The counters beside a shop button, and those of the shop itself.
    screen_->addChild(CrystalWidget::create([] {}));
    screen_->addChild(CrystalWidget::create());
    // The counters pick up the balance as the frame runs, so each change to the wallet is followed
    // by a step before they are read.
    session_.step();
    // Counts the texts that equal the amount exactly; with two widgets on the screen, 2 means that
    // both show it.
    const auto shown = [](const std::string& amount) {
        return std::ranges::count(inspect::texts(), amount, &inspect::Item::name);
    };
    CrystalManager& wallet = *CrystalManager::getInstance();
    const int purple = wallet.getCoin(CrystalType::Purple);
    ASSERT_NE(purple, 0);
    // addCoin adds to the balance, so the difference is passed in to land on 1234567 whatever the
    // profile held.
    wallet.addCoin(CrystalType::Blue, 1234567 - crystals());
    session_.step();
    // The counters write the balance as plain digits, in every language.
    EXPECT_EQ(shown("1234567"), 2);
    EXPECT_EQ(shown(std::to_string(purple)), 2);
    wallet.addCoin(CrystalType::Purple, -purple);
    session_.step();
    EXPECT_EQ(shown("0"), 2);
    EXPECT_EQ(shown("1234567"), 2);
    EXPECT_EQ(wallet.getCoinInString(CrystalType::Blue), "1234567");
    // German would group the digits as 1.234.568, which makes it the language where any grouping
    // would show.
    StringTunables::reload("de");
    wallet.addCoin(CrystalType::Blue, 1);
    session_.step();
    EXPECT_EQ(shown("1234568"), 2);
    EXPECT_EQ(shown("1.234.568"), 0);
    EXPECT_EQ(wallet.getCoinInString(CrystalType::Blue), "1234568");
    StringTunables::reload("us");
}

// An empty mode belongs to no map and leads to the choice of modes.
TEST_F(MenusTest, EachModeReturnsToItsOwnMap) {
    for (const auto& [mode, screen] :
         {std::pair{"normal", "MissionLayer"}, {"", "ModeLayer"}, {"hard", "MissionLayer"}}) {
        UIAdapter::backToUIMap(mode);
        session_.wait(1.5f);
        EXPECT_EQ(inspect::screenName(), screen);
    }
}

TEST_F(MenusTest, TheWarningStoresItsBoxOnlyOnOkAndADoubleTapConfirmsOnce) {
    openBackdrop();
    int confirmations = 0;
    const auto tickTheBox = [&] {
        show(WarnLayer::create(screen_, "Sure?", [&] { ++confirmations; }));
        tapNamed("setting_no.png");
    };
    tickTheBox();
    back();
    // The box was ticked, but leaving with the back key throws the tick away, and the warning
    // stays on.
    EXPECT_TRUE(KslPrefs::getIsFragementBuyWarn());

    tickTheBox();
    // The place is looked up once, because the first tap starts to close the dialog and a second
    // search could find nothing.
    const engine::Vec2 ok = inspect::findNamed("btn_yellow_normal.png").value();
    // Tapped through the session and not through the helper, whose wait would let the dialog
    // disappear before the second tap arrives.
    session_.tap(ok);
    session_.tap(ok);
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(KslPrefs::getIsFragementBuyWarn());
}

/// The label of that text at any depth under the node.
const engine::Label* findLabel(const engine::Node& node, const std::string& text) {
    for (const auto& child : node.getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (label && label->getString() == text) return label;
        if (const engine::Label* found = findLabel(*child, text)) return found;
    }
    return nullptr;
}

// The node's box is in its parent's space, so two opposite corners are converted and the size is
// taken between them, which brings in every scale above the node. The node needs a parent, and the
// result fits only while nothing is rotated.
engine::Rect onScreen(const engine::Node& node) {
    const engine::Rect box = node.getBoundingBox();
    const engine::Vec2 corner = node.getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 far =
        node.getParent()->convertToWorldSpace(box.origin + engine::Vec2(box.size.width, box.size.height));
    return {corner, {far.x - corner.x, far.y - corner.y}};
}

// The plea of the rating dialog stands clear of its button in every language.
TEST(RatingDialogTest, ThePleaKeepsClearOfItsButton) {
    // These are locales of the host, given before the session starts, so the game chooses its own
    // language from them; that is why they differ from the codes reload takes.
    for (const char* locale : {"us", "de", "cn", "tw", "ru", "pt", "es"}) {
        SessionOptions options;
        options.host.locale = locale;
        Session session(options);
        auto* dialog = RateUsDialog::create(nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(dialog);
        session.wait(1);
        const engine::Label* plea = findLabel(*dialog, StringTunables::getString("rate_us_des"));
        const engine::Label* caption = findLabel(*dialog, StringTunables::getString("ui_button_rate_us"));
        ASSERT_TRUE(plea && caption) << locale;
        // The caption sits inside its button, so the parent's box is the one to keep clear of, by
        // at least 12 units.
        EXPECT_GE(onScreen(*plea).minY() - onScreen(*caption->getParent()).maxY(), 12) << locale;
    }
}

TEST_F(MenusTest, RatingIsOfferedOnceAndPaidOnce) {
    RateManager& rating = *RateManager::getInstance();
    rating.setEnable();
    EXPECT_TRUE(rating.isShowRateUs());
    // The first question uses up the offer, so asking is not free of effect: a second call in the
    // same place answers no.
    EXPECT_FALSE(rating.isShowRateUs());

    const int before = crystals();
    // A reward without a rating pays nothing. The first rating pays, and a second one leaves the
    // balance as it is.
    rating.reward();
    EXPECT_EQ(crystals(), before);
    rating.onRate();
    rating.reward();
    const int paid = crystals();
    EXPECT_GT(paid, before);
    rating.onRate();
    rating.reward();
    EXPECT_EQ(crystals(), paid);
}

TEST_F(MenusTest, AwardsFloatOneAfterAnotherWithoutGaps) {
    openBackdrop();
    // Counted before the awards are shown, so that only the children they add are measured.
    const int others = screen_->getChildrenCount();
    AwardItem award;
    award.blueCrystal = 120;
    award.freezeAll = 2;
    GlobalAwardUtil::show(screen_, award);
    GlobalAwardUtil::show(screen_, "egg_star", 3);
    // The added children go from 2 to 1 to 0 at steps of 0.62 seconds, although the awards came in
    // by two calls, so the second call lines up behind the first.
    for (const int left : {2, 1, 0}) {
        EXPECT_EQ(screen_->getChildrenCount() - others, left);
        session_.wait(0.62f);
    }
}

TEST_F(MenusTest, AnAvatarsFileIgnoresTheCaseOfItsAddress) {
    EXPECT_EQ(MainmenuLayer::getPicSavedFilePath("http://a/B.png"),
              MainmenuLayer::getPicSavedFilePath("HTTP://A/b.png"));
    // Capitals in the address still lead to one fixed file name, so a change in how names are made
    // would show here, where pictures already saved would no longer be found.
    EXPECT_THAT(MainmenuLayer::getPicSavedFilePath("ABC"),
                testing::EndsWith("/avatar/900150983cd24fb0d6963f7d28e17f72.png"));
    EXPECT_EQ(MainmenuLayer::getPicSavedFilePath(""), "");
}

} // namespace
