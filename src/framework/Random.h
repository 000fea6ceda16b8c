#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

/// The game's pseudo-random generator. Draw for draw it gives the values of java.util.Random, but for the unbounded
/// `nextInt`, which is never negative.
class Random {
public:
    static Random& getInstance();
    /// From -1 to 1 in steps of 0.0002.
    static double rand11();
    static double randSign();

    /// Seeded from the clock.
    Random();
    explicit Random(std::int64_t seed) { init(seed); }
    void init(std::int64_t seed);
    void setSeed(std::int64_t seed);

    int next(int bits);
    /// From 0 up to, not including, a positive bound.
    int nextInt(int bound = 0x7FFFFFFF);
    std::int64_t nextLong();
    bool nextBoolean() { return next(1) != 0; }
    float nextFloat();
    double nextDouble();
    void nextBytes(std::span<std::uint8_t> bytes);
    /// From 0 up to, not including, 1.
    float nextOpen01();
    float nextClose01() { return nextOpen01(); }
    float nextMinus11() { return 2 * nextOpen01() - 1; }
    double nextGaussian();

    /// An index drawn by weights that are meant to sum to 1; 0 when none is positive.
    int getRandomIndex(const std::vector<float>& weights);
    /// The same for weights that end at the first negative one.
    template <class... Rest>
    int getRandomIndex(float first, Rest... rest) {
        std::vector<float> weights;
        for (const float weight : {first, static_cast<float>(rest)...}) {
            if (weight < 0) break;
            weights.push_back(weight);
        }
        return getRandomIndex(weights);
    }

private:
    std::uint64_t state_ = 0;
    std::optional<double> cachedGaussian_;
};

/// The C library's 48-bit generator, draw for draw as `srand48` and `lrand48`, in an instance of its own.
class Rand48 {
public:
    explicit Rand48(std::uint32_t seed = 0) { setSeed(seed); }
    void setSeed(std::uint32_t seed);
    /// From 0 up to, not including, 2^31.
    long next();

private:
    std::uint64_t state_ = 0;
};

/// The shared generator's next number, from 0 to 2^31 - 2.
int qvrand();
void qvsrand(int seed);

/// A battle's own generators: the game's, and the C library's kind for chances. Nothing outside the battle draws from
/// them (menus, replies, saves, sounds), so that a battle depends on its seed and the player's touches alone.
struct BattleDice {
    void seed(std::uint32_t seed);

    Random game{0};
    Rand48 chance;
};

/// The course of the battle.
BattleDice& battleDice();
/// What the battle drops, whose number the server's offers change: drawn apart, so that they change nothing else.
BattleDice& lootDice();
/// As `qvrand` and `lrand48`.
int battleRand();
long battleRand48();
int lootRand();
long lootRand48();
/// Seeds both, as the application seeds the shared generators at its start, the loot's apart from the battle's.
void seedBattleRandom(std::uint32_t seed);

namespace corvane {

/// One item, drawn by whole-number weights (`weightOf` may be a member pointer). Without any weight it is the first
/// item, and of an empty list a default one.
template <class Items, class WeightOf, class Draw = int (*)()>
typename Items::value_type random(const Items& items, WeightOf weightOf, Draw draw = qvrand) {
    if (items.empty()) return {};
    int total = 0;
    for (const auto& item : items) total += std::invoke(weightOf, item);
    if (total <= 0) return *items.begin();
    int roll = draw() % total;
    for (const auto& item : items) {
        roll -= std::invoke(weightOf, item);
        if (roll < 0) return item;
    }
    return *items.begin();
}

/// Shuffles, by default with the shared generator.
template <class T, class Draw = int (*)()>
void makeOrderless(std::vector<T>& items, Draw draw = qvrand) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        if (const int j = draw() % (i + 1); j != i) std::swap(items[i], items[j]);
    }
}

} // namespace corvane
