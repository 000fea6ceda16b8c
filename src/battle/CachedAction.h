#pragma once

#include "engine/actions/Action.h"

/// An animation that is built on first use. One that turns out not to exist is not looked for again.
class CachedAction {
public:
    template <class Build>
    engine::Action* get(Build build) {
        if (!built_) {
            built_ = true;
            action_ = build();
        }
        return action_;
    }

    /// Null until it has been built.
    engine::Action* peek() const { return action_; }
    void reset() { *this = {}; }

private:
    engine::RefPtr<engine::Action> action_;
    bool built_ = false;
};
