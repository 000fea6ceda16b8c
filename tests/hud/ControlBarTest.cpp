/*
 * Plays a real battle through its control bar: portraits, spell slots, props and the mana refill
 * are worked by touches, and the outcome is read from units, mana, stock, crystals and the count
 * of played sounds. Places are held in the design's units and turned into screen points just
 * before a raw touch is sent. Most tests first call meetEnemies(), since spells and props need
 * targets. Resources are read shortly before an action and compared after it, so the order of
 * those lines matters.
 */
#include "app/GlobalConfig.h"
#include "battle/BattleMgr.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapController.h"
#include "economy/CrystalManager.h"
#include "economy/PropAdapter.h"
#include "economy/SupplyTunables.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/EventDispatcher.h"
#include "framework/AnimationProto.h"
#include "hud/BattleControlsTest.h"
#include "hud/HeroAvatar.h"
#include "hud/MenuLayer.h"
#include "hud/UnitInfoBoard.h"
#include "ui/Layout.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"

using namespace engine;

namespace {

class ControlBarTest : public BattleControlsTest {
protected:
    static constexpr Vec2 kOnTheRoad{400, 290};

    static MenuLayer& bar() { return *battle::scene().getMenuLayer(); }
    static HeroAvatar& firstPortrait() {
        for (const RefPtr<Node>& child : bar().getChildren()) {
            auto* portrait = dynamic_cast<HeroAvatar*>(child.get());
            if (portrait && portrait->getPosIndex() == 0) return *portrait;
        }
        throw DriveError("there is no portrait");
    }
    static Role& firstHero() { return *BattleMgr::getInstance()->getRoleByUId(firstPortrait().getHeroID()); }
    // The node's world position is divided by the size of one design unit on the screen: if that
    // is 1.25, a world x of 600 gives 480. It holds because the screen is a plain scaling of the
    // design, and it needs a node with a parent.
    static Vec2 designPlaceOf(const Node& node) {
        const Vec2 point = node.getParent()->convertToWorldSpace(node.getPosition()), unit = ui::toScreen({1, 1});
        return {point.x / unit.x, point.y / unit.y};
    }
    static int purple() { return CrystalManager::getInstance()->getCoin(CrystalType::Purple); }

    /// Calls the first wave, and waits until some of it is well on the field.
    void meetEnemies() {
        tap("wave_flag");
        // Plays twelve seconds and closes after each the cards that have opened, which would
        // otherwise keep the battle paused and the enemies where they are.
        for (int second = 0; second < 12; ++second) {
            session_.wait(1);
            while (!inspect::dialogNames().empty()) session_.pressBack();
        }
    }
    // The radius of 2000 takes in the whole field, whose corners lie about 560 from its middle.
    static auto enemies() { return battle::enemies().searchEnemiesInRange({480, 288}, 2000, true, PVPFaction::None); }
    void useProp(const std::string& button) {
        // The bag is tapped only while it shows this picture, so a second prop can be used when
        // the bag is already open.
        if (shows("ui_prop_bag_0.png")) tap("ui_prop_bag_0.png");
        tap(button);
    }
    /// A point of the road, clear of the bars, with no road right above it.
    static Vec2 edgeOfTheRoad() {
        const MapController& map = battle::map();
        // Searches in steps of 4 for a point on the road whose point a marker's lift higher is off
        // it. There the same touch gives opposite answers: a lifted marker cannot land, one under
        // the pointer can.
        for (float y = 120; y < 460; y += 4) {
            for (float x = 120; x < 840; x += 4) {
                if (map.isReachable({x, y}) && !map.isReachable({x, y + SpellSlot::kMarkerLift})) return {x, y};
            }
        }
        throw DriveError("the road has no edge");
    }
    void dragAndCancel(Vec2 from) {
        EventDispatcher& input = *Director::getInstance()->getEventDispatcher();
        // The three calls carry the same touch id, 0, which makes them one drag. The step before
        // the cancellation lets a frame pass with the drag under way.
        input.touchBegan(0, ui::toScreen(from));
        input.touchMoved(0, ui::toScreen(kOnTheRoad));
        session_.step();
        input.touchCancelled(0);
        session_.wait(1);
    }
};

TEST_F(ControlBarTest, APortraitSendsItsHeroWhereTheNextTapFalls) {
    // The hero must start well away, or being within 15 of the goal at the end would prove
    // nothing.
    ASSERT_GT(firstHero().getPosition().distance(kOnTheRoad), 60);
    tapAt(designPlaceOf(firstPortrait()));
    tapAt(kOnTheRoad);
    session_.wait(20);
    EXPECT_LT(firstHero().getPosition().distance(kOnTheRoad), 15);
}

TEST_F(ControlBarTest, ATapOnAUnitShowsItsFigures) {
    ASSERT_FALSE(bar().getUnitInfoBoard()->isDisplaying());
    tapAt(firstHero().getPosition() + Vec2(0, 15));
    EXPECT_TRUE(bar().getUnitInfoBoard()->isDisplaying());
}

TEST_F(ControlBarTest, ACancelledDragCastsNothingAndStrandsNothing) {
    meetEnemies();
    const SpellSlot& slot = bar().getSpellSlot(Spell::Freeze);
    const float mana = battle::menu().getHUD()->getMana();
    dragAndCancel(designPlaceOf(*slot.getBackground()));
    EXPECT_FALSE(slot.getMarker()->isVisible());
    // Not "equal", since mana may grow during the wait; only a cast would lower it.
    EXPECT_GE(battle::menu().getHUD()->getMana(), mana);

    // The portrait itself is what gets dragged, so it has to be back in its place after the
    // cancellation.
    const Vec2 place = firstPortrait().getPosition();
    dragAndCancel(designPlaceOf(firstPortrait()));
    EXPECT_LT(firstPortrait().getPosition().distance(place), 1);
}

// A finger would hide the marker, so it floats above; the mouse's pointer hides nothing, so it lies under it. Where
// the spell cannot land, letting go of it is heard.
TEST_F(ControlBarTest, ASpellLandsAboveAFingerAndUnderTheMouse) {
    meetEnemies();
    const Vec2 edge = edgeOfTheRoad();
    const SpellSlot& slot = bar().getSpellSlot(Spell::Freeze);
    const float fullMana = battle::menu().getHUD()->getManaLimit();
    // The finger comes first: its marker floats 60 higher, off the road, so nothing is cast. The
    // mouse's marker stays on the road and casts.
    for (const auto& [pointer, lift, casts] :
         {std::tuple{Pointer::Finger, 60.0f, false}, {Pointer::Mouse, 0.0f, true}}) {
        SCOPED_TRACE(pointer == Pointer::Mouse ? "mouse" : "finger");
        battle::menu().gainMana(fullMana, false);
        ASSERT_TRUE(session_.waitUntil([] { return battle::menu().isReady(Spell::Freeze); }, 60));
        session_.host().touchBegan(0, ui::toScreen(designPlaceOf(*slot.getIcon())), pointer);
        session_.step();
        session_.host().touchMoved(0, ui::toScreen(edge));
        session_.step();
        ASSERT_TRUE(slot.getMarker()->isVisible());
        EXPECT_LT(designPlaceOf(*slot.getMarker()).distance(edge + Vec2(0, lift)), 0.5f);
        // White marks a place where the spell can land; any other colour warns that it cannot.
        EXPECT_EQ(slot.getMarker()->getColor() == Color3(255, 255, 255), casts);

        // Mana and sounds are read just before the release and compared before the next step, so
        // only the release itself can account for a change.
        const float mana = battle::menu().getHUD()->getMana();
        const int sounds = engine::audio::countPlayedEffects();
        session_.host().touchEnded(0, ui::toScreen(edge));
        EXPECT_FALSE(slot.getMarker()->isVisible());
        EXPECT_EQ(battle::menu().getHUD()->getMana() < mana, casts);
        if (!casts) {
            EXPECT_EQ(engine::audio::countPlayedEffects(), sounds + 1);
        }
        session_.step();
    }
}

// The last enemy may fall while a spell is being aimed: the victory board that opens meanwhile takes nothing of that
// drag, not even once its stars are shown and a tap would leave it.
TEST_F(ControlBarTest, ADragThatEndsOnTheVictoryBoardLeavesItBe) {
    meetEnemies();
    battle::menu().gainMana(battle::menu().getHUD()->getManaLimit(), false);
    ASSERT_TRUE(session_.waitUntil([] { return battle::menu().isReady(Spell::CallSoldiers); }, 60));
    const SpellSlot& slot = bar().getSpellSlot(Spell::CallSoldiers);
    session_.host().touchBegan(0, ui::toScreen(designPlaceOf(*slot.getIcon())), Pointer::Mouse);
    session_.host().touchMoved(0, ui::toScreen(kOnTheRoad));
    ASSERT_TRUE(slot.getMarker()->isVisible());
    // The battle is won while the touch is still down, so the board opens in the middle of the
    // drag.
    BattleMgr::getInstance()->win();
    // Long enough for the stars to be shown, when a tap on the board would leave the battle.
    session_.wait(4);
    session_.host().touchMoved(0, ui::toScreen({480, 300}));
    session_.host().touchEnded(0, ui::toScreen({480, 300}));
    session_.wait(1);
    ASSERT_TRUE(session_.isInBattle());
    EXPECT_THAT(inspect::dialogNames(), testing::Contains("GameWinLayer"));
    EXPECT_TRUE(inspect::findText("Victory!").has_value());
    // A fresh tap on the very same point does leave, which shows that the board was ready to be
    // left and had ignored the drag's end.
    tapAt({480, 300});
    session_.wait(1);
    EXPECT_FALSE(session_.isInBattle());
}

TEST_F(ControlBarTest, EachPropActsAndComesOutOfItsStock) {
    meetEnemies();
    // One sum for the three props: each use must lower it by one, by three in all.
    const auto stock = [] {
        return PropAdapter::getPropNum(PropKey::kFreeze) + PropAdapter::getPropNum(PropKey::kFireRain) +
               PropAdapter::getPropNum(PropKey::kReinforcement);
    };
    const auto health = [] {
        float sum = 0;
        // The mean share of life left: one enemy at half and one unhurt give 0.75. An empty field
        // counts as 0, which avoids dividing by zero and lets the death of the last enemy pass as
        // damage.
        for (const auto& enemy : enemies()) sum += enemy->getHPLeft() / enemy->getHP();
        return enemies().empty() ? 0 : sum / enemies().size();
    };
    const int stocked = stock(), crystals = purple();

    useProp("ui_prop_frozen.png");
    // Stops at the first moment an enemy is held, as the hold may be over by the end of a fixed
    // wait.
    EXPECT_TRUE(session_.waitUntil([] { return std::ranges::any_of(enemies(), &Role::isHeld); }, 5));
    const float before = health();
    useProp("ui_prop_firerain.png");
    EXPECT_TRUE(session_.waitUntil([&] { return health() < before; }, 5));
    const auto friends = battle::heroes().getHeros().size();
    useProp("ui_prop_reinforcement.png");
    EXPECT_TRUE(session_.waitUntil([&] { return battle::heroes().getHeros().size() > friends; }, 5));
    EXPECT_EQ(stock(), stocked - 3);
    // Unchanged crystals show that the props came out of the stock and were not bought.
    EXPECT_EQ(purple(), crystals);
}

TEST_F(ControlBarTest, ATapOnTheManaRefillGoesNoFurtherWhenItOffersCrystals) {
    // With no mana the refill has something to offer, and with every crystal spent it cannot be
    // paid for, so the tap has to open the offer of crystals.
    battle::menu().gainMana(-battle::menu().getHUD()->getMana(), false);
    PropAdapter::useCrystal(PropAdapter::getCrystal());
    int reachedBelow = 0;
    Node* floor = Node::create();
    battle::scene().addChild(floor, -1000);
    // Lies below everything else and takes any touch that is let through, so the count stays 0
    // only if the button keeps the tap to itself.
    floor->addTouchListener([&](const Touch&) { return ++reachedBelow > 0; });
    session_.step();
    tapAt(designPlaceOf(*bar().getManaPanel().getAddMana()));
    EXPECT_THAT(inspect::dialogNames(), testing::Contains("BuyMaxCrystalDialog"));
    EXPECT_EQ(reachedBelow, 0);
}

TEST_F(ControlBarTest, TheFreezePropLeavesTheReadySpellGlowing) {
    const SpellSlot& slot = bar().getSpellSlot(Spell::Freeze);
    meetEnemies();
    battle::menu().gainMana(battle::menu().getHUD()->getManaLimit(), false);
    // Waits up to a minute by hand, because the cards that open on the way have to be closed for
    // the spell to recharge.
    for (int second = 0; second < 60 && !battle::menu().isReady(Spell::Freeze); ++second) {
        session_.wait(1);
        while (!inspect::dialogNames().empty()) session_.pressBack();
    }
    ASSERT_TRUE(battle::menu().isReady(Spell::Freeze));
    ASSERT_TRUE(slot.isGlowing());
    useProp("ui_prop_frozen.png");
    session_.wait(3);
    // The prop freezes like the spell but must not use up the spell's own readiness.
    EXPECT_TRUE(battle::menu().isReady(Spell::Freeze));
    EXPECT_TRUE(slot.isGlowing());
}

TEST_F(ControlBarTest, APropThatDoesNothingCostsNothingAndMakesNoSound) {
    HUDInfo& hud = *battle::menu().getHUD();
    tap("ui_prop_bag_0.png");
    const int stock = PropAdapter::getPropNum(PropKey::kLives), lives = hud.getLife();
    // With no lives to give, using the prop would change nothing, so it has to stay in stock.
    hud.setGainLifeNum(0);
    const int sounds = engine::audio::countPlayedEffects();
    // Tapped without the usual wait, so that the sound count right after covers the tap alone.
    session_.tap(inspect::findNamed("ui_prop_lives.png").value());
    EXPECT_EQ(engine::audio::countPlayedEffects(), sounds);
    session_.wait(0.4f);
    EXPECT_EQ(PropAdapter::getPropNum(PropKey::kLives), stock);

    // Out of stock, and no price in the configuration: not for sale, rather than free.
    hud.setGainLifeNum(3);
    while (PropAdapter::getPropNum(PropKey::kLives) > 0) PropAdapter::useOneProp(PropKey::kLives);
    auto* config = GlobalConfig::getInstance();
    const std::string price = config->getValue("gainLifeCostByPurple");
    config->setValue("gainLifeCostByPurple", "");
    const int crystals = purple();
    tap("ui_prop_lives.png");
    session_.wait(2);
    // The configuration is shared by the whole process, so the price is put back for whatever runs
    // next.
    config->setValue("gainLifeCostByPurple", price);
    // Compared with the lives at the start, so this covers both taps.
    EXPECT_EQ(hud.getLife(), lives);
    EXPECT_EQ(purple(), crystals);
}

TEST_F(ControlBarTest, PropsActWithoutTheirAnimations) {
    auto& animations = UnitFactory::getInstance()->getAnimationProtosMap();
    // extract() takes the entries out of the shared map but keeps them alive in the handles, which
    // are put back at the end. A name that is not in the map gives an empty handle, which the next
    // line rules out.
    auto snow = animations.extract("snow"), arrival = animations.extract("callSoliders");
    ASSERT_TRUE(snow && arrival);
    meetEnemies();
    const int freezes = PropAdapter::getPropNum(PropKey::kFreeze);
    useProp("ui_prop_frozen.png");
    // One second instead of the five allowed above: with no animation to wait for, the effect has
    // to come promptly.
    EXPECT_TRUE(session_.waitUntil([] { return std::ranges::any_of(enemies(), &Role::isHeld); }, 1));
    EXPECT_EQ(PropAdapter::getPropNum(PropKey::kFreeze), freezes - 1);
    const auto friends = battle::heroes().getHeros().size();
    useProp("ui_prop_reinforcement.png");
    EXPECT_TRUE(session_.waitUntil([&] { return battle::heroes().getHeros().size() > friends; }, 1));
    animations.insert(std::move(snow));
    animations.insert(std::move(arrival));
}

} // namespace
