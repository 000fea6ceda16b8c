#pragma once

#include "app/bridges/Bridge.h"

// The advertising services. One that is switched off does nothing, and answers false or 0.

/// Rewarded videos. One that was watched to its end is posted as `Notify::kVungleVideoCompleted`.
class VungleVideo : public Bridge<VungleVideo> {
public:
    int videoAdCanPlayTimes() const;
    bool isVideoAdAvailable() const;
    void playVideoAd() const;
    bool isReviveVideoAdAvailable() const;
    void playVideoAdRevive() const;

    /// Called by the platform.
    void completedVideo() const;
};

/// The promotion of our other games.
class CrossPromotion : public Bridge<CrossPromotion> {
public:
    /// True when it is shown.
    bool displayDialog() const;
    bool displayFullScreen() const;
    bool isDisplaying() const;
    void dismiss() const;

    /// Called by the platform when the player leaves the game from the dialog.
    void exitConfirmed() const;
};

/// The offer wall, whose coins become blue crystals.
class TapJoy : public Bridge<TapJoy> {
public:
    void display() const;

    /// Called by the platform.
    void addCoin(int coins) const;
};

/// Banners and full-screen advertisements.
class Ad : public Bridge<Ad> {
public:
    bool shouldDisplay() const;
    void display(int positionIndex) const;
    void hide() const;
    bool isFullScreenAdReady() const;
    void displayFullScreen() const;
    /// For good, and for every user of the device.
    void disableAd() const;
};
