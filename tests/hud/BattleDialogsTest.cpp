/*
 * Plays a real battle by touches and checks what its boards, cards and dialogs say, when they hold
 * the battle paused, and what they cost. Figures are checked twice over, as the text computed from
 * the unit and as the text found on the screen. Many checks follow a tap or a call with no wait
 * between, because the effect has to be there at once; where a wait stands, its length is part of
 * what is tested. Cards that open by themselves pause the battle, so long waits have to close
 * them.
 */
#include "battle/BattleMgr.h"
#include "battle/UnitFactory.h"
#include "economy/CrystalManager.h"
#include "economy/EconomyAdapter.h"
#include "framework/StringTunables.h"
#include "host/VideoStock.h"
#include "hud/BattleControlsTest.h"
#include "hud/MenuLayer.h"
#include "hud/UnitInfoBoard.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/handbook/HandbookAdapter.h"
#include "ui/heroes/UIHeroController.h"
#include "units/heroes/HeroController.h"
#include "units/heroes/HeroProto.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/TowerProto.h"

using testing::ElementsAre;

namespace {

// The base loses its fraction, and a bonus keeps one decimal only while it is below ten in size:
// 15.9 and 2.34 read "15+2.3", 60 and 30.9 read "60+30", and -4 reads "-4.0" but -10 reads "-10".
// A bonus of 0 is left out altogether.
TEST(FigureTest, ABonusStandsOutFromItsBase) {
    const struct {
        float base, bonus;
        const char *text, *marked;
    } cases[]{{72, 0, "72", ""},
              {15.9f, 2.34f, "15+2.3", "+2.3"},
              {60, 30.9f, "60+30", "+30"},
              {40, -4, "40-4.0", "-4.0"},
              {100, -10, "100-10", "-10"}};
    for (const auto& [base, bonus, text, marked] : cases) {
        const Figure figure = Figure::withBonus(Figure::Attack, 0, base, bonus);
        EXPECT_EQ(figure.text, text);
        // colorFrom is the first marked character and colorTo the one after the last: in "15+2.3"
        // the mark starts at index 2, with the sign. Without a bonus the two are equal and the
        // marked part is empty.
        EXPECT_EQ(figure.text.substr(figure.colorFrom, figure.colorTo - figure.colorFrom), marked);
    }
    // A life of 250 out of 300 is marked over its three digits, while 299.6 out of 300 passes for
    // full and gets no mark.
    EXPECT_EQ(Figure::ofLife(0, 250, 300).colorTo, 3);
    EXPECT_EQ(Figure::ofLife(0, 299.6f, 300).colorTo, 0);
}

class BattleDialogsTest : public BattleControlsTest {
protected:
    static int blue() { return CrystalManager::getInstance()->getCoin(CrystalType::Blue); }

    // Takes exactly the lives that are left, then gives the battle two seconds to answer with an
    // offer or with its end.
    void loseAllLives() {
        battle::menu().reduceLife(battle::menu().getHUD()->getLife(), false);
        session_.wait(2);
    }
};

TEST_F(BattleDialogsTest, TheBoardShowsThePetsShareAsABonusAndStaysLongerWhenAskedAgain) {
    Tower& tower = *towerAt(placeTower("bunker"));
    UnitFactory::getInstance()->getTowerProto("bunker")->petAttackBonus = 0.25f;
    // The attack of 75 is taken to hold the pets' quarter already, so the board has to take it out
    // again: 75 / 1.25 = 60 is the base, and the rest goes behind the plus.
    tower.setBaseAttack(75);
    tower.setAttackEnhancementFactor(0.21f);
    const UnitInfoBoard& board = *battle::scene().getMenuLayer()->getUnitInfoBoard();

    tower.showInfo();
    session_.wait(0.3f);
    EXPECT_EQ(UnitFigures::of(tower).figures[0].text.substr(0, 3), "60+");
    EXPECT_TRUE(inspect::findText("60+"));
    // The second request starts the time anew: the board still stands five seconds after it and is
    // gone after seven.
    tower.showInfo();
    session_.wait(5);
    EXPECT_TRUE(board.isDisplaying());
    session_.wait(2);
    EXPECT_FALSE(board.isDisplaying());
}

// The fortress fights through its airship: the card tells how often the airship fires, whether it is out or still
// to come, with what pets and fury take off as the bonus.
TEST_F(BattleDialogsTest, TheFortressCardGivesItsAirshipsRateOfFire) {
    UnitFactory& factory = *UnitFactory::getInstance();
    // Follows the tower's property of that level to the name of its army and on to that hero's
    // prototype, which gives the interval before any bonus. This is the expected value, worked out
    // without the card.
    const auto airshipOf = [&](int level) {
        std::string army;
        factory.getTowerProperty("flying_fortress", level)->extProperty.read("army", army);
        const HeroProto* airship = factory.getHeroProto(army);
        if (!airship) throw std::runtime_error("the fortress of level " + std::to_string(level) + " has no airship");
        return airship->attackIntervalAt(level);
    };
    // Turns two intervals into the text the card should show, as 100 divided by the seconds. An
    // interval cut from 2 s to 1.6 s goes from 50 to 62.5, which reads "50+12".
    const auto rateOfFire = [](float seconds, float now) {
        return Figure::withBonus(Figure::AttackSpeed, 0, 100 / seconds, 100 / now - 100 / seconds).text;
    };
    // What the card reads at once, which it still shows a moment later.
    const auto cardReads = [&](const Tower& fortress) {
        const auto speedOf = [&] {
            const std::vector<Figure> figures = UnitFigures::of(fortress).figures;
            const auto speed = std::ranges::find(figures, Figure::AttackSpeed, &Figure::kind);
            return speed == figures.end() ? std::string("no attack speed") : speed->text;
        };
        // Read before the board is opened and compared again afterwards, so that a figure which
        // changes while the board is up is noticed too.
        const std::string read = speedOf();
        fortress.showInfo();
        session_.wait(0.3f);
        EXPECT_EQ(speedOf(), read);
        EXPECT_TRUE(std::ranges::any_of(inspect::texts(), [&](const auto& text) { return text.name == read; }))
            << read << " is not on the board";
        return read;
    };
    const auto fortOf = [&](const Tower& fortress) -> Hero* {
        // Tries 20 times, a quarter of a second apart, so an airship has five seconds to come out.
        // The tower's ids are looked up among the heroes in battle, and an id that finds none
        // there is passed over.
        for (int wait = 0; wait < 20; ++wait, session_.wait(0.25f)) {
            for (int id : dynamic_cast<const BarracksTower&>(fortress).getHeroIds())
                if (Hero* fort = battle::heroes().getHeros().find(id)) return fort;
        }
        throw std::runtime_error("no airship has left the dock");
    };

    const int site = placeTower("flying_fortress");
    Tower& fortress = *towerAt(site);
    const float first = airshipOf(1);
    Hero& fort = *fortOf(fortress);
    EXPECT_EQ(cardReads(fortress), rateOfFire(first, first));
    // A speed-up of 0.25 divides the interval by 1.25; the base on the card must stay that of the
    // prototype.
    fort.setAttackSpeedUpFactor(0.25f);
    EXPECT_EQ(cardReads(fortress), rateOfFire(first, first / 1.25f));

    // A pet that takes a fifth off the interval shows as a bonus already on the upgrade's card, before the new
    // airship is out.
    factory.getTowerProperty("flying_fortress", 2)->attackIntervalReduction = 0.2f;
    battle::towers().upgradeTower(fortress.getID(), site);
    const float second = airshipOf(2);
    // With no airship out, the next card can take its figures only from the tower's level. This
    // has to be checked before fortOf() waits for the new one.
    ASSERT_TRUE(dynamic_cast<const BarracksTower&>(fortress).getHeroIds().empty());
    EXPECT_EQ(cardReads(fortress), rateOfFire(second, second * 0.8f));
    // The airship that then comes out must really fire at the interval the card promised, and the
    // card must read the same as before.
    EXPECT_NEAR(fortOf(fortress)->getAttackInterval(), second * 0.8f, 1e-4f);
    EXPECT_EQ(cardReads(fortress), rateOfFire(second, second * 0.8f));
}

TEST_F(BattleDialogsTest, StackedCardsKeepTheBattlePausedUntilTheLastIsClosed) {
    HandbookAdapter::enemyShow("Troll");
    HandbookAdapter::enemyShow("Ogre");
    session_.wait(0.5f);
    EXPECT_TRUE(HandBookTunables::isEnemyUnlock("Troll"));

    // A double tap closes one card, not two.
    const engine::Vec2 close = inspect::findNamed("close.png").value();
    // No time passes between the first two taps, so the second falls while the first card is still
    // closing. Both cards have their button in the same place, so the third tap closes the other
    // one.
    session_.tap(close);
    tapAt(close);
    EXPECT_EQ(inspect::battleOutcome(), "paused");
    tapAt(close);
    EXPECT_EQ(inspect::battleOutcome(), "playing");
    EXPECT_EQ(battle::scene().getChildByTag(HandbookAdapter::kPopupContainerTag), nullptr);
}

// A hero met at a battle's start and the towers that the level brings come one after another, the later first.
TEST_F(BattleDialogsTest, StackedCardsAreReadOneAfterAnother) {
    const std::string hero = StringTunables::getString("BombMan_name");
    const std::string enemy = StringTunables::getString("Troll_name");
    HandbookAdapter::heroShow("BombMan");
    HandbookAdapter::enemyShow("Troll");
    session_.wait(0.5f);
    EXPECT_TRUE(inspect::findText(enemy));
    EXPECT_FALSE(inspect::findText(hero));

    session_.tap(inspect::findNamed("close.png").value());
    session_.wait(0.5f);
    EXPECT_FALSE(inspect::findText(enemy));
    EXPECT_TRUE(inspect::findText(hero));
    EXPECT_EQ(inspect::battleOutcome(), "paused");
}

// The card of a new hero names the hero, and lists the skills by their names alone.
TEST_F(BattleDialogsTest, TheCardOfANewHeroNamesItAndItsSkills) {
    HandbookAdapter::heroShow("BombMan");
    session_.wait(0.5f);
    ASSERT_THAT(inspect::dialogNames(), testing::Contains("UnitUnlockLayer"));
    EXPECT_TRUE(inspect::findText(StringTunables::getString("BombMan_name")));
    int skills = 0;
    for (const std::string& skill : UIHeroController::getInstance()->getHeroSkills("BombMan")) {
        const std::string title = StringTunables::getString(skill);
        // Skills whose title is not on the card are just not counted; at least three have to be
        // found.
        skills += inspect::findText(title).has_value();
        EXPECT_FALSE(inspect::findText("*" + title)) << title;
    }
    EXPECT_GE(skills, 3);
    for (const inspect::Item& text : inspect::texts()) EXPECT_FALSE(text.name.starts_with('*')) << text.name;
}

TEST_F(BattleDialogsTest, ACardThatCannotBeBuiltDoesNotPause) {
    HandbookAdapter::enemyShow("Nobody");
    EXPECT_EQ(inspect::battleOutcome(), "playing");
}

TEST_F(BattleDialogsTest, AnEarlyCallPaysForTheSkippedSecondsOnce) {
    // The first wave waits for the player, and pays nothing.
    tap("wave_flag");
    EXPECT_TRUE(BattleMgr::getInstance()->getBattleStarted());
    // A negative loss adds lives, so enemies that get through during the long wait cannot end the
    // battle.
    battle::menu().reduceLife(-1000, false);
    ASSERT_TRUE(session_.waitUntil(
        [this] {
            // A card that opens meanwhile would hold the battle, and with it the next wave's flag,
            // until it is closed.
            if (inspect::battleOutcome() == "paused") session_.pressBack();
            return shows("wave_flag");
        },
        120));

    const int before = wood();
    const engine::Vec2 flag = inspect::findNamed("wave_flag").value();
    // Wood is read right after each tap, with no time for any other income. The second tap hits
    // the same place, where the flag has already been used.
    session_.tap(flag);
    const int paid = wood();
    session_.tap(flag);
    EXPECT_GT(paid, before);
    EXPECT_EQ(wood(), paid);
}

TEST_F(BattleDialogsTest, OneRevivalIsSoldForABalanceThatEqualsItsPrice) {
    videoStock::takeOne();
    const int price = static_cast<int>(EconomyAdapter::getSaveMeCost());
    // Adds the difference, which may be negative, so the balance equals the price exactly whatever
    // the profile held.
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, price - blue());
    tap("wave_flag");
    loseAllLives();
    ASSERT_THAT(inspect::dialogNames(), ElementsAre("RevivalLayer"));
    // Declining looks the lesser answer.
    const auto pictureUnder = [](const std::string& caption) {
        // Caption and button are separate items, matched by position: the button whose middle lies
        // within 2 units of the caption's.
        const engine::Vec2 spot = inspect::findText(caption).value();
        for (const inspect::Item& button : inspect::buttons()) {
            if (button.position.distance(spot) < 2) return button.name;
        }
        return std::string("none");
    };
    EXPECT_EQ(pictureUnder("Yes"), "ui_button.png");
    EXPECT_EQ(pictureUnder("No"), "ui_btn_grey.png");

    session_.tap(inspect::findText("Yes").value());
    EXPECT_EQ(blue(), 0);
    EXPECT_EQ(battle::menu().getHUD()->getLife(), 5);
    EXPECT_EQ(inspect::battleOutcome(), "playing");

    // The second loss goes straight to defeat, with no second offer.
    loseAllLives();
    EXPECT_EQ(inspect::battleOutcome(), "lose");
}

} // namespace
