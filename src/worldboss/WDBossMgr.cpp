#include "worldboss/WDBossMgr.h"

#include "app/GlobalConfig.h"
#include "app/ServerRequest.h"
#include "arena/RankListAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "hud/MenuController.h"
#include "skills/Skill.h"
#include "worldboss/WDBoss.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kSyncKey[] = "WDBossSyncStatus";
constexpr int kRankCount = 50;
constexpr int kAllLives = 99999;

std::string describe(const WDBossParts& parts) {
    return format("{%ld, %ld, %ld, %ld, %ld}", parts[0], parts[1], parts[2], parts[3], parts[4]);
}

ServerRequest makeStatusRequest(const WDBossParts& damage) {
    const std::string did = RankListAdapter::getUniqueUserId();
    cvlog("WDBossMgr::syncStatus did = %s", maskSecret(did));
    json::Array amounts;
    for (const long amount : damage) amounts.add(amount);
    json::Object data;
    data.add("did", did).add("name", RankListAdapter::getMyNickName()).add("region", RankListAdapter::getUserRegion());
    data.add("damage", amounts);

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
    const std::string did = RankListAdapter::getUniqueUserId();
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

    const Sync sync{period_, ++syncTimes_, init, ledger_.take()};
    cvlog("WDBossMgr::syncStatus --> times = %d, damages = %s  damagesNotSubmitBefore = %s", sync.times,
          describe(sync.damage), describe(unsentBefore));
    isSyncing_ = true;
    makeStatusRequest(sync.damage).send([this, sync](const ServerReply& reply) { onSyncStatusResponse(sync, reply); });
}

void WDBossMgr::onSyncStatusResponse(const Sync& sync, const ServerReply& reply) {
    if (sync.period != period_) return;
    const bool isEmpty = reply.arrived && reply.body.empty();
    if (reply.arrived)
        cvlog(isEmpty ? "WDBossMgr::syncStatus, empty data" : "WDBossMgr::syncStatus, ret = %s", reply.body);

    // A request that a newer one has replaced was failed then. The server has its damage if it answered; its health
    // is older than what the newer reply brings, and is not applied.
    const bool isCurrent = sync.times == syncTimes_;
    WDBossStatus status = bossStatus_;
    const bool parsed = status.parse(reply.root);
    if (!parsed) ledger_.putBack(sync.damage);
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

void WDBossMgr::matchBegin() {
    startPeriod(true);
    isTimeout_ = false;
    startAutoSyncStatus();
}

void WDBossMgr::matchEnd() {
    startPeriod(false);
    wdBossId = kNoUnit;
    syncTimes_ = 0;
    stopAutoSyncStatus();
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
    ledger_.take();
    adoptRankedDamage();
}

void WDBossMgr::adoptRankedDamage() {
    if (rankInfo_.myDamage > 0) totalDamage = static_cast<float>(rankInfo_.myDamage);
}

void WDBossMgr::startAutoSyncStatus() {
    Director::getInstance()->getScheduler()->schedule(this, kSyncKey, matchInfo_.post_interval, [this] {
        if (!Game::getInstance()->isPause()) syncStatus(false);
    });
}

void WDBossMgr::stopAutoSyncStatus() { Director::getInstance()->getScheduler()->unschedule(this, kSyncKey); }
