/*
 * Keeps the leaderboard of each endless level and the player's standings, and copies the server's
 * answers into the local best records. Lists and standings are indexed by level - 1.
 * `fetchMyRanking` fills the standings from the local records first, so there is something to show
 * before the server answers, and its first call also sets the baseline that `getRankDelta`
 * measures from.
 */
#include "modes/EndlessRankMgr.h"

#include "app/GlobalConfig.h"
#include "app/PlayerIdentity.h"
#include "app/ServerRequest.h"
#include "arena/RankListAdapter.h"
#include "framework/CVUserDefault.h"
#include "framework/Notifications.h"

using namespace corvane;

namespace {

bool isLevel(int level) { return level >= 1 && level <= kRankedLevels; }

} // namespace

void EndlessRankItem::parse(const json::Value& value) {
    *this = {value.getString("name"), value.getInt("wave"), value.getInt("score"), value.getString("did")};
}

void MyEndlessLevelRankItem::parse(const json::Value& value) {
    *this = {value.getInt("level"), value.getInt("count"), value.getInt("rank"), value.getInt("wave"),
             value.getInt("score")};
}

bool EndlessRankMgr::fetchLevelRanking(int level, int startIndex, int count) {
    // An invalid level also answers false, but starts no request.
    if (!isLevel(level)) return false;
    const std::string name = "EndlessRankMgr::fetchLevelRanking";
    // The level is part of the tag, so each level's list ages on its own.
    const std::string tag = name + std::to_string(level);
    // An empty list is asked for again even while its tag is fresh.
    if (!rankings_[level - 1].empty() && isListFresh(tag)) return true;
    fetchList(
        ServerRequest::get(name, "fetch_endless_ranklist", startIndex, count, level, PlayerIdentity::getUniqueUserId()),
        tag, format("startIndex(%d), count(%d),levelIndex(%d)", startIndex, count, level),
        [this, level](const json::Value& root) { return parseRecords(root, rankings_[level - 1]); },
        Notify::kEndlessRankListFetched);
    return false;
}

bool EndlessRankMgr::fetchMyRanking() {
    myLevelRankingVector_.clear();
    for (int level = 1; level <= kRankedLevels; ++level) {
        const auto best = RankListAdapter::getEndlessBestRecord(level);
        myLevelRankingVector_.push_back({level, 0, best.rank, best.wave, best.score});
    }
    // Only the first call finds this empty; later ones leave the baseline as it was.
    if (myLastLevelRankingVector_.empty()) myLastLevelRankingVector_ = myLevelRankingVector_;

    return fetchStanding("fetch_my_endless_rank", [this](const json::Value& root) {
        if (!parseRecords(root, myLevelRankingVector_)) return false;
        // Rows are matched to levels by their place and not by their `level` field, so the reply
        // has to run from level 1 upwards.
        for (int level = 0; const MyEndlessLevelRankItem& standing : myLevelRankingVector_) {
            updateNewRecord(++level, standing.wave, standing.score, standing.rank);
        }
        return true;
    });
}

void EndlessRankMgr::submitMyScore(int level, int wave, int score, const std::string& name, bool resubmit) {
    const auto request = ServerRequest::post("EndlessRankMgr::submitMyScore", "submit_my_endless_score",
                                             GlobalConfig::getInstance()->getValue("submit_my_endless_score_data"),
                                             level, wave, score, name, PlayerIdentity::getUniqueUserId());
    submit(request, resubmit, [=, this](int rank) {
        // Overwrites the record without comparing. `isNewRecord` must therefore be asked before
        // submitting, for afterwards the run would be measured against itself.
        updateNewRecord(level, wave, score, rank);
        mergeMyRank(level, rank);
    });
}

bool EndlessRankMgr::isNewRecord(int level, int wave, int score) const {
    const auto best = RankListAdapter::getEndlessBestRecord(level);
    // The wave decides and the score only breaks a tie: wave 12 with 100 points beats wave 11 with
    // 900. Equalling the record does not count.
    return std::pair(wave, score) > std::pair(best.wave, best.score);
}

void EndlessRankMgr::updateNewRecord(int level, int wave, int score, int rank) {
    RankListAdapter::setEndlessBestRecord(level, wave, score, rank);
    CVUserDefault::flush();
}

const EndlessRankMgr::Ranking& EndlessRankMgr::getRankListByLevelIndex(int level) const {
    // Static because the function returns a reference, which must outlive the call.
    static const Ranking none;
    return isLevel(level) ? rankings_[level - 1] : none;
}

EndlessRankItem EndlessRankMgr::getMyRankByLevelIndex(int level) const {
    const Ranking& rows = getRankListByLevelIndex(level);
    // The player's row is found by user id, so another player with the same name is not mistaken
    // for them.
    const auto mine = std::ranges::find(rows, PlayerIdentity::getUniqueUserId(), &EndlessRankItem::did);
    return mine == rows.end() ? EndlessRankItem() : *mine;
}

MyEndlessLevelRankItem EndlessRankMgr::getMyRankInfoByLevelIndex(int level) const {
    // Checked against the actual size, since a reply from the server can change the number of
    // standings.
    if (level < 1 || level > std::ssize(myLevelRankingVector_)) return {};
    return myLevelRankingVector_[level - 1];
}

int EndlessRankMgr::getRankDelta(int level) {
    // Both vectors must be complete before they are indexed; until then no change is reported.
    if (!isLevel(level) || myLastLevelRankingVector_.size() != kRankedLevels ||
        myLevelRankingVector_.size() != kRankedLevels) {
        return 0;
    }
    QVValue<int>& base = myLastLevelRankingVector_[level - 1].rank;
    const int current = myLevelRankingVector_[level - 1].rank;
    // With no rank at the first look, the first rank seen becomes the baseline: 0 then 30 gives 0,
    // and a later 20 gives 10. A fall gives a negative number.
    if (base == 0) base = current;
    return base - current;
}
