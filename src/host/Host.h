#pragma once

#include <map>
#include <memory>

#include "app/AppDelegate.h"
#include "engine/core/Ref.h"
#include "engine/input/Listeners.h"
#include "host/HostOptions.h"
#include "host/SaveFolder.h"

namespace engine {
class Renderer;
class Surface;
} // namespace engine

namespace server {
class GameServer;
}

class DesktopPhone;
class SystemUi;

/// Runs the game as a phone would: it gives it its folders, a screen, sound, the network and the device's services,
/// and passes on frames and input. Whoever owns it decides when a frame comes, be that a window's loop or a script.
/// The game's state lives as long as the process, so a process has one host.
class Host {
public:
    /// Throws `std::runtime_error`, with a line for the player, when the game cannot run here.
    explicit Host(const HostOptions& options);
    /// Ends the game in order, if it has not ended itself.
    ~Host();

    /// Starts the game. Its clock and seed must have been set by now.
    void launch();
    bool hasEnded() const;

    /// One frame; none in the background. Whether it is drawn makes no difference to the game.
    void step(float dt, bool draws);
    /// Saves the picture of this moment as a PNG, without running a frame. False without a surface.
    bool saveScreenshot(const std::string& path);

    /// In world coordinates. While a dialog of the device is up, it takes the new touches and the back key.
    void touchBegan(int id, engine::Vec2 location, engine::Pointer pointer = engine::Pointer::Finger);
    void touchMoved(int id, engine::Vec2 location);
    void touchEnded(int id, engine::Vec2 location);
    void pressBack();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// The device's dialogs, for typing and answering.
    SystemUi& getSystemUi() { return *ui_; }
    DesktopPhone& getPhone() { return *phone_; }
    /// Null in a run without drawing.
    engine::Surface* getSurface() { return surface_.get(); }

private:
    void connectServer();
    /// Whether the game is to ask the player before it ends, which it does when the back key ends it.
    bool askBeforeLeaving();
    /// That the online modes are off, and why.
    void tellServerDown();
    /// The device's dialogs go over whatever is drawn next.
    engine::Renderer& beginFrame();

    HostOptions options_;
    SaveFolder saveFolder_;
    std::unique_ptr<engine::Surface> surface_;
    engine::RefPtr<SystemUi> ui_;
    std::shared_ptr<DesktopPhone> phone_;
    /// Null when the game uses another server, or none.
    std::unique_ptr<server::GameServer> server_;
    /// The key of the text that says why the game's own server did not start, until the player has been told.
    std::string serverDownReason_;
    AppDelegate app_;
    /// Where each touch that a dialog of the device took began.
    std::map<int, engine::Vec2> dialogTouches_;
    bool launched_ = false;
    /// While the game handles the back key.
    bool backKeyDown_ = false;
    bool inBackground_ = false;
};
