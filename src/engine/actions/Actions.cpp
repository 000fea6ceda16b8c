/*
 * Builds the stock actions that change one node, mostly as a pair of functions wrapped in Change.
 * Starting the action runs the first function, which returns a closure, and each update passes its
 * progress to that closure. The node's state is therefore read when the action starts, not when it
 * is created. Reversing calls the second function, which builds a new action, or gives null by
 * default.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cfloat>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Irreversible {
    Action* operator()() const { return nullptr; }
};

/// An action made of two functions. `begin` looks at the node as the action starts and returns the function that
/// shows each progress; `makeReverse` makes the action that undoes this one.
template <class Begin, class Reverse>
class Change final : public Action {
public:
    Change(float seconds, Begin begin, Reverse makeReverse)
        : Action(seconds), begin_(std::move(begin)), makeReverse_(std::move(makeReverse)) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // emplace destroys the closure of an earlier start and builds a new one, since closures
        // with captures cannot be assigned. Until the first start show_ is empty, so update must
        // not run before it.
        show_.emplace(begin_(target));
    }
    void update(float progress) override { (*show_)(progress); }
    Action* clone() const override {
        auto* copy = make<Change>(duration_, begin_, makeReverse_);
        copy->setTag(getTag());
        return copy;
    }
    Action* reverse() const override { return makeReverse_(); }

private:
    Begin begin_;
    Reverse makeReverse_;
    std::optional<std::invoke_result_t<Begin&, Node*>> show_;
};

template <class Begin, class Reverse = Irreversible>
Action* change(float seconds, Begin begin, Reverse makeReverse = {}) {
    return make<Change<Begin, Reverse>>(seconds, std::move(begin), std::move(makeReverse));
}

// Runs its function on each update; with no duration, that is the single seek to 1. The reverse is
// a clone, so a reversed sequence still makes the call and undoes nothing.
class Call final : public Action {
public:
    explicit Call(Callback<Node*> function) : function_(std::move(function)) {}

    void update(float) override {
        if (function_) function_(target_);
    }
    Action* clone() const override { return make<Call>(*this); }
    Action* reverse() const override { return clone(); }

private:
    Callback<Node*> function_;
};

/// Moves a node along a path of offsets from its start, on top of whatever else moves it meanwhile.
template <class Path>
auto along(Node* node, Path offsetAt) {
    // Whatever moved the node since the last update is added to the start. If start is 100, last
    // 105 and the node now at 108, start becomes 103, and an offset of 6 puts the node at 109.
    return [=, start = node->getPosition(), last = node->getPosition()](float t) mutable {
        start += node->getPosition() - last;
        node->setPosition(last = start + offsetAt(t));
    };
}

auto straight(Node* node, Vec2 offset) {
    return along(node, [=](float t) { return offset * t; });
}

auto curved(Node* node, const BezierCurve& curve) {
    // A cubic Bezier whose start is the zero offset, so the term for the start point drops out;
    // the control points must be relative to the start.
    return along(node, [=](float t) {
        const float u = 1 - t;
        return curve.control1 * (3 * u * u * t) + curve.control2 * (3 * u * t * t) + curve.end * (t * t * t);
    });
}

auto hopping(Node* node, Vec2 offset, float height, int jumps) {
    return along(node, [=](float t) {
        // hop runs from 0 to 1 in each jump, and 4 * hop * (1 - hop) peaks at 1 halfway. With 2
        // jumps, t = 0.25 gives the full height, and t = 1 gives hop 0, a landing exactly on the
        // offset.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        return offset * t + Vec2{0, height * 4 * hop * (1 - hop)};
    });
}

Vec2 scaleOf(const Node* node) { return {node->getScaleX(), node->getScaleY()}; }

auto scaling(Node* node, Vec2 to) {
    return [=, from = scaleOf(node)](float t) {
        node->setScaleX(std::lerp(from.x, to.x, t));
        node->setScaleY(std::lerp(from.y, to.y, t));
    };
}

auto turning(Node* node, float from, float degrees) {
    return [=](float t) { node->setRotation(from + degrees * t); };
}

int blend(int from, int to, float t) {
    return static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

auto fading(int to) {
    return
        [=](Node* node) { return [=, from = node->getOpacity()](float t) { node->setOpacity(blend(from, to, t)); }; };
}

auto tinting(Node* node, int red, int green, int blue) {
    return [=, from = node->getColor()](float t) {
        const auto channel = [t](int start, int by) {
            // A tint by an offset may leave the range of a byte: 200 plus 100 is held at 255
            // instead of wrapping to 44.
            return static_cast<std::uint8_t>(std::clamp(blend(start, start + by, t), 0, 255));
        };
        node->setColor({channel(from.r, red), channel(from.g, green), channel(from.b, blue)});
    };
}

Action* setVisibility(bool visible) {
    return change(
        0, [=](Node* node) { return [=](float) { node->setVisible(visible); }; },
        [=] { return setVisibility(!visible); });
}

} // namespace

Action* delay(float seconds) {
    // The tiny minimum keeps the first tick, which takes no time, from already finishing a delay
    // of 0.
    return change(
        std::max(seconds, FLT_EPSILON), [](Node*) { return [](float) {}; }, [=] { return delay(seconds); });
}

Action* call(Callback<Node*> function) { return make<Call>(std::move(function)); }

Action* tween(float seconds, std::function<void(float)> function) {
    // The reference points at the function kept in this action's begin_, which lives as long as
    // the closure using it, so a start copies nothing.
    return change(seconds, [function = std::move(function)](Node*) { return std::cref(function); });
}

Action* place(Vec2 position) {
    return call([=](Node* node) { node->setPosition(position); });
}

Action* show() { return setVisibility(true); }

Action* hide() { return setVisibility(false); }

Action* removeSelf(bool cleanup) {
    return call([=](Node* node) { node->removeFromParent(cleanup); });
}

Action* moveTo(float seconds, Vec2 position) {
    return change(seconds, [=](Node* node) { return straight(node, position - node->getPosition()); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return change(
        seconds, [=](Node* node) { return straight(node, offset); }, [=] { return moveBy(seconds, -offset); });
}

Action* bezierTo(float seconds, const BezierCurve& curve) {
    return change(seconds, [=](Node* node) {
        const Vec2 start = node->getPosition();
        return curved(node, {curve.control1 - start, curve.control2 - start, curve.end - start});
    });
}

Action* bezierBy(float seconds, const BezierCurve& curve) {
    // The way back begins at the old end, so the control points swap and are measured from there.
    // Along one axis, controls 1 and 3 with end 4 become -1 and -3 with end -4.
    const BezierCurve back{curve.control2 - curve.end, curve.control1 - curve.end, -curve.end};
    return change(
        seconds, [=](Node* node) { return curved(node, curve); }, [=] { return bezierBy(seconds, back); });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return change(seconds, [=](Node* node) { return hopping(node, position - node->getPosition(), height, jumps); });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return change(
        seconds, [=](Node* node) { return hopping(node, offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action* scaleTo(float seconds, float x, float y) {
    return change(seconds, [=](Node* node) { return scaling(node, {x, y}); });
}

Action* scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action* scaleBy(float seconds, float x, float y) {
    return change(
        seconds,
        [=](Node* node) {
            return scaling(node, {node->getScaleX() * x, node->getScaleY() * y});
        },
        [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

Action* rotateTo(float seconds, float degrees) {
    return change(seconds, [=](Node* node) {
        // Going from 350 to 10 gives a turn of -340, which becomes 20, so the node ends at 370,
        // the same heading. One correction is enough for targets from -180 to 180.
        const float from = std::fmod(node->getRotation(), 360.0f);
        float turn = degrees - from;
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        return turning(node, from, turn);
    });
}

Action* rotateBy(float seconds, float degrees) {
    return change(
        seconds, [=](Node* node) { return turning(node, node->getRotation(), degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action* fadeTo(float seconds, int opacity) { return change(seconds, fading(opacity)); }

Action* fadeIn(float seconds) {
    return change(seconds, fading(255), [=] { return fadeOut(seconds); });
}

Action* fadeOut(float seconds) {
    return change(seconds, fading(0), [=] { return fadeIn(seconds); });
}

Action* tintTo(float seconds, Color3 color) {
    return change(seconds, [=](Node* node) {
        const Color3 from = node->getColor();
        return tinting(node, color.r - from.r, color.g - from.g, color.b - from.b);
    });
}

Action* tintBy(float seconds, int red, int green, int blue) {
    return change(
        seconds, [=](Node* node) { return tinting(node, red, green, blue); },
        [=] { return tintBy(seconds, -red, -green, -blue); });
}

Action* blink(float seconds, int times) {
    const auto begin = [=](Node* node) {
        return [=, wasVisible = node->isVisible()](float t) {
            // Each round is hidden for its first half and shown for the second. Only t = 1
            // restores the earlier visibility, so a blink stopped early leaves the node as last
            // set.
            node->setVisible(t < 1 ? std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f : wasVisible);
        };
    };
    return change(seconds, begin, [=] { return blink(seconds, times); });
}

} // namespace engine
