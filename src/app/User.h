#pragma once

/// The player whose save is open.
class User {
public:
    User() = delete;

    /// Loads all that the player owns and has done, and makes the gifts of a first run.
    static void init();
};
