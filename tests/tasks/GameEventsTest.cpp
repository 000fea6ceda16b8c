/*
 * Plays one event per row of a table in a running game and checks that it finishes the
 * achievements, advances the daily tasks and sends the reports which the row lists. The fixture
 * brings a player profile into a battle or the menus. The test body then replaces the tasks, puts
 * the achievements one short of their targets, starts listening and only then acts, so that
 * reports of the set-up are not collected. A last test checks the table itself: a new achievement
 * or kind of task needs a row.
 */
#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <optional>

#include "app/BuildConfig.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/EnemyController.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/WaveController.h"
#include "battle/level/EnemyInfo.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapController.h"
#include "battle/map/MapInfo.h"
#include "economy/screens/GiftFactory.h"
#include "economy/screens/ShopLayer.h"
#include "engine/core/Log.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/TalentItem.h"
#include "equipment/TalentModel.h"
#include "equipment/screens/TalentLayer.h"
#include "framework/FileStorage.h"
#include "framework/Format.h"
#include "framework/StringTunables.h"
#include "host/SystemUi.h"
#include "hud/MenuController.h"
#include "hud/Spell.h"
#include "hud/TowerIcons.h"
#include "hud/TowerOffers.h"
#include "modes/screens/TaskMapLayer.h"
#include "pets/PetChanceMap.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetLayer.h"
#include "support/FakeJava.h"
#include "support/Player.h"
#include "tasks/AchievementName.h"
#include "tasks/AchievementTunables.h"
#include "tasks/DailyTaskMgr.h"
#include "tasks/Task.h"
#include "ui/GameUILayer.h"
#include "ui/NoTouchLayer.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/handbook/HandbookAdapter.h"
#include "ui/heroes/HeroFactory.h"
#include "ui/heroes/HeroLayer.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

using engine::Vec2;
using testing::Contains;
using testing::HasSubstr;

namespace {

using enum AchievementName;

// Declared ahead because an Event's act takes the fixture, while the fixture needs the complete
// Event as its parameter.
class GameEventsTest;

/// One thing that happens in the game, the achievements that it must finish from one short of their target, the
/// daily tasks that it must advance and what it must report to the analytics.
struct Event {
    const char* name;
    // Runs after the tasks and achievements have been prepared and the listening has begun. An
    // ASSERT inside it leaves the act alone; the checks of the test body still follow.
    std::function<void(GameEventsTest&)> act;
    // These must be finished afterwards. One row may list several that the same event feeds, such
    // as the four Kills.
    std::vector<AchievementName> finishes;
    // A count above zero is enough for these; the tasks need not be completed.
    std::vector<const char*> advances = {};
    /// Each is part of a line of the native analytics kit or of a call of the Java one.
    std::vector<std::string> reports = {};
    /// The campaign level played, or 0 for the menus.
    int level = 18;
    // The verdict rows name a profile after the level they play, such as "45"; the others take
    // this one.
    std::string profile = "veteran";
    // For state that has to be in place when the battle starts, such as hero levels or a pet bound
    // to a hero. It runs after the profile is loaded and before the session goes on.
    std::function<void()> beforeBattle = [] {};
};

// The order of the bases matters: the Player is built from GetParam, which belongs to
// TestWithParam, so that base has to come first.
class GameEventsTest : public testing::TestWithParam<Event>, public Player {
public:
    GameEventsTest() : Player(GetParam().profile) {
        // Every unit already met, so that no card stops a fight to introduce it.
        for (const auto& [name, proto] : UnitFactory::getInstance()->getRoleProtosMap()) {
            // The map holds the protos of enemies and heroes together, so each name is given to
            // both handbooks without telling them apart.
            HandbookAdapter::unlockEnemy(name);
            HandbookAdapter::unlockHero(name);
        }
        GetParam().beforeBattle();
        session.wait(1);
        if (GetParam().level > 0) {
            session.startBattle(GetParam().level, {"Warrior", "Priest"});
            // Dialogs can come up one after another during the first seconds, so the loop looks
            // again after each of four. It goes back until no dialog is left and the battle is not
            // paused; otherwise time in the battle would stand still for the act.
            for (int second = 0; second < 4; ++second) {
                session.wait(1);
                while (!inspect::dialogNames().empty() || inspect::battleOutcome() == "paused") session.pressBack();
            }
            // Enough wood for an act to build, upgrade and teach towers without earning it first.
            battle::menu().gainWood(20000);
            // A story level loses its own waves, so that the enemies are those which the act
            // sends. Other modes keep theirs, which the endless and world boss rows call by the
            // flag.
            if (LevelAdapter::isStory(GetParam().level)) battle::level().waves.clear();
        } else {
            open(GameUILayer::create());
        }
    }
    // The sink holds a pointer to this fixture and writes to its members, so it has to go before
    // they are destroyed.
    ~GameEventsTest() override { engine::setLogSink(nullptr); }

    /// From now on, with the Java kit switched on.
    void listenToReports() {
        // Called by the test body after the set-up, so reports of loading and of starting the
        // battle are not among those checked. Before this call java_ is null, and reports must not
        // be used.
        BuildConfig::getInstance()->setValue("CountlyEnable", "true");
        java_ = FakeJava::listen();
        engine::setLogSink([this](std::string_view line) {
            // The sink and reports share lines_, and the lock covers lines that are logged from
            // another thread.
            const std::lock_guard lock(linesMutex_);
            lines_.emplace_back(line);
        });
    }
    /// For what only the act can know.
    void expectReport(std::string report) { expectedReports_.push_back(std::move(report)); }
    /// The calls of the Java kit, then the lines of the native one.
    std::vector<std::string> reports() {
        std::vector<std::string> all = java_->takeCalls(java::kCountlyUtils);
        const std::lock_guard lock(linesMutex_);
        for (const std::string& line : lines_) {
            // Keeps what follows the first colon and space, so that a line ending in ": start
            // level 18" becomes "start level 18". Other log lines are dropped.
            if (line.starts_with("analytics at ")) all.push_back(line.substr(line.find(": ") + 2));
        }
        return all;
    }

    /// An enemy on the road, at the point nearest to `near`.
    static Enemy& send(const std::string& name, Vec2 near = {480, 288}, const PropertyMap& extProperty = {}) {
        EnemyInfo info;
        info.name = name;
        info.extProperty = extProperty;
        // Searches all roads for the closest point. The last point of a road is left out, so that
        // the enemy has road ahead of it, and so are wormholes. Writing point + 1 < size also
        // copes with an empty road, where size - 1 would wrap round to a huge number.
        float best = 1e9f;
        const auto& roads = BattleMgr::getInstance()->getMapInfo()->getRoads();
        for (std::size_t road = 0; road < roads.size(); ++road) {
            for (std::size_t point = 0; point + 1 < roads[road].points.size(); ++point) {
                const float distance = roads[road].points[point].position.distance(near);
                if (distance < best && !roads[road].points[point].isWormhole) {
                    best = distance;
                    info.roadIndex = static_cast<int>(road);
                    info.pointIndex = static_cast<int>(point);
                }
            }
        }
        Enemy* enemy = battle::enemies().produceEnemy(info);
        // Stops the test with the enemy's name instead of giving out a reference to nothing.
        if (!enemy) throw DriveError("no enemy " + name);
        return *enemy;
    }
    /// A blow of the battle core that leaves nothing.
    void slay(Enemy& enemy, HurtBy by = HurtBy::None) {
        // The damage is meant to be far beyond any health, so one blow is enough; the half second
        // lets the game deal with the death before anything is checked.
        enemy.hurt(1e7f, HurtType::Piercing, by, 0);
        session.wait(0.5f);
    }
    void sendAndSlay(const std::string& name) { slay(send(name)); }
    /// By its flag; the battle starts with it.
    void callFirstWave() {
        WaveInfo wave;
        wave.enemies.resize(1);
        wave.enemies[0].name = "Goblin";
        // The waves were cleared by the constructor on story levels, so one with a single Goblin
        // is put in. The controller must be initialised again after that and before the flag is
        // tapped, or it would not know the new wave.
        battle::level().waves = {wave};
        BattleMgr::getInstance()->getWaveController()->init();
        tap("wave_flag");
        session.wait(1);
    }
    void cast(Spell spell, Vec2 point) {
        // Goes straight to the menu controller instead of through taps on the spell's icon, so the
        // point is one of the battle and not of the screen.
        battle::menu().cast(spell, point, true, PVPFaction::None);
        session.wait(0.2f);
    }

    /// Until the achievement is finished, or that many seconds have passed.
    bool waitFor(AchievementName name, float seconds) {
        // Returns false when the time runs out. Some acts ignore that and try again, as the test
        // body checks the achievement in any case.
        return session.waitUntil([=] { return AchievementTunables::isFinished(name); }, seconds);
    }
    /// A finished tower on the free site nearest to the middle, that fights what comes near it.
    static int freeSite() {
        // Stays -1 when all sites are taken. Of two sites equally near, the first is kept.
        int site = -1;
        float best = 1e9f;
        const auto& sites = battle::level().towerLocations;
        for (int each = 0; each < static_cast<int>(sites.size()); ++each) {
            const float distance = sites[each].distance({480, 288});
            if (!battle::towers().getTowerAtPortalIndex(each) && distance < best) {
                best = distance;
                site = each;
            }
        }
        return site;
    }
    Tower& build(const std::string& name, int level = 1) {
        const int site = freeSite();
        // The id is kept for the upgrades, but the tower is looked up again by its site at the
        // end, so the result is whatever stands there after them. Level 2 means one upgrade: the
        // count falls to 1 and then to 0, which ends the loop.
        const int id = battle::towers().buildTower(name, site, false)->getID();
        while (--level > 0) battle::towers().upgradeTower(id, site);
        session.wait(1.5f);
        return *battle::towers().getTowerAtPortalIndex(site);
    }
    /// Sends minions past a tower, a few at a time, until the achievement is finished.
    bool feed(const Tower& tower, AchievementName name, Vec2 where = {}, int group = 1) {
        // A zero point stands for "at the tower itself", so the origin cannot be asked for.
        if (where == Vec2()) where = tower.getPosition();
        // At most 40 rounds of 3 seconds, two minutes of the game. A new group comes each round,
        // because the earlier minions may have died by other hands or walked past.
        for (int round = 0; round < 40; ++round) {
            for (int each = 0; each < group; ++each) send("Orc_minion", where);
            if (waitFor(name, 3)) return true;
        }
        return false;
    }
    /// A point of a road at about that distance from the tower.
    static Vec2 roadPointAround(const Tower& tower, float distance) {
        Vec2 best;
        for (const Road& road : BattleMgr::getInstance()->getMapInfo()->getRoads()) {
            for (const RoadPoint& point : road.points) {
                // How far a point's distance is from the one wanted: for 260, a point at 250 is
                // off by 10 and beats one at 280, which is off by 20.
                const auto off = [&](Vec2 each) { return std::abs(each.distance(tower.getPosition()) - distance); };
                if (off(point.position) < off(best)) best = point.position;
            }
        }
        return best;
    }
    static Hero& hero(const std::string& name = "Warrior") {
        // Looks through all that the hero controller holds, which includes the robots of a
        // steam_works and not just the two heroes the battle starts with.
        for (Hero* each : battle::heroes().getHeros()) {
            if (each->getName() == name) return *each;
        }
        throw DriveError("no hero " + name);
    }
    // This overload would hide the one of Player, which taps a list of names in turn; the using
    // declaration below brings that back.
    void tap(const std::string& name) { Player::tap({name}); }
    using Player::tap;
    void answerPayment() {
        // A failed ASSERT returns from this method alone, so the act carries on without a payment
        // and the later checks fail too.
        ASSERT_NE(session.host().getSystemUi().getPrompt(), nullptr);
        session.host().getSystemUi().answer(true);
        session.wait(0.5f);
    }
    /// Waits for the verdict's screen to have counted the battle.
    void win() {
        BattleMgr::getInstance()->win();
        session.wait(3);
    }

protected:
    // Protected because the test body is a class derived from this one and reads the list.
    std::vector<std::string> expectedReports_;

private:
    std::shared_ptr<FakeJava> java_;
    std::mutex linesMutex_;
    std::vector<std::string> lines_;
};

// The buttons with a price are found by their picture; the talent, hero skill and equipment
// screens all use it.
constexpr char kPriceButton[] = "btn_yellow_normal.png";
/// Where the fourth map ends.
constexpr int kFourthMapsLastLevel = 12;

// The fields are given by position: name, act, finishes, advances, reports, level, profile,
// beforeBattle. Whatever is left off the end takes its default, so a row that names no level plays
// level 18. Reports call that Normal 6-3 and level 45 Normal 15-3, as there are three levels to a
// map: 6 x 3 = 18.
const Event kEvents[] = {
    {"AnEnemyDies", [](GameEventsTest& game) { game.sendAndSlay("Goblin"); }, {Kills1, Kills2, Kills3, Kills4}},
    {"AnOrcMinionDies",
     [](GameEventsTest& game) { game.sendAndSlay("Orc_minion"); },
     {OrcMinionKills},
     {TaskKind::kKill}},
    {"AGoblinDiesInItsRush",
     [](GameEventsTest& game) {
         Enemy& goblin = game.send("Goblin");
         // A light blow sets off the rush, and the short wait lets it begin; killed at once, the
         // goblin would not count as hasted.
         goblin.hurt(1, HurtType::Plain, HurtBy::None, 0);
         game.session.wait(0.2f);
         game.slay(goblin);
     },
     {HastedKills}},
    {"AStalkerDiesUnseen",
     [](GameEventsTest& game) {
         Enemy& stalker = game.send("Stalker");
         // The stalker does not hide from the start, so the blow waits until it has, for up to 30
         // seconds.
         ASSERT_TRUE(game.session.waitUntil([&] { return stalker.getHiding(); }, 30));
         game.slay(stalker);
     },
     {HiddenKills}},
    {"ABatFalls", [](GameEventsTest& game) { game.sendAndSlay("Fire_bat"); }, {FlyingKills}},
    {"TheNamelessKnightFalls", [](GameEventsTest& game) { game.sendAndSlay("Blank_knight"); }, {BlankKnightKills}},
    {"ABossFalls", [](GameEventsTest& game) { game.sendAndSlay("Orc_chief"); }, {BossKills}},
    {"TheRoyalWizardLetsHisCaptiveGo",
     [](GameEventsTest& game) {
         // The extra property gives this wizard his captive; the five seconds after his death
         // leave time for the scene in which she goes free.
         game.slay(game.send("Royal_wizard", {480, 288}, {{"withWoman", "true"}}));
         game.session.wait(5);
     },
     {CaptiveFreed}},
    {"ACrowdFallsAtOnce",
     [](GameEventsTest& game) {
         std::vector<Enemy*> crowd;
         // A streak depends on when the kills happen, so being one short beforehand is not enough.
         // The blows fall without a step of the session between them; slay would wait half a
         // second after each, 150 seconds for all 301.
         for (int each = 0; each < 301; ++each) crowd.push_back(&game.send("Orc_minion"));
         for (Enemy* minion : crowd) minion->hurt(1e7f, HurtType::Piercing, HurtBy::None, 0);
         game.session.wait(1);
     },
     {ShortKillStreak, LongKillStreak}},
    {"FireRainKills",
     [](GameEventsTest& game) {
         // The rain can miss a minion that walks on, so up to ten are tried, each with 5 seconds
         // for the fire to work.
         for (int round = 0; round < 10 && !AchievementTunables::isFinished(FireRainKills); ++round) {
             const Enemy& minion = game.send("Orc_minion");
             game.session.wait(0.2f);
             game.cast(Spell::FireRain, minion.getPosition());
             game.waitFor(FireRainKills, 5);
         }
     },
     {FireRainKills}},
    {"TheFreezeSpellCatchesAnEnemy",
     [](GameEventsTest& game) {
         const Enemy& goblin = game.send("Goblin");
         game.session.wait(0.2f);
         game.cast(Spell::Freeze, goblin.getPosition());
         game.session.wait(1);
     },
     {EnemiesFrozen}},
    {"SoldiersAreCalled",
     [](GameEventsTest& game) { game.cast(Spell::CallSoldiers, game.hero().getPosition()); },
     {SoldiersCalled}},
    {"APropIsUsedFromTheBag",
     [](GameEventsTest& game) {
         // The goblin is there for the frozen prop to catch, so that one use finishes both
         // PropsUsed and EnemiesFrozen.
         game.send("Goblin");
         game.tap("ui_prop_bag_0.png");
         game.tap("ui_prop_frozen.png");
         game.session.wait(3);
     },
     {PropsUsed, EnemiesFrozen},
     {TaskKind::kProp},
     {"event btn_openBag Normal 6-3", "event event_prop_freezeAll Normal 6-3",
      "record(ITEM, [NAME TYPE], [prop_freezeAll use], 2, 1)"}},
    {"ManaIsBoughtWithCrystals",
     [](GameEventsTest& game) {
         game.callFirstWave();
         // Casting all the spells spends mana before more is bought. The one purchase for 110
         // crystals then finishes the three crystal achievements together, as each lacks a single
         // one.
         for (const Spell spell : kSpells) game.cast(spell, game.hero().getPosition());
         game.tap("ui_addmana.png");
     },
     {CrystalsSpent1, CrystalsSpent2, CrystalsSpent3},
     {TaskKind::kAddMana},
     {"buy 1 prop_gainMana at 110.00", "event btn_addMana Normal 6-3",
      "record(DIAMOND_BLUE, [action], [gainMana], 1, 1, 110.00)"}},
    {"ATowerIsBuiltByTwoTaps",
     [](GameEventsTest& game) {
         game.session.tap(battle::sitePosition(game.freeSite()).value());
         game.session.wait(0.4f);
         // The first tap on the icon selects the tower and the second confirms it. This row goes
         // through the screen, unlike build, since the report of a built tower is part of what it
         // checks.
         game.tap(getTowerIcon("bunker"));
         game.tap(getTowerIcon("bunker"));
         game.session.wait(3);
     },
     {TowersBuilt},
     {},
     {"event event_buildTower level,Normal 6-3|tower,bunker|tower_level,bunker_lv1"}},
    {"TheMidasFlaskTurnsAnEnemyToWood",
     [](GameEventsTest& game) {
         // The tower is upgraded to level 2 before it learns its skill. The minions then come past
         // until the flask has turned one of them to wood.
         Tower& lab = game.build("alchemist_lab", 2);
         advanceSkill(lab, "midas");
         EXPECT_TRUE(game.feed(lab, AlchemyKills));
     },
     {AlchemyKills},
     {},
     {"event event_learnTowerSkill level,Normal 6-3|skill,midas|skill_level,midas_lv1"}},
    {"InfernobotsShootAnEnemy",
     [](GameEventsTest& game) {
         const Tower& works = game.build("steam_works");
         // The shots come from the robots and not from the building, so the minions are sent to
         // where the first robot stands.
         EXPECT_TRUE(game.feed(works, GunKills, GameEventsTest::hero("Infernobot_A").getPosition()));
     },
     {GunKills}},
    {"TheBlackArtsStrikeAnEnemy",
     [](GameEventsTest& game) { EXPECT_TRUE(game.feed(game.build("black_arts_tower"), LightningKills)); },
     {LightningKills}},
    {"TheSuperCannonsHitAnEnemy",
     [](GameEventsTest& game) { EXPECT_TRUE(game.feed(game.build("super_cannons"), SuperCannonKills)); },
     {SuperCannonKills}},
    {"TheArtillerysRocketsHitAnEnemy",
     [](GameEventsTest& game) {
         Tower& artillery = game.build("artillery", 2);
         advanceSkill(artillery, "missileLauncher");
         // Beyond the shells' reach and within the rockets'.
         EXPECT_TRUE(game.feed(artillery, MissileKills, GameEventsTest::roadPointAround(artillery, 260), 4));
     },
     {MissileKills}},
    {"MiceBuryAMine",
     [](GameEventsTest& game) {
         Tower& artillery = game.build("artillery", 2);
         advanceSkill(artillery, "miner");
         // No enemy is needed here; the mice dig by themselves within the minute.
         EXPECT_TRUE(game.waitFor(MinesBuried, 60));
     },
     {MinesBuried}},
    {"TheWurmSwallowsAHero",
     [](GameEventsTest& game) {
         const Enemy& wurm = game.send("Wurm");
         // The hero is walked onto the wurm again and again, up to 12 times with 5 seconds each.
         // He is fetched anew each round and left alone while dead, because he may die in the
         // fight without having been swallowed.
         for (int round = 0; round < 12 && !AchievementTunables::isFinished(HeroEaten); ++round) {
             Hero& warrior = game.hero();
             if (!warrior.isDead()) warrior.relocate({warrior.getPosition(), wurm.getPosition()}, false);
             game.waitFor(HeroEaten, 5);
         }
     },
     {HeroEaten}},
    {"TheDemonWrecksATower",
     [](GameEventsTest& game) {
         const Tower& bunker = game.build("bunker");
         // The demon appears on the road point nearest to the bunker, so that the tower is within
         // its reach from the beginning.
         game.send("Primal_demon", bunker.getPosition());
         EXPECT_TRUE(game.waitFor(TowersLost, 60));
     },
     {TowersLost}},
    {"AHeroWalksAMarathon",
     [](GameEventsTest& game) {
         Hero& warrior = game.hero();
         const Vec2 home = warrior.getPosition();
         Vec2 far;
         do {
             // Rolls again until the point can be reached and lies at least 250 from home, so that
             // a leg is long enough to count for something.
             far = battle::rollPoint(960, 576);
         } while (!battle::map().isReachable(far) || far.distance(home) < 250);
         // Even legs lead away and odd ones home. A hundred legs of at least 250 make 25,000 at
         // the least, and a leg that is not over within 20 seconds is replaced by the next.
         for (int leg = 0; leg < 100 && !AchievementTunables::isFinished(HeroMarathon); ++leg) {
             warrior.relocate({warrior.getPosition(), leg % 2 == 0 ? far : home}, false);
             game.session.waitUntil([&] { return warrior.getRoleState() == RoleState::Standing; }, 20);
         }
     },
     {HeroMarathon}},
    {"TheFirstWaveIsCalled",
     [](GameEventsTest& game) { game.callFirstWave(); },
     {HeroesFielded},
     {},
     {"event btn_next_wave Normal Level 6-3", "start level 18"}},
    {"AHeroReachesTheTopLevelBesideTwoOthers",
     [](GameEventsTest&) { GameEventsTest::hero().gainExp(1e7f); },
     {HeroesAtTopLevel},
     {TaskKind::kLevelUp},
     {"record(HERO_LEVEL, [Warrior], [99], 1, 1)"},
     18,
     "veteran",
     [] {
         // Warrior is one level below the 99 that the report gives, and the two others are already
         // there, so his one rise completes the three. The levels are stored before the battle
         // starts, because its heroes are made from them.
         FileStorage::setHeroLevel("Warrior", 98);
         for (const char* other : {"Priest", "Assassin"}) FileStorage::setHeroLevel(other, 99);
     }},

    // Verdicts.
    {"TheLastNormalLevelIsWonWithThreeStars",
     [](GameEventsTest& game) { game.win(); },
     {NormalStars},
     {TaskKind::kWinLevel, TaskKind::kThreeStars},
     {"event event_winLevel equipNum,0|level,Normal 15-3|petEggNum,0|star,3|", "finish level 45", "bonus 1537 from 3",
      "bonus 300 from 8", "record(GOAL_C_45, [STAR], [3], 1, 1)", "record(CAMPAIGN_A_45, [NAME], [普通 15-3], 1, 1)",
      "record(DIAMOND_BLUE, [TYPE action], [get win], 2, 1, 1537.00)",
      "record(DIAMOND_PURPLE, [TYPE action], [get win], 2, 1, 3.00)",
      "record(CAMPAIGN_CLEAR, [NAME], [普通 15-3], 1, 1)", "record(GOAL_DAILYEVENTS, [EVENTID], [default2], 1, 1)"},
     LevelAdapter::kLastNormalLevel,
     "45"},
    {"TheLastHardLevelIsWonWithThreeStars",
     [](GameEventsTest& game) { game.win(); },
     {HardStars},
     {TaskKind::kWinLevel, TaskKind::kThreeStars},
     {"finish level 90", "record(CAMPAIGN_A_90, [NAME], [困难 15-3], 1, 1)",
      "record(CAMPAIGN_CLEAR, [NAME], [困难 15-3], 1, 1)"},
     LevelAdapter::kLastHardLevel,
     "90"},
    {"TheFourthMapIsClearedForTheFirstTime",
     [](GameEventsTest& game) { game.win(); },
     {FourthMapCleared},
     {},
     {"finish level 12", "record(GOAL_C_12, [STAR], [3], 1, 1)"},
     kFourthMapsLastLevel,
     std::to_string(kFourthMapsLastLevel)},
    {"AWonBattleWithAPetBanksItsEggsAndFragments",
     [](GameEventsTest& game) {
         const auto& fragments = EquipmentSystem::getInstance()->getEquipmentSysProto().getEquipFragments();
         // Picks a fragment with a drop value above zero and fights the enemy that drops it. Drops
         // are a matter of chance, so 300 of them fall, and the act stops if none left a fragment.
         const auto dropper = std::ranges::find_if(fragments, [](const auto& each) { return each.second.c1 > 0; });
         ASSERT_NE(dropper, fragments.end());
         std::vector<Enemy*> crowd;
         for (int each = 0; each < 300; ++each) crowd.push_back(&game.send(dropper->second.enemy));
         for (Enemy* enemy : crowd) enemy->hurt(1e7f, HurtType::Piercing, HurtBy::None, 0);
         game.session.wait(1);
         ASSERT_FALSE(EquipmentSystem::getInstance()->getEquipFragmentsInBattle().empty());
         // The fragment task asks for a quality, so it is given that of the fragment which these
         // enemies drop; otherwise it might not advance.
         DailyTaskMgr::getInstance()->getTask(TaskKind::kFragment)->targetName = dropper->second.quality;
         // Counted before the victory banks them.
         game.expectReport(corvane::format("equipNum,%d|level,Normal 6-3|petEggNum,%d|",
                                           EquipmentSystem::getInstance()->getEquipFragmentsDropCountInBattle(),
                                           PetSystem::getInstance()->getTotalDropCount()));
         game.win();
     },
     {BattlesWithPets},
     {TaskKind::kEgg, TaskKind::kFragment, TaskKind::kWinLevel},
     {},
     18,
     "veteran",
     [] {
         auto* pets = PetSystem::getInstance();
         // The pet has to be bound before the battle, or the hero would go in without it. The
         // chances are a copy, so they must be set again after the change; with a single weight
         // the result does not hang on the game's own table.
         pets->bindPetToHero(pets->hatchingEgg(1, 1, "slime")->uId, "Warrior");
         PetChanceMap chances = pets->getPetChanceMap();
         chances.dropWeights = {{30, 1, 1}};
         pets->setPetChanceMap(chances);
     }},
    {"AnEndlessRecordIsSubmitted",
     [](GameEventsTest& game) {
         game.tap({"wave_flag"});
         for (int wave = 0; wave < 3; ++wave) {
             // Gives each of three waves 15 seconds to come out and then kills whatever is on the
             // field, so that there is a record to submit. The level is 90 + 16 = 106, which the
             // reports name as the first endless one.
             game.session.wait(15);
             for (Enemy* enemy : battle::enemies().getEnemies()) enemy->hurt(1e7f, HurtType::Piercing, HurtBy::None, 0);
             game.session.wait(1);
         }
         game.win();
     },
     {},
     {TaskKind::kEndless},
     {"finish level 106", "record(TRIAL_ENDLESS, [NAME], [无尽 1], 1, 1)"},
     LevelAdapter::kLastHardLevel + 16},
    {"AnArenaFightStarts",
     [](GameEventsTest& game) {
         // Two taps on the same fixed point, with a pause between them so that each is taken as
         // its own.
         for (int tap = 0; tap < 2; ++tap) game.session.tap({570, 476}), game.session.wait(0.3f);
         game.session.wait(1);
     },
     {},
     {TaskKind::kPvp},
     {"start level 10000"},
     LevelAdapter::kPVPLevel},
    {"AWorldBossFightStarts",
     [](GameEventsTest& game) {
         game.tap({"wave_flag"});
         game.session.wait(1);
     },
     {},
     {TaskKind::kWorldBoss},
     {"start level 1000"},
     LevelAdapter::kWDBossLevel},
    {"TheBattleIsLeftFromThePauseDialog",
     [](GameEventsTest& game) {
         game.callFirstWave();
         // Leaving counts as a loss, as the "fail level 18" report shows. It differs from the
         // defeat in the next row by finished,0 instead of finished,1.
         game.tap({"ui_pause.png", "ui_p_menu.png"});
     },
     {},
     {},
     {"event btn_pause Normal 6-3", "event btn_backToMenu Normal 6-3",
      "event event_loseLevel finished,0|level,Normal 6-3|", "fail level 18"}},
    {"TheBattleIsLost",
     [](GameEventsTest& game) {
         BattleMgr::getInstance()->lose();
         game.session.wait(3);
     },
     {},
     {},
     {"event event_loseLevel finished,1|level,Normal 6-3|", "fail level 18"}},

    // The menus.
    {"TheLastSoldierTalentIsBought",
     [](GameEventsTest& game) {
         // Puts the talent at level 0, whatever the profile had, so that the purchase on the
         // screen takes it to the level 1 of the report. This must come before the layer is
         // created, which shows the level it finds.
         TalentModel::getInstance()->produceTalent("ultimate_training")->upgrade(0);
         game.open(TalentLayer::create());
         game.tap({"ultimate_training", kPriceButton});
     },
     {UltimateTraining},
     {TaskKind::kTalent},
     {"enter um_page_TalentScene", "buy 1 buy_talent_solider at 2500.00",
      "record(DIAMOND_BLUE, [action], [countly_bc_use_upgrade_skill], 1, 1, 2500.00)",
      "record(TALENT_LEVEL, [ultimate_training], [1], 1, 1)"},
     0},
    {"TheLastTowerTalentIsBought",
     [](GameEventsTest& game) {
         TalentModel::getInstance()->produceTalent("scientific_research")->upgrade(0);
         game.open(TalentLayer::create());
         // The tower talents are behind their own tab, which has to be opened before the talent
         // can be tapped.
         game.tap({"Towers", "scientific_research", kPriceButton});
     },
     {ScientificResearch, CrystalsSpent1},
     {TaskKind::kTalent},
     {"buy 1 buy_talent_price at 900.00", "record(TALENT_LEVEL, [scientific_research], [1], 1, 1)"},
     0},
    {"AHeroSkillIsUpgraded",
     [](GameEventsTest& game) {
         // As with the talents, the skill goes to level 0 first, so that one purchase brings it to
         // level 1.
         HeroFactory::getInstance()->upgradeSkill("Warrior", "necromastery", 0);
         game.open(HeroLayer::create("Warrior", "skill"));
         game.tap({"necromastery", kPriceButton});
     },
     {},
     {TaskKind::kSkill},
     {"enter um_page_HeroScene", "buy 1 um_buy_skill_Warrior at 150.00",
      "record(DIAMOND_BLUE, [action], [countly_bc_use_upgrade_heroSkill], 1, 1, 150.00)",
      "record(HERO_SKILL_LEVEL, [necromastery], [1], 1, 1)"},
     0},
    {"AnEquipmentPieceIsUpgraded",
     [](GameEventsTest& game) {
         game.open(HeroLayer::create("Warrior", "equipment"));
         game.tap({"weapon", kPriceButton});
         // A further dialog may open instead of the upgrade taking place at once; if so, its price
         // button is tapped and then the original one again.
         if (!inspect::dialogNames().empty()) game.tap({kPriceButton, kPriceButton});
     },
     {},
     {TaskKind::kEquip},
     {"event event_upgrade_equip equipLevel,2|equipName,weapon|heroName,Warrior|",
      "use 1 um_buy_upgrade_equip at 200.00",
      "record(DIAMOND_PURPLE, [TYPE action], [use countly_pc_use_upgrade_equip], 2, 1, 2.00)",
      "record(EQUIPMENT_LEVEL, [weapon], [2], 1, 1)"},
     0},
    {"APetIsComposed",
     [](GameEventsTest& game) {
         // Three equal pets of level 1 are what one of level 2 is made from. The fill-up button
         // puts them in place, and it is found by its text in the current language.
         for (int each = 0; each < 3; ++each) PetSystem::getInstance()->hatchingEgg(1, 1, "slime");
         game.open(PetLayer::create());
         game.session.tap({798, 84});
         game.session.wait(1);
         game.tap({StringTunables::getString("ui_button_fillup")});
         game.session.tap({799, 89});
         game.session.wait(3);
     },
     {},
     {TaskKind::kPetMix},
     {"enter um_page_PetScene", "event event_mix_pet level,Hard Level 15-3|petLevel,2|petName,slime|subLevel,1",
      "use 1 um_buy_pet_mix at 200.00",
      "record(DIAMOND_PURPLE, [TYPE action], [use countly_pc_use_pet_mix], 2, 1, 2.00)",
      "record(PET_LEVEL, [slime], [2], 1, 1)"},
     0},
    {"AnExpeditionFightStarts",
     [](GameEventsTest& game) {
         game.open(TaskMapLayer::create());
         // Past the offer that greets a newcomer to the map.
         while (!inspect::dialogNames().empty()) game.session.pressBack();
         game.tap({"flag_1", "Fight"});
         game.session.wait(1);
     },
     {},
     {TaskKind::kExpedition},
     {"enter um_page_TaskScene", "start level 91"},
     0},
    {"TheBigGiftIsPaidFor",
     [](GameEventsTest& game) {
         // The gift is tapped like any button, but the purchase goes through the system's payment
         // prompt, which answerPayment accepts. The reports cover both the money paid and the 120
         // purple crystals received.
         game.show(GiftFactory::createGift(GiftFactory::GiftType::Big, nullptr));
         game.tap({"gift_buy_btn.png"});
         game.answerPayment();
     },
     {},
     {TaskKind::kBigGift},
     {"record(IAP, 1)", "pay 9.99 by 2 for 12000",
      "record(DIAMOND_PURPLE, [TYPE action], [get countly_pc_get_big_gift], 2, 1, 120.00)",
      "record(IAP_PAY_SUCCESS, [TYPE], [big_gift], 1, 1, 9.99)",
      "record(VALUABLE_PACKAGE, [TYPEID], [Buy_BigPackage], 1, 1)"},
     0},
    {"CrystalPacksArePaidFor",
     [](GameEventsTest& game) {
         game.open(ShopLayer::create(true, false));
         // Two purchases in one visit, each with its own prompt to answer. The purple packs are
         // behind a tab, so that is tapped before the second.
         game.tap({"blue_crystal2"});
         game.answerPayment();
         game.tap({"Purple", "purple_crystal2"});
         game.answerPayment();
     },
     {},
     {TaskKind::kBuyBlueCrystal, TaskKind::kBuyPurpleCrystal},
     {"pay 9.99 by 2 for 12000", "record(DIAMOND_BLUE, [TYPE action], [get countly_bc_get_shop], 2, 1, 10000.00)",
      "record(IAP_PAY_SUCCESS, [TYPE], [blue_crystal2], 1, 1, 9.99)", "pay 9.99 by 2 for 1", "bonus 12000 from 1",
      "record(DIAMOND_PURPLE, [TYPE action], [get countly_pc_get_shop], 2, 1, 100.00)",
      "record(IAP_PAY_SUCCESS, [TYPE], [purple_crystal2], 1, 1, 9.99)"},
     0},
};

// GoogleTest finds this through the namespace of Event; without it, a failing row would be printed
// as raw bytes.
void PrintTo(const Event& event, std::ostream* out) { *out << event.name; }

/// Every kind that the game reports, the kill first.
constexpr const char* kTaskKinds[] = {
    TaskKind::kKill,
    TaskKind::kFragment,
    TaskKind::kEgg,
    TaskKind::kWinLevel,
    TaskKind::kThreeStars,
    TaskKind::kEndless,
    TaskKind::kPvp,
    TaskKind::kWorldBoss,
    TaskKind::kProp,
    TaskKind::kAddMana,
    TaskKind::kLevelUp,
    TaskKind::kEquip,
    TaskKind::kSkill,
    TaskKind::kTalent,
    TaskKind::kPetMix,
    TaskKind::kExpedition,
    TaskKind::kBigGift,
    TaskKind::kBuyBlueCrystal,
    TaskKind::kBuyPurpleCrystal,
};

// GoogleTest allows just letters, digits and underscores in these names and no two alike, so the
// names in the table are written as single words.
std::string nameOf(const testing::TestParamInfo<Event>& info) { return info.param.name; }

TEST_P(GameEventsTest, FinishesItsAchievementsAdvancesItsTasksAndIsReported) {
    // A reference to the manager's own list, so replacing the tasks here changes what the game
    // advances. The targets of 100000 keep tasks from being completed along the way.
    std::vector<Task>& tasks = DailyTaskMgr::getInstance()->getTasks();
    tasks.clear();
    for (const char* kind : kTaskKinds) tasks.emplace_back(kind, 100000);
    tasks.front().targetName = "Orc_minion";
    for (Task& task : tasks) {
        // For these two the target is not a number of times but the level to be won, so it has to
        // be the level that the row plays.
        if (task.type == TaskKind::kWinLevel || task.type == TaskKind::kThreeStars)
            task.setTargetCount(GetParam().level);
    }
    // The size is read before the new task is added, so the total asks for the 19 others.
    tasks.emplace_back(TaskKind::kTotal, static_cast<int>(tasks.size()));

    for (const AchievementName name : GetParam().finishes) {
        const AchievementInfo* info = nullptr;
        // Places follow the display order, which sorting can change, so the entry is searched by
        // its index instead of being taken from that place.
        for (int place = 0; place < AchievementTunables::getAchievementCount(); ++place) {
            if (AchievementTunables::getAchievementInfo(place)->index == name)
                info = AchievementTunables::getAchievementInfo(place);
        }
        ASSERT_NE(info, nullptr);
        AchievementTunables::setValue(name, info->request - 1);
        // Makes sure that the event, and not the preparation or the profile, is what finishes the
        // achievement.
        ASSERT_FALSE(AchievementTunables::isFinished(name)) << static_cast<int>(name);
    }

    listenToReports();
    GetParam().act(*this);
    const std::vector<std::string> sent = reports();
    std::vector<std::string> expected = GetParam().reports;
    // Reports that the act had to work out itself, such as the number of eggs dropped, are checked
    // like those of the table.
    expected.insert(expected.end(), expectedReports_.begin(), expectedReports_.end());
    // Each expected text may be part of any report, in any order, and further reports do no harm.
    for (const std::string& report : expected) EXPECT_THAT(sent, Contains(HasSubstr(report)));
    for (const AchievementName name : GetParam().finishes) {
        EXPECT_TRUE(AchievementTunables::isFinished(name)) << static_cast<int>(name);
    }
    for (const char* kind : GetParam().advances) {
        EXPECT_GT(DailyTaskMgr::getInstance()->getTask(kind)->getCurrentCount(), 0) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Play, GameEventsTest, testing::ValuesIn(kEvents), nameOf);

// Checks the table without playing it. Sets make repeated entries count once, so several rows may
// share an achievement or a kind.
TEST(GameEventsTableTest, HoldsEveryAchievementAndEveryKindOfTask) {
    std::set<int> achievements;
    std::set<std::string> kinds;
    for (const Event& event : kEvents) {
        for (const AchievementName name : event.finishes) achievements.insert(static_cast<int>(name));
        kinds.insert(event.advances.begin(), event.advances.end());
    }
    // The indices run from 0 to HardStars, so a complete set has one more entry than that index.
    // An achievement added after HardStars would not be noticed here.
    EXPECT_EQ(achievements.size(), static_cast<std::size_t>(HardStars) + 1);
    EXPECT_EQ(kinds, std::set<std::string>(std::begin(kTaskKinds), std::end(kTaskKinds)));
}

} // namespace
