/*
 * Keeps both balances in memory and writes each change through to the preferences by way of
 * `store`. Run `init` before the first change: `addCoin` starts from the balance in memory and
 * would otherwise overwrite the stored one with a sum counted from 0.
 */
#include "economy/CrystalManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/NotificationCenter.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "tasks/AchievementName.h"
#include "tasks/AchievementTunables.h"

using namespace engine;

void CrystalManager::flush() { KslPrefs::flush(); }

void CrystalManager::init() {
    blue_ = KslPrefs::getCoin();
    purple_ = KslPrefs::getPurpleCoin();
}

int CrystalManager::getCoin(CrystalType type) const { return type == CrystalType::Blue ? blue_ : purple_; }

std::string CrystalManager::getCoinInString(CrystalType type) const { return std::to_string(getCoin(type)); }

// Taken as a long long, so that even the lowest int has a magnitude.
bool CrystalManager::canAfford(CrystalType type, int amount) const { return getCoin(type) >= std::llabs(amount); }

bool CrystalManager::addCoin(CrystalType type, int amount, bool spendOnly) {
    // Summed in 64 bits, so the sum cannot overflow before it is checked; a gain beyond the int
    // range is then capped at its maximum.
    const auto balance = std::int64_t{getCoin(type)} + amount;
    if ((spendOnly && amount > 0) || balance < 0) return false;
    store(type, static_cast<int>(std::min<std::int64_t>(balance, std::numeric_limits<int>::max())));

    const bool blue = type == CrystalType::Blue;
    if (blue && amount < 0) {
        using enum AchievementName;
        // One spend counts toward all three tiers, as a positive number.
        for (const auto tier : {CrystalsSpent1, CrystalsSpent2, CrystalsSpent3}) {
            AchievementTunables::updateAndSave(tier, -amount);
        }
    }
    // Sent after the store, so that observers read the new balance.
    postNotification(blue ? Notify::kUpdateBlueCrystal : Notify::kUpdatePurpleCrystal);
    return true;
}

void CrystalManager::clearData(CrystalType type) { store(type, 0); }

void CrystalManager::store(CrystalType type, int balance) {
    if (type == CrystalType::Blue) {
        blue_ = balance;
        KslPrefs::setCoin(balance);
    } else {
        purple_ = balance;
        KslPrefs::setPurpleCoin(balance);
    }
}
