#pragma once

#include <string>

#include "framework/QVValue.h"
#include "framework/Singleton.h"

enum class CrystalType { Blue = 0, Purple = 1 };

/// The wallet of blue and purple crystals. Every change is stored and announced at once; flushing the store and
/// reporting to analytics are left to the caller.
class CrystalManager : public Singleton<CrystalManager> {
public:
    static void flush();

    /// Reads both balances from the store.
    void init();

    int getCoin(CrystalType type) const;
    std::string getCoinInString(CrystalType type) const;
    /// The price may be given with either sign.
    bool canAfford(CrystalType type, int amount) const;
    /// Applies a signed change. Refuses, whole, a spend above the balance, and a gain when `spendOnly` is set.
    bool addCoin(CrystalType type, int amount, bool spendOnly = false);
    /// Empties one balance without announcing it.
    void clearData(CrystalType type);

private:
    void store(CrystalType type, int balance);

    QVValue<int> blue_{0};
    QVValue<int> purple_{0};
};
