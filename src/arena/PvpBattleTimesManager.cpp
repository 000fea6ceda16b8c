/*
 * Keeps two daily counts, the fights left and the purchases made, as encrypted numbers in the user
 * defaults. Each count is paired with the day on which it was last renewed, and getBattleTimes and
 * canBuy renew their own pair before they answer. battle, buy and the plain getters do not renew,
 * so those two should be asked first.
 */
#include "arena/PvpBattleTimesManager.h"

#include "app/StatManager.h"
#include "framework/CVUserDefault.h"
#include "tasks/DayRule.h"

using namespace corvane;

namespace {

constexpr int kPurchasesPerDay = 1;

struct StoredNumber {
    int get() const { return CVUserDefault::getEncryptIntForKey(key, fallback); }
    void set(int value) const {
        CVUserDefault::setEncryptIntForKey(key, value);
        CVUserDefault::flush();
    }

    const char* key;
    int fallback;
};

constexpr StoredNumber kBattlesLeft{"pvp_battle_times", PvpBattleTimesManager::kBattlesPerDay};
constexpr StoredNumber kLastDay{"pvp_last_day", kNoDay};
constexpr StoredNumber kPurchases{"pvp_buy_times", 0};
constexpr StoredNumber kLastBuyDay{"pvp_last_buy_day", kNoDay};

/// Starts the count afresh on a new day. False when the day is not known.
bool renewDaily(const StoredNumber& count, const StoredNumber& day) {
    const auto* clock = StatManager::getInstance();
    if (!clock->isValid()) return false;
    if (const std::tm now = clock->getCurrentDateTime(); isNewDay(day.get(), now)) {
        // The fallback serves both as the value of a missing key and as the fresh count: 5 fights
        // left, 0 purchases made.
        count.set(count.fallback);
        // Stored after the count, so if the game stops between the two writes, the renewal is done
        // again instead of being lost.
        day.set(calendarDay(now));
    }
    return true;
}

} // namespace

int PvpBattleTimesManager::getBattleTimes() { return renewDaily(kBattlesLeft, kLastDay) ? kBattlesLeft.get() : 0; }

// The renewal has to run first, or yesterday's purchase would still block today's.
bool PvpBattleTimesManager::canBuy() { return renewDaily(kPurchases, kLastBuyDay) && getBuyTimes() < kPurchasesPerDay; }

void PvpBattleTimesManager::battle() {
    if (const int left = kBattlesLeft.get(); left > 0) setBattleTimes(left - 1);
}

// Adds to what is left, without a cap: 2 fights and 5 bought make 7. The next renewal sets the
// count back to 5, so bought fights do not carry over.
void PvpBattleTimesManager::buy(int battles) {
    setBattleTimes(kBattlesLeft.get() + battles);
    setBuyTimes(getBuyTimes() + 1);
}

void PvpBattleTimesManager::setBattleTimes(int battles) { kBattlesLeft.set(battles); }
int PvpBattleTimesManager::getLastDay() const { return kLastDay.get(); }
void PvpBattleTimesManager::setLastDay(int day) { kLastDay.set(day); }
int PvpBattleTimesManager::getBuyTimes() const { return kPurchases.get(); }
void PvpBattleTimesManager::setBuyTimes(int purchases) { kPurchases.set(purchases); }
int PvpBattleTimesManager::getLastBuyDay() const { return kLastBuyDay.get(); }
void PvpBattleTimesManager::setLastBuyDay(int day) { kLastBuyDay.set(day); }
