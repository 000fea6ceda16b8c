#pragma once

#include "framework/Singleton.h"

/// The player's daily allowance of arena fights. It lives in the store alone, which every change flushes.
class PvpBattleTimesManager : public Singleton<PvpBattleTimesManager> {
public:
    static constexpr int kBattlesPerDay = 5;
    static constexpr int kBattlesPerPurchase = 5;
    /// In blue crystals.
    static constexpr int kPurchasePrice = 1500;

    /// Both start a new day when it is due. Without the server's time there are no fights and none to buy.
    int getBattleTimes();
    bool canBuy();
    void battle();
    /// The caller has taken the price.
    void buy(int battles);

    void setBattleTimes(int battles);
    int getLastDay() const;
    void setLastDay(int day);
    int getBuyTimes() const;
    void setBuyTimes(int purchases);
    int getLastBuyDay() const;
    void setLastBuyDay(int day);
};
