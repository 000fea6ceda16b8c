#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace CLI {
class App;
} // namespace CLI

/// How the game is to be run. An empty text leaves the choice to the host.
struct HostOptions {
    enum class Display { Window, Offscreen, None };

    Display display = Display::Window;
    engine::Size size{1280, 768};
    bool fullScreen = false;
    std::string saveFolder;
    /// Where what the game can make again is kept; empty for the user's cache folder.
    std::string cacheFolder;
    std::string assetsFolder;
    std::string channel;
    std::string locale;
    std::string serverUrl;
    bool offline = false;
    bool mute = false;
    bool verbose = false;

    /// The one given, or the one that stands beside the program's folder.
    std::string getAssetsFolder() const;

    /// Adds the flags that every program that hosts the game takes. Parsing them fills in this object.
    void addFlags(CLI::App& app);
};
