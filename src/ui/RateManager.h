#pragma once

#include "framework/Singleton.h"

/// Asks the player to rate the game, and rewards the rating.
class RateManager : public Singleton<RateManager> {
public:
    /// Lets the prompt show, unless the player has rated already.
    void setEnable();
    /// Pays for a rating that was started; called on every return to the foreground.
    void reward();
};
