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

/// The shared generator's next number, from 0 to 2^31 - 2.
int qvrand();
void qvsrand(int seed);

namespace corvane {

/// One item, drawn by whole-number weights (`weightOf` may be a member pointer). Without any weight it is the first
/// item, and of an empty list a default one.
template <class Items, class WeightOf>
typename Items::value_type random(const Items& items, WeightOf weightOf) {
    if (items.empty()) return {};
    int total = 0;
    for (const auto& item : items) total += std::invoke(weightOf, item);
    if (total <= 0) return *items.begin();
    int roll = qvrand() % total;
    for (const auto& item : items) {
        roll -= std::invoke(weightOf, item);
        if (roll < 0) return item;
    }
    return *items.begin();
}

/// Shuffles with the shared generator.
template <class T>
void makeOrderless(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        if (const int j = qvrand() % (i + 1); j != i) std::swap(items[i], items[j]);
    }
}

} // namespace corvane
