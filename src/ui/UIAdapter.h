#pragma once

#include <string>

class GameUILayer;

/// The way from a battle back to the menus.
class UIAdapter {
public:
    /// The screen on which a `GameMode`'s battles are picked; the mode select screen for any other name.
    static GameUILayer* createMap(const std::string& mode);
    /// Shows that screen, or the mode select screen while the tutorial has a new mode to point at.
    static void backToUIMap(const std::string& mode);
};
