#pragma once

#include "framework/Singleton.h"

/// What the server says of the running war.
struct WDBossMatchInfo {
    int war_id = -1;
};

/// The client of the world-boss server.
class WDBossMgr : public Singleton<WDBossMgr> {
public:
    const WDBossMatchInfo& getMatchInfo() const { return matchInfo_; }

    void matchBegin();
    void matchEnd();
    bool isWin() const;
    bool getIsTimeout() const;
    int getWDBossId() const;
    float getTotalDamage() const;

private:
    WDBossMatchInfo matchInfo_;
};
