#include "arena/RankListAdapter.h"

#include <cstdlib>

#include "app/BuildConfig.h"
#include "app/ServerRequest.h"
#include "app/bridges/LogIn.h"
#include "battle/LevelAdapter.h"
#include "framework/BuildSettings.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/MD5.h"

using namespace corvane;

namespace {

constexpr char kUserIdKey[] = "rank_user_id";
constexpr char kRegionKey[] = "rank_user_region";
constexpr char kExpeditionRankKey[] = "expedition_best_rank";

// These are followed by the ranking index.
constexpr char kEndlessWaveKey[] = "endless_best_wave_";
constexpr char kEndlessScoreKey[] = "endless_best_score_";
constexpr char kEndlessRankKey[] = "endless_best_rank_";
constexpr char kExpeditionScoreKey[] = "expedition_best_score_";
constexpr char kExpeditionFinishesKey[] = "expedition_finish_count_";

int readRecord(const char* key, int index) {
    return CVUserDefault::getEncryptIntForKey(key + std::to_string(index), 0);
}

void writeRecord(const char* key, int index, int value) {
    if (value > 0) CVUserDefault::setEncryptIntForKey(key + std::to_string(index), value);
}

/// A social login yields the same id on every device, for as long as the salt stays the same.
std::string makeUserId() {
    if (BuildConfig::getInstance()->isTencentChannel() && !LogIn::openId.empty()) {
        return MD5String(LogIn::openId + BuildSettings::kRankUserIdSalt);
    }
    const std::string nickname = RankListAdapter::getMyNickName();
    if (nickname.empty()) return {};
    return MD5String(CVUserDefault::_globalKey + nickname + std::to_string(lrand48() % 1000));
}

} // namespace

std::string RankListAdapter::getMyNickName() { return KslPrefs::getEndlessPlayerName(); }

std::string RankListAdapter::getUniqueUserId() {
    std::string id = CVUserDefault::getEncryptStringForKey(kUserIdKey, "");
    if (id.empty()) {
        id = makeUserId();
        if (!id.empty()) CVUserDefault::setEncryptStringForKey(kUserIdKey, id);
    }
    return id;
}

std::string RankListAdapter::getStoredUserId() { return CVUserDefault::getEncryptStringForKey(kUserIdKey, ""); }

// Only an id that exists can be in a request or its reply: logging one makes none.
void RankListAdapter::concealUserId(ServerRequest& request) { request.conceal(getStoredUserId()); }

std::string RankListAdapter::getUserRegion() {
    std::string region = CVUserDefault::getEncryptStringForKey(kRegionKey, "");
    if (region.empty()) {
        region = "China";
        CVUserDefault::setEncryptStringForKey(kRegionKey, region);
    }
    return region;
}

int RankListAdapter::convertToEndlessRankingLevelIndex(int globalLevel) {
    return globalLevel - LevelAdapter::kLastExpeditionLevel;
}

int RankListAdapter::convertToMissionRankingLevelIndex(int globalLevel) {
    return globalLevel - LevelAdapter::kLastHardLevel;
}

RankListAdapter::EndlessRecord RankListAdapter::getEndlessBestRecord(int index) {
    return {readRecord(kEndlessWaveKey, index), readRecord(kEndlessScoreKey, index),
            readRecord(kEndlessRankKey, index)};
}

void RankListAdapter::setEndlessBestRecord(int index, int wave, int score, int rank) {
    writeRecord(kEndlessWaveKey, index, wave);
    writeRecord(kEndlessScoreKey, index, score);
    writeRecord(kEndlessRankKey, index, rank);
}

int RankListAdapter::getExpeditionBestRecord(int index) { return readRecord(kExpeditionScoreKey, index); }

void RankListAdapter::setExpeditionBestRecord(int index, int score) { writeRecord(kExpeditionScoreKey, index, score); }

int RankListAdapter::getExpeditionFinishCount(int index) { return readRecord(kExpeditionFinishesKey, index); }

void RankListAdapter::setExpeditionFinishCount(int index, int count) {
    writeRecord(kExpeditionFinishesKey, index, count);
}

int RankListAdapter::getExpeditionBestRank() { return CVUserDefault::getEncryptIntForKey(kExpeditionRankKey, 0); }

void RankListAdapter::setExpeditionBestRank(int rank) {
    if (rank > 0) CVUserDefault::setEncryptIntForKey(kExpeditionRankKey, rank);
}
