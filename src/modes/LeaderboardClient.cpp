/*
 * Sends the leaderboard requests and decides when fetched data is still good. Data is fresh while
 * its stopwatch is under ten minutes and its refresh flag is down. Both flags start raised, so the
 * first fetch goes to the server; a readable reply lowers the flag and restarts the stopwatch.
 * After a submitted score, noteNewRank can raise both flags again.
 */
#include "modes/LeaderboardClient.h"

#include "app/PlayerIdentity.h"
#include "app/ServerRequest.h"
#include "engine/core/NotificationCenter.h"
#include "framework/Log.h"
#include "framework/TimeProfile.h"

using namespace corvane;

namespace {

constexpr int kFreshMinutes = 10;
constexpr int kLowestListedRank = 60;

bool isFresh(const std::string& tag) {
    const int minutes = TimeProfile::minInMS(tag);
    // A negative count is not fresh; 0 to 9 minutes are.
    return minutes >= 0 && minutes < kFreshMinutes;
}

} // namespace

bool LeaderboardClient::isListFresh(const std::string& tag) const { return !needRefreshRankings_ && isFresh(tag); }

void LeaderboardClient::fetchList(const ServerRequest& request, const std::string& tag, const std::string& query,
                                  Reader read, const char* notification) {
    ServerRequest shown = request;
    PlayerIdentity::concealUserId(shown);
    // The reply comes later, so the strings are captured as copies. The notification is captured
    // as a bare pointer and must outlive the request, as must this object.
    shown.send([=, this, read = std::move(read)](const ServerReply& reply) {
        if (reply.body.empty()) return;
        cvlog("%s, %s ret = \n%s", shown.getName(), query, shown.forLog(reply.body));
        // A reply that cannot be read keeps the rows at hand, and is not taken as fresh; the screen that waits for it
        // is told all the same, so that it stops waiting.
        if (read(reply.root)) {
            TimeProfile::reset(tag);
            needRefreshRankings_ = false;
        }
        engine::postNotification(notification);
    });
}

bool LeaderboardClient::fetchStanding(const std::string& urlKey, Reader read, bool unreadableSettles) {
    const std::string name = name_ + "::fetchMyRanking";
    if (!needRefreshMyRanking_ && isFresh(name)) return true;
    auto request = ServerRequest::get(name, urlKey, PlayerIdentity::getUniqueUserId());
    PlayerIdentity::concealUserId(request);
    request.send([=, this, shown = request, read = std::move(read)](const ServerReply& reply) {
        if (reply.body.empty()) return;
        cvlog("%s, ret = \n%s", name, shown.forLog(reply.body));
        const bool readable = read(reply.root);
        // Lowering the flag alone does not make the standing fresh: the next call still asks the
        // server unless an earlier readable reply is under ten minutes old.
        if (readable || unreadableSettles) needRefreshMyRanking_ = false;
        // Only what the server has told is fresh.
        if (readable) TimeProfile::reset(name);
    });
    return false;
}

void LeaderboardClient::submit(const ServerRequest& request, bool resubmit, const std::function<void(int)>& record) {
    ServerRequest shown = request;
    PlayerIdentity::concealUserId(shown);
    cvlog("%s, url = %s", shown.getName(), shown.forLog(shown.getBody()));
    request.send([=, this](const ServerReply& reply) {
        // Passing false limits this to one more try. The failed try still goes on to record with
        // rank 0, so record must bear being called twice.
        if (!reply.arrived && resubmit) submit(request, false, record);
        const int rank = reply.root.getInt("rank");
        if (reply.root.isObject()) {
            cvlog("%s success, rank = %d", request.getName(), rank);
        } else {
            cvlog("%s fail, write record to local", request.getName());
        }
        record(rank);
    });
}

bool LeaderboardClient::noteNewRank(bool hasList, int rank) {
    if (!hasList) {
        cvlog("%s::mergeMyRank, ranking list is empty", name_);
    } else if (rank >= 1 && rank <= kLowestListedRank) {
        needRefreshRankings_ = needRefreshMyRanking_ = true;
    }
    return hasList;
}
