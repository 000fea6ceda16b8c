#pragma once

#include <functional>
#include <string>

class ServerRequest;
namespace json {
class Value;
}

/// How many levels the endless mode has, and how many the expedition.
inline constexpr int kRankedLevels = 15;

/// What the clients of the endless and expedition leaderboards share. What they fetch is good for ten minutes, or
/// until a score of the player's enters the listed ranks.
class LeaderboardClient {
protected:
    /// Takes in a reply's root. False, with nothing changed, when that is of the wrong kind.
    using Reader = std::function<bool(const json::Value&)>;

    /// The name opens the log lines and the stopwatches' tags.
    explicit LeaderboardClient(std::string name) : name_(std::move(name)) {}

    bool isListFresh(const std::string& tag) const;
    /// `query` tells the log what was asked for. The notification follows every reply with a body, as the rows stand
    /// then; only one that could be read makes the list fresh.
    void fetchList(const ServerRequest& request, const std::string& tag, const std::string& query, Reader read,
                   const char* notification);
    /// True when the standing is fresh, and so no request is sent. With `unreadableSettles` a reply that cannot be read
    /// leaves the standing as built from the local records and asks for no refresh, though it is no fresher for that.
    bool fetchStanding(const std::string& urlKey, Reader read, bool unreadableSettles = false);
    /// `record` gets the new rank, or 0 after each failure. With `resubmit` a network error is tried once more.
    void submit(const ServerRequest& request, bool resubmit, const std::function<void(int)>& record);
    /// False when there is no list that the rank could change.
    bool noteNewRank(bool hasList, int rank);

private:
    std::string name_;
    bool needRefreshRankings_ = true;
    bool needRefreshMyRanking_ = true;
};
