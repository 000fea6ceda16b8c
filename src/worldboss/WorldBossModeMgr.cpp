/*
 * Keeps the player's score and awards from finished world-boss wars. A closed ranking held by
 * `WDBossMgr` becomes one record per war, with its award worked out then; the awards for the kill
 * go to the inbox at once, while the rank award waits in the record until `onAward` pays it.
 * `init` has to come first, as it replaces the records in memory with the stored ones. Recording,
 * paying, marking and clearing change the records in memory alone, so `saveRankAward` must follow
 * for that to last.
 */
#include "worldboss/WorldBossModeMgr.h"

#include <ranges>

#include "app/BuildConfig.h"
#include "app/PlayerIdentity.h"
#include "economy/AwardItem.h"
#include "framework/Log.h"
#include "framework/StoredRecords.h"
#include "tasks/MessageCenter.h"
#include "worldboss/WDBossMgr.h"

using namespace corvane;

namespace {

constexpr char kAwardsKey[] = "worldboss_match_info_content";
constexpr char kScoreKey[] = "worldboss_match_total_score";
constexpr char kInitLog[] = "WordBossModeMgr::init : \r\n%s";

struct RankBand {
    int lowestRank;
    int score;
    int internationalAward;
    int award;
};

// Finds the first band whose `lowestRank` is not less than the rank, so the table must stay in
// ascending order. Rank 10 gets the third band, 11 to 100 the fourth and 5001 the last, whose
// limit no int exceeds, so the search cannot run off the end. Zero or less falls in the first band
// and earns nothing.
const RankBand& bandOf(int rank) {
    static constexpr RankBand bands[] = {{0, 0, 0, 0},
                                         {1, 200, 50, 20},
                                         {10, 150, 30, 12},
                                         {100, 100, 20, 8},
                                         {1000, 75, 10, 5},
                                         {WorldBossModeMgr::kLowestPurpleRank, 40, 5, 3},
                                         {std::numeric_limits<int>::max(), 20, 200, 200}};
    return *std::ranges::lower_bound(bands, rank, {}, &RankBand::lowestRank);
}

bool isInternational() {
    const auto* build = BuildConfig::getInstance();
    return build->isGooglePlayChannel() || build->isIOS();
}

// The member pointer picks the colour of the crystals to be paid.
void sendAward(const char* descKey, QVValue<int> AwardItem::*crystals, int amount) {
    AwardItem award;
    award.descKey = descKey;
    award.*crystals = amount;
    MessageCenter::getInstance()->addAward(award);
    MessageCenter::getInstance()->flush();
}

bool isDue(const WorldBossMatchItem& item) { return item.isReceived == 0 && item.award > 0; }

} // namespace

int WorldBossModeMgr::rankToScore(int rank) { return bandOf(rank).score; }

int WorldBossModeMgr::rankToAward(int rank) {
    return isInternational() ? bandOf(rank).internationalAward : bandOf(rank).award;
}

int WorldBossModeMgr::getKillAward() { return isInternational() ? 30 : 15; }

void WorldBossModeMgr::init() {
    loadBoards(kInitLog);
    matchItems_.clear();
    const std::string text = CVUserDefault::getStringForKey(kAwardsKey);
    cvlog(kInitLog, text);
    for (const json::Value& stored : json::parse(text).items()) {
        if (!stored.isObject()) continue;
        // Only what was written as it is written here counts: a real number, even a whole one, is no count.
        const auto count = [&](const char* name) { return stored[name].isInt() ? stored.getInt(name) : 0; };
        // A missing count reads as 0: without `award` the war is never due, and without
        // `isReceived` it is still unpaid.
        const WorldBossMatchItem item{stored.getString("matchId"), count("rank"), count("award"), count("score"),
                                      count("isReceived")};
        // If a `matchId` is stored twice, the first entry stands, since `emplace` does not
        // overwrite.
        matchItems_.emplace(item.matchId, item);
    }
}

long WorldBossModeMgr::getTotalScore() const { return CVUserDefault::getEncryptInt64ForKey(kScoreKey); }

void WorldBossModeMgr::setTotalScore(long score) {
    CVUserDefault::setEncryptInt64ForKey(kScoreKey, score);
    CVUserDefault::flush();
}

void WorldBossModeMgr::onBattleFinished() {
    const WDBossRankInfo& ranking = WDBossMgr::getInstance()->getRankInfo();
    const std::string matchId = std::to_string(ranking.warId);
    const int rank = ranking.myRank;
    // An unranked player, with rank 0, gets nothing, not even the victory award. An existing
    // record means that the war has been credited already.
    if (ranking.status != WarStatus::kClosed || rank <= 0 || matchItems_.contains(matchId)) return;

    const WdBossTerminator& killer = ranking.terminator;
    // The id is empty while the boss lives, and an empty one must not pass for the player's own.
    if (!killer.did.empty() && killer.did == PlayerIdentity::getUniqueUserId()) {
        sendAward("message_world_boss_lastkiller_award", &AwardItem::purpleCrystal, getKillAward());
    }
    if (!killer.name.empty()) sendAward("message_world_boss_killed_award", &AwardItem::blueCrystal, kVictoryAward);

    // The amounts are fixed here, so a later change to the bands leaves recorded wars alone. Rank
    // 1 brings a score of 200, and 50 crystals on an international build or 20 elsewhere.
    const WorldBossMatchItem item{matchId, rank, rankToAward(rank), rankToScore(rank), 0};
    setTotalScore(getTotalScore() + item.score);
    cvlog("WBDataSynced insert,item.matchId->%s,item.award->%d ", item.matchId, item.award);
    matchItems_.emplace(matchId, item);
}

bool WorldBossModeMgr::onAward() {
    bool paid = false;
    for (auto& [matchId, item] : matchItems_) {
        cvlog("isReceived->%d , award->%d", item.isReceived != 0, item.award);
        if (!isDue(item)) continue;
        // The colour has to change where the amounts do: rank 5000 gets 5 or 3 purple crystals,
        // rank 5001 gets 200 blue ones.
        sendAward("message_world_boss_award",
                  item.rank <= kLowestPurpleRank ? &AwardItem::purpleCrystal : &AwardItem::blueCrystal, item.award);
        item.isReceived = 1;
        paid = true;
    }
    return paid;
}

// `exists` tells an unknown war from an unpaid one, as both answer false.
bool WorldBossModeMgr::getAwardReceived(const std::string& matchId, bool& exists) const {
    exists = matchItems_.contains(matchId);
    return exists && matchItems_.at(matchId).isReceived != 0;
}

void WorldBossModeMgr::setAwardReceived(const std::string& matchId, bool received) {
    // Without the check, `operator[]` would add an empty record for an unknown war.
    if (matchItems_.contains(matchId)) matchItems_[matchId].isReceived = received ? 1 : 0;
}

void WorldBossModeMgr::cleanMatch() {
    std::erase_if(matchItems_, [](const auto& entry) { return !isDue(entry.second); });
}

void WorldBossModeMgr::saveRankAward() const {
    if (matchItems_.empty()) return;
    storeJsonList(kAwardsKey, std::views::values(matchItems_), [](const WorldBossMatchItem& item) {
        json::Object stored;
        // The names must match those that `init` reads, and the counts must be written as
        // integers, or they come back as 0.
        stored.add("matchId", item.matchId).add("rank", item.rank).add("award", item.award);
        return stored.add("score", item.score).add("isReceived", item.isReceived);
    });
}

int WorldBossModeMgr::getWordBossStaue() const { return WDBossMgr::getInstance()->getMatchInfo().status; }
