#pragma once

#include <map>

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
    /// Sends again the damage of earlier battles that the server could not take, kept in the save until it does.
    void sendUnsentDamage();
    /// The damage of ended battles that the server has not taken yet, by war.
    const std::map<int, WDBossParts>& getUnsentDamage();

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
    /// One status request.
    struct Sync {
        int period;
        int times;
        bool init;
        int warId;
        WDBossParts damage;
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
    /// Keeps damage that the server could not take, for `sendUnsentDamage`.
    void keepUnsent(int warId, const WDBossParts& damage);
    void saveUnsent() const;
    void tellUnsentOnce();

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
    std::optional<std::map<int, WDBossParts>> unsent_;
    bool isSendingUnsent_ = false;
    /// The player has been told in this battle that the server could not take the damage.
    bool hasToldUnsent_ = false;
};
