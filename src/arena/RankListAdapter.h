#pragma once

#include <string>

/// The player's identity towards the game servers, and the local best records of the endless and expedition levels.
/// Records are kept by ranking index, 1 to 15. A setter stores only positive figures, better or not, and never flushes.
class RankListAdapter {
public:
    struct EndlessRecord {
        int wave = 0;
        int score = 0;
        int rank = 0;
    };

    RankListAdapter() = delete;

    /// The player's identity, as PlayerIdentity keeps it.
    static std::string getMyNickName();
    static std::string getUniqueUserId();
    static std::string getUserRegion();

    static int convertToEndlessRankingLevelIndex(int globalLevel);
    static int convertToMissionRankingLevelIndex(int globalLevel);

    static EndlessRecord getEndlessBestRecord(int index);
    static void setEndlessBestRecord(int index, int wave, int score, int rank);
    /// The best score.
    static int getExpeditionBestRecord(int index);
    static void setExpeditionBestRecord(int index, int score);
    static int getExpeditionFinishCount(int index);
    static void setExpeditionFinishCount(int index, int count);
    /// One rank for the whole mode.
    static int getExpeditionBestRank();
    static void setExpeditionBestRank(int rank);
};
