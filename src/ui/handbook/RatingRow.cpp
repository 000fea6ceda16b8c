#include "ui/handbook/RatingRow.h"

#include <algorithm>

#include "ui/Layout.h"

using namespace engine;

namespace ui {

void fitRating(Label* word, const Node* icon, const Node* plate) {
    const Rect mark = icon->getBoundingBox(), line = plate->getBoundingBox();
    // An eighth of the plate's height off the icon, and a quarter off the plate's round end, as on a plaque.
    const float left = mark.maxX() + line.size.height / 8, right = line.maxX() - line.size.height / 4;
    const float middle = word->getBoundingBox().midX();
    shrinkToWidth(word, 2 * std::min(middle - left, right - middle));
}

} // namespace ui
