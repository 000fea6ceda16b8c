#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "framework/Random.h"

// The draws that skills make, from the battle's generators: chances and angles from the kind of the C library's, the
// rest from the game's.

/// From 0 up to, not including, 1.
inline float randomUnit() { return static_cast<float>(battleRand() >> 7) / (1 << 24); }
inline float rollUnit() { return static_cast<float>(battleRand48() >> 7) / (1 << 24); }
inline int rollBelow(int bound) { return static_cast<int>(battleRand48() % bound); }
inline bool rollPercent(float chance) { return rollBelow(100) < chance; }

/// Whole numbers, both ends included.
struct Spread {
    int draw() const { return least + battleRand() % (most - least + 1); }

    int least;
    int most;
};

inline engine::Vec2 scatter(Spread x, Spread y) {
    const int across = x.draw();
    return {static_cast<double>(across), static_cast<double>(y.draw())};
}

/// The numbers from 0 to `count` - 1 in a random order.
std::vector<int> rollOrder(int count);
/// Directions spread evenly round a ring that is turned at random, flattened as ranges are, in a random order.
std::vector<engine::Vec2> rollRing(int count);
