/*
 * Keeps two rankings in the database and answers the routes that read and feed them: endless runs
 * within each level, and expeditions by the sum of a player's stage scores. Submissions go through
 * upserts that keep one row per player and level or stage. Ranks are not stored but worked out by
 * views on reading, so the reply to a submission already counts it. An empty runs table is first
 * filled with rivals through the same upserts.
 */
#include "server/Leaderboards.h"

#include "server/Rivals.h"

namespace server {
namespace {

// Bounds the endless levels and the expedition's stages alike.
constexpr int kLevels = 15;
constexpr int kSeededPlayers = 30;
// A query that asks for more is refused, not cut down to this.
constexpr int kLongestList = 200;

} // namespace

// The expedition's order uses the full sum, while the score shown is capped: 15 stages of up to
// 2,000,000,000 could add up to 30,000,000,000.
const char Leaderboards::kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS runs (did TEXT, level INT, name TEXT, wave INT, score INT, count INT DEFAULT 1,
                                     PRIMARY KEY (level, did));
    CREATE VIEW IF NOT EXISTS ranked_runs AS
        SELECT *, row_number() OVER (PARTITION BY level ORDER BY wave DESC, score DESC, rowid) AS rank FROM runs;
    CREATE TABLE IF NOT EXISTS stages (did TEXT, stage INT, name TEXT, score INT, count INT DEFAULT 1,
                                       PRIMARY KEY (did, stage));
    CREATE VIEW IF NOT EXISTS ranked_expeditions AS
        SELECT did, name, max(stage) AS level, min(sum(score), 2000000000) AS score,
               row_number() OVER (ORDER BY sum(score) DESC, min(rowid)) AS rank
        FROM stages GROUP BY did;
)";

// The handlers capture this object, so it must outlive every call of the routes.
Leaderboards::Leaderboards(Database& database, Routes& routes) : db_(database) {
    if (db_.queryNumber("SELECT count(*) FROM runs") == 0) seed();
    routes.insert({
        {"GET /endless/ranks", [this](const Request& request) { return listEndless(request.fields); }},
        {"GET /endless/mine", [this](const Request& request) { return describeEndless(request.fields.text("did")); }},
        {"POST /endless/submit", [this](const Request& request) { return submitEndless(request.fields); }},
        {"GET /expedition/ranks", [this](const Request& request) { return listExpedition(request.fields); }},
        {"GET /expedition/mine",
         [this](const Request& request) { return describeExpedition(request.fields.text("did")); }},
        {"POST /expedition/submit", [this](const Request& request) { return submitExpedition(request.fields); }},
    });
}

// Takes every fourth rival, each with a higher skill than the last. Skill 10 is rival 40: its
// waves lie between 14 and 22, and it gets stages 1 to 6.
void Leaderboards::seed() {
    for (int skill = 0; skill < kSeededPlayers; ++skill) {
        const Rival rival(skill * Rival::kCount / kSeededPlayers);
        for (int level = 1; level <= kLevels; ++level) {
            const int wave = 4 + skill + rival.pick(level, 4 + skill / 2);
            // The negated level is a topic of its own, so the extra points are not tied to the
            // pick that set the wave.
            recordRun(rival.did, rival.name, level, wave, wave * (150 + 12 * wave) + rival.pick(-level, 150));
            if (level <= 1 + skill / 2)
                recordStage(rival.did, rival.name, level, 600 + 60 * skill + rival.pick(level, 500));
        }
    }
}

Reply Leaderboards::listEndless(const Fields& query) {
    return toJson(db_.query(
        "SELECT name, wave, score, did FROM ranked_runs WHERE level = ?1 AND rank >= ?2 "
        "ORDER BY rank LIMIT ?3",
        {query.number("level", 1, kLevels), query.number("start", 0), query.number("count", 0, kLongestList)}));
}

Reply Leaderboards::describeEndless(const std::string& did) {
    json::Array levels;
    // A level without a run still gets an entry, holding just its number.
    for (int level = 1; level <= kLevels; ++level) {
        const auto run = db_.queryOne(
            "SELECT level, count, rank, wave, score FROM ranked_runs WHERE level = ?1 AND did = ?2", {level, did});
        levels.add(run ? toJson(*run) : json::Object().add("level", level));
    }
    return levels;
}

Reply Leaderboards::submitEndless(const Fields& form) {
    const std::string did = form.playerId("did");
    const Number level = form.number("level", 1, kLevels);
    recordRun(did, form.text("name"), level, form.number("wave", 0), form.number("score", 0));
    // The upsert leaves the name in an existing row alone, so this renames the player on every
    // level at once.
    db_.run("UPDATE runs SET name = ?2 WHERE did = ?1", {did, form.text("name")});
    // The row was written just above, so there is a result to dereference.
    return toJson(*db_.queryOne("SELECT rank FROM ranked_runs WHERE level = ?1 AND did = ?2", {level, did}));
}

Reply Leaderboards::listExpedition(const Fields& query) {
    return toJson(
        db_.query("SELECT name, level, score, did FROM ranked_expeditions WHERE rank >= ?1 ORDER BY rank LIMIT ?2",
                  {query.number("start", 0), query.number("count", 0, kLongestList)}));
}

Reply Leaderboards::describeExpedition(const std::string& did) {
    json::Array stages;
    for (int stage = 1; stage <= kLevels; ++stage) {
        const auto best =
            db_.queryOne("SELECT stage AS level, count, score FROM stages WHERE did = ?1 AND stage = ?2", {did, stage});
        stages.add(best ? toJson(*best) : json::Object().add("level", stage));
    }
    return json::Object().add("rank", expeditionRank(did)).add("data", stages);
}

Reply Leaderboards::submitExpedition(const Fields& form) {
    const std::string did = form.playerId("did");
    recordStage(did, form.text("name"), form.number("stage", 1, kLevels), form.number("score", 0));
    db_.run("UPDATE stages SET name = ?2 WHERE did = ?1", {did, form.text("name")});
    return json::Object().add("rank", expeditionRank(did));
}

// The wave decides and the score only breaks ties. Over a stored wave 10 with score 3000, wave 11
// with 2500 stores 11 and 2500, while wave 10 with 2900 only raises the count. Both expressions
// see the row as it was before the update.
void Leaderboards::recordRun(const std::string& did, const std::string& name, Number level, Number wave, Number score) {
    db_.run(
        "INSERT INTO runs (did, name, level, wave, score) VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE SET "
        "count = count + 1, wave = max(wave, ?4), score = iif((?4, ?5) > (wave, score), ?5, score)",
        {did, name, level, wave, score});
}

// Unlike a run, a stage is judged by score alone, and a lower one only raises the count.
void Leaderboards::recordStage(const std::string& did, const std::string& name, Number stage, Number score) {
    db_.run(
        "INSERT INTO stages (did, name, stage, score) VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET "
        "count = count + 1, score = max(score, ?4)",
        {did, name, stage, score});
}

Number Leaderboards::expeditionRank(const std::string& did) {
    return db_.queryNumber("SELECT rank FROM ranked_expeditions WHERE did = ?1", {did});
}

} // namespace server
