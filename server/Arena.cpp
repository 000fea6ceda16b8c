/*
 * Keeps the fights between players, with all lasting state in the database. A fight takes two
 * requests: the attacker borrows a defence together with a fresh salt, then sends the outcome with
 * a digest that must fit a salt lent for that same pair. A proven result uses up its salt, moves
 * both scores and leaves a row of history for each side. Rivals fill the ranks from the start, and
 * one may raid a player when that player's standing or history is asked for. Ranks are worked out
 * by the `standings` view and not stored, so a change in rank needs a reading before and after.
 */
#include "server/Arena.h"

#include <algorithm>

#include "arena/FightDigest.h"
#include "server/Rivals.h"

namespace server {
namespace {

constexpr char kLeastVersion[] = "1.0";
// Both the levels that an upload may claim and the spread of the rivals go from 1 to this, because
// `letRivalAttack` looks for rivals of exactly the player's level.
constexpr int kLevels = 10;
constexpr int kFirstScore = 100;
constexpr int kAttackGain = 20;
constexpr int kDefenseGain = 10;
// Taken by whichever side loses: an attack won is worth +20 and -10, an attack lost -10 and +10.
constexpr int kLoss = -10;
constexpr int kSecondsBetweenRaids = 6 * 3600;
constexpr int kLongestList = 200;
constexpr std::size_t kLongestDefense = 16 * 1024;
/// Salts of one defence that one attacker may hold at once, each proving the result of one fight. A result that the
/// game keeps while its player fights the same defence again must still find its own; past this the oldest goes.
constexpr int kMostLentAtOnce = 32;

json::Object accepted() { return json::Object().add("status", 0); }

} // namespace

// A fight has a row for each of its two players, told from that player's side.
const char Arena::kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS players (did TEXT PRIMARY KEY, name TEXT DEFAULT '', region TEXT DEFAULT '',
                                        level INT DEFAULT 1, power INT DEFAULT 0, score INT, wins INT DEFAULT 0,
                                        losses INT DEFAULT 0, defense TEXT DEFAULT '', has_towers INT DEFAULT 0,
                                        is_rival INT DEFAULT 0, next_raid INT DEFAULT 0);
    CREATE VIEW IF NOT EXISTS standings AS
        SELECT did, name, region, level, power, score, wins, losses,
               row_number() OVER (ORDER BY score DESC, rowid) AS rank
        FROM players;
    CREATE TABLE IF NOT EXISTS lent_salts (salt TEXT PRIMARY KEY, attacker TEXT, defender TEXT);
    CREATE INDEX IF NOT EXISTS lent_salts_by_fight ON lent_salts (attacker, defender);
    CREATE TABLE IF NOT EXISTS fights (did TEXT, adid TEXT, ddid TEXT, time INT, scoredelta INT, rankdelta INT);
    CREATE INDEX IF NOT EXISTS fights_by_player ON fights (did);
    CREATE TABLE IF NOT EXISTS results (did TEXT, id TEXT, PRIMARY KEY (did, id));
)";

// The handlers hold `this` and the database is held by reference, so both must live for as long as
// the routes are used. Rivals are made only while `players` is empty, so a restart adds no second
// set.
Arena::Arena(Database& database, Routes& routes, std::function<std::string()> sharedSalt)
    : db_(database), sharedSalt_(std::move(sharedSalt)) {
    if (db_.queryNumber("SELECT count(*) FROM players") == 0) seed();
    takeOverSaltsLentOneAtATime();
    routes.insert({
        {"GET /arena/user", [this](const Request& request) { return describePlayer(request); }},
        {"GET /arena/opponents", [this](const Request& request) { return listOpponents(request.fields); }},
        {"GET /arena/ranks", [this](const Request& request) { return listRanks(request.fields); }},
        {"GET /arena/history", [this](const Request& request) { return listHistory(request); }},
        {"GET /arena/defense", [this](const Request& request) { return lendDefense(request.fields); }},
        {"POST /arena/submit_defense", [this](const Request& request) { return storeDefense(request.fields.data()); }},
        {"POST /arena/submit_result",
         [this](const Request& request) { return takeResult(request.fields.data(), request.now); }},
    });
}

void Arena::seed() {
    for (int number = 0; number < Rival::kCount; ++number) {
        const Rival rival(number);
        // Whole-number division cuts the rivals into runs of rising level. If there were 50,
        // number 27 would get 1 + 270 / 50 = 6, and the last, number 49, would get 10.
        const int level = 1 + number * kLevels / Rival::kCount;
        const int wins = (level - 1) * 10 + rival.pick(10, 10);
        const int losses = rival.pick(11, 2 + wins / 2);
        const auto [document, power] = rival.buildDefense(level);
        // The score follows from the wins and losses as if they had been fought: 12 wins and 3
        // losses give 100 + 240 - 30 = 310. `kLoss` is negative, so it is added.
        db_.run(
            "INSERT INTO players (did, name, region, level, power, score, wins, losses, defense, has_towers, is_rival) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 1, 1)",
            {rival.did, rival.name, rival.region, level, power, kFirstScore + wins * kAttackGain + losses * kLoss, wins,
             losses, document});
    }
}

// Dropping the old table is what makes this happen once: later starts find no `salts` and return.
// The copy has to come before the drop.
void Arena::takeOverSaltsLentOneAtATime() {
    // Salts lent when each attacker held one of each defence still prove their results.
    if (db_.queryNumber("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'salts'") == 0) return;
    db_.run("INSERT OR IGNORE INTO lent_salts (salt, attacker, defender) SELECT salt, attacker, defender FROM salts");
    db_.run("DROP TABLE salts");
}

Reply Arena::describePlayer(const Request& request) {
    const std::string did = request.fields.text("did");
    // The raid comes before the standing is read, so that the answer already counts it.
    letRivalAttack(did, request.now);
    const auto known = db_.queryOne("SELECT * FROM standings WHERE did = ?1", {did});
    // A player without a row is shown the first score and the place after everyone else, and is
    // not stored by this. `count(*)` gives a row even over an empty table, so there is always one
    // to dereference.
    const Row player =
        known ? *known
              : *db_.queryOne("SELECT ?1 AS did, ?2 AS score, count(*) + 1 AS rank FROM players", {did, kFirstScore});
    return toJson(player).add("minVersion", kLeastVersion);
}

// The inner query chooses who is listed and the outer one only sorts them. An asker without a row
// is matched as level 1. Defences without towers are left out, as is the asker's own.
Reply Arena::listOpponents(const Fields& query) {
    // The nearest in level, people before rivals, and listed from the weakest.
    return toJson(db_.query(R"(
        SELECT * FROM standings WHERE did IN (
            SELECT did FROM players WHERE has_towers AND did <> ?1
            ORDER BY abs(level - ifnull((SELECT level FROM players WHERE did = ?1), 1)), is_rival, rowid LIMIT ?2)
        ORDER BY power, rank)",
                            {query.text("did"), query.number("count", 0, kLongestList)}));
}

Reply Arena::listRanks(const Fields& query) {
    const auto rows =
        db_.query("SELECT * FROM standings ORDER BY rank LIMIT ?1", {query.number("count", 0, kLongestList)});
    return json::Object().add("rank", toJson(rows));
}

Reply Arena::listHistory(const Request& request) {
    const std::string did = request.fields.text("did");
    letRivalAttack(did, request.now);
    // The filter on `did` picks the asker's own row of each fight, with the asker's deltas. `e` is
    // whichever of the two is not the asker, and its level, score and power are the present ones,
    // not those at the time of the fight.
    return toJson(db_.query(R"(
        SELECT adid, ddid, time, scoredelta, rankdelta, a.name AS aname, d.name AS dname,
               e.region AS eregion, e.level AS elevel, e.score AS escore, e.power AS epower
        FROM fights JOIN players a ON a.did = adid JOIN players d ON d.did = ddid
                    JOIN players e ON e.did = iif(adid = ?1, ddid, adid)
        WHERE fights.did = ?1 ORDER BY fights.rowid DESC LIMIT ?2)",
                            {did, request.fields.number("count", 0, kLongestList)}));
}

Reply Arena::lendDefense(const Fields& query) {
    const std::string attacker = query.playerId("did");
    const std::string defender = query.text("target");
    // The salt is made in the same read: 16 random bytes written as 32 hex digits. An unknown
    // defender gives no row, so nothing is lent.
    const auto defense = db_.queryOne(
        "SELECT defense, power, score, lower(hex(randomblob(16))) AS salt FROM players WHERE did = ?1", {defender});
    if (!defense) throw Refusal(Refusal::kUnknown, "no such player");
    db_.run("INSERT INTO lent_salts (salt, attacker, defender) VALUES (?1, ?2, ?3)",
            {defense->text("salt"), attacker, defender});
    // Trimming after the insert keeps the salt just lent, which has the highest rowid. A 33rd salt
    // pushes out the oldest of this pair and leaves those of other pairs alone.
    db_.run(
        "DELETE FROM lent_salts WHERE attacker = ?1 AND defender = ?2 AND rowid NOT IN (SELECT rowid FROM lent_salts "
        "WHERE attacker = ?1 AND defender = ?2 ORDER BY rowid DESC LIMIT ?3)",
        {attacker, defender, kMostLentAtOnce});
    return toJson(*defense);
}

Reply Arena::storeDefense(const Fields& upload) {
    const std::string document = upload.text("defense", kLongestDefense);
    const json::Value defense = json::parse(document);
    if (!document.empty() && !defense.isObject()) throw Refusal(Refusal::kMalformed, "bad defence");
    // `towers` is a JSON text inside the JSON document, hence the second parse. The flag decides
    // whether the player can be offered as an opponent and be raided.
    const bool hasTowers = !json::parse(defense.getString("towers")).items().empty();
    // The first upload makes the player, with the first score. A later one changes only the
    // columns after SET, so the score, wins, losses and next raid stay as they are.
    db_.run(
        "INSERT INTO players (did, name, region, level, power, defense, has_towers, score) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT DO UPDATE SET "
        "name = ?2, region = ?3, level = ?4, power = ?5, defense = ?6, has_towers = ?7",
        {upload.playerId("did"), upload.text("name"), upload.text("region"), upload.number("level", 1, kLevels),
         upload.number("power", 0), document, Number{hasTowers}, kFirstScore});
    return accepted();
}

Reply Arena::takeResult(const Fields& result, Number now) {
    const std::string attacker = result.playerId("mdid");
    const std::string defender = result.text("edid");
    const Number outcome = result.number("result", -1, 1);
    // The allowed range includes 0, which is neither a win nor a loss. A fight against oneself
    // would have `recordFight` count both sides on one row.
    if (outcome == 0 || attacker == defender) throw Refusal(Refusal::kMalformed, "no such fight");
    // A result sent again after its answer was lost is answered as taken, and counted once.
    const std::optional<std::string> resultId =
        result.has("result_id") ? std::optional(result.text("result_id")) : std::nullopt;
    // Read when called, not here: after a new result it shows the score and rank that the fight
    // led to.
    const auto standing = [&] {
        return accepted()
            .add("score", db_.queryNumber("SELECT score FROM players WHERE did = ?1", {attacker}))
            .add("rank", rankOf(attacker));
    };
    // This has to come before the proof. The first sending used up its salt, so a repeat would be
    // refused as forged, which is what happens to one that has no `result_id`.
    if (resultId &&
        db_.queryNumber("SELECT count(*) FROM results WHERE did = ?1 AND id = ?2", {attacker, *resultId}) > 0) {
        return standing();
    }
    // Each salt lent for this defence and not yet used may prove it, and is used up by it.
    const std::string digest = result.text("md5");
    const auto lent = db_.query("SELECT salt FROM lent_salts WHERE attacker = ?1 AND defender = ?2 ORDER BY rowid DESC",
                                {attacker, defender});
    // The digest is worked out anew for each lent salt, the newest first, until one fits. An
    // attacker who borrowed nothing has an empty list and is refused.
    const auto proof = std::ranges::find_if(lent, [&](const Row& each) {
        return digest == fightDigest(attacker, each.text("salt"), sharedSalt_(), defender);
    });
    if (proof == lent.end()) throw Refusal(Refusal::kForged, "wrong digest");
    db_.run("DELETE FROM lent_salts WHERE salt = ?1", {proof->text("salt")});
    // An attacker who has not uploaded a defence may have no row yet. Without one, `recordFight`
    // would update nothing for that side and read its rank as 0.
    db_.run("INSERT OR IGNORE INTO players (did, score) VALUES (?1, ?2)", {attacker, kFirstScore});
    recordFight(attacker, defender, outcome > 0, now);
    if (resultId) db_.run("INSERT INTO results VALUES (?1, ?2)", {attacker, *resultId});
    return standing();
}

void Arena::letRivalAttack(const std::string& did, Number now) {
    // One statement both tests whether a raid is due and sets the next. The wait counts from this
    // request: at 100000 the next is due from 121600, and a player back after days meets one raid,
    // not one for every six hours missed. `next_raid` starts at 0, so the first is due as soon as
    // there are towers.
    const auto player = db_.queryOne(
        "UPDATE players SET next_raid = ?2 + ?3 WHERE did = ?1 AND has_towers AND NOT is_rival "
        "AND next_raid <= ?2 RETURNING level, power",
        {did, now, kSecondsBetweenRaids});
    if (!player) return;
    const auto rivals = db_.query("SELECT did, power FROM players WHERE is_rival AND level = ?1 ORDER BY rowid",
                                  {player->number("level")});
    // The pick moves on by one rival each minute. With five rivals at time 100000, 1666 % 5 = 1
    // takes the second. The level must have at least one rival, as the remainder is taken by their
    // number.
    const Row& raider = rivals.at(now / 60 % rivals.size());
    // Equal power is a win for the defender.
    recordFight(raider.text("did"), did, raider.number("power") > player->number("power"), now);
}

void Arena::recordFight(const std::string& attacker, const std::string& defender, bool attackerWins, Number now) {
    // Both ranks are read while the list is built, before either score changes, since one player's
    // change can move the other.
    const struct {
        std::string did;
        Number gain;
        Number rankBefore;
    } sides[] = {{attacker, attackerWins ? kAttackGain : kLoss, rankOf(attacker)},
                 {defender, attackerWins ? kLoss : kDefenseGain, rankOf(defender)}};
    // Both scores are settled before the next loop reads a rank. A score stops at 0, so 5 less 10
    // leaves 0. The sign of the gain also picks the counter, as a comparison counts as 1 or 0 in
    // SQL.
    for (const auto& side : sides) {
        db_.run(
            "UPDATE players SET score = max(0, score + ?2), wins = wins + (?2 > 0), losses = losses + (?2 < 0) WHERE "
            "did = ?1",
            {side.did, side.gain});
    }
    for (const auto& side : sides) {
        // A climb is negative: from rank 7 to rank 4 is -3.
        db_.run("INSERT INTO fights VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                {side.did, attacker, defender, now, side.gain, rankOf(side.did) - side.rankBefore});
    }
}

// Gives 0 for a player without a row, while real ranks start at 1. Equal scores are told apart by
// rowid, so no two players share a rank.
Number Arena::rankOf(const std::string& did) {
    return db_.queryNumber("SELECT rank FROM standings WHERE did = ?1", {did});
}

} // namespace server
