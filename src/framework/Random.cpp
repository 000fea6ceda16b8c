/*
 * Produces the game's random numbers from 48-bit states that are advanced by a multiplication and
 * an addition. Each step hands out only the top bits, and the other draws of `Random` are built on
 * `next`. How many steps a draw takes, and in which order, is part of the result: changing either
 * shifts everything drawn later from that generator. Battle and loot each own a pair of
 * generators, seeded together by `seedBattleRandom`.
 */
#include "framework/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "framework/SysUtil.h"

namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
constexpr std::uint64_t kIncrement = 11;
constexpr int kStateBits = 48;
constexpr std::uint64_t kStateMask = (std::uint64_t{1} << kStateBits) - 1;

} // namespace

Random& Random::getInstance() {
    static Random instance;
    return instance;
}

double Random::rand11() { return getInstance().nextInt(10001) / 5000.0 - 1; }

// Zero counts as positive, so 5001 of the 10001 possible draws give 1.
double Random::randSign() { return rand11() >= 0 ? 1 : -1; }

Random::Random() : Random(SysUtil::currentTimeSeconds()) {}

void Random::init(std::int64_t seed) {
    setSeed(seed);
    // A Gaussian left over from the old seed would otherwise be the first one returned.
    cachedGaussian_.reset();
}

void Random::setSeed(std::int64_t seed) { state_ = (static_cast<std::uint64_t>(seed) ^ kMultiplier) & kStateMask; }

int Random::next(int bits) {
    state_ = (state_ * kMultiplier + kIncrement) & kStateMask;
    // With 32 bits the cast can give a negative number; with 31 or fewer it can't.
    return static_cast<int>(state_ >> (kStateBits - bits));
}

int Random::nextInt(int bound) {
    if (bound <= 0) return 0;
    // A power of two takes the top bits of the draw, as the low bits of such a generator repeat
    // soonest: a bound of 8 keeps the upper 3 of 31 bits.
    if (std::has_single_bit(static_cast<unsigned>(bound)))
        return static_cast<int>(std::int64_t{bound} * next(31) >> 31);
    while (true) {
        const int drawn = next(31);
        const int value = drawn % bound;
        // Draws from the incomplete last block are rejected, as they would favour small values.
        // With a bound of 3, the draws 2147483646 and 2147483647 are thrown away. The comparison
        // is arranged so that it can't overflow.
        if (drawn - value <= std::numeric_limits<int>::max() - (bound - 1)) return value;
    }
}

std::int64_t Random::nextLong() {
    const auto high = static_cast<std::uint64_t>(next(32)) << 32;
    // A negative lower half is sign-extended and so takes 1 from the upper half. Unsigned
    // arithmetic lets that wrap around.
    return static_cast<std::int64_t>(high + static_cast<std::uint64_t>(next(32)));
}

float Random::nextFloat() { return static_cast<float>(next(24)) / 0x1p24f; }

double Random::nextDouble() {
    // The two draws stand in separate statements because the order of evaluation within one sum is
    // not fixed, and the first draw must supply the high bits.
    const std::int64_t high = std::int64_t{next(26)} << 27;
    return static_cast<double>(high + next(27)) / 0x1p53;
}

void Random::nextBytes(std::span<std::uint8_t> bytes) {
    int word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // One draw serves four bytes, lowest first. As `nextInt` is never negative, the fourth
        // byte of each group stays below 128.
        if (i % 4 == 0) word = nextInt();
        bytes[i] = static_cast<std::uint8_t>(word >> (i % 4 * 8));
    }
}

float Random::nextOpen01() {
    // The largest draws would round up to 1.
    return std::min(static_cast<float>(nextInt()) / 0x1p31f, std::nextafter(1.0f, 0.0f));
}

double Random::nextGaussian() {
    if (cachedGaussian_) return *std::exchange(cachedGaussian_, std::nullopt);
    while (true) {
        const double a = 2 * nextDouble() - 1;
        const double b = 2 * nextDouble() - 1;
        const double square = a * a + b * b;
        // Only points inside the unit circle serve, about 79 in 100, and a square of 0 would break
        // the logarithm and the division. Each accepted point gives two results, the second kept
        // for the next call.
        if (square <= 0 || square >= 1) continue;
        const double factor = std::sqrt(-2 * std::log(square) / square);
        cachedGaussian_ = b * factor;
        return a * factor;
    }
}

int Random::getRandomIndex(const std::vector<float>& weights) {
    // Without a positive weight the loop below would never end. An empty list leaves here too.
    if (std::ranges::none_of(weights, [](float weight) { return weight > 0; })) return 0;
    while (true) {
        // A roll beyond the total is drawn again, so weights 0.2 and 0.3 still give odds of 2 to
        // 3. Weights adding up to more than 1 starve the later ones: with 1 and 1, index 1 never
        // comes.
        const float roll = nextClose01();
        float total = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            total += std::max(weights[i], 0.0f);
            if (roll < total) return static_cast<int>(i);
        }
    }
}

int qvrand() { return Random::getInstance().nextInt(); }

void qvsrand(int seed) { Random::getInstance().setSeed(seed); }

void Rand48::setSeed(std::uint32_t seed) { state_ = (std::uint64_t{seed} << 16 | 0x330E) & kStateMask; }

long Rand48::next() {
    state_ = (state_ * kMultiplier + kIncrement) & kStateMask;
    return static_cast<long>(state_ >> (kStateBits - 31));
}

void BattleDice::seed(std::uint32_t seed) {
    // The cast makes seeds from 2^31 up negative, and they are then sign-extended to 64 bits.
    // Passing the unsigned value would change bits 32 to 47 of the state, and with them the
    // battle.
    game.init(static_cast<int>(seed));
    chance.setSeed(seed);
}

BattleDice& battleDice() {
    static BattleDice dice;
    return dice;
}

BattleDice& lootDice() {
    static BattleDice dice;
    return dice;
}

int battleRand() { return battleDice().game.nextInt(); }

long battleRand48() { return battleDice().chance.next(); }

int lootRand() { return lootDice().game.nextInt(); }

long lootRand48() { return lootDice().chance.next(); }

namespace {

/// A one-to-one scramble of a seed, so that the loot's generators start far from the battle's on every seed: with the
/// same seed both would draw the same numbers, and what a battle drops would follow what happens in it.
std::uint32_t lootSeed(std::uint32_t seed) {
    // Adding a constant, multiplying by an odd number and folding in a right shift can each be
    // undone, so two seeds never meet in one result.
    std::uint32_t mixed = seed + 0x9E3779B9u;
    mixed = (mixed ^ (mixed >> 16)) * 0x85EBCA6Bu;
    mixed = (mixed ^ (mixed >> 13)) * 0xC2B2AE35u;
    return mixed ^ (mixed >> 16);
}

} // namespace

void seedBattleRandom(std::uint32_t seed) {
    battleDice().seed(seed);
    lootDice().seed(lootSeed(seed));
}
