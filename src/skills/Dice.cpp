/*
 * Shuffles numbers and, with that shuffle, deals out the directions of a randomly turned ring.
 */
#include "skills/Dice.h"

#include <numeric>

#include "battle/BattleSpace.h"

using namespace engine;

std::vector<int> rollOrder(int count) {
    std::vector<int> order(std::max(count, 0));
    std::iota(order.begin(), order.end(), 0);
    // Fills the places from the back; the draw includes the place itself, so a number may stay
    // where it is.
    for (int left = count; left > 1; --left) std::swap(order[left - 1], order[rollBelow(left)]);
    return order;
}

std::vector<Vec2> rollRing(int count) {
    const float turn = rollUnit();
    std::vector<Vec2> directions;
    for (const int sector : rollOrder(count)) {
        // With a count of 4 and a turn of 0.5, the angles before flattening are 45, 135, 225 and
        // 315 degrees.
        const Vec2 direction = Vec2::forAngle(2 * kPi * (sector + turn) / count);
        directions.emplace_back(direction.x, direction.y * kRangeFlatness);
    }
    return directions;
}
