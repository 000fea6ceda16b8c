/*
 * Keeps the battle's state flags and turns frame time into battle time, which moves the action
 * manager first and the update handler after it.
 */
#include "framework/Game.h"

#include "engine/actions/ActionManager.h"
#include "framework/AudioMgr.h"
#include "framework/ResolutionMgr.h"

namespace corvane {

Game::Game() : actionManager_(engine::ActionManager::create()) { ResolutionMgr::getInstance()->init(); }

void Game::start() {
    ready_ = false;
    playing_ = true;
    if (onGameStart_) onGameStart_();
}

void Game::pause() { setPaused(true, onGamePause_); }

void Game::resume() { setPaused(false, onGameResume_); }

void Game::setPaused(bool paused, const Handler& handler) {
    // A finished battle ignores both calls, handler included, until `reset` clears the flags.
    if (won_ || gameOver_) return;
    paused_ = paused;
    playing_ = !paused;
    if (handler) handler();
}

void Game::win() {
    playing_ = false;
    won_ = true;
}

void Game::gameOver() {
    playing_ = false;
    gameOver_ = true;
}

void Game::reset() { ready_ = playing_ = paused_ = won_ = gameOver_ = false; }

void Game::update(float dt) {
    constexpr float kSlowMotion = 0.2f;
    AudioMgr::getInstance()->update(dt);
    float step = dt * gameSpeed_;
    // Bullet time runs down before the slowdown applies. With dt 0.1, speed 2 and 1 second left,
    // 0.8 remains and the step is 0.04.
    bulletTime_ = std::max(bulletTime_ - step, 0.0f);
    if (bulletTime_ > 0) step *= kSlowMotion;
    actionManager_->update(step);
    if (onGameUpdate_) onGameUpdate_(step);
}

} // namespace corvane
