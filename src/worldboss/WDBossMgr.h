#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/UnitTypes.h"
#include "framework/Singleton.h"
#include "worldboss/BossDamageLedger.h"

class WDBoss;
struct ServerReply;

/// The client of the world-boss server. The server owns the boss's health: a battle reports the damage that it deals
/// every few seconds, and takes in return what all players have left of the boss. Each request is answered by one of
/// the `Notify::kWDBoss` notifications.
class WDBossMgr : public Singleton<WDBossMgr> {
public:
    void fetchMatchInfo();
    void fetchRankInfo();
    /// With `init`, before a battle, the reply only sets the health that the boss starts with.
    void syncStatus(bool init);
    /// Sends again, one by one, the reports that the server could not take, kept in the save until it does.
    void sendUnsentDamage();
    /// The damage that the server has not taken yet, by war.
    std::map<int, WDBossParts> getUnsentDamage();

    const WDBossMatchInfo& getMatchInfo() const { return matchInfo_; }
    const WDBossStatus& getStatus() const { return bossStatus_; }
    const WDBossRankInfo& getRankInfo() const { return rankInfo_; }
    /// The health of the parts as last agreed with the server.
    const WDBossParts& getHpsLeftBefore() const { return ledger_.getBaseline(); }

    /// After either, the replies to earlier status requests are ignored.
    void matchBegin();
    void matchEnd();
    bool isWin() const;
    bool getIsPlaying() const { return isPlaying_; }
    /// The war closed while the boss lived.
    bool getIsTimeout() const { return isTimeout_; }
    void setIsTimeout(bool isTimeout) { isTimeout_ = isTimeout; }
    int getWDBossId() const { return wdBossId; }
    void setWDBossId(int id) { wdBossId = id; }
    /// The player's, in this war.
    float getTotalDamage() const { return totalDamage; }
    void setTotalDamage(float damage) { totalDamage = damage; }

private:
    /// Damage sent in one request, under an id of its own, so that the server counts it once however often it comes.
    struct Report {
        std::string id;
        int warId;
        WDBossParts damage;
    };
    /// One status request.
    struct Sync {
        int period;
        int times;
        bool init;
        Report report;
    };

    WDBoss* findBoss() const;
    void startPeriod(bool playing);
    void adoptRankedDamage();
    void startAutoSyncStatus();
    void stopAutoSyncStatus();
    void onSyncStatusResponse(const Sync& sync, const ServerReply& reply);
    void syncStatusSuccess(bool init);
    void timeout();
    /// The war is over when its time is, whether or not the server could say so.
    void endWarOnItsClock();
    /// Keeps a report that the server could not take, for `sendUnsentDamage`.
    void keepUnsent(const Report& report);
    std::vector<Report>& getKept();
    void saveUnsent() const;
    void tellUnsentOnce();
    /// The server has refused damage for good, and will never count it.
    void tellNotCounted(const Report& report);
    void requestRankInfo();

    WDBossMatchInfo matchInfo_;
    WDBossStatus bossStatus_;
    WDBossRankInfo rankInfo_;
    BossDamageLedger ledger_;
    QVValue<float> totalDamage;
    bool isPlaying_ = false;
    bool isTimeout_ = false;
    int wdBossId = kNoUnit;
    int lastWarId_ = -1;
    /// Counts the battles and the times between them.
    int period_ = 0;
    int syncTimes_ = 0;
    /// The latest status request is still under way.
    bool isSyncing_ = false;
    std::optional<std::vector<Report>> unsent_;
    bool isSendingUnsent_ = false;
    /// The ranking is asked for once the kept reports have been answered.
    bool isRankWaiting_ = false;
    /// Status requests that carry damage and have not been answered: the ranking waits for them too.
    int reportsUnderWay_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastToldNotCounted_;
    /// The player has been told in this battle that the server could not take the damage.
    bool hasToldUnsent_ = false;
};
