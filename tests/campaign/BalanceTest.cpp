// Every level played to its end by the driver's bot, with the means of a player who has never paid.

#include <array>

#include "battle/LevelAdapter.h"
#include "drive/Bot.h"
#include "drive/Session.h"

using namespace testing;

namespace {

constexpr double kMinute = 60;
// An unoptimised build plays a sample.
#ifdef NDEBUG
constexpr int kStride = 1;
#else
constexpr int kStride = 13;
#endif

BattleReport play(int level, const std::string& profile, const BotStyle& style = {}) {
    SessionOptions options;
    options.host.offline = true;
    options.profile = profile;
    Session session(options);
    session.startBattle(level);
    return Bot(session, style).play();
}

std::string profileFor(int level) { return LevelAdapter::isStory(level) ? std::to_string(level) : "veteran"; }

using EveryLevel = TestWithParam<int>;

TEST_P(EveryLevel, IsWonInThreeToTwelveMinutes) {
    const BattleReport report = play(GetParam(), profileFor(GetParam()));
    EXPECT_EQ(report.outcome, "win");
    EXPECT_THAT(report.battleSeconds, AllOf(Ge(3 * kMinute), Le(12 * kMinute)));
}

TEST_P(EveryLevel, IsLostByDoingNothing) {
    EXPECT_EQ(play(GetParam(), profileFor(GetParam()), {.idle = true, .onlyKind = {}}).outcome, "lose");
}

INSTANTIATE_TEST_SUITE_P(Balance, EveryLevel, Range(1, LevelAdapter::kLastExpeditionLevel + 1, kStride),
                         PrintToStringParamName());

const std::vector<std::string> kKinds = {"alchemist_lab", "flying_fortress", "steel_works", "steam_works",
                                         "super_cannons", "artillery",       "power_tower", "black_arts_tower"};
// The last third of the normal and of the hard levels, which no one kind of tower wins alone.
#ifdef NDEBUG
constexpr std::array kMixedLevels = {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                                     76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
#else
constexpr std::array kMixedLevels = {43, 44, 45};
#endif

using OneKindOfTower = TestWithParam<std::tuple<std::string, int>>;

TEST_P(OneKindOfTower, DoesNotWinALateLevelAlone) {
    const auto& [kind, level] = GetParam();
    EXPECT_NE(play(level, profileFor(level), {.onlyKind = kind}).outcome, "win");
}

INSTANTIATE_TEST_SUITE_P(Balance, OneKindOfTower, Combine(ValuesIn(kKinds), ValuesIn(kMixedLevels)),
                         [](const auto& test) {
                             return std::get<0>(test.param) + "_" + std::to_string(std::get<1>(test.param));
                         });

TEST(Balance, AnEarlyLevelForgivesABeginner) { EXPECT_EQ(play(5, "1", {.onlyKind = "alchemist_lab"}).outcome, "win"); }

TEST(Balance, ALateLevelDoesNot) { EXPECT_EQ(play(40, "5").outcome, "lose"); }

} // namespace
