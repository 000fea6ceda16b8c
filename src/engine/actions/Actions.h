#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The stock actions. Times are in seconds, angles in degrees clockwise, opacities from 0 to 255.
/// The "by" actions, the fades in and out, and what is made of such can be reversed.
namespace engine {

/// A delay of 0 still waits for the next frame.
Action* delay(float seconds);
/// The function takes the action's node, or nothing.
Action* call(Callback<Node*> function);
/// Calls the function with the progress, from 0 to 1, on every step.
Action* tween(float seconds, std::function<void(float progress)> function);

/// Null parts are left out. No composite copies its parts.
Action* sequence(const std::vector<Action*>& parts);
Action* spawn(const std::vector<Action*>& parts);
template <class... Parts>
Action* sequence(Action* first, Parts... rest) {
    return sequence(std::vector<Action*>{first, rest...});
}
template <class... Parts>
Action* spawn(Action* first, Parts... rest) {
    return spawn(std::vector<Action*>{first, rest...});
}
Action* repeat(Action* action, std::uint32_t times);
RepeatForever* repeatForever(Action* action);

Action* place(Vec2 position);
Action* show();
Action* hide();
Action* removeSelf(bool cleanup = true);

/// Moves that run at the same time add up.
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
struct BezierCurve {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};
Action* bezierTo(float seconds, const BezierCurve& curve);
Action* bezierBy(float seconds, const BezierCurve& curve);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float x, float y);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float x, float y);
/// Takes the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

/// Every fade starts from the node's current opacity.
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3 color);
Action* tintBy(float seconds, int red, int green, int blue);
Action* blink(float seconds, int times);

Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeSineInOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeExponentialInOut(Action* action);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
Action* easeBackInOut(Action* action);

} // namespace engine
