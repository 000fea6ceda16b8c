/*
 * Shows a whole percentage as a stretched progress picture and a thumb, and lets a touch change
 * it. Touches go through follow, which turns the position into a percentage for setPercent and
 * reports a change to onChanged_; a direct setPercent call reports nothing.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace engine {

Slider* Slider::create(Node* track, Node* progress, Node* thumb) {
    return track && progress && thumb ? make<Slider>(track, progress, thumb) : nullptr;
}

Slider::Slider(Node* track, Node* progress, Node* thumb) : progress_(progress), thumb_(thumb) {
    Node::setContentSize(track->getContentSize());
    setAnchorPoint({0.5, 0.5});
    setCascadeOpacityEnabled(true);
    for (Node* part : {track, progress, thumb}) {
        part->setScale(1);
        part->setAnchorPoint({part == thumb ? 0.5 : 0, 0.5});
        part->setPosition(0, getContentCenter().y);
        addChild(part);
    }
    setPercent(0);

    auto* listener = addTouchListener([this](const Touch& touch) {
        // At 0 and 100 the centred thumb hangs over the track's ends, so it is tested as well.
        const bool hit =
            isShown() && (containsWorldPoint(touch.getLocation()) || thumb_->containsWorldPoint(touch.getLocation()));
        if (hit) follow(touch);
        return hit;
    });
    listener->onMoved = [this](const Touch& touch) { follow(touch); };
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    const float share = static_cast<float>(percent_) / 100;
    progress_->setScaleX(share);
    thumb_->setPositionX(getContentSize().width * share);
}

void Slider::follow(const Touch& touch) {
    const int before = percent_;
    // On a track 200 wide, x = 51 gives 25.5, cut to 25; setPercent clamps positions beyond the
    // ends. The lower bound of 1 avoids dividing by a zero width.
    setPercent(static_cast<int>(100 * convertTouchToNodeSpace(touch).x / std::max(getContentSize().width, 1.0f)));
    if (percent_ != before && onChanged_) onChanged_(this);
}

} // namespace engine
