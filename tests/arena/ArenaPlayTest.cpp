/*
 * Plays the arena as a player would, by tapping through its screens and letting real battles run,
 * and then reads the outcome from the screen text and the managers' singletons. A shared fixture
 * starts from a prepared save, and its helpers wait for the lobby or the battle, because the state
 * that a test checks appears only as the session's time advances. The balance tests skip the
 * lobby: they put two defences in place directly, start the fight and call the first wave. The
 * last test drives both sides' skills within one battle.
 */
#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "arena/PvpBattleTimesManager.h"
#include "arena/PvpModeMgr.h"
#include "arena/PvpSkillMgr.h"
#include "arena/screens/PvpMapLayer.h"
#include "battle/BattleAccess.h"
#include "battle/BattleScene.h"
#include "battle/EnemyController.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/level/EnemyInfo.h"
#include "drive/Builder.h"
#include "engine/net/HttpClient.h"
#include "framework/CVUserDefault.h"
#include "framework/Game.h"
#include "framework/KslPrefs.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/ScoreBoard.h"
#include "hud/bar/PvpBar.h"
#include "server/Rivals.h"
#include "skills/BufferController.h"
#include "support/Player.h"
#include "ui/handbook/HandbookAdapter.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/projectiles/Bullet.h"
#include "units/projectiles/BulletController.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

using namespace testing;

namespace {

class ArenaPlayTest : public Test, protected Player {
protected:
    ArenaPlayTest() : Player("veteran") {
        // RankListAdapter gives no user id before a nickname is set, unless there is a social
        // login, so the name goes in first.
        KslPrefs::setEndlessPlayerName("Ann");
        // So that no unit's card stops a fight.
        for (const auto& [name, proto] : UnitFactory::getInstance()->getRoleProtosMap()) {
            HandbookAdapter::unlockEnemy(name);
            HandbookAdapter::unlockHero(name);
        }
        session.wait(1.1f);
    }

    static int fightsLeft() { return PvpBattleTimesManager::getInstance()->getBattleTimes(); }

    // A failed ASSERT ends only this helper and not the test that called it, so the steps after
    // the call still run.
    void awaitBattle() {
        ASSERT_TRUE(session.waitUntil([this] { return session.isInBattle(); }, 30));
        session.wait(4);
    }
    void awaitLobby() {
        ASSERT_TRUE(session.waitUntil([] { return inspect::screenName() == "PvpMapLayer"; }, 10));
        session.wait(1);
    }
    void callFirstWave() {
        // The point is fixed in screen coordinates and not looked up by picture, so moving that
        // control on the HUD would break each fight that starts here.
        for (int tap = 0; tap < 2; ++tap) {
            session.tap({570, 476});
            session.wait(0.3f);
        }
    }
    void saveDefence() {
        // Gaining the negative of what is held brings the wood to 0: with 300 in hand this is
        // gainWood(-300).
        battle::menu().gainWood(-battle::menu().getHUD()->getWood());
        session.pressBack();
        session.wait(0.5f);
        tap({"map_pvp_upload_btn.png"});
        awaitLobby();
    }
    // Remaps the game server's origin, after which the tests expect network errors. Call it only
    // once the steps that need an answer are done.
    static void goOffline() { engine::http::mapOrigin("http://game.fenbrook.invalid", ""); }
};

// The upload is answered by a raid that the new defence wins, hence one win before the player has
// fought. The revenge is then lost, which makes it 1 and 1, and its button gives way to the
// completed mark.
TEST_F(ArenaPlayTest, ASavedDefenceIsRaidedAndTakesItsRevengeOnce) {
    open(PvpMapLayer::create());
    tap({"Defence"});
    awaitBattle();
    battle::towers().buildTower("cannon", 6, false);
    saveDefence();
    EXPECT_TRUE(reads("Won 1, lost 0"));

    tap({"Reports", "pvp_battlefield_btn.png"});
    awaitBattle();
    // Entering the revenge has already taken one of the day's five fights.
    EXPECT_EQ(fightsLeft(), 4);
    EXPECT_EQ(battle::towers().getTowerAtPortalIndex(6)->getName(), "cannon");
    // The range covers sites 10 to 19, on the opponent's side, and at least 4 of them must be
    // occupied. The lambda returns the tower pointer as a condition, so an empty site counts as
    // false.
    EXPECT_GT(std::ranges::count_if(std::views::iota(10, 20),
                                    [](int site) { return battle::towers().getTowerAtPortalIndex(site); }),
              3);
    callFirstWave();
    ASSERT_TRUE(session.waitUntil([] { return ArenaMgr::getInstance()->getMatchResult().status == 0; }, 300));

    // The lobby is created anew, so that it shows the record as it is after the fight.
    ui::replaceScreen(PvpMapLayer::create());
    awaitLobby();
    EXPECT_TRUE(reads("Won 1, lost 1"));
    tap({"Reports"});
    EXPECT_TRUE(inspect::findNamed("pvp_battlefield_complete.png"));
    EXPECT_FALSE(inspect::findNamed("pvp_battlefield_btn.png"));
    EXPECT_THAT(session.getMissing(), IsEmpty());
}

TEST_F(ArenaPlayTest, MoreFightsAreSoldOnceADayAndNoneIsLostToTheNetwork) {
    own(CrystalType::Blue, 1500);
    open(PvpMapLayer::create());
    PvpBattleTimesManager::getInstance()->setBattleTimes(0);
    // With no fights left, the tap on an opponent leads to an offer, and the yellow button accepts
    // it. The balance falling from 1500 to 0 shows the price, and 0 + 5 gives the five fights.
    tap({"Fight", "fight_1", "btn_yellow_normal.png"});
    EXPECT_EQ(has(CrystalType::Blue), 0);
    EXPECT_EQ(fightsLeft(), 5);

    goOffline();
    // The opponent cannot be fetched, so the fight does not begin and the count must stay at 5.
    tap({"fight_2"});
    EXPECT_TRUE(reads(StringTunables::getString("network_error")));
    EXPECT_EQ(fightsLeft(), 5);
    // The day's purchase is already made, so at 0 fights the tap brings a refusal and no second
    // offer. The network is still down, yet this message is the one expected, so the count is
    // checked first.
    PvpBattleTimesManager::getInstance()->setBattleTimes(0);
    tap({"fight_3"});
    EXPECT_TRUE(reads(StringTunables::getString("pvp_short_battle_times")));
}

TEST_F(ArenaPlayTest, APlayerWithNoPlaceReadsADashForTheRank) {
    // With no answer from the server at all.
    goOffline();
    open(PvpMapLayer::create());
    EXPECT_TRUE(reads("Rank: -"));
    // A raw -1 begins with the same characters as the dash, so it is ruled out separately.
    EXPECT_FALSE(reads("Rank: -1"));
}

TEST_F(ArenaPlayTest, TheLobbySellsABoardAndSkillLevels) {
    own(CrystalType::Purple, 10);
    open(PvpMapLayer::create());
    tap({"board_3", "btn_yellow_normal.png"});
    EXPECT_EQ(PvpModeMgr::getInstance()->getBoardInfo("board_3"), "open");
    EXPECT_EQ(has(CrystalType::Purple), 0);

    // The player gets exactly the price, so a balance of 0 at the end proves that it was taken in
    // full.
    own(CrystalType::Blue, PvpSkillMgr::getInstance()->getSkill("Shield")->getPrice());
    // The grey icon of Stealth is tapped on the way and must not move the choice: Shield stays
    // selected, and it is Shield that reaches level 2.
    tap({"pvp_skill_bg_icon.png", "pvp/pvp_Shield_icon.png", "pvp/pvp_Stealth_icon_grey.png", "gift_buy_btn.png",
         "btn_yellow_normal.png"});
    EXPECT_EQ(ArenaAdapter::getArenaSkill(), "Shield");
    EXPECT_EQ(ArenaAdapter::getArenaSkillLevel("Shield"), 2);
    EXPECT_EQ(has(CrystalType::Blue), 0);
}

TEST_F(ArenaPlayTest, TheBotBuildsOnlyWhereThePlayerMay) {
    const auto spendALot = [this] {
        Builder builder("");
        // Sixty turns bring 60000 wood over 30 seconds, so a lack of wood is not what keeps a site
        // empty.
        for (int turn = 0; turn < 60; ++turn) {
            battle::menu().gainWood(1000);
            builder.spend();
            session.wait(0.5f);
        }
    };
    // The range is half open: sitesBuilt(0, 10) looks at sites 0 to 9.
    const auto sitesBuilt = [](int first, int last) {
        return std::ranges::count_if(std::views::iota(first, last),
                                     [](int site) { return battle::towers().getTowerAtPortalIndex(site); });
    };
    session.startBattle(LevelAdapter::kPVPEditLevel, {"Warrior"});
    session.wait(2);
    spendALot();
    EXPECT_GT(sitesBuilt(0, kArenaSitesPerSide), 5);
    EXPECT_EQ(sitesBuilt(kArenaSitesPerSide, 2 * kArenaSitesPerSide), 0);

    session.startBattle(LevelAdapter::kPVPLevel, {"Warrior"});
    session.wait(2);
    std::vector<std::pair<int, int>> before;
    // Towers are compared as pairs of id and level, so a tower built, removed or upgraded during
    // the fight would make the two lists differ.
    for (const Tower* tower : battle::towers().getTowers()) before.emplace_back(tower->getID(), tower->getLevel());
    spendALot();
    std::vector<std::pair<int, int>> after;
    for (const Tower* tower : battle::towers().getTowers()) after.emplace_back(tower->getID(), tower->getLevel());
    EXPECT_EQ(after, before);
}

/// A fight between two defences that the server's rivals build, left to the waves.
class DefenceFightTest : public ArenaPlayTest, public WithParamInterface<std::pair<int, int>> {
protected:
    /// Rival `number` builds the defence that a player of that arena level could afford, or of `arenaLevel`.
    void fight(int mine, int theirs, std::optional<int> arenaLevel = {}) {
        // Without arenaLevel each rival builds for its own number: fight(1, 4) sets a level 1
        // defence against a level 4 one.
        const auto defenceOf = [&](int rival) {
            return server::Rival(rival).buildDefense(arenaLevel.value_or(rival)).document;
        };
        // Both defences must be in place before the battle starts. The player's goes into the user
        // defaults, the opponent's straight into ArenaMgr, so nothing is fetched.
        corvane::CVUserDefault::setStringForKey("defense_all", defenceOf(mine));
        ArenaMgr::getInstance()->getEnemyDefense().parse(defenceOf(theirs));
        session.startBattle(LevelAdapter::kPVPLevel, {"Warrior"});
        session.wait(4);
        callFirstWave();
    }
    // Returns as soon as the fight is won or lost, and false if the time runs out first. A second
    // call goes on from where the first stopped.
    bool isDecidedWithin(float seconds) {
        const auto* game = corvane::Game::getInstance();
        return session.waitUntil([game] { return game->isWin() || game->isGameOver(); }, seconds);
    }
};

// A suite of its own, because the values given to INSTANTIATE_TEST_SUITE_P belong to one fixture
// name.
class ArenaBalanceTest : public DefenceFightTest {};

TEST_P(ArenaBalanceTest, TheStrongerDefenceWinsWithinMinutes) {
    fight(GetParam().first, GetParam().second);
    EXPECT_FALSE(isDecidedWithin(60));
    // The waits add up: the fight must last more than 1 minute and end within 8.
    ASSERT_TRUE(isDecidedWithin(420));
    // For the pair (1, 4) the comparison is false, so a defeat is expected; for (10, 6) it is
    // true, so a win is.
    EXPECT_EQ(corvane::Game::getInstance()->isWin(), GetParam().first > GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Levels, ArenaBalanceTest, Values(std::pair(1, 4), std::pair(10, 6)));

class EvenDefencesTest : public DefenceFightTest {};

// The waves grow until they break one of two defences of the highest level, even the same one on both sides. Such
// fights take from 6 to 12 minutes.
TEST_P(EvenDefencesTest, AreDecidedWithinAQuarterOfAnHour) {
    // Both sides get the highest level whatever their numbers. Who wins is left open; only the
    // time counts.
    fight(GetParam().first, GetParam().second, ArenaAdapter::kMaxLevel);
    EXPECT_TRUE(isDecidedWithin(15 * 60));
}

INSTANTIATE_TEST_SUITE_P(Rivals, EvenDefencesTest, Values(std::pair(1, 2), std::pair(9, 9), std::pair(8, 10)));

// Each side fires from its charged board: the player by a tap on it, the opponent as soon as it is full.
TEST_F(ArenaPlayTest, EachSkillActsForEitherSide) {
    PvpSkillMgr::getInstance()->setSelectedSkill("Shield");
    ArenaMgr::getInstance()->getEnemyDefense().skill = "Freeze";
    session.startBattle(LevelAdapter::kPVPLevel);
    session.wait(4);
    callFirstWave();
    PvpBar& bar = *battle::scene().getMenuLayer()->getPvpBar();
    // The position is found once, by the Shield picture, and kept, since the selected skill
    // changes later while the tap must still land on the same board.
    const std::optional<engine::Vec2> myBoard = inspect::findNamed(ArenaAdapter::getArenaSkillPicInBattle("Shield"));
    ASSERT_TRUE(myBoard);
    const auto fireFromBoard = [&](bool mine) {
        bar.getScoreBoard(mine)->setScore(ScoreBoard::kFullCharge + 1);
        session.wait(0.2f);
        if (mine) session.tap(*myBoard);
    };
    // The large hpFactor lets a walker outlast the fire it meets while the skills are tried one
    // after another.
    const auto walker = [](PVPFaction side) {
        return battle::enemies().produceEnemy({.name = "Orc_minion",
                                               .roadIndex = side == PVPFaction::Red ? 2 : 7,
                                               .pointIndex = 8,
                                               .hpFactor = 1000,
                                               .pvpFT = side});
    };
    for (const bool mine : {true, false}) {
        // The references keep both units valid for the checks even if the battle drops them.
        const engine::RefPtr<Enemy> own = walker(mine ? PVPFaction::Blue : PVPFaction::Red);
        const engine::RefPtr<Enemy> other = walker(mine ? PVPFaction::Red : PVPFaction::Blue);
        // The other side is set to "Nothing", so an effect can come only from the side under test.
        // The condition must be false before the board fires and true within 8 seconds after.
        const auto fire = [&](const char* skill, const std::function<bool()>& acts) {
            PvpSkillMgr::getInstance()->setSelectedSkill(mine ? skill : "Nothing");
            ArenaMgr::getInstance()->getEnemyDefense().skill = mine ? "Nothing" : skill;
            EXPECT_FALSE(acts()) << skill << mine;
            fireFromBoard(mine);
            EXPECT_TRUE(session.waitUntil(acts, 8)) << skill << mine;
        };
        const auto buffed = [](Enemy* unit, BufferUniqueType type) {
            // Captures by value, because the returned lambda outlives this call and its
            // parameters.
            return [=] { return battle::buffers().hasBuffer(unit, type); };
        };
        session.wait(0.5f);
        if (mine) {
            bar.getScoreBoard(true)->setScore(ScoreBoard::kFullCharge - 100);
            session.wait(0.2f);
            session.tap(*myBoard);
            EXPECT_FALSE(session.waitUntil(buffed(own, BufferUniqueType::Shield), 1)) << "short of its charge";
        }
        fire("Shield", buffed(own, BufferUniqueType::Shield));
        fire("Stealth", buffed(own, BufferUniqueType::Hiding));
        fire("Accelerate", buffed(own, BufferUniqueType::SpeedUp));
        fire("Invincible", buffed(own, BufferUniqueType::Invincible));
        // Startle and Fade show as a skill added to the unit, not as a buffer.
        fire("Startle", [&] { return own->getSkill("speedUpOnHit") != nullptr; });
        fire("Fade", [&] { return own->getSkill("invisibility") != nullptr; });
        EXPECT_FALSE(other->getHiding() || other->getInvincible());
        // The nearest to their goal are frozen, and with the waves called those may be others than the walker.
        const PVPFaction opposing = mine ? PVPFaction::Red : PVPFaction::Blue;
        fire("Freeze", [opposing] {
            return std::ranges::any_of(battle::enemies().getEnemies().scan(), [opposing](Enemy* enemy) {
                return enemy->getpvpFT() == opposing && battle::buffers().hasBuffer(enemy, BufferUniqueType::Freeze);
            });
        });

        // The player's half lies left of x = 624. For the opponent mine is false, so a unit at x =
        // 800 gives false == false and counts as on its own half.
        const auto isOnOwnHalf = [mine](const auto* unit) { return (unit->getPosition().x < 624) == mine; };
        fire("SoldierArmy", [&] { return std::ranges::any_of(battle::heroes().getHeros().scan(), isOnOwnHalf); });
        fire("RainFire", [&] { return std::ranges::any_of(battle::bullets().getBullets().scan(), isOnOwnHalf); });
        const HUDInfo* hud = mine ? battle::menu().getHUD() : battle::menu().getHUDArena();
        // One life is taken first to leave room for recovery. The starting value is captured after
        // this, so the skill must raise the reduced number.
        battle::menu().reduceLife(1, !mine);
        fire("RecoverLife", [hud, lives = hud->getLife()] { return hud->getLife() > lives; });
    }
}

} // namespace
