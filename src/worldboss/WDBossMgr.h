#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    /// Asks for the ranking once every kept report and every report under way has been answered. While kept damage
    /// cannot get through it is not asked for, and `Notify::kWDBossRankFail` comes with `getRankHold` saying why.
    void fetchRankInfo();
    /// With `init`, before a battle, the reply only sets the health that the boss starts with.
    void syncStatus(bool init);
    /// Sends again, one after another and each on its own, the reports that the server has not answered, kept in the
    /// save until it takes them or refuses them: one that fails holds back none of the others.
    void sendUnsentDamage();
    /// The damage that the server has not taken yet, by war.
    std::map<int, WDBossParts> getUnsentDamage();

    const WDBossMatchInfo& getMatchInfo() const { return matchInfo_; }
    const WDBossStatus& getStatus() const { return bossStatus_; }
    const WDBossRankInfo& getRankInfo() const { return rankInfo_; }
    /// Why the ranking last asked for has not been asked of the server: damage that it must count first is still on
    /// its way, and maybe the server could not be reached at all. Until the ranking is asked for again.
    enum class RankHold { kNone, kDamageOnItsWay, kServerUnreached };
    RankHold getRankHold() const { return rankHold_; }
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
    /// Writes a report to the save, where it stays until the server takes it or refuses it.
    void keepUnsent(const Report& report);
    /// The server has taken or refused it.
    void forget(const Report& report);
    void onKeptSaved();
    std::vector<Report>& getKept();
    /// At once, or with the next change that is written.
    void saveUnsent(bool now) const;
    /// The battle's latest request goes once the save holds its report, after the kept ones that a round sends.
    void sendWaiting();
    /// The battle's latest request, if it has not left, is not sent: its report is a kept one now.
    void dropWaiting();
    void tellUnsentOnce();
    /// The server has refused damage for good, and will never count it.
    void tellNotCounted(const Report& report);
    void requestRankInfo();
    void sendNextKept();
    void onKeptReportAnswered(const Report& report, const ServerReply& reply);
    void askForRankingWhenDue();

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
    /// The latest status request is still under way, or waits to leave.
    bool isSyncing_ = false;
    std::optional<Sync> waiting_;
    /// Every report that the server has not yet taken or refused, as the save holds it.
    std::optional<std::vector<Report>> unsent_;
    /// The ids of the reports that the battle has sent, or is about to, and that have not been answered: a round of
    /// kept reports leaves them alone.
    std::set<std::string> underWay_;
    /// The ids of the reports kept since the save was last written, which go nowhere until it has been, and how many
    /// writes are awaited.
    std::set<std::string> unsaved_;
    int savesAwaited_ = 0;
    /// A round of kept reports is to begin once the save holds them all.
    bool isRoundDue_ = false;
    /// The kept reports are being sent, one after another.
    bool isSendingUnsent_ = false;
    /// The ids of the kept reports sent since `sendUnsentDamage` last began, each once.
    std::set<std::string> triedThisRound_;
    /// A kept report has got no answer at all in this round, or one that asks to be sent later: it sends no more.
    bool isRoundOver_ = false;
    /// A kept report has got no answer at all in the latest round.
    bool hasKeptGoneUnheard_ = false;
    RankHold rankHold_ = RankHold::kNone;
    /// The ranking is asked for once the kept reports have been answered.
    bool isRankWaiting_ = false;
    /// Status requests that carry damage and have not been answered: the ranking waits for them too.
    int reportsUnderWay_ = 0;
    std::optional<std::chrono::steady_clock::time_point> lastToldNotCounted_;
    /// The player has been told in this battle that the server could not take the damage.
    bool hasToldUnsent_ = false;
    /// For what is to come back to this manager in a later frame.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
