/*
 * Holds the prop stocks in a map filled from the preferences. Reads come from the map alone, so
 * `load` must run first; changes are written back at once but reach the disk only with a flush.
 */
#include "economy/SupplyTunables.h"

#include <map>

#include "framework/KslPrefs.h"
#include "framework/QVValue.h"

namespace {

std::map<std::string, QVValue<int>> stocks;

} // namespace

void SupplyTunables::load() {
    // `emplace` keeps an existing entry, so without clearing, a second load would leave the old
    // counts.
    stocks.clear();
    for (const char* key : {PropKey::kFreeze, PropKey::kFireRain, PropKey::kLives, PropKey::kReinforcement}) {
        createItem(key);
    }
}

void SupplyTunables::createItem(const std::string& key) { stocks.emplace(key, KslPrefs::getSupplyCount(key)); }

int SupplyTunables::getSupplyCount(const std::string& key) {
    const auto stock = stocks.find(key);
    return stock == stocks.end() ? 0 : stock->second.getValue();
}

void SupplyTunables::addOne(const std::string& key, int amount) {
    // An unknown key is ignored rather than added.
    if (const auto stock = stocks.find(key); stock != stocks.end()) stock->second = stock->second + amount;
    saveSupplyCount();
}

void SupplyTunables::saveSupplyCount() {
    for (const auto& [key, count] : stocks) KslPrefs::setSupplyCount(key, count);
}

void SupplyTunables::flush() { KslPrefs::flush(); }

void SupplyTunables::talentlayerOnRespond() {
    // Calling an empty `std::function` would throw.
    if (talentLayerOnShow) talentLayerOnShow();
}
