#include <sys/wait.h>

#include <chrono>
#include <numeric>

#include "ServerProgram.h"
#include "arena/ArenaDefense.h"
#include "arena/ArenaMgr.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "framework/CVUserDefault.h"
#include "framework/Format.h"
#include "framework/Game.h"
#include "framework/KslPrefs.h"
#include "modes/EndlessRankMgr.h"
#include "server/WorldBoss.h"
#include "support/BossBattle.h"
#include "support/Servers.h"
#include "tasks/MessageCenter.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"
#include "worldboss/WDBoss.h"
#include "worldboss/WDBossMgr.h"
#include "worldboss/WorldBossModeMgr.h"
#include "worldboss/screens/WorldBossMapLayer.h"

using namespace testing;

namespace {

/// What one player does, and so what the other should come to see.
struct Deeds {
    std::string name;
    int wave;
    int score;
    const char* tower;
    int site;
    float damage;
};

constexpr int kEndlessLevel = 4;
const Deeds kAnn{"Ann", 120, 3400, "steel_works", 3, 30'000};
const Deeds kBob{"Bob", 95, 5100, "artillery", 7, 40'000};

/// A game on the shared server, with its own save folder.
class Game {
public:
    /// A save folder that a game has used before keeps what it had with the profile "fresh".
    Game(const std::string& url, const std::filesystem::path& saveFolder, const std::string& profile = "veteran")
        : session_({.host = {.display = HostOptions::Display::None,
                             .size = {960, 576},
                             .saveFolder = saveFolder,
                             .locale = "us",
                             .serverUrl = url},
                    .profile = profile}) {}

    void play(const Deeds& mine) {
        KslPrefs::setEndlessPlayerName(mine.name);
        session_.wait(1.1f);
        EndlessRankMgr::getInstance()->submitMyScore(kEndlessLevel, mine.wave, mine.score, mine.name, true);
        settle();
        leaveDefense(mine);
        fightTheBoss(mine.damage);
    }

    /// True once all that the other has done shows on this side.
    bool sees(const Deeds& theirs) {
        session_.skip(11 * 60);
        auto* endless = EndlessRankMgr::getInstance();
        endless->fetchLevelRanking(kEndlessLevel, 1, 50);
        auto* war = WDBossMgr::getInstance();
        war->fetchRankInfo();
        auto* arena = ArenaMgr::getInstance();
        arena->getChallengeList({});
        settle();

        const auto& runs = endless->getRankListByLevelIndex(kEndlessLevel);
        const bool seesRun = std::ranges::any_of(runs, [&](const EndlessRankItem& run) {
            return run.name == theirs.name && run.wave == theirs.wave && run.score == theirs.score;
        });
        const auto& fighters = war->getRankInfo().rankList;
        const bool seesDamage = std::ranges::any_of(fighters, [&](const WDBossRankItem& fighter) {
            return fighter.name == theirs.name && fighter.damage == static_cast<long>(theirs.damage);
        });
        const auto& opponents = arena->getChallengeList();
        const auto opponent = std::ranges::find(opponents, theirs.name, &ArenaItem::name);
        if (!seesRun || !seesDamage || opponent == opponents.end()) return false;

        std::optional<bool> fetched;
        arena->setEnemyInfo(*opponent);
        arena->fetchEnemyDefense(opponent->did, [&fetched](bool success) { fetched = success; });
        settle();
        const auto& towers = arena->getEnemyDefense().towers;
        return fetched == true && towers.size() == 1 && towers[0].name == theirs.tower &&
               towers[0].portal == theirs.site;
    }

    void settle() { session_.wait(0.1f); }

    /// Fells the boss alone and collects the award for the war on the rank panel, if it offers one.
    void killTheBoss() {
        KslPrefs::setEndlessPlayerName("Wren");
        session_.wait(1.1f);
        openBossLobby(session_);
        WDBoss& boss = startBossFight(session_);
        session_.wait(3);
        for (const Corner corner : kCorners) boss.getLeg(corner)->hurt(1e6f);
        session_.wait(1);
        boss.hurt(1e7f);
        session_.wait(2);
        EXPECT_TRUE(WDBossMgr::getInstance()->getStatus().dead);
        EXPECT_TRUE(returnFromBossFight(session_));
    }
    /// True when the rank panel offered an award, which is then taken.
    bool collectAward() {
        if (!inspect::findNamed("world_boss_rank_normal_us.png")) {
            ui::replaceScreen(WorldBossMapLayer::create());
            session_.wait(3);
        }
        tap("world_boss_rank_normal_us.png");
        const bool offered = inspect::findNamed("world_boss_receive_btn.png").has_value();
        if (offered) tap("world_boss_receive_btn.png");
        // Leaving the screen pays what was not collected.
        ui::replaceScreen(GameUILayer::create());
        session_.wait(1);
        return offered;
    }
    /// What the player has to show for the wars.
    static std::string earnings() {
        return corvane::format(
            "%d purple, %ld points, %zu in the inbox", CrystalManager::getInstance()->getCoin(CrystalType::Purple),
            WorldBossModeMgr::getInstance()->getTotalScore(), MessageCenter::getInstance()->getAwards().size());
    }

private:
    void tap(const std::string& name) {
        const auto place = inspect::findNamed(name);
        if (!place) throw DriveError("nothing shows " + name);
        session_.tap(*place);
        session_.wait(0.5f);
    }

    void leaveDefense(const Deeds& mine) {
        const ArenaTower tower{.portal = mine.site, .name = mine.tower, .level = 2};
        corvane::CVUserDefault::setStringForKey("defense_tower", ArenaDefense::writeTowers({tower}));
        std::optional<bool> uploaded;
        ArenaMgr::getInstance()->submitDefense([&uploaded](bool success) { uploaded = success; });
        settle();
        EXPECT_EQ(uploaded, true) << mine.name;
    }

    /// Deals the damage in a battle, and pauses it once the server has that, so that nothing else hits the boss.
    void fightTheBoss(float damage) {
        openBossLobby(session_);
        startBossFight(session_).hurt(damage);
        WDBossMgr::getInstance()->syncStatus(false);
        settle();
        corvane::Game::getInstance()->pause();
    }

    Session session_;
};

/// How long a game apart may take before it is ended as hung.
constexpr unsigned kSecondsForAGame = 240;

/// The threads that this process runs.
std::ptrdiff_t threadCount() {
    using Entries = std::filesystem::directory_iterator;
    return std::distance(Entries("/proc/self/task"), Entries());
}

/// Runs a game in a child process, as another player on the same machine would; a process has one game. What the
/// child writes to `report` comes back through `output`. The child has only the thread that forks it, so a thread that
/// an earlier game left running (a request under way, a lock that it holds) would never move there, and the child
/// would wait for it for ever: such a thread fails the test here instead.
pid_t playApart(const std::function<void(std::string& report)>& play, int* output = nullptr) {
    if (output) *output = -1;
    if (const std::ptrdiff_t threads = threadCount(); threads != 1) {
        ADD_FAILURE() << threads - 1 << " threads of an earlier game are still running";
        return -1;
    }
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) alarm(kSecondsForAGame);
    if (child != 0) {
        close(channel[1]);
        if (child < 0) close(std::exchange(channel[0], -1));
        if (output)
            *output = channel[0];
        else
            close(channel[0]);
        return child;
    }
    close(channel[0]);
    int failed = 2;
    try {
        std::string report;
        play(report);
        failed = Test::HasFailure() || write(channel[1], report.data(), report.size()) != std::ssize(report) ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    std::fflush(stdout);
    std::_Exit(failed);
}

std::string readAll(int channel) {
    std::string text;
    if (channel < 0) return text;
    char buffer[1024];
    for (ssize_t count; (count = read(channel, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(channel);
    return text;
}

/// Plays as one player, and waits until all that the other has done shows.
void playAndWatch(const std::string& url, const std::string& folderName, const Deeds& mine, const Deeds& theirs) {
    Game game(url, ServerProgram::makeFolder(folderName));
    game.play(mine);
    bool seen = false;
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
         !seen && std::chrono::steady_clock::now() < deadline;) {
        seen = game.sees(theirs);
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(seen) << mine.name << " does not see what " << theirs.name << " did";
}

int exitStatus(pid_t child) {
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(TwoGames, SeeEachOthersScoresAndDefencesAndFightOneBoss) {
    const auto folder = ServerProgram::makeFolder("shared-server");
    const ServerProgram server(folder);
    ASSERT_FALSE(server.url().empty());
    const pid_t ann = playApart([&](std::string&) { playAndWatch(server.url(), "ann", kAnn, kBob); });
    const pid_t bob = playApart([&](std::string&) { playAndWatch(server.url(), "bob", kBob, kAnn); });
    EXPECT_EQ(exitStatus(ann), 0);
    EXPECT_EQ(exitStatus(bob), 0);

    // Both hurt the one boss of the war.
    const Caller onlooker(server.url());
    const auto war = onlooker.get("/worldboss/ranks?count=200&did=onlooker").json();
    for (const Deeds& player : {kAnn, kBob}) {
        const auto rows = war["rank"].items();
        EXPECT_TRUE(std::ranges::any_of(rows, [&player](const json::Value& row) {
            return row.getString("name") == player.name && row.getInt("damage") == player.damage;
        })) << player.name;
    }
    long health = 0;
    for (const auto& part : onlooker.strike("onlooker", {0, 0, 0, 0, 0}).json()["hpLeft"].items())
        health += part.asInt();
    const auto& full = server::WorldBoss::kFullHealth;
    EXPECT_LE(health, std::accumulate(full.begin(), full.end(), 0L) - kAnn.damage - kBob.damage);
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(ServerProgram::makeFolder("ann"));
    std::filesystem::remove_all(ServerProgram::makeFolder("bob"));
}

TEST(ARestartedGame, IsPaidForAWarOnce) {
    const auto folder = ServerProgram::makeFolder("restarted-server");
    const auto save = ServerProgram::makeFolder("restarted");
    const ServerProgram server(folder);
    ASSERT_FALSE(server.url().empty());
    int output = -1;
    const pid_t first = playApart(
        [&](std::string& report) {
            Game game(server.url(), save);
            game.killTheBoss();
            const std::string before = Game::earnings();
            EXPECT_TRUE(game.collectAward());
            EXPECT_NE(Game::earnings(), before);
            report = Game::earnings();
        },
        &output);
    const std::string paid = readAll(output);
    ASSERT_EQ(exitStatus(first), 0);

    const pid_t second = playApart(
        [&](std::string& report) {
            Game game(server.url(), save, "fresh");
            report = Game::earnings();
            EXPECT_FALSE(game.collectAward()) << "the award was collected before";
            report += " then " + Game::earnings();
        },
        &output);
    EXPECT_EQ(readAll(output), paid + " then " + paid);
    EXPECT_EQ(exitStatus(second), 0);
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(save);
}

} // namespace
