/*
 * Forwards battle spending to the prop stock and the crystal balance, and flushes after each
 * deduction so that it is on disk at once.
 */
#include "economy/PropAdapter.h"

#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "framework/KslPrefs.h"

namespace {

void spend(CrystalType type, int amount) {
    CrystalManager::getInstance()->addCoin(type, -amount);
    CrystalManager::flush();
}

} // namespace

int PropAdapter::getPropNum(const std::string& key) { return SupplyTunables::getSupplyCount(key); }

void PropAdapter::useOneProp(const std::string& key) {
    SupplyTunables::addOne(key, -1);
    SupplyTunables::flush();
}

int PropAdapter::getCrystal() { return KslPrefs::getCoin(); }

void PropAdapter::useCrystal(int amount) {
    // `spend` negates the amount, so -5 would add five crystals; zero would only log a use that
    // never happened.
    if (amount <= 0) return;
    StatisticAdapter::blueC_use("gainMana", amount);
    spend(CrystalType::Blue, amount);
}

void PropAdapter::usePurpleCrystal(int amount) {
    if (amount <= 0) return;
    StatisticAdapter::purpC_use("buyPropInBattle", amount);
    spend(CrystalType::Purple, amount);
}
