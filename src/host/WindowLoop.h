#pragma once

#include "engine/core/Geometry.h"

class Host;
union SDL_Event;

/// Plays a host in its window: the mouse, fingers and keys go in, and frames come at the game's own interval.
class WindowLoop {
public:
    /// From now on SIGTERM and SIGINT ask the loop to end.
    explicit WindowLoop(Host& host);

    /// Until the game ends, the window is closed, or a signal comes.
    void run();
    /// Hands on what has happened since the last call. False once the loop is to end.
    bool pumpEvents();

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleWindowChange(int change);
    void followTextField();
    engine::Vec2 mouseToWorld(int x, int y) const;

    Host& host_;
    bool closed_ = false;
};
