#pragma once

#include <string>

class ServerRequest;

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

    static std::string getMyNickName();
    /// Made on first use and final from then on; empty while there is neither a social login nor a nickname.
    static std::string getUniqueUserId();
    /// The id if one has been made, else empty; never makes one.
    static std::string getStoredUserId();
    /// Keeps the player's id, the only credential that the game's requests carry, out of the request's log lines.
    static void concealUserId(ServerRequest& request);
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
