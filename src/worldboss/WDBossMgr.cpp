#include "worldboss/WDBossMgr.h"

#include "app/GlobalConfig.h"
#include "app/PlayerIdentity.h"
#include "app/ServerRequest.h"
#include "app/StatManager.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/CVUserDefault.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "hud/MenuController.h"
#include "skills/Skill.h"
#include "ui/UIToast.h"
#include "worldboss/WDBoss.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kSyncKey[] = "WDBossSyncStatus";
constexpr char kWarClockKey[] = "WDBossWarClock";
constexpr char kUnsentKey[] = "wdboss_unsent_damage";
constexpr char kUnsentText[] = "world_boss_damage_kept";
constexpr char kNotCountedText[] = "world_boss_damage_not_counted";
constexpr float kUnsentToastSeconds = 3;
constexpr int kRankCount = 50;
constexpr int kAllLives = 99999;
constexpr int kTooManyRequests = 429;

std::string describe(const WDBossParts& parts) {
    return format("{%ld, %ld, %ld, %ld, %ld}", parts[0], parts[1], parts[2], parts[3], parts[4]);
}

/// The server has answered that it is too busy for now, and asks for no more until later.
bool isToldToWait(const ServerReply& reply) { return reply.asksToWait || reply.code == kTooManyRequests; }

bool isNone(const WDBossParts& damage) {
    return std::ranges::all_of(damage, [](long amount) { return amount <= 0; });
}

ServerRequest makeStatusRequest(const WDBossParts& damage, int warId, const std::string& reportId) {
    const std::string did = PlayerIdentity::getUniqueUserId();
    cvlog("WDBossMgr::syncStatus did = %s", maskSecret(did));
    json::Array amounts;
    for (const long amount : damage) amounts.add(amount);
    json::Object data;
    data.add("did", did).add("name", PlayerIdentity::getMyNickName()).add("region", PlayerIdentity::getUserRegion());
    data.add("damage", amounts);
    // So that damage sent late is counted for the war in which it was dealt.
    if (warId != -1) data.add("war_id", warId);
    // So that a report sent again, after its answer was lost, is counted once.
    if (!reportId.empty()) data.add("report_id", reportId);

    auto request =
        ServerRequest::post("WDBossMgr::syncStatus", "sync_wdboss_status",
                            GlobalConfig::getInstance()->getValue("sync_wdboss_status_post_data"), data.str());
    request.setTimeouts(12, 8);
    request.conceal(did);
    cvlog("WDBossMgr::syncStatus, url = %s, postData = %s", request.getUrl(), request.forLog(request.getBody()));
    return request;
}

} // namespace

void WDBossMgr::fetchMatchInfo() {
    sendUnsentDamage();
    ServerRequest::get("WDBossMgr::fetchMatchInfo", "fetch_wdboss_match_info").send([this](const ServerReply& reply) {
        if (!reply.body.empty()) cvlog("WDBossMgr::fetchMatchInfo, ret = %s", reply.body);
        if (!matchInfo_.parse(reply.root)) return postNotification(Notify::kWDBossMatchInfoFail);
        if (lastWarId_ != -1 && lastWarId_ != matchInfo_.war_id) totalDamage = 0;
        lastWarId_ = matchInfo_.war_id;
        cvlog("WDBossMgr::fetchMatchInfo --> hps = %s", describe(*matchInfo_.hp));
        postNotification(Notify::kWDBossMatchInfo);
    });
}

void WDBossMgr::fetchRankInfo() {
    rankInfo_.reset();
    // A final ranking closes the war for the player, after which the server counts none of its damage: what is kept
    // goes first.
    isRankWaiting_ = true;
    sendUnsentDamage();
}

void WDBossMgr::requestRankInfo() {
    isRankWaiting_ = false;
    rankHold_ = RankHold::kNone;
    hasKeptGoneUnheard_ = false;
    const std::string did = PlayerIdentity::getUniqueUserId();
    auto request = ServerRequest::get("WDBossMgr::fetchRankInfo", "fetch_wdboss_rank_list", did, kRankCount);
    request.conceal(did);
    request.send([this, shown = request](const ServerReply& reply) {
        if (!reply.body.empty()) cvlog("WDBossMgr::fetchRankInfo --> %s", shown.forLog(reply.body));
        if (!reply.root.isObject()) return postNotification(Notify::kWDBossRankFail);
        rankInfo_.parse(reply.root);
        adoptRankedDamage();
        postNotification(Notify::kWDBossRank);
    });
}

void WDBossMgr::syncStatus(bool init) {
    if (std::exchange(isSyncing_, false)) {
        cvlog("WDBossMgr::syncStatus, release before");
        postNotification(Notify::kWDBossStatusFail);
    }
    const WDBoss* boss = findBoss();
    if (!boss) ledger_.take();
    const WDBossParts unsentBefore = ledger_.getUnsent();
    if (boss) ledger_.measure(boss->getHPsLeft());

    Report report{"", matchInfo_.war_id, ledger_.take()};
    const Sync sync{period_, ++syncTimes_, init, report};
    cvlog("WDBossMgr::syncStatus --> times = %d, damages = %s  damagesNotSubmitBefore = %s", sync.times,
          describe(report.damage), describe(unsentBefore));
    dropWaiting();
    waiting_ = sync;
    if (!isNone(report.damage)) {
        waiting_->report.id = ServerRequest::makeReportId();
        ++reportsUnderWay_;
        underWay_.insert(waiting_->report.id);
        // In the save before it leaves, so that however the game ends, the server gets it.
        keepUnsent(waiting_->report);
    }
    // What earlier reports could not bring goes on its own, under its own id, and first.
    if (!init) sendUnsentDamage();
    isSyncing_ = true;
    sendWaiting();
}

void WDBossMgr::sendWaiting() {
    // A request that carries no damage, such as the one before a battle, waits for nothing.
    if (!waiting_) return;
    const bool carriesDamage = !waiting_->report.id.empty();
    if (carriesDamage && (unsaved_.contains(waiting_->report.id) || isSendingUnsent_ || isRoundDue_)) return;
    const Sync sync = *std::exchange(waiting_, std::nullopt);
    makeStatusRequest(sync.report.damage, sync.report.warId, sync.report.id)
        .send([this, sync](const ServerReply& reply) { onSyncStatusResponse(sync, reply); });
}

void WDBossMgr::dropWaiting() {
    if (!waiting_) return;
    if (!waiting_->report.id.empty()) {
        underWay_.erase(waiting_->report.id);
        --reportsUnderWay_;
    }
    waiting_.reset();
}

void WDBossMgr::onSyncStatusResponse(const Sync& sync, const ServerReply& reply) {
    WDBossStatus status = bossStatus_;
    const bool parsed = status.parse(reply.root);
    if (!sync.report.id.empty()) {
        underWay_.erase(sync.report.id);
        --reportsUnderWay_;
        // What the server did not answer stays in the save, to be sent again as it is; what it refused is told.
        if (parsed || reply.isRefusal()) forget(sync.report);
        if (!parsed && reply.isRefusal()) tellNotCounted(sync.report);
    }
    // A ranking that waits for this report goes after it, and after it again if it is now kept.
    if (isRankWaiting_ && reportsUnderWay_ == 0) sendUnsentDamage();
    if (sync.period != period_) return;
    const bool isEmpty = reply.arrived && reply.body.empty();
    if (reply.arrived)
        cvlog(isEmpty ? "WDBossMgr::syncStatus, empty data" : "WDBossMgr::syncStatus, ret = %s", reply.body);

    // A request that a newer one has replaced was failed then. The server has its damage if it answered; its health
    // is older than what the newer reply brings, and is not applied.
    const bool isCurrent = sync.times == syncTimes_;
    if (!parsed && !reply.isRefusal() && isPlaying_ && !isNone(sync.report.damage)) tellUnsentOnce();
    if (!isCurrent) return;
    isSyncing_ = false;
    if (parsed) {
        bossStatus_ = status;
        syncStatusSuccess(sync.init);
    } else {
        postNotification(Notify::kWDBossStatusFail);
    }
    if (isEmpty) return;
    cvlog(
        "WDBossMgr::syncStatus --> success = %d, times = %d, init = %d, bossDie = %d,   hpsLeft = %s   "
        "damagesNotSubmit = %s",
        reply.arrived, sync.times, sync.init, bossStatus_.dead, describe(ledger_.getBaseline()),
        describe(ledger_.getUnsent()));
}

void WDBossMgr::syncStatusSuccess(bool init) {
    const WDBossParts& health = *bossStatus_.hpLeft;
    if (init) {
        ledger_.setBaseline(health);
    } else if (WDBoss* boss = findBoss()) {
        ledger_.measure(boss->getHPsLeft());
        boss->setHPsLeft(health);
        // A part that has died here meanwhile takes no health back, and must not be counted as killed twice.
        ledger_.setBaseline(boss->getHPsLeft());
    }
    if (!init && isPlaying_ && bossStatus_.status == WarStatus::kClosed && !bossStatus_.dead) timeout();
    postNotification(Notify::kWDBossStatus);
}

void WDBossMgr::timeout() {
    if (const WDBoss* boss = findBoss(); boss && !boss->isDead()) {
        cvlog("WDBossMgr::timeout boss not die.");
        if (Skill* doomsday = boss->getSkill("Doomsday")) doomsday->setEnabled(true);
        isTimeout_ = true;
    } else {
        cvlog("WDBossMgr::timeout boss die local, but game over");
        battle::menu().reduceLife(kAllLives, false);
    }
}

void WDBossMgr::endWarOnItsClock() {
    if (!isPlaying_ || isTimeout_ || matchInfo_.starttime == 0) return;
    if (StatManager::getInstance()->getCurrentTimeStamp() < matchInfo_.starttime + matchInfo_.last) return;
    const WDBoss* boss = findBoss();
    if (!boss || boss->isDead()) return;
    cvlog("WDBossMgr::endWarOnItsClock, the war's time is up");
    timeout();
}

void WDBossMgr::matchBegin() {
    startPeriod(true);
    isTimeout_ = false;
    hasToldUnsent_ = false;
    startAutoSyncStatus();
    sendUnsentDamage();
}

void WDBossMgr::matchEnd() {
    // What the boss has lost since the last report that got through is the player's, and is sent later.
    if (const WDBoss* boss = findBoss()) ledger_.measure(boss->getHPsLeft());
    keepUnsent({ServerRequest::makeReportId(), matchInfo_.war_id, ledger_.take()});
    startPeriod(false);
    wdBossId = kNoUnit;
    syncTimes_ = 0;
    stopAutoSyncStatus();
    sendUnsentDamage();
}

std::vector<WDBossMgr::Report>& WDBossMgr::getKept() {
    if (unsent_) return *unsent_;
    unsent_.emplace();
    const json::Value kept = json::parse(CVUserDefault::getStringForKey(kUnsentKey));
    bool isNamed = false;
    for (const json::Value& entry : kept.items()) {
        Report report{entry.getString("id"), entry.getInt("war_id", -1), {}};
        const auto& amounts = entry["damage"].items();
        for (std::size_t part = 0; part < report.damage.size() && part < amounts.size(); ++part)
            report.damage[part] = std::max(0, amounts[part].asInt());
        if (isNone(report.damage)) continue;
        // Kept before reports had ids: it is named now, and keeps that name, so that it counts once however often it
        // is sent, across restarts too.
        if (report.id.empty()) {
            report.id = ServerRequest::makeReportId();
            isNamed = true;
        }
        unsent_->push_back(report);
    }
    if (isNamed) saveUnsent(true);
    return *unsent_;
}

std::map<int, WDBossParts> WDBossMgr::getUnsentDamage() {
    std::map<int, WDBossParts> byWar;
    for (const Report& report : getKept()) {
        WDBossParts& sum = byWar[report.warId];
        for (std::size_t part = 0; part < sum.size(); ++part) sum[part] += report.damage[part];
    }
    return byWar;
}

void WDBossMgr::keepUnsent(const Report& report) {
    if (isNone(report.damage)) return;
    getKept().push_back(report);
    cvlog("WDBossMgr::keepUnsent --> war = %d, damages = %s", report.warId, describe(report.damage));
    saveUnsent(true);
    unsaved_.insert(report.id);
    ++savesAwaited_;
    CVUserDefault::whenWritten([this, alive = std::weak_ptr(alive_)] {
        if (alive.lock()) onKeptSaved();
    });
}

void WDBossMgr::onKeptSaved() {
    // A write holds every change made before it was asked for.
    if (--savesAwaited_ > 0) return;
    unsaved_.clear();
    if (std::exchange(isRoundDue_, false)) sendUnsentDamage();
    sendWaiting();
}

void WDBossMgr::forget(const Report& report) {
    std::erase_if(getKept(), [&report](const Report& kept) { return kept.id == report.id; });
    // It goes with the next write: one that the save still holds at the next start is answered as taken again.
    saveUnsent(false);
}

void WDBossMgr::saveUnsent(bool now) const {
    json::Array list;
    for (const Report& report : *unsent_) {
        json::Array amounts;
        for (const long amount : report.damage) amounts.add(amount);
        list.add(json::Object().add("id", report.id).add("war_id", report.warId).add("damage", amounts));
    }
    CVUserDefault::setStringForKey(kUnsentKey, list.str());
    if (now) CVUserDefault::flush();
}

void WDBossMgr::sendUnsentDamage() {
    // Only what the save holds is sent: a round waits for the reports just kept, or takes them in as it goes.
    if (savesAwaited_ > 0) isRoundDue_ = true;
    if (isSendingUnsent_ || isRoundDue_) return;
    triedThisRound_.clear();
    // What the rank tab is told of the server is what this round finds, not what an earlier one found.
    hasKeptGoneUnheard_ = false;
    sendNextKept();
}

void WDBossMgr::sendNextKept() {
    // One at a time, each on its own, so that one that the server keeps failing holds back none of the others. The
    // battle's next report goes after the round, which ends at the first report that gets no answer.
    std::vector<Report>& kept = getKept();
    const auto next = isRoundOver_ ? kept.end() : std::ranges::find_if(kept, [this](const Report& report) {
        return !triedThisRound_.contains(report.id) && !underWay_.contains(report.id) && !unsaved_.contains(report.id);
    });
    if (next == kept.end()) {
        isSendingUnsent_ = false;
        isRoundOver_ = false;
        askForRankingWhenDue();
        return sendWaiting();
    }
    const Report report = *next;
    triedThisRound_.insert(report.id);
    isSendingUnsent_ = true;
    cvlog("WDBossMgr::sendUnsentDamage --> war = %d, damages = %s", report.warId, describe(report.damage));
    makeStatusRequest(report.damage, report.warId, report.id).send([this, report](const ServerReply& reply) {
        onKeptReportAnswered(report, reply);
    });
}

void WDBossMgr::onKeptReportAnswered(const Report& report, const ServerReply& reply) {
    const bool isTaken = WDBossStatus().parse(reply.root);
    if (isTaken || reply.isRefusal()) {
        if (!isTaken) tellNotCounted(report);
        forget(report);
    } else if (reply.code == 0 || isToldToWait(reply)) {
        // No answer at all, or one that asks for no more until later: the others would fare no better now, and a
        // busy server is not to be sent dozens more. A report answered with a plain failure holds back no other.
        if (reply.code == 0) hasKeptGoneUnheard_ = true;
        isRoundOver_ = true;
    }
    sendNextKept();
}

void WDBossMgr::askForRankingWhenDue() {
    if (!isRankWaiting_ || reportsUnderWay_ > 0 || isSendingUnsent_) return;
    if (getKept().empty()) return requestRankInfo();
    // Not through yet. A ranking now would close the war with this damage outside it: it waits, and the player is
    // told that the damage is still on its way.
    isRankWaiting_ = false;
    rankHold_ = std::exchange(hasKeptGoneUnheard_, false) ? RankHold::kServerUnreached : RankHold::kDamageOnItsWay;
    postNotification(Notify::kWDBossRankFail);
}

void WDBossMgr::tellUnsentOnce() {
    if (std::exchange(hasToldUnsent_, true)) return;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        UIToast::showKey(scene, kUnsentText, kUnsentToastSeconds);
}

void WDBossMgr::tellNotCounted(const Report& report) {
    if (isNone(report.damage)) return;
    cvlog("WDBossMgr::tellNotCounted --> war = %d, damages = %s", report.warId, describe(report.damage));
    // Many reports of one war are refused one after another: one word of it is enough.
    const auto now = std::chrono::steady_clock::now();
    if (lastToldNotCounted_ && now - *lastToldNotCounted_ < std::chrono::duration<float>(kUnsentToastSeconds)) return;
    lastToldNotCounted_ = now;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        UIToast::showKey(scene, kNotCountedText, kUnsentToastSeconds);
}

bool WDBossMgr::isWin() const {
    if (isPlaying_ && bossStatus_.dead) return true;
    return wdBossId != kNoUnit && !BattleMgr::getInstance()->getEnemyByUId(wdBossId);
}

WDBoss* WDBossMgr::findBoss() const {
    return wdBossId == kNoUnit ? nullptr : dynamic_cast<WDBoss*>(battle::role(wdBossId));
}

void WDBossMgr::startPeriod(bool playing) {
    ++period_;
    isPlaying_ = playing;
    isSyncing_ = false;
    dropWaiting();
    ledger_.take();
    adoptRankedDamage();
}

void WDBossMgr::adoptRankedDamage() {
    // The ranking is kept past the end of its war, for the awards; its damage counts only in that war.
    if (rankInfo_.warId != matchInfo_.war_id) return;
    if (rankInfo_.myDamage > 0) totalDamage = static_cast<float>(rankInfo_.myDamage);
}

void WDBossMgr::startAutoSyncStatus() {
    Scheduler& scheduler = *Director::getInstance()->getScheduler();
    scheduler.schedule(this, kSyncKey, matchInfo_.post_interval, [this] {
        if (Game::getInstance()->isPause()) return;
        syncStatus(false);
    });
    scheduler.schedule(this, kWarClockKey, 1, [this] { endWarOnItsClock(); });
}

void WDBossMgr::stopAutoSyncStatus() {
    Director::getInstance()->getScheduler()->unschedule(this, kSyncKey);
    Director::getInstance()->getScheduler()->unschedule(this, kWarClockKey);
}
