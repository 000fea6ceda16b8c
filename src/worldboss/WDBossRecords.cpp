/*
 * Fills the world-boss records from the server's JSON replies. The two that carry the boss's
 * health check that first and give up before they write anything, so a refused reply leaves the
 * old record whole. The killer and the ranking have no such check and report no failure.
 */
#include "worldboss/WDBossRecords.h"

#include "app/ServerRequest.h"

namespace {

/// Unless the list is required, a missing one keeps the earlier values, if there are any.
bool parseParts(const json::Value& reply, const char* name, std::optional<WDBossParts>& parts, bool required) {
    // Anything but an array, such as a string, counts as a missing list.
    if (!reply[name].isArray()) return !required && reply.isObject() && parts;
    const std::vector<json::Value> items = reply[name].items();
    // Collected apart, so that a bad figure halfway, say the fourth of five, leaves the caller's
    // values as they were.
    WDBossParts parsed;
    if (items.size() != parsed.size()) return false;
    for (std::size_t part = 0; part < parsed.size(); ++part) {
        int health = 0;
        if (!items[part].read(health)) return false;
        parsed[part] = health;
    }
    parts = parsed;
    return true;
}

} // namespace

bool WDBossMatchInfo::parse(const json::Value& value) {
    if (!parseParts(value, "hp", hp, false)) return false;
    status = value.getInt("status");
    boss_id = value.getInt("boss_id", 1);
    version = value.getString("version", "1.0");
    starttime = value.getInt("starttime");
    last = value.getInt("last", 600);
    war_id = value.getInt("war_id", -1);
    // A missing interval becomes 20 seconds; 5 is raised to 10 and 90 is cut to 60.
    post_interval = std::clamp(value.getInt("post_interval", 20), 10, 60);
    count = value.getInt("count");
    dead = value.getBool("dead");
    return true;
}

bool WDBossStatus::parse(const json::Value& value) {
    // Each status reply sets the boss's health anew, and acknowledges the damage that its request carried.
    if (!parseParts(value, "hpLeft", hpLeft, true)) return false;
    status = value.getInt("status");
    dead = value.getBool("dead");
    return true;
}

void WdBossTerminator::parse(const json::Value& value) {
    *this = {value.getString("did"), value.getString("name"), value.getString("region")};
}

void WDBossRankItem::parse(const json::Value& value) {
    *this = {value.getString("name"), value.getString("region"), value.getInt("damage")};
}

void WDBossRankInfo::parse(const json::Value& value) {
    status = value.getInt("status");
    myRank = value.getInt("myrank");
    myDamage = value.getInt("mydamage");
    warId = value.getInt("war_id");
    terminator.parse(value["terminator"]);
    parseRecords(value["rank"], rankList);
}
