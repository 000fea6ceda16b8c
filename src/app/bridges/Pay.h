#pragma once

#include <string>

#include "app/bridges/Bridge.h"

/// The payment service. Switching it off stops only `pay`.
class Pay : public Bridge<Pay> {
public:
    /// A paid order comes back as `Notify::kPaidOk`; a failed one never does.
    void pay(const std::string& productId) const;
    void buy(int cash, int count, int source) const;
    void startLevel(int levelIndex) const;
    void finishLevel(int levelIndex) const;
    void failLevel(int levelIndex) const;
    /// Has the service show its exit dialog.
    void onExitGame() const;
    void onMoreGame() const;
    /// Whether the service wants music: 0 for no, -1 when it does not say.
    int isMusicEnable() const;

    /// Which operator's payment service the Java side is to use.
    bool getYdPayConfig() const { return ydPayConfig_; }
    void setYdPayConfig(bool config) { ydPayConfig_ = config; }

    /// Called by the platform.
    void paidOk(const std::string& productId, int paySource) const;
    void exitConfirmed() const;

private:
    bool ydPayConfig_ = false;
};
