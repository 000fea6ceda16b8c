#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time; one of no duration happens at once. A node's action manager steps
/// it, or its owner does, by `startWithTarget` and `step`. To derive one, override `update`.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    explicit Action(float duration = 0) : duration_(duration) {}

    /// Starts, or starts over.
    virtual void startWithTarget(Node* target);
    /// Advances by `dt` seconds; the first step after a start takes no time.
    virtual void step(float dt);
    /// Shows the state at `progress`, from 0 to 1 (an ease may overshoot).
    virtual void update(float /*progress*/) {}
    /// `update` with the precision that long repeats need. Actions made of others override this one.
    virtual void seek(double progress) { update(static_cast<float>(progress)); }
    virtual bool isDone() const { return !firstTick_ && elapsed_ >= duration_; }
    /// Called when the action has run to its end; not when it is stopped early.
    virtual void stop() {}
    /// Called when its node stops it early, or is cleaned up. Whatever it is made of runs no further, not even the
    /// parts that fall due in the step that stopped it. Starting it again undoes this.
    virtual void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

    /// Null for an action that cannot be copied, or reversed.
    virtual Action* clone() const { return nullptr; }
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getElapsed() const { return static_cast<float>(elapsed_); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    float duration_;
    double elapsed_ = 0;
    bool firstTick_ = true;
    bool cancelled_ = false;

private:
    int tag_ = kNoTag;
};

/// Runs an action over and over. It has no end, so it cannot be a part of another action.
class RepeatForever final : public Action {
public:
    explicit RepeatForever(Action* inner) : inner_(inner) {}

    Action* getInnerAction() const { return inner_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void cancel() override;
    Action* clone() const override;
    Action* reverse() const override;

private:
    RefPtr<Action> inner_;
};

} // namespace engine
