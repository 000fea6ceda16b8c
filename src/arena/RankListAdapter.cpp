/*
 * Passes on the player's identity from PlayerIdentity and keeps the local best records as
 * encrypted numbers in the user defaults. Most records have a key made of a fixed prefix and the
 * ranking index, reached through readRecord and writeRecord, while the expedition rank has one key
 * without an index. The convert functions turn a global level into a ranking index.
 */
#include "arena/RankListAdapter.h"

#include "app/PlayerIdentity.h"
#include "battle/LevelAdapter.h"
#include "framework/CVUserDefault.h"

using namespace corvane;

namespace {

constexpr char kExpeditionRankKey[] = "expedition_best_rank";

// These are followed by the ranking index.
constexpr char kEndlessWaveKey[] = "endless_best_wave_";
constexpr char kEndlessScoreKey[] = "endless_best_score_";
constexpr char kEndlessRankKey[] = "endless_best_rank_";
constexpr char kExpeditionScoreKey[] = "expedition_best_score_";
constexpr char kExpeditionFinishesKey[] = "expedition_finish_count_";

// The prefix "endless_best_score_" with index 3 reads "endless_best_score_3". A record that was
// never stored gives 0.
int readRecord(const char* key, int index) {
    return CVUserDefault::getEncryptIntForKey(key + std::to_string(index), 0);
}

// A figure of 0 or less leaves the stored one alone, so a record can't be cleared this way.
void writeRecord(const char* key, int index, int value) {
    if (value > 0) CVUserDefault::setEncryptIntForKey(key + std::to_string(index), value);
}

} // namespace

std::string RankListAdapter::getMyNickName() { return PlayerIdentity::getMyNickName(); }

std::string RankListAdapter::getUniqueUserId() { return PlayerIdentity::getUniqueUserId(); }

std::string RankListAdapter::getUserRegion() { return PlayerIdentity::getUserRegion(); }

// The first level after the last expedition level gets index 1. Nothing checks the range, so an
// earlier level gives 0 or less.
int RankListAdapter::convertToEndlessRankingLevelIndex(int globalLevel) {
    return globalLevel - LevelAdapter::kLastExpeditionLevel;
}

// Counts in the same way, but from the last hard level.
int RankListAdapter::convertToMissionRankingLevelIndex(int globalLevel) {
    return globalLevel - LevelAdapter::kLastHardLevel;
}

RankListAdapter::EndlessRecord RankListAdapter::getEndlessBestRecord(int index) {
    return {readRecord(kEndlessWaveKey, index), readRecord(kEndlessScoreKey, index),
            readRecord(kEndlessRankKey, index)};
}

// Each figure is judged by itself: wave 10, score 0 and rank 5 store the wave and the rank and
// keep the old score.
void RankListAdapter::setEndlessBestRecord(int index, int wave, int score, int rank) {
    writeRecord(kEndlessWaveKey, index, wave);
    writeRecord(kEndlessScoreKey, index, score);
    writeRecord(kEndlessRankKey, index, rank);
}

int RankListAdapter::getExpeditionBestRecord(int index) { return readRecord(kExpeditionScoreKey, index); }

void RankListAdapter::setExpeditionBestRecord(int index, int score) { writeRecord(kExpeditionScoreKey, index, score); }

int RankListAdapter::getExpeditionFinishCount(int index) { return readRecord(kExpeditionFinishesKey, index); }

// Takes the new total, as nothing is added up here.
void RankListAdapter::setExpeditionFinishCount(int index, int count) {
    writeRecord(kExpeditionFinishesKey, index, count);
}

int RankListAdapter::getExpeditionBestRank() { return CVUserDefault::getEncryptIntForKey(kExpeditionRankKey, 0); }

void RankListAdapter::setExpeditionBestRank(int rank) {
    if (rank > 0) CVUserDefault::setEncryptIntForKey(kExpeditionRankKey, rank);
}
