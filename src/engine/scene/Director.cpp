/*
 * Drives each frame and swaps scenes. Pushing, popping and replacing only edit the stack and
 * collect what was taken off in a list; the frame later compares the top of the stack with the
 * running scene and makes the calls to exit, clean up and enter. The frame pool is drained last,
 * so what was removed during a frame is still there for the rest of it.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
    static auto* instance = new Director; // outlives every node
    return instance;
}

Director::Director() : actionManager_(ActionManager::create()), dispatcher_(std::make_unique<EventDispatcher>()) {}

void Director::step(float dt, Renderer* renderer) {
    actionManager_->update(dt);
    scheduler_.update(dt);
    changeScene();
    draw(renderer);
    events_.post(kEventAfterDraw);
    ++totalFrames_;
    drainFramePool();
}

void Director::draw(Renderer* renderer) {
    if (!renderer) return;
    if (running_) running_->visit(*renderer, {});
    renderer->endFrame();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Drops directly, not through popScene, which would end the director if this was the last
    // scene.
    dropTopScene();
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (scene) stack_.emplace_back(scene);
}

void Director::popScene() {
    dropTopScene();
    if (stack_.empty()) end();
}

void Director::popToRootScene() {
    while (stack_.size() > 1) dropTopScene();
}

void Director::purge() {
    while (!stack_.empty()) dropTopScene();
    changeScene();
    actionManager_->removeAllActions();
    scheduler_.clear();
    drainFramePool();
    ended_ = false;
}

void Director::dropTopScene() {
    if (stack_.empty()) return;
    dropped_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

void Director::changeScene() {
    const RefPtr<Scene> next = stack_.empty() ? nullptr : stack_.back();
    const bool changes = next != running_;
    if (changes && running_) {
        dispatcher_->cancelAllTouches();
        running_->onExit();
    }
    // Taking the list out first leaves dropped_ free for scenes that these clean-ups drop. This
    // runs even if the running scene stays, so one pushed and popped within a frame is still
    // cleaned up.
    for (const auto& scene : std::exchange(dropped_, {})) {
        // A scene that was dropped and pushed again is about to run, so it keeps its actions.
        if (scene != next) scene->cleanup();
    }
    if (!changes) return;
    if (next) next->willFollow(running_);
    running_ = next;
    if (!next) return;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

} // namespace engine
