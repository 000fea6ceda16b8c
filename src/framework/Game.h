#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/GameStateLogger.h"
#include "framework/Singleton.h"

namespace corvane {

/// The clock and the coarse state of the battle in progress. Nodes that are given its action manager slow down,
/// speed up and stop with the battle. Each battle gets a fresh one.
class Game : public Singleton<Game> {
public:
    using Handler = std::function<void()>;
    using UpdateHandler = std::function<void(float dt)>;

    Game();

    bool isReady() const { return ready_; }
    bool isPlaying() const { return playing_; }
    bool isPause() const { return paused_; }
    bool isWin() const { return won_; }
    bool isGameOver() const { return gameOver_; }

    void getReady() { ready_ = true; }
    void start();
    /// Neither does anything once the battle is won or lost.
    void pause();
    void resume();
    void win();
    void gameOver();
    /// Clears the state, but not the speed, the bullet time or the handlers.
    void reset();

    /// One step of the battle. The caller asks `isPlaying` first.
    void update(float dt);
    engine::ActionManager* getActionManager() const { return actionManager_; }
    float getGameSpeed() const { return gameSpeed_; }
    void setGameSpeed(float speed) { gameSpeed_ = speed; }
    float getBulletTime() const { return bulletTime_; }
    /// Adds to the seconds of slow motion that are left.
    void setBulletTime(float seconds) { bulletTime_ += seconds; }

    const Handler& getOnGameStart() const { return onGameStart_; }
    void setOnGameStart(Handler handler) { onGameStart_ = std::move(handler); }
    const UpdateHandler& getOnGameUpdate() const { return onGameUpdate_; }
    void setOnGameUpdate(UpdateHandler handler) { onGameUpdate_ = std::move(handler); }
    const Handler& getOnGamePause() const { return onGamePause_; }
    void setOnGamePause(Handler handler) { onGamePause_ = std::move(handler); }
    const Handler& getOnGameResume() const { return onGameResume_; }
    void setOnGameResume(Handler handler) { onGameResume_ = std::move(handler); }

private:
    void setPaused(bool paused, const Handler& handler);

    bool ready_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool won_ = false;
    bool gameOver_ = false;
    float gameSpeed_ = 1;
    float bulletTime_ = 0;
    Handler onGameStart_;
    UpdateHandler onGameUpdate_;
    Handler onGamePause_;
    Handler onGameResume_;
    engine::RefPtr<engine::ActionManager> actionManager_;
    GameStateLogger stateLogger_;
};

} // namespace corvane
