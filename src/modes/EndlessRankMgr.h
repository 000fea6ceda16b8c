#pragma once

#include <array>
#include <vector>

#include "framework/QVValue.h"
#include "framework/Singleton.h"
#include "modes/LeaderboardClient.h"

/// One row of a level's leaderboard. Its rank is its place in the list.
struct EndlessRankItem {
    void parse(const json::Value& value);

    std::string name;
    QVValue<int> wave;
    QVValue<int> score;
    std::string did;
};

/// The player's standing on one level.
struct MyEndlessLevelRankItem {
    void parse(const json::Value& value);

    QVValue<int> level;
    int count = 0;
    QVValue<int> rank; ///< 0 for none
    QVValue<int> wave;
    QVValue<int> score;
};

/// The client of the endless mode's leaderboards, which keeps the local best records in step with the server.
/// A level is a ranking index, 1 to 15.
class EndlessRankMgr : public Singleton<EndlessRankMgr>, private LeaderboardClient {
public:
    using Ranking = std::vector<EndlessRankItem>;
    using Standings = std::vector<MyEndlessLevelRankItem>;

    EndlessRankMgr() : LeaderboardClient("EndlessRankMgr") {}

    /// True when the list at hand is fresh. Otherwise `Notify::kEndlessRankListFetched` tells when the new one is in.
    bool fetchLevelRanking(int level, int startIndex, int count);
    /// Rebuilds the standings from the local records, and answers whether the server need not be asked.
    bool fetchMyRanking();
    /// The run becomes the local record whether or not the server is reached.
    void submitMyScore(int level, int wave, int score, const std::string& name, bool resubmit);

    bool isNewRecord(int level, int wave, int score) const;
    void updateNewRecord(int level, int wave, int score, int rank);

    /// Each gives an empty result when there is no such level or row.
    const Ranking& getRankListByLevelIndex(int level) const;
    EndlessRankItem getMyRankByLevelIndex(int level) const;
    MyEndlessLevelRankItem getMyRankInfoByLevelIndex(int level) const;
    /// The places that the player has climbed since the first look in this run of the game.
    int getRankDelta(int level);

    const std::array<Ranking, kRankedLevels>& getRankings() const { return rankings_; }
    const Standings& getMyLevelRankingVector() const { return myLevelRankingVector_; }
    const Standings& getMyLastLevelRankingVector() const { return myLastLevelRankingVector_; }

private:
    void mergeMyRank(int level, int rank) { noteNewRank(!getRankListByLevelIndex(level).empty(), rank); }

    std::array<Ranking, kRankedLevels> rankings_;
    Standings myLevelRankingVector_;
    Standings myLastLevelRankingVector_;
};
