#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;

/// Posted on `Director::getEvents` at the end of every frame, drawn or not.
inline constexpr char kEventAfterDraw[] = "event_after_draw";
/// Posted on `Director::getEvents` when the drawing context was lost and made anew.
inline constexpr char kEventRendererRecreated[] = "event_renderer_recreated";

/// Runs the frames and keeps the stack of scenes. A change of scene takes effect at the end of the frame.
class Director {
public:
    static Director* getInstance();

    /// One frame: actions, scheduled calls, the change of scene, drawing (with a renderer) and the after-draw event.
    void step(float dt, Renderer* renderer);

    /// Only draws, into a frame that the renderer has begun.
    void draw(Renderer* renderer);

    void runWithScene(Scene* scene) { pushScene(scene); }
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    /// Popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_; }
    int getSceneCount() const { return static_cast<int>(stack_.size()); }

    /// Asks the host to stop after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Ends every scene now, forgets what was scheduled or posted, and makes the director ready to run again. Not to
    /// be called from within a frame.
    void purge();

    /// The drawable's size in pixels; the engine's coordinates are these pixels, from the bottom left.
    Size getWinSize() const { return winSize_; }
    void setWinSize(Size size) { winSize_ = size; }
    Rect getVisibleRect() const { return {{}, winSize_}; }
    float getDpi() const { return dpi_; }
    void setDpi(float dpi) { dpi_ = dpi; }
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
    /// The engine's custom events, apart from the game's notifications.
    NotificationCenter* getEvents() { return &events_; }

private:
    Director();
    void dropTopScene();
    void changeScene();

    Scheduler scheduler_;
    NotificationCenter events_;
    RefPtr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::vector<RefPtr<Scene>> stack_;
    std::vector<RefPtr<Scene>> dropped_;
    RefPtr<Scene> running_;
    Size winSize_{960, 576};
    float dpi_ = 160;
    float animationInterval_ = 1.0f / 60;
    std::uint64_t totalFrames_ = 0;
    bool ended_ = false;
};

} // namespace engine
