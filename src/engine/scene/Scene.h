#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a tree that the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return engine::create<Scene>(); }

    /// While set, no new touch reaches any listener.
    bool ignoresTouches() const { return ignoresTouches_; }
    void setIgnoresTouches(bool ignores) { ignoresTouches_ = ignores; }

    /// Called before this scene enters in place of `previous`, which has already left and may be null.
    virtual void willFollow(Scene* /*previous*/) {}

private:
    bool ignoresTouches_ = false;
};

} // namespace engine
