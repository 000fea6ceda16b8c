#pragma once

#include <vector>

#include "framework/QVValue.h"
#include "framework/Singleton.h"
#include "modes/LeaderboardClient.h"

/// One row of the leaderboard. Its rank is its place in the list.
struct ExpeditionRankItem {
    void parse(const json::Value& value);

    std::string name;
    QVValue<int> level;
    QVValue<int> score;
    std::string did;
};

/// The player's best score on one stage, and how often it was finished.
struct ExpeditionLevelItem {
    void parse(const json::Value& value);

    QVValue<int> level;
    int count = 0;
    QVValue<int> score;
};

/// The player's standing in the whole mode.
struct MyExpeditionRankItem {
    /// Without a list of stages, those at hand stay.
    void parse(const json::Value& value);

    QVValue<int> rank; ///< 0 for none
    std::vector<ExpeditionLevelItem> data;
};

/// The client of the expedition's one leaderboard, which keeps the local best records in step with the server.
/// A stage is a ranking index, 1 to 15.
class ExpeditionRankMgr : public Singleton<ExpeditionRankMgr>, private LeaderboardClient {
public:
    ExpeditionRankMgr() : LeaderboardClient("ExpeditionRankMgr") {}

    /// True when the list at hand is fresh. Otherwise `Notify::kExpeditionRankListFetched` tells when the new one is
    /// in.
    bool fetchRankList(int startIndex, int count);
    /// Rebuilds the standing from the local records, and answers whether the server need not be asked.
    bool fetchMyRanking();
    /// The score becomes the local record whether or not the server is reached.
    void submitMyScore(int stage, int score, const std::string& name, bool resubmit);

    bool isNewRecord(int stage, int score) const;
    void updateNewRecord(int stage, int score, int rank);

    const std::vector<ExpeditionRankItem>& getExpeditionRankings() const { return expeditionRankings_; }
    const MyExpeditionRankItem& getMyExpeditionRankItem() const { return myExpeditionRankItem_; }
    /// Zeros when there is no such stage.
    ExpeditionLevelItem getMyRankInfoByLevelIndex(int stage) const;
    /// The player's row; just the nickname when the list has none.
    ExpeditionRankItem getMyRank() const;

private:
    void mergeMyRank(int rank) { noteNewRank(!expeditionRankings_.empty(), rank); }

    MyExpeditionRankItem myExpeditionRankItem_;
    std::vector<ExpeditionRankItem> expeditionRankings_;
};
