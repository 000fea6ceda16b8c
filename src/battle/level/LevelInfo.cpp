/*
 * Fills the records of a level from XML, and writes and rereads the waves that an endless level
 * keeps on disk. LevelInfo::load picks a reader by the tag of each child of the root, and the
 * records then load themselves from their elements. Strength flows downwards: the level's factor
 * is multiplied by the wave's and handed to each enemy, which applies it to its own factors. Level
 * files and stored waves both go through appendWaves, so a change to how a wave is read affects
 * both.
 */
#include "battle/level/LevelInfo.h"

#include <algorithm>

#include "framework/Log.h"
#include "framework/Xml.h"

using corvane::cvlog;

namespace {

// A missing attribute gives the fallback, and a negative one becomes 0.
float factorOf(const xml::Element& element, const char* attribute, float fallback = 1) {
    return std::max(0.0f, element.getFloat(attribute, fallback));
}

PVPFaction sideOf(const xml::Element& element) {
    if (!element.has("pvp")) return PVPFaction::None;
    // Once the attribute is there, any value other than "blue" means red.
    return element.getString("pvp") == "blue" ? PVPFaction::Blue : PVPFaction::Red;
}

/// Null unless the first child has that name.
xml::Element firstChildIf(const xml::Element& element, std::string_view name) {
    return element.child().name() == name ? element.child() : xml::Element();
}

void appendWaves(const xml::Element& element, float levelFactor, std::vector<WaveInfo>& waves) {
    for (const auto& wave : element.children()) waves.emplace_back().load(wave, levelFactor);
}

// Reads all lists named `group`, not just the first, and appends their entries in document order.
// Record needs a load that takes the element alone.
template <class Record>
void appendPresets(const xml::Element& preset, const char* group, const char* entry, std::vector<Record>& records) {
    for (const auto& list : preset.children(group)) {
        for (const auto& element : list.children(entry)) records.emplace_back().load(element);
    }
}

void readText(const xml::Element& element, std::string& field) {
    // The assignment is an argument of the log call, so taking out the logging would also stop the
    // field from being set. Empty text leaves the field as it was.
    if (!element.text().empty()) cvlog("%s = %s", element.name(), field = element.text());
}

void readNumber(const xml::Element& element, const char* logName, int& field) {
    if (!element.text().empty()) cvlog("%s = %d", logName, field = element.textAsInt());
}

// A known mission that lacks a required attribute is treated like an unknown one: the level then
// has no mission.
std::optional<LevelMission> parseMission(const xml::Element& element) {
    using Kind = LevelMission::Kind;
    const std::string_view name = element.name();
    if (name == "killer" && element.has("count") && element.has("target")) {
        return LevelMission{Kind::Killer, element.getInt("count"), element.getString("target")};
    }
    if (name == "woodCollect" && element.has("count")) return LevelMission{Kind::WoodCollect, element.getInt("count")};
    if (name == "protectSurvivors") return LevelMission{Kind::ProtectSurvivors};
    if (name == "defense") return LevelMission{Kind::Defense};
    return std::nullopt;
}

} // namespace

void EnemyInfo::load(const xml::Element& element, float factor) {
    element.read("d", delay);
    // An entry with a negative delay stops here with only its delay set, which is all that
    // WaveInfo::load uses of it.
    if (!element || delay < 0) return;
    element.read("wd", waveDelay);
    element.read("n", name);
    element.read("r", roadIndex);
    element.read("w_f", woodFactor);
    element.read("s_f", speedFactor);
    element.read("as_f", attackSpeedFactor);
    const float general = factorOf(element, "f");
    // With f = 2, dm_f = 1.5 and a factor of 1.2 from level and wave, damage becomes 3.6. The
    // limit is applied again because dm_f itself may be negative.
    damageFactor = std::max(0.0f, general * element.getFloat("dm_f", damageFactor) * factor);
    hpFactor = std::max(0.0f, general * element.getFloat("hp_f", hpFactor) * factor);
    extProperty = firstChildIf(element, "ext_property").attributes();
}

void WaveInfo::load(const xml::Element& element, float levelFactor) {
    waveFactor = factorOf(element, "waveFactor", waveFactor);
    element.read("delay", delay);
    element.read("tipDur", tipDur);
    // The sum of the negative delays met so far. After entries of -500 and -300 it is -800, and an
    // enemy written with wd = 2000 comes at 1200; enemies listed before those entries keep their
    // times.
    int shift = 0;
    for (const auto& child : element.children()) {
        EnemyInfo enemy;
        enemy.load(child, levelFactor * waveFactor);
        // An entry with a negative delay is no enemy: it brings those after it forward.
        if (enemy.delay < 0) {
            shift += enemy.delay;
            continue;
        }
        if (enemy.waveDelay >= 0) enemy.waveDelay += shift;
        enemies.push_back(std::move(enemy));
    }
    // The first enemy decides for the whole wave whether its times count from the start of the
    // wave.
    if (!enemies.empty() && enemies.front().waveDelay >= 0) orderByWaveDelay();
}

void WaveInfo::orderByWaveDelay() {
    // Has to be stable, so that enemies due at the same time keep their order in the file.
    std::ranges::stable_sort(enemies, {}, &EnemyInfo::waveDelay);
    int previous = 0;
    // Turns times since the start into gaps, which is what WaveController counts: 300, 100 and 700
    // are sorted to 100, 300 and 700 and give delays of 100, 200 and 400.
    for (EnemyInfo& enemy : enemies) enemy.delay = enemy.waveDelay - std::exchange(previous, enemy.waveDelay);
}

void HeroInfo::load(const xml::Element& element) {
    element.read("name", name);
    element.read("roadIndex", roadIndex);
    element.read("pointIndex", pointIndex);
    element.read("isSurvivors", isSurvivors);
    element.read("flipX", flipX);
    element.read("level", level);
    position = engine::parseVec2(element.getString("pos"));
    userSelectedHero = name == "userSelectedHero";
    pvpFT = sideOf(element);
}

void TowerInfo::load(const xml::Element& element) {
    element.read("name", name);
    element.read("level", level);
    element.read("portalIndex", portalIndex);
    element.read("skillEnabled", skillEnabled);
    element.read("portalVisible", portalVisible);
    pvpFT = sideOf(element);
    for (const auto& properties : element.children("ext_property")) extProperty.merge(properties.attributes());
}

void TowerLimitInfo::load(const xml::Element& element) {
    element.read("maxLevel", maxLevel);
    element.read("skillEnabled", skillEnabled);
}

void SkillAndPropLimitInfo::load(const xml::Element& element) {
    for (const auto& [name, allowed] :
         {std::pair{"fire_rain", &fireRain}, {"freeze", &freeze}, {"call_soldiers", &callSoldiers}, {"prop", &prop}}) {
        // The pair holds a pointer to the flag, so the loop writes straight into this object.
        for (const auto& entry : element.children(name)) entry.read("enabled", *allowed);
    }
}

void GenerateWavesInfo::load(const xml::Element& element) {
    element.read("initialWaveTotalHp", initialWaveTotalHp);
    element.read("waveTotalHpDelta", waveTotalHpDelta);
    element.read("initialHpPerEnemy", initialHpPerEnemy);
    element.read("hpPerEnemyDelta", hpPerEnemyDelta);
    element.read("waveTotalHpDeltaPerFiveWave", waveTotalHpDeltaPerFiveWave);
    element.read("initWaveFactor", initWaveFactor);
    element.read("seed", seed);
    element.read("globalLevelFactor", globalLevelFactor);
    for (const auto& enemy : firstChildIf(element, "enemies").children()) {
        if (!enemy.has("name") || !enemy.has("weight")) continue;
        // Weights are read as whole numbers although they are stored as floats. A name that occurs
        // twice keeps its last weight.
        enemyWeights[enemy.getString("name")] = static_cast<float>(corvane::toInt(enemy.getString("weight")));
    }
}

bool LevelInfo::loadWithFile(const std::string& file) {
    cvlog("LevelInfo loadWithFile: %s begin...", file);
    const xml::Element root = xml::load(file);
    load(root);
    cvlog(root ? "LevelInfo loadWithFile %s, success" : "LevelInfo loadWithFile %s, fail", file);
    // Tells only whether the file gave a root element; tags that load doesn't know are passed over
    // silently.
    return static_cast<bool>(root);
}

void LevelInfo::load(const xml::Element& root) {
    for (const auto& element : root.children()) {
        const std::string_view tag = element.name();
        if (tag == "name") {
            readText(element, name);
        } else if (tag == "map") {
            readText(element, map);
        } else if (tag == "bgm") {
            readText(element, bgm);
        } else if (tag == "initialWood") {
            readNumber(element, "initialWood", initialWood);
        } else if (tag == "totalLife") {
            readNumber(element, "totalLife", totalLife);
        } else if (tag == "tower_loc_index") {
            readNumber(element, "tower_location_index", towerLocationIndex);
        } else if (tag == "waves") {
            // Must be read before the waves, which are multiplied by it while loading. A second
            // `waves` element adds to the list and, without a factor of its own, keeps the
            // previous one.
            levelFactor = factorOf(element, "levelFactor", levelFactor);
            appendWaves(element, levelFactor, waves);
        } else if (tag == "preset") {
            appendPresets(element, "heroes", "h", heroes);
            appendPresets(element, "towers", "t", towers);
            appendPresets(element, "buffers", "b", buffers);
        } else if (tag == "limit") {
            for (const auto& limit : element.child("tower_level_limit").children()) {
                const auto [entry, isFirst] = towerLimits.try_emplace(std::string(limit.name()));
                // If a tower is listed twice, the first limit stands and later ones are ignored.
                if (isFirst) entry->second.load(limit);
            }
            skillAndPropLimit.load(element.child("skill_and_prop_limit"));
        } else if (tag == "mission") {
            mission = parseMission(element.child());
        } else if (tag == "generateWavesInfo") {
            // Starts from fresh defaults, so a second element replaces the first rather than
            // adding to it.
            generateWavesInfo.emplace().load(element);
        }
    }
}

// The pointer leads into towerLimits and mustn't outlive the level. Null means that the tower has
// no entry.
const TowerLimitInfo* LevelInfo::getTowerLimitInfo(const std::string& tower) const {
    const auto found = towerLimits.find(tower);
    return found == towerLimits.end() ? nullptr : &found->second;
}

std::string LevelInfo::writeWaves(const std::vector<WaveInfo>& waves, int seed, int originSeed) {
    using corvane::format;
    std::string text = format("<waves seed=\"%d\" originSeed=\"%d\">\n", seed, originSeed);
    int number = 0;
    for (const WaveInfo& wave : waves) {
        text += format("<wave delay=\"%d\" tipDur=\"%d\" waveIndex=\"%d\">\n", wave.delay, wave.tipDur, ++number);
        for (const EnemyInfo& e : wave.enemies) {
            // Only wd is written, so the gaps are worked out again on reading. The health factor
            // goes out as f, which EnemyInfo::load applies to health and damage alike: 1.5 comes
            // back as 1.5 for both.
            text += format("<e wd=\"%d\" n=\"%s\" r=\"%d\" f=\"%f\" w_f=\"%f\" s_f=\"%f\" as_f=\"%f\"/>\n", e.waveDelay,
                           e.name, e.roadIndex, e.hpFactor, e.woodFactor, e.speedFactor, e.attackSpeedFactor);
        }
        text += "</wave>";
    }
    return text + "\n</waves>\n";
}

std::vector<WaveInfo> LevelInfo::parseWaves(const xml::Element& element, int& seed, int originSeed) {
    std::vector<WaveInfo> waves;
    if (element.name() != "waves") return waves;
    // The caller's seed may change here even if the origin seeds then differ and the list stays
    // empty, so the caller has to look at the waves before using it.
    element.read("seed", seed);
    // writeWaves puts out no levelFactor, so stored waves are read with 1 and their factors aren't
    // raised a second time.
    if (element.getInt("originSeed", -1) == originSeed) appendWaves(element, factorOf(element, "levelFactor"), waves);
    return waves;
}
