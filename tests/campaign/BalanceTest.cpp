// Every level played to its end by the driver's bot, with the means of a player who has never paid, in a game that
// talks to its local server as a player's does.

#include <array>
#include <vector>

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

BattleReport play(int level, const std::string& profile, const BotStyle& style = {}, unsigned seed = 1) {
    SessionOptions options;
    options.profile = profile;
    options.seed = seed;
    Session session(options);
    session.startBattle(level);
    return Bot(session, style).play();
}

std::string profileFor(int level) { return LevelAdapter::isStory(level) ? std::to_string(level) : "veteran"; }

// A battle turns on its seed, so each level is played on five.
using EveryLevel = TestWithParam<std::tuple<int, unsigned>>;

TEST_P(EveryLevel, IsWonInThreeToTwelveMinutes) {
    const auto [level, seed] = GetParam();
    const BattleReport report = play(level, profileFor(level), {}, seed);
    EXPECT_EQ(report.outcome, "win");
    EXPECT_THAT(report.battleSeconds, AllOf(Ge(3 * kMinute), Le(12 * kMinute)));
}

TEST_P(EveryLevel, IsLostByDoingNothing) {
    const auto [level, seed] = GetParam();
    EXPECT_EQ(play(level, profileFor(level), {.idle = true, .onlyKind = {}}, seed).outcome, "lose");
}

INSTANTIATE_TEST_SUITE_P(Balance, EveryLevel,
                         Combine(Range(1, LevelAdapter::kLastExpeditionLevel + 1, kStride), Values(1u, 2u, 3u, 4u, 5u)),
                         [](const auto& test) {
                             return std::to_string(std::get<0>(test.param)) + "_seed" +
                                    std::to_string(std::get<1>(test.param));
                         });

const std::vector<std::string> kKinds = {"alchemist_lab", "flying_fortress", "steel_works", "steam_works",
                                         "super_cannons", "artillery",       "power_tower", "black_arts_tower"};
// The last third of the normal and of the hard levels.
#ifdef NDEBUG
constexpr std::array kMixedLevels = {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                                     76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
#else
constexpr std::array kMixedLevels = {43, 44, 45};
#endif

// No one kind of tower wins more than half of the late levels alone: the rest ask for a mix. It is played on a seed
// that no search of the levels played.
constexpr std::size_t kMostWonAlone = kMixedLevels.size() / 2;
constexpr unsigned kUnsearchedSeed = 801;

using OneKindOfTower = TestWithParam<std::string>;

TEST_P(OneKindOfTower, WinsAtMostHalfOfTheLateLevelsAlone) {
    const std::string& kind = GetParam();
    std::vector<int> won;
    for (const int level : kMixedLevels) {
        if (play(level, profileFor(level), {.onlyKind = kind}, kUnsearchedSeed).outcome == "win") won.push_back(level);
    }
    EXPECT_LE(won.size(), kMostWonAlone) << kind << " alone wins " << PrintToString(won);
}

INSTANTIATE_TEST_SUITE_P(Balance, OneKindOfTower, ValuesIn(kKinds), [](const auto& test) { return test.param; });

using LateLevel = TestWithParam<int>;

TEST_P(LateLevel, IsWonOnASeedThatNoSearchPlayed) {
    EXPECT_EQ(play(GetParam(), profileFor(GetParam()), {}, kUnsearchedSeed).outcome, "win");
}

INSTANTIATE_TEST_SUITE_P(Balance, LateLevel, ValuesIn(kMixedLevels), PrintToStringParamName());

TEST(Balance, AnEarlyLevelForgivesABeginner) { EXPECT_EQ(play(5, "1", {.onlyKind = "alchemist_lab"}).outcome, "win"); }

TEST(Balance, ALateLevelDoesNot) { EXPECT_EQ(play(40, "5").outcome, "lose"); }

// On these seeds the last shrike rider of 12-3 came to hover over the heroes, where no tower reached it, and the
// battle never ended; the bot has to send them out of its range.
TEST(Balance, AFlyerThatHoversOverTheHeroesOutOfEveryTowersReachIsLeftToFlyOn) {
    for (const unsigned seed : {541u, 682u}) EXPECT_EQ(play(36, "36", {}, seed).outcome, "win") << "seed " << seed;
}

} // namespace
