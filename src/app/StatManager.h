#pragma once

#include <ctime>
#include <string>

#include "framework/Singleton.h"

/// The time by the game server's clock, which the player cannot set, and the switches that come with it.
class StatManager : public Singleton<StatManager> {
public:
    void syncServerTime(const std::string& userId);
    void updateServerTimeStamp(int serverTime);
    int getLastServerTimeStamp() const;
    int getLastServerTimeLocalTimeStamp() const;

    /// Seconds since the epoch: the device's clock, corrected by the last sync.
    int getCurrentTimeStamp() const;
    std::tm getCurrentDateTime() const;
    /// Whether the last sync lies in the past hour; not yet in its own second.
    bool isValid() const;

    bool getIsCrossEnable() const { return crossEnabled_; }
    void setIsCrossEnable(bool enabled) { crossEnabled_ = enabled; }

private:
    void onGetTimeResponse(const std::string& body, const std::string& userId);

    bool crossEnabled_ = false;
};
