// A battle is decided by its seed and the player's touches: not by the server, nor by what else the game does
// meanwhile.

#include <cstdlib>

#include "drive/Bot.h"
#include "drive/Session.h"
#include "engine/scene/Director.h"
#include "framework/Random.h"

using namespace testing;

namespace {

// A short level in which the heroes fight, the towers roll their chances and a pet egg may drop.
constexpr int kLevel = 6;

struct Play {
    bool offline = false;
    /// Draws from the game's shared generators in every frame, as a reply, a save or a sound may.
    bool drawsAround = false;
    unsigned seed = 1;
};

BattleReport play(const Play& run) {
    SessionOptions options;
    options.host.offline = run.offline;
    options.profile = std::to_string(kLevel);
    options.seed = run.seed;
    Session session(options);
    session.startBattle(kLevel);
    const int target = 0;
    if (run.drawsAround) {
        engine::Director::getInstance()->getScheduler()->schedule(&target, "around", 0, [](float) {
            qvrand();
            lrand48();
        });
    }
    BattleReport report = Bot(session).play();
    engine::Director::getInstance()->getScheduler()->unscheduleAll(&target);
    return report;
}

TEST(OneSeed, GivesOneBattleOnlineAndOfflineAndAgainInTheSameProcess) {
    const BattleReport online = play({});
    ASSERT_EQ(online.outcome, "win");
    for (const Play& run : {Play{.offline = true}, Play{}, Play{.offline = true, .drawsAround = true}}) {
        const BattleReport again = play(run);
        EXPECT_EQ(again.checksum, online.checksum) << "offline " << run.offline << ", draws " << run.drawsAround;
        EXPECT_EQ(again.battleSeconds, online.battleSeconds);
        EXPECT_EQ(again.lives, online.lives);
    }
}

TEST(OneSeed, IsNotEveryBattle) { EXPECT_NE(play({.seed = 2}).checksum, play({.seed = 1}).checksum); }

} // namespace
