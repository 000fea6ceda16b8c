#pragma once

#include <functional>
#include <map>
#include <string>

class GameUILayer;
class Session;

/// Every screen and dialog that the driver can open by name, each with the sample state that it needs. A file in
/// screens/ adds its own by defining one of these.
class Screens {
public:
    using Open = std::function<void(Session&)>;

    Screens(std::initializer_list<std::pair<const std::string, Open>> screens);
    static const std::map<std::string, Open>& all();
    /// Opens one over a plain backdrop, and lets it settle.
    static void open(Session& session, const std::string& name);
    /// That backdrop, as the owner for a dialog.
    static GameUILayer* owner();
    /// Presses the back key until `held` no longer holds, and fails if a few presses don't end it.
    static void pressBackWhile(Session& session, const std::function<bool()>& held, const std::string& what);
    /// Starts a battle and puts away the cards and hints that it opens with, as a player would.
    static void startBattleBare(Session& session, int levelIndex);
};
