#pragma once

#include <functional>
#include <string>

#include "battle/BattleNodes.h"
#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "skills/StatusMarks.h"

class SkAnimate;

/// One effect of the animation table, running on the battle clock. An effect that the table lacks is empty, and every
/// call on an empty effect does nothing, so a look is one chain without tests:
///
///     Effect("stormhammer_up").at(point, kEffectZ).mirrored(flipped).playOnce();
///
/// What is chained behind an empty effect never happens either.
class Effect {
public:
    using Step = std::function<void()>;

    Effect() = default;
    /// Empty unless the entry is a skeleton.
    explicit Effect(const std::string& name);
    /// A skeleton that is not in the table.
    Effect(const std::string& jsonFile, const std::string& atlasFile, const std::string& animation);
    /// A frame animation, whose last frame stays.
    static Effect frames(const std::string& name);
    /// A still picture.
    static Effect picture(const std::string& file);
    /// An entry of either kind that plays once and goes: at a point of the field, or of a unit's node.
    static Effect flash(const std::string& name, engine::Vec2 point);
    static Effect flashOn(const Unit& unit, const std::string& name, engine::Vec2 localPoint);
    static Effect flashAtFeet(const Unit& unit, const std::string& name);

    explicit operator bool() const { return node_; }
    engine::Node* node() const { return node_; }
    /// Unscaled.
    engine::Size size() const;

    /// On the unit layer, at a point of the field.
    Effect& at(engine::Vec2 point, int zOrder);
    Effect& in(engine::Node* parent, engine::Vec2 position, int zOrder);
    /// On the unit's node, at scale 1.
    Effect& on(const Unit& unit, engine::Vec2 localPoint, int zOrder);
    /// The same as a status mark. The effect becomes empty if the unit wears that mark already.
    Effect& marking(const Unit& unit, Mark mark, engine::Vec2 localPoint, int zOrder);
    Effect& moveTo(engine::Vec2 point);
    Effect& reorder(int zOrder);
    Effect& visible(bool visible);
    Effect& anchored(engine::Vec2 anchor);
    Effect& mirrored(bool flipped);
    Effect& scaled(float scale);
    Effect& scaledBy(float factor);
    Effect& fitWidth(float width);
    /// For the pictures drawn to fill a range of 50 at the art scale.
    Effect& fitPortalRange(float range);

    /// The entry's own animation at the entry's time scale; null for an empty effect.
    engine::Action* animation() const;
    /// A skeleton's animation by name; the entry's own for an empty name.
    SkAnimate* clip(const std::string& name, float timeScale = 1) const;
    float duration() const;
    float keyFrameTime() const;
    float eventTime(const std::string& event) const;

    Effect& run(engine::Action* action);
    Effect& after(float seconds, Step step);
    /// Plays, takes the step if there is one, and goes.
    Effect& playOnce(Step then = {});
    Effect& loop();
    Effect& loopClip(const std::string& name, float timeScale = 1);
    /// Plays that clip, takes the step, and then plays "loop" for ever.
    Effect& open(const std::string& name = "start", Step then = {});
    float timeScale() const { return timeScale_; }

    /// The ways to end; each leaves the effect empty.
    void close(const std::string& name = "end", float timeScale = 1);
    void fadeAway(float seconds);
    void remove();

private:
    explicit Effect(engine::Node* node) : node_(node) {}

    engine::RefPtr<engine::Node> node_;
    engine::RefPtr<engine::Action> frames_;
    std::string animation_;
    float timeScale_ = 1;
};

/// Takes a step after a time on the battle clock, unless the node is null or has gone by then.
void runAfter(engine::Node* node, float seconds, Effect::Step step);
/// The same for a step that belongs to no node.
void runOnField(float seconds, Effect::Step step);
/// The point of the field at which words and numbers pop up.
engine::Vec2 overHead(const Unit& unit);
/// A word such as "miss" that pops up over a unit's head.
void showCallout(const std::string& name, const Unit& unit);
void shakeGroundLightly();
void shakeGroundHard();
