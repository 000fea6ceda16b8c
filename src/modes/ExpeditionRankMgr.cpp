/*
 * Fetches the expedition's ranking list and the player's standing, and submits scores, with the
 * sending, the freshness checks and the retry left to LeaderboardClient. The standing is first
 * built from the local records and then replaced by the server's reply, which is written back to
 * those records. A submitted score goes into the local records when its request ends, and a good
 * rank makes the next fetches ask the server again.
 */
#include "modes/ExpeditionRankMgr.h"

#include "app/GlobalConfig.h"
#include "app/PlayerIdentity.h"
#include "app/ServerRequest.h"
#include "arena/RankListAdapter.h"
#include "framework/CVUserDefault.h"
#include "framework/Notifications.h"

using namespace corvane;

// The braces fill the fields by position, so their order must match the struct's.
void ExpeditionRankItem::parse(const json::Value& value) {
    *this = {value.getString("name"), value.getInt("level"), value.getInt("score"), value.getString("did")};
}

void ExpeditionLevelItem::parse(const json::Value& value) {
    *this = {value.getInt("level"), value.getInt("count"), value.getInt("score")};
}

void MyExpeditionRankItem::parse(const json::Value& value) {
    rank = value.getInt("rank");
    parseRecords(value["data"], data);
}

bool ExpeditionRankMgr::fetchRankList(int startIndex, int count) {
    const std::string name = "ExpeditionRankMgr::fetchRankList";
    // The tag does not hold the range, so a fresh list answers a call for other rows as well.
    if (isListFresh(name)) return true;
    fetchList(
        ServerRequest::get(name, "fetch_expedition_ranklist", startIndex, count), name,
        format("startIndex(%d), count(%d)", startIndex, count),
        [this](const json::Value& root) { return parseRecords(root, expeditionRankings_); },
        Notify::kExpeditionRankListFetched);
    return false;
}

bool ExpeditionRankMgr::fetchMyRanking() {
    // Rebuilt even when no request follows. That loses nothing, as an earlier reply was written
    // back to the same records.
    myExpeditionRankItem_ = {RankListAdapter::getExpeditionBestRank(), {}};
    for (int stage = 1; stage <= kRankedLevels; ++stage) {
        myExpeditionRankItem_.data.push_back(
            {stage, RankListAdapter::getExpeditionFinishCount(stage), RankListAdapter::getExpeditionBestRecord(stage)});
    }

    const auto read = [this](const json::Value& root) {
        if (!root.isObject()) return false;
        myExpeditionRankItem_.parse(root);
        RankListAdapter::setExpeditionBestRank(myExpeditionRankItem_.rank);
        // The stage is the row's place in the list, counted from 1, and not the level that the row
        // names.
        for (int stage = 0; const ExpeditionLevelItem& standing : myExpeditionRankItem_.data) {
            RankListAdapter::setExpeditionBestRecord(++stage, standing.score);
            RankListAdapter::setExpeditionFinishCount(stage, standing.count);
        }
        return true;
    };
    // A reply of another kind leaves the standing as the local records have it.
    return fetchStanding("fetch_my_expedition_rank", read, true);
}

void ExpeditionRankMgr::submitMyScore(int stage, int score, const std::string& name, bool resubmit) {
    const auto request = ServerRequest::post("ExpeditionRankMgr::submitMyScore", "submit_my_expedition_score",
                                             GlobalConfig::getInstance()->getValue("submit_my_expedition_score_data"),
                                             stage, score, name, PlayerIdentity::getUniqueUserId());
    submit(request, resubmit, [=, this](int rank) {
        updateNewRecord(stage, score, rank);
        mergeMyRank(rank);
    });
}

bool ExpeditionRankMgr::isNewRecord(int stage, int score) const {
    return score > RankListAdapter::getExpeditionBestRecord(stage);
}

// Stores the score without comparing it. isNewRecord must be asked beforehand, because afterwards
// the same score is no longer greater than the record.
void ExpeditionRankMgr::updateNewRecord(int stage, int score, int rank) {
    RankListAdapter::setExpeditionBestRecord(stage, score);
    RankListAdapter::setExpeditionBestRank(rank);
    CVUserDefault::flush();
}

ExpeditionLevelItem ExpeditionRankMgr::getMyRankInfoByLevelIndex(int stage) const {
    const auto& stages = myExpeditionRankItem_.data;
    // Stages count from 1 and the vector from 0, so stage 15 is read at 14.
    return stage >= 1 && stage <= std::ssize(stages) ? stages[stage - 1] : ExpeditionLevelItem();
}

ExpeditionRankItem ExpeditionRankMgr::getMyRank() const {
    // Matched by user id, since a nickname need not be unique.
    const auto mine =
        std::ranges::find(expeditionRankings_, PlayerIdentity::getUniqueUserId(), &ExpeditionRankItem::did);
    return mine == expeditionRankings_.end() ? ExpeditionRankItem{PlayerIdentity::getMyNickName(), 0, 0, ""} : *mine;
}
