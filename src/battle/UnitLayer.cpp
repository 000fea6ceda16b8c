/*
 * Sorts the layer's children for drawing, but only when they are marked as needing it, and clears
 * that mark.
 */
#include "battle/UnitLayer.h"

#include <algorithm>
#include <tuple>

using namespace engine;

namespace {

constexpr int kBandBottom = 2;
constexpr int kBandTop = 6;

auto drawingOrder(const RefPtr<Node>& node) {
    const int z = node->getLocalZOrder();
    const float height = node->getPositionY() + static_cast<float>(node->getSortOffset());
    // Z-orders 3 and 5 both become 2, so height decides between them; equal heights fall back to
    // arrival.
    return std::tuple(z >= kBandBottom && z <= kBandTop ? kBandBottom : z, -height, node->getOrderOfArrival());
}

} // namespace

void UnitLayer::sortAllChildren() {
    if (std::exchange(childrenNeedSorting_, false)) std::ranges::sort(children_, {}, drawingOrder);
}
