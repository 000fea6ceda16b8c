/*
 * Turns a level's parameters into waves of enemies. One quota of enemies is worked out for a batch
 * and handed from wave to wave, so what an earlier wave takes is gone for the later ones. For each
 * wave, WaveFigures sets a budget, and G_WaveInfo draws names by quota and places formations from
 * WavePatterns along a running time until the budget is nearly spent. An attempt that misses the
 * budget is made again from the same quota. The enemies of the attempt that is kept are then
 * scaled by the wave's factor and put in order.
 */
#include "modes/EndlessWaveGenerator.h"

#include <memory>

#include "battle/UnitFactory.h"
#include "battle/map/MapInfo.h"
#include "framework/Random.h"
#include "modes/WavePatterns.h"
#include "units/enemies/EnemyProto.h"

namespace {

using Quota = EndlessWaveGenerator::Quota;
using Name = WavePatterns::Name;
constexpr auto draw = WavePatterns::draw;

constexpr int kMostAttempts = 20;
constexpr int kMostRejections = 20;
// Rounds in which no formation suits the drawn names place nothing and count no rejection, so
// without this limit the loop in fill might not end.
constexpr int kMostIdleRounds = 1000;
/// The level whose waves leave the player long rests.
constexpr int kUnhurriedLevel = 15;

/// What the level's curves ask of one wave.
struct WaveFigures {
    WaveFigures(const GenerateWavesInfo& level, int index) {
        int totalHp = level.initialWaveTotalHp + (index - 1) * level.waveTotalHpDelta +
                      level.waveTotalHpDeltaPerFiveWave * (index / 5);
        int hpPerEnemy = static_cast<int>(level.initialHpPerEnemy + (index - 1) * level.hpPerEnemyDelta);
        // Wave 5 is boosted by 5 / 50 + 1.5 = 1.6, wave 10 by 1.7. Both figures grow alike, so the
        // head count stays about the same while the budget rises.
        if (index % 5 == 0) {
            const float boost = index / 50.0f + 1.5f;
            totalHp = static_cast<int>(totalHp * boost);
            hpPerEnemy = static_cast<int>(hpPerEnemy * boost);
        }
        enemyCount = static_cast<float>(totalHp) / std::max(1, hpPerEnemy);
        factor = (index - 1) / 2.5f * 0.5f + level.initWaveFactor;
        // describe multiplies the health by the factor, so the budget is divided by it beforehand.
        // With an initial factor of 1, wave 11 has 10 / 2.5 * 0.5 + 1 = 3, and 9000 health make a
        // budget of 3000. It is at least 1, since hasRoom divides by it.
        budget = factor > 0 ? std::max(1, static_cast<int>(totalHp / factor)) : 1;
    }

    float enemyCount;
    float factor;
    /// In the health of prototypes, before the factor.
    int budget;
};

/// The great bosses come weakened, and count for as much less.
float bossScale(const EnemyProto& proto) { return proto.bossLevel > 3 ? 0.25f : proto.bossLevel == 3 ? 0.5f : 1; }

const EnemyProto& protoOf(Name name) { return *UnitFactory::getInstance()->getEnemyProto(name); }

int addHp(int sum, const std::vector<G_EnemyInfo>& enemies) {
    for (const G_EnemyInfo& enemy : enemies) {
        const EnemyProto& proto = protoOf(enemy.name);
        // describe puts the same scale into hpFactor, so a weakened boss uses up just the budget
        // that it is worth. Fractions are cut after each enemy.
        sum = static_cast<int>(sum + proto.hp * bossScale(proto));
    }
    return sum;
}

/// One attempt at filling a wave.
class G_WaveInfo {
public:
    G_WaveInfo(const WaveFigures& figures, int index, const MapInfo& map, Quota quota)
        : figures_(figures), index_(index), patterns_(map.getRoadMode(), index), quota_(std::move(quota)) {}

    void fill();
    // Wider than the limits used while filling. With a budget of 1000, filling stops once the
    // total is above 950, a group must keep it below 1050, and 900 to 1100 passes here.
    bool meetsBudget() const { return totalHp_ >= 0.9 * figures_.budget && totalHp_ <= 1.1 * figures_.budget; }
    const std::vector<G_EnemyInfo>& getEnemies() const { return enemies_; }
    const Quota& getQuota() const { return quota_; }

private:
    enum Step { A, B, BB, C, CIndex, D };

    void runSteps(Step entry, Name name);
    /// Each is false when its first group is rejected.
    bool placeRows(const std::function<G_GroupInfo()>& makeGroup, int leastPause);
    bool placeMixedRows(Name name);
    bool placeTwice(const std::function<G_GroupInfo()>& makeGroup);
    bool placeFirst(const G_GroupInfo& group);
    void placeFiles(std::string name);
    void placeStrongOnes(Name name);
    /// Pauses grow rare as the level goes on, and stop at wave `lastWave`.
    void perhapsPause(int least, int most, int lastWave = 49);

    bool hasRoom() const { return static_cast<float>(totalHp_) / figures_.budget <= 0.95; }
    bool tryAddEnemyGroupToWave(const G_GroupInfo& group);
    /// Empty when the quota is used up.
    std::string pickWeightedEnemyName() const;
    std::string pickWeightedEnemyNameExcept(Name excluded) const;

    const WaveFigures& figures_;
    int index_;
    WavePatterns patterns_;
    Quota quota_;
    std::vector<G_EnemyInfo> enemies_;
    int totalHp_ = 0;
    int time_ = 0;
    int rejections_ = 0;
};

void G_WaveInfo::fill() {
    // Repeated entries are weights: three of the nine are D, so about a third of the rounds try
    // the strong ones.
    constexpr Step kEntries[] = {A, B, BB, C, CIndex, CIndex, D, D, D};
    for (int idleRounds = 0; hasRoom() && rejections_ <= kMostRejections && idleRounds < kMostIdleRounds;) {
        const std::string name = pickWeightedEnemyName();
        if (name.empty()) return;
        const std::size_t before = enemies_.size();
        runSteps(kEntries[qvrand() % std::size(kEntries)], name);
        idleRounds = enemies_.size() == before ? idleRounds + 1 : 0;
    }
}

// Starts at the entry and goes on through the later steps, so BB passes over A and B but may still
// reach C and the files. A step that does not suit the name is skipped, while a rejected first
// group ends the round. D stands alone.
void G_WaveInfo::runSteps(Step entry, Name name) {
    if (entry == D) return placeStrongOnes(name);
    const auto runs = [&](Step step, bool suits) { return entry <= step && suits && hasRoom(); };
    // The lambda reads time_ when it is called, so the second group of placeTwice starts where the
    // first one ended.
    if (runs(A, patterns_.shouldA(name)) && !placeRows([&] { return patterns_.G_A(name, time_); }, 2000)) return;
    if (runs(B, patterns_.shouldB(name)) && !placeRows([&] { return patterns_.G_B(name, time_); }, 2500)) return;
    if (runs(BB, patterns_.shouldBB(name)) && !placeMixedRows(name)) return;
    if (runs(C, patterns_.shouldC(name)) && !placeRows([&] { return patterns_.G_C(name, time_); }, 2000)) return;
    placeFiles(name);
}

bool G_WaveInfo::placeRows(const std::function<G_GroupInfo()>& makeGroup, int leastPause) {
    if (!placeTwice(makeGroup)) return false;
    perhapsPause(leastPause, leastPause + 2000);
    return true;
}

bool G_WaveInfo::placeMixedRows(Name name) {
    const auto pickPartner = [&] {
        const std::string partner = pickWeightedEnemyNameExcept(name);
        return partner.empty() ? name : partner;
    };
    if (!placeFirst(patterns_.G_BB(name, pickPartner(), time_))) return false;
    const std::string partner = pickPartner();
    if (hasRoom()) tryAddEnemyGroupToWave(patterns_.G_BB(name, partner, time_));
    perhapsPause(2500, 4500, 199);
    return true;
}

bool G_WaveInfo::placeTwice(const std::function<G_GroupInfo()>& makeGroup) {
    if (!placeFirst(makeGroup())) return false;
    // A second group that does not fit is dropped without counting as a rejection.
    if (hasRoom()) tryAddEnemyGroupToWave(makeGroup());
    return true;
}

bool G_WaveInfo::placeFirst(const G_GroupInfo& group) {
    const bool placed = tryAddEnemyGroupToWave(group);
    if (!placed) ++rejections_;
    return placed;
}

void G_WaveInfo::placeFiles(std::string name) {
    bool sideBySide = qvrand() % 2 == 1;
    if (index_ > 20) sideBySide = qvrand() % 4 == 0;
    const int startTime = time_;
    bool placed = false;
    for (const int position : {1, 2}) {
        name = pickWeightedEnemyNameExcept(name);
        if (!patterns_.shouldCIndex(name, position) || !hasRoom()) continue;
        if (!placeTwice([&] { return patterns_.G_CIndex(name, time_, position); })) return;
        placed = true;
        // Going back to the start lets the second file come along with the first. After the last
        // file it means that what follows counts from the start too.
        if (sideBySide) time_ = startTime;
    }
    if (placed) perhapsPause(2000, 5000);
}

void G_WaveInfo::placeStrongOnes(Name name) {
    if (!patterns_.shouldD(name) || !hasRoom()) return;
    const G_GroupInfo first = patterns_.G_D(name, time_);
    if (!placeFirst(first)) return;
    bool again = true;
    if (!first.enemies.empty()) {
        // Later tests override earlier ones: a Royal_wizard has one chance in four of a second
        // group whatever its boss level, a DemonWitch none, and other bosses above level 2 one in
        // eight.
        if (protoOf(name).bossLevel > 2) again = qvrand() % 8 == 0;
        if (name == "DemonWitch") again = false;
        if (name == "Royal_wizard") again = qvrand() % 4 == 0;
    }
    if (again && hasRoom()) tryAddEnemyGroupToWave(patterns_.G_D(name, time_));
    perhapsPause(2000, name == "Ent" || name == "goblin_doctor" ? 4000 : 5000);
}

void G_WaveInfo::perhapsPause(int least, int most, int lastWave) {
    if (draw(0, lastWave) > index_) time_ += draw(least, most);
}

bool G_WaveInfo::tryAddEnemyGroupToWave(const G_GroupInfo& group) {
    if (static_cast<float>(totalHp_ + addHp(0, group.enemies)) >= 1.05 * figures_.budget) return false;
    // The expected count is cut to a whole number first: 10.7 gives 1.2 * 10 = 12, so the wave
    // stays at 11 enemies or fewer.
    if (enemies_.size() + group.enemies.size() >= 1.2 * static_cast<int>(figures_.enemyCount)) return false;
    enemies_.insert(enemies_.end(), group.enemies.begin(), group.enemies.end());
    totalHp_ = addHp(totalHp_, group.enemies);
    time_ = group.endTime;
    for (const G_EnemyInfo& enemy : group.enemies) {
        // A group may hold more of an enemy than is left, so the count stops at 0. A name that the
        // quota lacks gets an entry of 0, which the draw passes over.
        if (int& left = quota_[enemy.name]; left > 0) --left;
    }
    return true;
}

std::string G_WaveInfo::pickWeightedEnemyName() const {
    using EnemyWeight = std::pair<std::string, int>;
    std::vector<EnemyWeight> left;
    for (const auto& [name, count] : quota_) {
        if (count > 0 && UnitFactory::getInstance()->getEnemyProto(name)) left.emplace_back(name, count);
    }
    return corvane::random(left, &EnemyWeight::second).first;
}

std::string G_WaveInfo::pickWeightedEnemyNameExcept(Name excluded) const {
    const std::string name = pickWeightedEnemyName();
    // Draws again just once, so the excluded name can still come back, as it must when no other is
    // left.
    return name == excluded ? pickWeightedEnemyName() : name;
}

Quota makeQuota(const GenerateWavesInfo& level, int startIndex, int count) {
    float expected = 0;
    for (int index = startIndex; index <= startIndex + count; ++index) expected += WaveFigures(level, index).enemyCount;
    // A tenth more than expected leaves the draws some slack. With weights 3 and 1, a total of 110
    // is shared out as 82 and 27, as fractions are cut.
    const auto total = static_cast<float>(expected * 1.1);
    int totalWeight = 0;
    for (const auto& [name, weight] : level.enemyWeights) totalWeight = static_cast<int>(totalWeight + weight);

    Quota quota;
    // This also keeps the division below from a zero weight. With an empty quota, fill ends at its
    // first draw.
    if (totalWeight <= 0) return quota;
    for (const auto& [name, weight] : level.enemyWeights) quota[name] = static_cast<int>(total * weight / totalWeight);
    return quota;
}

void drawTiming(WaveInfo& wave, int index) {
    if (index <= 1) {
        wave.tipDur = -1;
        return;
    }
    wave.tipDur = index < 20 ? draw(10000, 25000) : index < 40 ? draw(7000, 15000) : draw(5000, 10000);
    wave.delay = index < 20 ? draw(3000, 5000) : index < 40 ? draw(2000, 4000) : draw(1000, 3000);
}

EnemyInfo describe(const G_EnemyInfo& placed, int index, float waveFactor, float levelFactor) {
    const auto wavesBefore = static_cast<float>(index - 1);
    EnemyInfo enemy;
    enemy.name = placed.name;
    enemy.roadIndex = placed.road;
    enemy.waveDelay = placed.time;
    enemy.hpFactor = enemy.damageFactor = waveFactor * bossScale(protoOf(placed.name)) * levelFactor;
    // Wave 21 gives 35 percent less wood, a factor of 0.65. From wave 50 on the cut stays at 85
    // percent.
    enemy.woodFactor = 1 - std::min(wavesBefore * 1.75f, 85.0f) / 100;
    // Speed gains two thirds of a percent per wave, up to double at wave 151; attack speed gains
    // one percent, up to triple at wave 201.
    enemy.speedFactor = std::min(wavesBefore / 1.5f, 100.0f) / 100 + 1;
    enemy.attackSpeedFactor = std::min(wavesBefore, 200.0f) / 100 + 1;
    return enemy;
}

} // namespace

namespace {

std::unique_ptr<EndlessWaveGenerator>& theGenerator() {
    static std::unique_ptr<EndlessWaveGenerator> instance;
    return instance;
}

} // namespace

EndlessWaveGenerator* EndlessWaveGenerator::getInstance() {
    if (!theGenerator()) theGenerator() = std::make_unique<EndlessWaveGenerator>();
    return theGenerator().get();
}

void EndlessWaveGenerator::destroyInstance() { theGenerator().reset(); }

std::vector<WaveInfo> EndlessWaveGenerator::generateWaves(const GenerateWavesInfo& parameters, int startIndex,
                                                          int count, const MapInfo& map, int& retries,
                                                          int levelNumber) {
    mapInfo_ = &map;
    Quota quota = makeQuota(parameters, startIndex, count);
    std::vector<WaveInfo> waves;
    retries = 0;
    for (int i = 0; i < count; ++i) {
        int waveRetries = 0;
        WaveInfo& wave = waves.emplace_back(generateWave(parameters, startIndex + i, map, quota, waveRetries));
        if (i > 0 && levelNumber == kUnhurriedLevel) wave.delay = draw(30000, 60000);
        retries += waveRetries;
    }
    return waves;
}

WaveInfo EndlessWaveGenerator::generateWave(const GenerateWavesInfo& parameters, int index, const MapInfo& map,
                                            Quota& quota, int& retries) {
    mapInfo_ = &map;
    waveIndex_ = index;
    const WaveFigures figures(parameters, index);
    WaveInfo wave;
    drawTiming(wave, index);
    wave.waveFactor = figures.factor;

    std::optional<G_WaveInfo> attempt;
    do {
        // Each attempt fills from its own copy of the quota, so a failed one costs the batch
        // nothing. When the attempts run out, the last is kept even though it misses the budget.
        attempt.emplace(figures, index, map, quota).fill();
    } while (!attempt->meetsBudget() && ++wave.retryCount < kMostAttempts);

    for (const G_EnemyInfo& placed : attempt->getEnemies()) {
        wave.enemies.push_back(describe(placed, index, figures.factor, parameters.globalLevelFactor));
    }
    // Files side by side are placed one after the other but overlap in time, so the enemies are
    // not yet in order of appearance.
    wave.orderByWaveDelay();
    quota = attempt->getQuota();
    retries = wave.retryCount;
    return wave;
}
