/*
 * Turns the server's JSON into the arena's plain records, with one parse for each kind of record.
 */
#include "arena/ArenaRecords.h"

#include "app/ServerRequest.h"

void ArenaItem::parse(const json::Value& value) {
    did = value.getString("did");
    name = value.getString("name");
    region = value.getString("region");
    minVersion = value.getString("minVersion");
    value.read("rank", rank);
    value.read("wins", wins);
    value.read("losses", losses);
    value.read("level", level);
    value.read("power", power);
    value.read("score", score);
}

void ArenaHistoryItem::parse(const json::Value& value) {
    aname = value.getString("aname");
    dname = value.getString("dname");
    adid = value.getString("adid");
    ddid = value.getString("ddid");
    eregion = value.getString("eregion");
    time = value.getInt("time");
    rankdelta = value.getInt("rankdelta");
    scoredelta = value.getInt("scoredelta");
    elevel = value.getInt("elevel", 1);
    escore = value.getInt("escore");
    epower = value.getInt("epower");
    // The result is derived from the change of score, not read: +12 gives 1, while 0 and -5 both
    // give -1.
    result = scoredelta > 0 ? 1 : -1;
}

void ArenaMatchResult::parse(const json::Value& value) {
    // An answer without a status must not pass for kAccepted, which is 0.
    status = value.getInt("status", kNoStatus);
    value.read("score", score);
    value.read("rank", rank);
}

void ArenaRankInfo::parse(const json::Value& value) {
    // Emptied first, so that no player of an earlier answer stays in the list.
    rank.clear();
    parseRecords(value["rank"], rank);
}
