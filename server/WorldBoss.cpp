#include "server/WorldBoss.h"

#include <algorithm>
#include <numeric>

#include "server/Rivals.h"

namespace server {
namespace {

constexpr char kLeastVersion[] = "1.0";
constexpr int kSyncSeconds = 10;
constexpr int kLongestList = 200;
constexpr int kRivalFighters = 40;
constexpr int kRivalsPercent = 94;

Number sumOf(const WorldBoss::Parts& parts) { return std::accumulate(parts.begin(), parts.end(), Number{0}); }

json::Array toJson(const WorldBoss::Parts& parts) {
    json::Array list;
    for (const Number part : parts) list.add(part);
    return list;
}

/// Shares a blow among the parts by the health that they have left.
WorldBoss::Parts spread(Number damage, const WorldBoss::Parts& health) {
    WorldBoss::Parts shares{};
    Number total = sumOf(health);
    for (std::size_t part = 0; part < health.size() && total > 0; ++part) {
        shares[part] = damage * health[part] / total;
        damage -= shares[part];
        total -= health[part];
    }
    return shares;
}

} // namespace

// A fighter is told once the final ranking has been sent to them, and paid once a later war has opened. The game
// forgets an award by then, and would pay it again if it were shown the same rank. A report that names itself is
// remembered for its player and war, so that one sent again after its answer was lost is counted once.
const char WorldBoss::kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS wars (id INTEGER PRIMARY KEY, start INT, killer TEXT,
                                     hp0 INT, hp1 INT, hp2 INT, hp3 INT, hp4 INT);
    CREATE TABLE IF NOT EXISTS fighters (war INT, did TEXT, name TEXT, region TEXT, damage INT, is_rival INT,
                                         told INT DEFAULT 0, paid INT DEFAULT 0, PRIMARY KEY (war, did));
    CREATE VIEW IF NOT EXISTS ranked_fighters AS
        SELECT *, row_number() OVER (PARTITION BY war ORDER BY damage DESC, rowid) AS rank FROM fighters;
    CREATE TABLE IF NOT EXISTS reports (war INT, did TEXT, id TEXT, PRIMARY KEY (war, did, id));
)";

Number WorldBoss::War::healthLeft() const { return sumOf(health); }

WorldBoss::WorldBoss(Database& database, Routes& routes) : db_(database) {
    routes.insert({
        {"GET /worldboss/match", [this](const Request& request) { return describeMatch(request.now); }},
        {"GET /worldboss/ranks", [this](const Request& request) { return listRanks(request.fields, request.now); }},
        {"POST /worldboss/sync", [this](const Request& request) { return sync(request.fields.data(), request.now); }},
    });
}

Reply WorldBoss::describeMatch(Number now) {
    const War war = advance(now);
    const War shown = shownWar(now);
    json::Object match;
    match.add("status", war.isOpen(now) ? 1 : 0).add("boss_id", 1).add("version", kLeastVersion).add("war_id", war.id);
    match.add("hp", toJson(kFullHealth)).add("starttime", war.start).add("last", kWarSeconds);
    match.add("post_interval", kSyncSeconds).add("dead", shown.healthLeft() == 0);
    return match.add("count", db_.queryNumber("SELECT count(*) FROM fighters WHERE war = ?1", {shown.id}));
}

Reply WorldBoss::listRanks(const Fields& query, Number now) {
    const std::string did = query.text("did");
    const War war = shownWar(now);
    json::Object ranking;
    ranking.add("status", war.isOpen(now) ? 1 : 0).add("war_id", war.id);
    if (const auto mine = db_.queryOne(
            "SELECT rank, damage FROM ranked_fighters WHERE war = ?1 AND did = ?2 AND NOT paid", {war.id, did})) {
        ranking.add("myrank", mine->number("rank")).add("mydamage", mine->number("damage"));
        if (!war.isOpen(now)) db_.run("UPDATE fighters SET told = 1 WHERE war = ?1 AND did = ?2", {war.id, did});
    }
    if (const auto killer =
            db_.queryOne("SELECT did, name, region FROM fighters WHERE war = ?1 AND did = ?2", {war.id, war.killer})) {
        ranking.add("terminator", server::toJson(*killer));
    }
    const auto rows =
        db_.query("SELECT name, region, damage FROM ranked_fighters WHERE war = ?1 ORDER BY rank LIMIT ?2",
                  {war.id, query.number("count", 0, kLongestList)});
    return ranking.add("rank", server::toJson(rows));
}

Reply WorldBoss::sync(const Fields& report, Number now) {
    const auto field = [](std::size_t part) { return "damage." + std::to_string(part); };
    Parts damage;
    for (std::size_t part = 0; part < damage.size(); ++part) damage[part] = report.number(field(part), 0);
    if (report.has(field(damage.size()))) throw Refusal(Refusal::kMalformed, "too many parts");

    // Read before anything changes, so that a report without a player is refused even when it deals nothing.
    const Fighter fighter{report.playerId("did"), report.text("name"), report.text("region")};
    const std::optional<std::string> reportId =
        report.has("report_id") ? std::optional(report.text("report_id")) : std::nullopt;
    War war = shownWar(now);
    // A game that could not report in time sends its damage later, named with the war in which it was dealt. It
    // counts for that war after its end too, until the player has been given its final ranking.
    bool counts = war.isOpen(now);
    bool isLate = false;
    if (report.has("war_id")) {
        const auto dealtIn = load(report.number("war_id", 0));
        if (!dealtIn && sumOf(damage) > 0) throw Refusal(Refusal::kGone, "no such war");
        if (dealtIn && !dealtIn->isOpen(now)) {
            war = *dealtIn;
            isLate = db_.queryNumber("SELECT count(*) FROM wars WHERE id > ?1", {war.id}) > 0;
            counts = db_.queryNumber("SELECT count(*) FROM fighters WHERE war = ?1 AND did = ?2 AND (told OR paid)",
                                     {war.id, fighter.did}) == 0;
        }
    }
    const bool wasTaken =
        reportId && db_.queryNumber("SELECT count(*) FROM reports WHERE war = ?1 AND did = ?2 AND id = ?3",
                                    {war.id, fighter.did, *reportId}) > 0;
    if (!wasTaken && sumOf(damage) > 0) {
        // Answered as taken only when it is counted, so that the game never forgets what the server has not got.
        if (!counts) throw Refusal(Refusal::kGone, "the war is over for this player");
        const std::string killer = war.killer;
        if (isLate) letRivalsYield(war, damage);
        strike(war, fighter, damage);
        // Whoever killed the boss in time did so whatever comes late.
        if (!killer.empty()) war.killer = killer;
        save(war);
        if (reportId) db_.run("INSERT INTO reports VALUES (?1, ?2, ?3)", {war.id, fighter.did, *reportId});
    }
    json::Object status;
    return status.add("status", war.isOpen(now) ? 1 : 0)
        .add("dead", war.healthLeft() == 0)
        .add("hpLeft", toJson(war.health));
}

WorldBoss::War WorldBoss::advance(Number now) {
    // The first war of a database is numbered by the minute in which it starts, above every war of an earlier one.
    War war = load(db_.queryNumber("SELECT max(id) FROM wars")).value_or(War{.id = now / 60, .start = now});
    // A start further off than a rest means that the clock has been set back.
    war.start = std::min(war.start, now + kRestSeconds);
    letRivalsFight(war, now);
    save(war);
    if (now < war.start || war.isOpen(now)) return war;

    War next = follow(war, now);
    save(next);
    return next;
}

WorldBoss::War WorldBoss::shownWar(Number now) {
    const War war = advance(now);
    return war.isOpen(now) ? war : lastJoinedBefore(war.id).value_or(war);
}

WorldBoss::War WorldBoss::follow(const War& ended, Number now) {
    Number start = now + kRestSeconds;
    if (db_.queryNumber("SELECT count(*) FROM fighters WHERE war = ?1 AND NOT is_rival", {ended.id}) == 0) {
        // Nobody joined it, and the next one begins at once, unless an earlier final ranking is still to be told.
        start = now;
        if (const auto shown = lastJoinedBefore(ended.id)) {
            db_.run("UPDATE fighters SET paid = told WHERE war = ?1", {shown->id});
            if (db_.queryNumber("SELECT count(*) FROM fighters WHERE war = ?1 AND NOT is_rival AND NOT told",
                                {shown->id}) > 0) {
                start = now + kRestSeconds;
            }
        }
    }
    return {.id = ended.id + 1, .start = start};
}

std::optional<WorldBoss::War> WorldBoss::lastJoinedBefore(Number id) {
    return load(db_.queryNumber("SELECT ifnull(max(war), -1) FROM fighters WHERE war < ?1 AND NOT is_rival", {id}));
}

void WorldBoss::letRivalsYield(War& war, const Parts& damage) {
    Number left = db_.queryNumber("SELECT ifnull(sum(damage), 0) FROM fighters WHERE war = ?1 AND is_rival", {war.id});
    Number given = 0;
    for (std::size_t part = 0; part < damage.size(); ++part) {
        const Number back =
            std::min({damage[part] - war.health[part], kFullHealth[part] - war.health[part], left - given});
        if (back <= 0) continue;
        war.health[part] += back;
        given += back;
    }
    if (given == 0) return;
    for (const Row& rival :
         db_.query("SELECT did, damage FROM fighters WHERE war = ?1 AND is_rival ORDER BY damage DESC", {war.id})) {
        const Number back = std::min(given, rival.number("damage"));
        db_.run("UPDATE fighters SET damage = damage - ?3 WHERE war = ?1 AND did = ?2",
                {war.id, rival.text("did"), back});
        given -= back;
        if (given == 0) break;
    }
}

void WorldBoss::letRivalsFight(War& war, Number now) {
    constexpr Number kShares = kRivalFighters * (kRivalFighters + 1) / 2;
    const Number elapsed = std::clamp<Number>(now - war.start, 0, kWarSeconds);
    const Number due = sumOf(kFullHealth) * kRivalsPercent / 100 * elapsed / kWarSeconds;
    for (int share = 1; share <= kRivalFighters; ++share) {
        const Rival rival(static_cast<int>((war.id * 7 + share) % Rival::kCount));
        const Number dealt =
            db_.queryNumber("SELECT damage FROM fighters WHERE war = ?1 AND did = ?2", {war.id, rival.did});
        const Number blow = due * share / kShares - dealt;
        if (blow > 0) strike(war, {rival.did, rival.name, rival.region}, spread(blow, war.health));
    }
}

void WorldBoss::strike(War& war, const Fighter& fighter, const Parts& damage) {
    const Number before = war.healthLeft();
    for (std::size_t part = 0; part < damage.size(); ++part)
        war.health[part] -= std::min(war.health[part], damage[part]);
    const Number dealt = before - war.healthLeft();
    if (dealt == 0) return;
    if (war.healthLeft() == 0) war.killer = fighter.did;
    db_.run(
        "INSERT INTO fighters (war, did, name, region, damage, is_rival) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
        "ON CONFLICT DO UPDATE SET name = ?3, region = ?4, damage = damage + ?5",
        {war.id, fighter.did, fighter.name, fighter.region, dealt, Number{fighter.did.starts_with(Rival::kIdPrefix)}});
}

std::optional<WorldBoss::War> WorldBoss::load(Number id) {
    const auto row = db_.queryOne("SELECT * FROM wars WHERE id = ?1", {id});
    if (!row) return std::nullopt;
    War war{.id = id, .start = row->number("start"), .killer = row->text("killer")};
    for (std::size_t part = 0; part < war.health.size(); ++part)
        war.health[part] = row->number("hp" + std::to_string(part));
    return war;
}

void WorldBoss::save(const War& war) {
    const Parts& hp = war.health;
    db_.run("REPLACE INTO wars VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
            {war.id, war.start, war.killer, hp[0], hp[1], hp[2], hp[3], hp[4]});
}

} // namespace server
