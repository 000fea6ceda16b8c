/*
 * Turns a finished battle into stars and crystals, pays them out and moves the campaign on. A
 * victory goes from `starsWon` to the rewards of a first clear, which `victoryRewards` then scales
 * or replaces by mode and by the level's record; `settleOnGameWin` reports, grants and saves the
 * result. A defeat outside expeditions pays a share of the same level curve by the waves reached.
 * The price methods only compute and charge nothing.
 */
#include "economy/EconomyAdapter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/StatisticAdapter.h"
#include "arena/RankListAdapter.h"
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "economy/CrystalManager.h"
#include "modes/EndlessRankMgr.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelItem.h"
#include "ui/campaign/LevelTunables.h"

namespace {

constexpr int kMaxStars = 3;
/// A level that was already passed pays this much less.
constexpr float kReplayDivisor = 6;
constexpr float kFirstDefeatDivisor = 2.5f;
constexpr int kBonusSourceVictory = 8;

// A parabola that opens downward, held at 0 where it would go negative. Level 10 gives -9.44 +
// 240.769 + 74.0387, about 305.37.
float levelCurve(int level) {
    return static_cast<float>(std::max(0.0, (level * -0.0944) * level + level * 24.0769 + 74.0387));
}

int crystalsPerClear(int level) { return 10 * level + 40; }

// Level 10 with two stars pays 305 for the level, 2 * 140 / 3 = 93 for the stars and 24 as a
// bonus, 422 in all. The stars are multiplied in before the whole-number division, so less is lost
// to rounding.
BattleRewards firstClearRewards(int level, int stars) {
    return {.stars = stars,
            .levelCrystals = static_cast<int>(levelCurve(level)),
            .starCrystals = stars * crystalsPerClear(level) / kMaxStars,
            .bonusCrystals = static_cast<int>(static_cast<float>(1.6292 * level + 8.3708))};
}

/// Each part is cut to a whole number on its own.
void adjustBlueParts(BattleRewards& rewards, const auto& adjust) {
    // Stars and purple crystals are left alone. Divided by 6, parts of 305, 93 and 24 become 50,
    // 15 and 4, which is 69, while their sum would have given 70.
    for (int* part : {&rewards.levelCrystals, &rewards.starCrystals, &rewards.bonusCrystals}) {
        *part = static_cast<int>(adjust(static_cast<float>(*part)));
    }
}

// An absent score does not count as nothing; only a score that was kept can fail here.
bool scoredNothing(const BattleOutcome& outcome) { return outcome.score && *outcome.score < 1; }

// One star is the least. 16 of 20 lives is 0.8 and earns two, 17 is 0.85 and earns three; exactly
// half already earns two.
int starsForShare(int kept, int total) {
    const float share = static_cast<float>(kept) / static_cast<float>(total);
    if (share < 0.5f) return 1;
    return share < 0.83f ? 2 : kMaxStars;
}

int starsWon(const BattleOutcome& outcome) {
    if (LevelAdapter::isPVP(outcome.levelIndex)) return kMaxStars;
    if (LevelAdapter::isEndless(outcome.levelIndex)) {
        constexpr std::array kWavesPerStar{20, 50, 100};
        // Counts the thresholds reached: wave 19 gives no star, wave 20 gives one and wave 100 all
        // three.
        return static_cast<int>(std::ranges::upper_bound(kWavesPerStar, outcome.waveIndex) - kWavesPerStar.begin());
    }
    if (LevelAdapter::isExpedition(outcome.levelIndex)) {
        if (outcome.goal == BattleOutcome::Goal::ReachCount) return kMaxStars;
        if (outcome.goal == BattleOutcome::Goal::SaveSurvivors) {
            return starsForShare(outcome.missionCount, outcome.missionTargetCount);
        }
    }
    // Expeditions whose goal is to keep lives end up here too.
    return starsForShare(outcome.life, outcome.initialLife);
}

/// A cubic that goes on as a straight line from where it would turn down.
int endlessWaveCurve(int wave) {
    const double w = wave;
    // The line starts at the cubic's own value for wave 136, so the two meet without a jump; from
    // there each wave adds 30.
    const double crystals =
        wave <= 135 ? -0.005427 * w * w * w + 1.1144 * w * w - 2.1834 * w + 1.4745 : 30 * (w - 136) + 6665.094788;
    return static_cast<int>(static_cast<float>(std::max(0.0, crystals)));
}

int endlessCrystals(int level, const BattleOutcome& outcome) {
    if (scoredNothing(outcome)) return 0;

    int crystals = endlessWaveCurve(outcome.waveIndex);
    if (!LevelAdapter::isEndless(level)) return crystals;

    const int index = RankListAdapter::convertToEndlessRankingLevelIndex(level);
    // The factor is 0.25 at index 1 and rises evenly, reaching 1.75 at index 29.
    crystals = static_cast<int>(crystals * (static_cast<float>(index - 1) / 28 * 1.5 + 0.25));
    const int score = static_cast<int>(outcome.score.value_or(0));
    // A run that sets no new record pays half, rounded down.
    return EndlessRankMgr::getInstance()->isNewRecord(index, outcome.waveIndex - 1, score) ? crystals : crystals / 2;
}

float expeditionFactor(int level, const BattleOutcome& outcome) {
    // A factor of 0 wipes out the blue parts, but the stars and the purple crystals stay.
    if (scoredNothing(outcome)) return 0;
    const int index = RankListAdapter::convertToMissionRankingLevelIndex(level);
    return (static_cast<float>(index - 1) / 18 + 1) * (15.0f / 37);
}

BattleRewards victoryRewards(int level, const BattleOutcome& outcome, const LevelItem& record) {
    const int stars = starsWon(outcome);
    if (LevelAdapter::isPVP(outcome.levelIndex)) return {.stars = stars, .purpleCrystals = 1};

    BattleRewards rewards = firstClearRewards(level, stars);
    if (LevelAdapter::isEndless(outcome.levelIndex)) {
        // Replaces all three blue parts with one sum. The cut for replays is skipped, as
        // `endlessCrystals` does its own halving.
        rewards = {.stars = stars, .levelCrystals = endlessCrystals(level, outcome)};
    } else {
        if (LevelAdapter::isExpedition(outcome.levelIndex)) {
            adjustBlueParts(rewards, [factor = expeditionFactor(level, outcome)](float part) { return part * factor; });
        }
        if (record.passed) adjustBlueParts(rewards, [](float part) { return part / kReplayDivisor; });
    }
    // A replay pays only for stars beyond the record, and no more than the level has left. Going
    // from one star to three with 2 left pays 2; repeating the same result pays 0.
    rewards.purpleCrystals =
        record.passed ? std::min<int>(std::max(0, stars - record.stars), record.purpleCrystalsLeft) : stars;
    return rewards;
}

} // namespace

float EconomyAdapter::getTotalMaxBonus() {
    const int level = BattleMgr::getInstance()->getLevelIndex();
    return static_cast<float>(firstClearRewards(level, kMaxStars).blueCrystals());
}

// At `subLevel` 2 the costs are 3, 10 and 24 for level 1, level 2 and those above.
int EconomyAdapter::getEquipmentUpgradeCost(int level, int subLevel) {
    switch (level) {
        case 1: return subLevel + 1;
        case 2: return 2 * (subLevel + 3);
        default: return 4 * (subLevel + 4);
    }
}

float EconomyAdapter::getManaRecover() {
    const int level = LevelTunables::getPreBattleLevel();
    const auto [mode, index] = LevelTunables::levelToMissionLevel(level);
    if (mode == GameMode::kTask || mode == GameMode::kEndless) return static_cast<float>(100 + 50 * (index - 1));
    if (mode == GameMode::kWorldBoss) return 200;
    if (mode == GameMode::kPvpEdit) return 250;
    // Each refill counted in `manaUseTimes` adds 50 to the next price: 250, then 300.
    if (mode == GameMode::kPvp) return static_cast<float>(250 + 50 * manaUseTimes);
    return static_cast<float>(5 * level + 20);
}

float EconomyAdapter::getSaveMeCost() {
    return static_cast<float>(crystalsPerClear(LevelTunables::getPreBattleLevel()));
}

int EconomyAdapter::settleOnGameLose(const BattleOutcome& outcome) {
    // The test of the wave count also guards the division below.
    if (LevelAdapter::isExpedition(outcome.levelIndex) || scoredNothing(outcome) || outcome.waveCount <= 0) return 0;

    const int level = LevelTunables::getPreBattleLevel();
    const float progress = static_cast<float>(outcome.waveIndex) / static_cast<float>(outcome.waveCount);
    const float divisor = LevelTunables::getLevelInfoByGlobal(level).passed ? kReplayDivisor : kFirstDefeatDivisor;
    // Cut to a whole number before and after the division. Level 10 lost at wave 5 of 10 gives
    // 152, which pays 60, or 25 if the level was passed before.
    const int crystals = static_cast<int>(std::trunc(progress * levelCurve(level)) / divisor);
    if (crystals > 0) {
        StatisticAdapter::blueC_get("lose", crystals);
        CrystalManager::getInstance()->addCoin(CrystalType::Blue, crystals);
        CrystalManager::flush();
    }
    return crystals;
}

BattleRewards EconomyAdapter::settleOnGameWin(const BattleOutcome& outcome) {
    const int level = LevelTunables::getPreBattleLevel();
    const bool keepsRecord = !LevelAdapter::isPVP(outcome.levelIndex);
    // A copy of the old record; the rewards and the purple crystals left over are both worked out
    // from it, after which the new record is written.
    const LevelItem record = LevelTunables::getLevelInfoByGlobal(level);
    const BattleRewards rewards = victoryRewards(level, outcome, record);

    if (keepsRecord && !record.passed) StatisticAdapter::level_finish_first_time(level, rewards.stars);
    if (rewards.stars == kMaxStars && record.purpleCrystalsLeft > 0) StatisticAdapter::level_finish_by_3star(level);

    StatisticAdapter::blueC_get("win", rewards.blueCrystals());
    StatisticAdapter::purpC_get("win", rewards.purpleCrystals);
    CrystalManager::getInstance()->addCoin(CrystalType::Blue, rewards.blueCrystals());
    CrystalManager::getInstance()->addCoin(CrystalType::Purple, rewards.purpleCrystals);
    CrystalManager::flush();

    if (keepsRecord && rewards.stars > 0) {
        // A first clear is not limited by what the level has left, hence the floor at 0.
        const int purpleLeft = std::max(0, record.purpleCrystalsLeft - rewards.purpleCrystals);
        LevelTunables::setLevelInfoByGlobal({.stars{rewards.stars}, .purpleCrystalsLeft{purpleLeft}, .passed{1}},
                                            level);
        // From here on the pre-battle level is the next one, so a second call would settle that
        // level instead.
        LevelTunables::setPreBattleLevel(level + 1);
        LevelTunables::save();
    }
    if (rewards.purpleCrystals > 0) StatisticAdapter::bonus(100.0 * rewards.purpleCrystals, kBonusSourceVictory);
    StatisticAdapter::level_finish(level);
    return rewards;
}
