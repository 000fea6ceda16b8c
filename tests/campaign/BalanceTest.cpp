// Every level played to its end by the driver's bot, with the means of a player who has never paid, in a game that
// talks to its local server as a player's does.

#include <array>
#include <set>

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
// The last third of the normal and of the hard levels, which no one kind of tower wins alone.
#ifdef NDEBUG
constexpr std::array kMixedLevels = {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
                                     76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
#else
constexpr std::array kMixedLevels = {43, 44, 45};
#endif

// Where one kind still wins alone: the health at which the mix wins on every seed of the search lets it through as
// well, and only other raids would stop it. Each is expected to win, so that one which no longer does leaves the list.
const std::set<std::pair<std::string, int>> kStillWinAlone = {
    {"alchemist_lab", 31},    {"alchemist_lab", 32},    {"alchemist_lab", 40},    {"alchemist_lab", 42},
    {"alchemist_lab", 43},    {"alchemist_lab", 45},    {"alchemist_lab", 80},    {"alchemist_lab", 81},
    {"alchemist_lab", 83},    {"alchemist_lab", 86},    {"alchemist_lab", 87},    {"flying_fortress", 31},
    {"flying_fortress", 32},  {"flying_fortress", 33},  {"flying_fortress", 34},  {"flying_fortress", 35},
    {"flying_fortress", 36},  {"flying_fortress", 37},  {"flying_fortress", 38},  {"flying_fortress", 39},
    {"flying_fortress", 40},  {"flying_fortress", 41},  {"flying_fortress", 42},  {"flying_fortress", 43},
    {"flying_fortress", 44},  {"flying_fortress", 45},  {"flying_fortress", 76},  {"flying_fortress", 77},
    {"flying_fortress", 78},  {"flying_fortress", 79},  {"flying_fortress", 80},  {"flying_fortress", 81},
    {"flying_fortress", 82},  {"flying_fortress", 83},  {"flying_fortress", 84},  {"flying_fortress", 85},
    {"flying_fortress", 86},  {"flying_fortress", 87},  {"flying_fortress", 88},  {"flying_fortress", 89},
    {"flying_fortress", 90},  {"super_cannons", 33},    {"super_cannons", 45},    {"super_cannons", 78},
    {"super_cannons", 86},    {"artillery", 84},        {"power_tower", 31},      {"power_tower", 32},
    {"power_tower", 34},      {"power_tower", 35},      {"power_tower", 36},      {"power_tower", 37},
    {"power_tower", 38},      {"power_tower", 40},      {"power_tower", 41},      {"power_tower", 42},
    {"power_tower", 43},      {"power_tower", 45},      {"power_tower", 76},      {"power_tower", 77},
    {"power_tower", 78},      {"power_tower", 79},      {"power_tower", 80},      {"power_tower", 81},
    {"power_tower", 82},      {"power_tower", 83},      {"power_tower", 85},      {"power_tower", 86},
    {"power_tower", 89},      {"power_tower", 90},      {"black_arts_tower", 32}, {"black_arts_tower", 33},
    {"black_arts_tower", 34}, {"black_arts_tower", 36}, {"black_arts_tower", 37}, {"black_arts_tower", 38},
    {"black_arts_tower", 40}, {"black_arts_tower", 42}, {"black_arts_tower", 43}, {"black_arts_tower", 44},
    {"black_arts_tower", 45}, {"black_arts_tower", 77}, {"black_arts_tower", 78}, {"black_arts_tower", 79},
    {"black_arts_tower", 80}, {"black_arts_tower", 81}, {"black_arts_tower", 82}, {"black_arts_tower", 83},
    {"black_arts_tower", 85}, {"black_arts_tower", 86}, {"black_arts_tower", 87}, {"black_arts_tower", 89},
    {"black_arts_tower", 90},
};

using OneKindOfTower = TestWithParam<std::tuple<std::string, int>>;

TEST_P(OneKindOfTower, DoesNotWinALateLevelAlone) {
    const auto& [kind, level] = GetParam();
    const std::string outcome = play(level, profileFor(level), {.onlyKind = kind}).outcome;
    if (kStillWinAlone.contains({kind, level})) {
        EXPECT_EQ(outcome, "win") << "it needs a mix now: take it off the list";
    } else {
        EXPECT_NE(outcome, "win");
    }
}

INSTANTIATE_TEST_SUITE_P(Balance, OneKindOfTower, Combine(ValuesIn(kKinds), ValuesIn(kMixedLevels)),
                         [](const auto& test) {
                             return std::get<0>(test.param) + "_" + std::to_string(std::get<1>(test.param));
                         });

TEST(Balance, AnEarlyLevelForgivesABeginner) { EXPECT_EQ(play(5, "1", {.onlyKind = "alchemist_lab"}).outcome, "win"); }

TEST(Balance, ALateLevelDoesNot) { EXPECT_EQ(play(40, "5").outcome, "lose"); }

// On these seeds the last shrike rider of 12-3 came to hover over the heroes, where no tower reached it, and the
// battle never ended; the bot has to send them out of its range.
TEST(Balance, AFlyerThatHoversOverTheHeroesOutOfEveryTowersReachIsLeftToFlyOn) {
    for (const unsigned seed : {541u, 682u}) EXPECT_EQ(play(36, "36", {}, seed).outcome, "win") << "seed " << seed;
}

} // namespace
