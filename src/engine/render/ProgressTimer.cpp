/*
 * Draws part of a sprite's frame according to a percentage, and supplies the actions that animate
 * that percentage. The sprite is not a child: it lends its frame, shader, blend function, colour
 * and opacity each time draw() runs. A bar becomes a single clipped quad, while a radial timer
 * cuts an Outline for each half turn and draws it as triangles.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// On a target that is not a ProgressTimer the cast gives null, and the action runs its time
// without effect.
class Progress final : public Action {
public:
    Progress(float seconds, std::optional<float> from, float to) : Action(seconds), from_(from), to_(to) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        timer_ = dynamic_cast<ProgressTimer*>(target);
        // Without a given start, the percentage is read when the action starts, not when it is
        // made.
        if (timer_) start_ = from_.value_or(timer_->getPercentage());
    }
    void update(float progress) override {
        if (timer_) timer_->setPercentage(std::lerp(start_, to_, progress));
    }
    Action* clone() const override { return make<Progress>(duration_, from_, to_); }
    // Without a given start there is no value to run back to, hence null.
    Action* reverse() const override { return from_ ? make<Progress>(duration_, to_, *from_) : nullptr; }

private:
    std::optional<float> from_;
    float to_;
    float start_ = 0;
    ProgressTimer* timer_ = nullptr;
};

/// A convex polygon that can be cut down by straight lines.
struct Outline {
    // Four corners, and each cut of a convex shape adds at most one point. The two cuts in draw()
    // reach six.
    std::array<Vec2, 8> points;
    int count = 4;

    explicit Outline(const Rect& r)
        : points{r.origin, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}} {}

    /// Keeps the side that `normal` points to.
    void cut(Vec2 through, Vec2 normal) {
        // The points are overwritten while the edges are still being read, so the loop works from
        // a copy.
        const Outline whole = *this;
        count = 0;
        for (int i = 0; i < whole.count; ++i) {
            const Vec2 a = whole.points[i], b = whole.points[(i + 1) % whole.count];
            // Signed distances from the line. With da = 3 and db = -1 the edge crosses at 3 / 4 of
            // its length. A corner on the line has distance 0: it is kept, and adds no second
            // point.
            const float da = normal.dot(a - through), db = normal.dot(b - through);
            if (da >= 0) points[count++] = a;
            if (da * db < 0) points[count++] = a.lerp(b, da / (da - db));
        }
    }
};

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return sprite ? make<ProgressTimer>(sprite) : nullptr; }

ProgressTimer* ProgressTimer::createBar(Sprite* sprite, float percentage) {
    auto* bar = create(sprite);
    if (!bar) return nullptr;
    bar->setType(Type::Bar);
    bar->setMidpoint({0, 0.5});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(percentage);
    return bar;
}

ProgressTimer::ProgressTimer(Sprite* sprite) {
    setAnchorPoint({0.5, 0.5});
    setSprite(sprite);
}

// The size is copied here, so a later change of the sprite's size needs another call.
void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    if (sprite) setContentSize(sprite->getContentSize());
}

// NaN fails the comparison and becomes 0.
void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0; }

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
    const SpriteFrame* frame = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    if (!frame || percentage_ == 0) return;
    const Material material{frame->getTexture(), sprite_->getShaderProgram(), sprite_->getBlendFunc()};
    // A colour set on the timer replaces the sprite's; white means none is set.
    const Color3 tint = getDisplayedColor() == kWhite ? sprite_->getColor() : getDisplayedColor();
    const Color4 color = premultiplied(tint, getDisplayedOpacity() * sprite_->getOpacity() / 255);
    const Size size = frame->getOriginalSize();
    const Vec2 middle{midpoint_.x * size.width, midpoint_.y * size.height};
    const float share = percentage_ / 100;

    if (type_ == Type::Bar) {
        // A rate of 1 follows the percentage and 0 keeps the full length: at 25 percent, a width
        // of 200 shows 50 or 200.
        const Size shown{size.width * std::lerp(1.0f, share, changeRate_.x),
                         size.height * std::lerp(1.0f, share, changeRate_.y)};
        // Centred on the midpoint, then pushed back inside the picture. With a midpoint at x = 0
        // the corner would be at -25 and moves to 0, so the bar grows from the left.
        const Vec2 corner = middle - shown.center();
        const Rect bar{{std::max(std::min(corner.x, size.width - shown.width), 0.0f),
                        std::max(std::min(corner.y, size.height - shown.height), 0.0f)},
                       shown};
        const Rect part = bar.overlap(frame->getTrimmedRect());
        return renderer.drawQuad(material, frame->quadOf(part, part, color), toWorld);
    }

    // Each half of the dial is convex: the picture, cut at twelve o'clock and at the hand.
    const float side = reverse_ ? -1 : 1;
    // The direction in which the hand moves at that point of the turn, at right angles to the
    // hand: right at 0, down at a quarter turn clockwise.
    const auto ahead = [side](float turns) {
        return Vec2{side * std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)};
    };
    const auto vertex = [&](Vec2 point) { return Vertex{point, frame->textureCoordinates(point), color}; };
    // At 75 percent the first pass draws its half uncut, and the second starts at 0.5 and is cut
    // at the hand.
    for (float start = 0; start < share; start += 0.5f) {
        Outline half(frame->getTrimmedRect());
        half.cut(middle, ahead(start));
        if (share < start + 0.5f) half.cut(middle, -ahead(share));
        // A fan around the first point; fewer than three points draw nothing.
        for (int i = 2; i < half.count; ++i) {
            renderer.drawTriangle(material, vertex(half.points[0]), vertex(half.points[i - 1]), vertex(half.points[i]),
                                  toWorld);
        }
    }
}

Action* progressTo(float seconds, float percentage) { return make<Progress>(seconds, std::nullopt, percentage); }

Action* progressFromTo(float seconds, float from, float to) { return make<Progress>(seconds, from, to); }

} // namespace engine
