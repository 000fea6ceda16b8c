/*
 * Makes a volcano erupt over the map again and again. Each step runs down a countdown, and when it
 * falls below zero a new interval is drawn and triggle fires a volley. The map's fire rain
 * locations are shuffled with a fixed seed, and the first few each get a bullet after a short
 * random delay. From wave waveToFury_ on, maxNum_ replaces the calm number of shots.
 */
#include "skills/buffers/Volcano.h"

#include "battle/BattleMgr.h"
#include "battle/UnitFactory.h"
#include "battle/WaveController.h"
#include "battle/map/MapInfo.h"
#include "framework/Random.h"
#include "skills/Moves.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/FireRainBullet.h"

using namespace engine;

namespace {

constexpr int kCalmShots = 6;
// Only the first two shots of a volley also play the eruption picture.
constexpr int kShotsWithBurst = 2;
constexpr float kSkyHeight = 626;

/// The volcano's pictures cover the whole map, and are stretched with it.
Effect overMap(const char* name) {
    Effect effect(name);
    effect.in(battle::overlayLayer(), toScreen(kField.center()), 12);
    const Vec2 stretch = toScreen({1, 1});
    if (effect) effect.node()->setScale(stretch.x, stretch.y);
    return effect;
}

/// The same order for the same seed, while the rest of the battle's randomness goes on.
void shuffleWithSeed(std::vector<Vec2>& points, int seed) {
    // Drawn before the fixed seed is set and used as the seed afterwards. Without it, the battle's
    // later rolls would follow from the volcano's seed after each volley.
    const int resume = battleRand();
    battleDice().game.setSeed(seed);
    corvane::makeOrderless(points, battleRand);
    battleDice().game.setSeed(resume);
}

} // namespace

void Volcano::init(const PropertyMap& properties) {
    setDuration(kNever);
    damage_ = properties.getFloat("baseAttack");
    damagePerSecondPT_ = properties.getFloat("damagePerSecondPT");
    burnDuration_ = properties.getFloat("burnDuration");
    baseAttackInterval_ = properties.getFloat("baseAttackInterval");
    baseAttackIntervalVar_ = properties.getFloat("baseAttackIntervalVar");
    maxNum_ = properties.getInt("maxNum");
    // Without this property the threshold is the largest int, which in practice keeps the volcano
    // calm.
    waveToFury_ = properties.getInt("waveToFury", std::numeric_limits<int>::max());
    seed_ = properties.getInt("seed");
}

float Volcano::getAttackInterval() const {
    // The remainders 0, 1 and 2 become -1, 0 and 1: an interval of 10 with a variation of 2 gives
    // 8, 10 or 12.
    return baseAttackInterval_ + (battleRand() % 3 - 1) * baseAttackIntervalVar_;
}

void Volcano::firstTick() {
    volcano_ = overMap("volcano").loop();
    countdown_ = getAttackInterval();
}

void Volcano::step(float dt) {
    BufferInterval::step(dt);
    countdown_ -= dt;
    if (countdown_ >= 0) return;
    countdown_ = getAttackInterval();
    triggle();
}

void Volcano::triggle() {
    if (!volcano_) return;
    auto* mgr = BattleMgr::getInstance();
    std::vector<Vec2> spots = mgr->getMapInfo()->getFireRainLocations();
    shuffleWithSeed(spots, seed_);
    const bool furious = waveToFury_ <= mgr->getWaveController()->getWaveIndex();
    // Never more shots than places: a maxNum_ of 10 with 8 locations fires 8.
    const int shots = std::min<int>(furious ? maxNum_ : kCalmShots, spots.size());

    for (int i = 0; i < shots; ++i) {
        corvane::playEffect("atk_cannon");
        // Rolls 300 to 1000 milliseconds, so 0.3 to 1 second. The callback uses this object later,
        // hence the whileAlive guard.
        volcano_.after((battleRand() % 701 + 300) / 1000.0f, whileAlive(this, [this, spot = spots[i], i] {
                           shakeGroundHard();
                           dropFire(spot);
                           if (i < kShotsWithBurst) overMap("volcano_exp").playOnce();
                       }));
    }
}

void Volcano::dropFire(Vec2 spot) const {
    auto* fire = UnitFactory::getInstance()->createBullet<FireRainBullet>();
    fire->setBaseAttack(damage_);
    fire->setBurnDamagePPS(damagePerSecondPT_);
    fire->setBurnDuration(burnDuration_);
    fire->setAoeDamageType(AoeDamageType::Both);
    fire->setDamageRange(60);
    // Starts at the target's own x, so the fire comes straight down.
    battle::bullets().addBullet(fire, {spot.x, kSkyHeight}, spot);
}

void Volcano::lastTick() { volcano_.remove(); }
