// Endless runs played by the driver's bot until the enemy breaks through.

#include <algorithm>

#include "battle/LevelAdapter.h"
#include "drive/Bot.h"
#include "drive/Inspector.h"
#include "support/OnlineTest.h"

using namespace testing;

namespace {

constexpr int kFirstEndlessLevel = LevelAdapter::kLastExpeditionLevel + 1;
constexpr float kLongestVerdict = 10;
// The waves that the bot holds on every endless level, at the least.
constexpr int kFewestWavesHeld = 20;
// An unoptimised build plays a sample.
#ifdef NDEBUG
constexpr int kStride = 1;
#else
constexpr int kStride = 7;
#endif

bool showsTheResult() {
    const std::vector<std::string> dialogs = inspect::dialogNames();
    return std::ranges::find(dialogs, "GameWinLayer") != dialogs.end();
}

using EveryEndlessLevel = TestWithParam<int>;

TEST_P(EveryEndlessLevel, EndsAtLastInItsResultScreen) {
    SessionOptions options;
    options.host.offline = true;
    options.profile = "veteran";
    Session session(options);
    session.startBattle(GetParam());
    const BattleReport report = Bot(session).play();
    // An endless run has no defeat: it is over when the lives are, and is scored on the waves it held.
    EXPECT_EQ(report.outcome, "win");
    EXPECT_EQ(report.lives, 0);
    EXPECT_GT(report.wave, kFewestWavesHeld);
    EXPECT_TRUE(session.waitUntil(showsTheResult, kLongestVerdict)) << inspect::screenName();
}

INSTANTIATE_TEST_SUITE_P(Endless, EveryEndlessLevel,
                         Range(kFirstEndlessLevel, LevelAdapter::kLastEndlessLevel + 1, kStride),
                         PrintToStringParamName());

class EndlessRecordTest : public OnlineTest {};

TEST_F(EndlessRecordTest, ALongRunEndsOnTheLeaderboard) {
    session_.startBattle(kFirstEndlessLevel);
    const BattleReport report = Bot(session_).play();
    ASSERT_EQ(report.outcome, "win");
    ASSERT_TRUE(session_.waitUntil(showsTheResult, kLongestVerdict));
    settle();

    // As another player's game would see it.
    const auto runs = server_.caller().get("/endless/ranks?level=1&start=1&count=50").json().items();
    const auto mine = std::ranges::find_if(runs, [](const auto& run) { return run.getString("name") == kNickname; });
    ASSERT_NE(mine, runs.end());
    // The record counts the waves that were held: not the one that broke through.
    EXPECT_EQ(mine->getInt("wave"), report.wave - 2);
    EXPECT_GT(mine->getInt("wave"), kFewestWavesHeld);
    EXPECT_GT(mine->getInt("score"), 0);
}

} // namespace
