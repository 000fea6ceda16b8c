#pragma once

#include "framework/Singleton.h"

/// Asks the player to rate the game, at most once in a run, and pays for the visit to the store.
class RateManager : public Singleton<RateManager> {
public:
    /// Lets the prompt show, unless the player has rated already.
    void setEnable();
    bool isRated() const;
    void setRated();
    /// Asking uses up the run's one offer.
    bool isShowRateUs();
    /// Opens the store's page.
    void onRate();
    /// Pays for a rating that was started; called on every return to the foreground.
    void reward();

private:
    bool rateEnabled_ = false;
    bool wentToStore_ = false;
    int promptCount_ = 0;
};
