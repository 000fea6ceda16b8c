#pragma once

#include <exception>
#include <string>

struct HostOptions;

/// Why the game did not start, for a player who started it from a desktop menu, where nobody reads standard error. It
/// is told before the game has its texts, so they are read straight from the table of the device's language, if that
/// can be read; else it is told in English.
struct StartupAlert {
    std::string title;
    std::string text;
    /// The caption of the button that closes it.
    std::string ok = "OK";

    static StartupAlert of(const HostOptions& options, const std::exception& error);
    /// In a window of its own, until the player closes it; nothing where there is no display.
    void show() const;
};
