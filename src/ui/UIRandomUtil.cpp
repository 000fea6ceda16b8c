/*
 * Picks an index at random in proportion to its weight.
 */
#include "ui/UIRandomUtil.h"

#include <array>
#include <cstdlib>
#include <numeric>

#include "framework/Log.h"

using namespace corvane;

int UIRandomUtil::getRandomIndex(const std::vector<int>& weights) {
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    // Covers an empty list too, and keeps the remainder below from dividing by zero.
    if (sum == 0) return -1;

    // With weights 10, 20, 50, 20 a draw of 35 falls to 25, 5, then -45, which picks index 2. A
    // weight of 0 is never picked.
    long draw = lrand48() % sum;
    for (int index = 0; index < std::ssize(weights); ++index) {
        draw -= weights[index];
        if (draw < 0) return index;
    }
    return -1;
}

void UIRandomUtil::test() {
    std::array<int, 4> counts{};
    for (int draw = 0; draw < 100000; ++draw) {
        if (const int index = getRandomIndex({10, 20, 50, 20}); index >= 0) {
            ++counts[index];
        } else {
            cvlog("error result");
        }
    }
    cvlog("count1 -> %d ,count2 -> %d,count3 -> %d,count4 ->%d", counts[0], counts[1], counts[2], counts[3]);
}
