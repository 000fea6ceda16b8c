#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// Shows a share of a sprite, as a bar or as a sweep of the clock hand. It is as large as the sprite.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    /// Radial, at 0 percent. Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    /// A bar that fills from the left.
    static ProgressTimer* createBar(Sprite* sprite, float percentage = 0);
    explicit ProgressTimer(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    float getPercentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);
    void setType(Type type) { type_ = type; }
    /// Where the bar grows from or the hand turns, as a fraction of the size.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    /// How much each axis of a bar follows the percentage: (1, 0) is a horizontal one.
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }
    /// Sweeps counter-clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5, 0.5};
    Vec2 changeRate_{1, 1};
    bool reverse_ = false;
};

/// Actions for a `ProgressTimer`.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);

} // namespace engine
