#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"

/// The game as its host sees it: started once, sent to the background and back, and ended.
class AppDelegate {
public:
    /// A channel given here holds over the channel file's.
    bool applicationDidFinishLaunching(const std::string& channel = {});
    /// The host runs no frames between these two.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    /// Opens the user's save, reads the configuration and shows the loading screen. It runs again for every login.
    static void initialize();
    /// Goes on once a social login has come back.
    static void login();
    /// Writes the save and ends the director, after which the host exits with status 0. A second call does nothing.
    static void end();
    /// Asked whenever the game would end itself ("event:endApp"). A host whose gate returns false keeps the game
    /// going, as to ask the player first, and calls `end` itself if they leave. Null lets every such end through.
    static void setEndGate(std::function<bool()> gate);

private:
    std::vector<engine::Subscription> subscriptions_;
};
