#pragma once

#include "engine/Forward.h"

namespace corvane {

/// Observers for the changes of a battle's state. They are hooks for a developer, and do nothing.
class GameStateLogger {
public:
    void onGetReady(const engine::Value&) {}
    void onStart(const engine::Value&) {}
    void onPause(const engine::Value&) {}
    void onResume(const engine::Value&) {}
    void onWin(const engine::Value&) {}
    void onGameOver(const engine::Value&) {}
    void onReset(const engine::Value&) {}
    void onScoreUpdate(const engine::Value&) {}
};

} // namespace corvane
