/*
 * Starts the shared Director on a new scene for every test and purges it afterwards, leaving the
 * tests to step frames, send touches and read back what their callbacks wrote.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/Engine.h"
#include "engine/input/EventDispatcher.h"

/// A running scene that is stepped and touched but never drawn, and a record of what happened in it.
class Stage : public testing::Test {
protected:
    Stage() {
        director_.runWithScene(scene_);
        // A new scene takes over during a frame, so one empty step makes it current before the
        // test begins.
        step(0);
    }
    // The purge runs while events_ still exists, as callbacks and leaving scenes may write to it.
    ~Stage() override { director_.purge(); }

    void step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) director_.step(dt, nullptr);
    }
    template <class T = engine::Node>
    T* add(T* node = engine::Node::create(), int z = 0) {
        scene_->addChild(node, z);
        return node;
    }
    auto note(std::string what) {
        return [this, what] { events_ += what; };
    }
    std::string takeEvents() { return std::exchange(events_, {}); }
    void tap(engine::Vec2 point) {
        input_.touchBegan(0, point);
        input_.touchEnded(0, point);
    }

    engine::Director& director_ = *engine::Director::getInstance();
    engine::EventDispatcher& input_ = *director_.getEventDispatcher();
    engine::RefPtr<engine::Scene> scene_ = engine::make<engine::Scene>();
    std::string events_;
};
