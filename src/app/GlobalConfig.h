#pragma once

#include <string>

#include "app/Settings.h"
#include "framework/Singleton.h"

/// The game's tunables and server addresses.
class GlobalConfig : public Singleton<GlobalConfig>, public Settings {
public:
    GlobalConfig() : Settings("GlobalConfig") {}

    /// Only the first load that succeeds counts.
    void loadWithFile(const std::string& path) { loadOnce(path); }
};

/// The tunables as the channel and the running hero offers vary them.
class GlobalConfigAdapter : public Singleton<GlobalConfigAdapter> {
public:
    std::string getRealKey(const std::string& key) const;
    std::string getStringValue(const std::string& key) const;
    float getFloatValue(const std::string& key) const;
    int getIntValue(const std::string& key) const { return static_cast<int>(getFloatValue(key)); }
    bool getBoolValue(const std::string& key) const;
    /// The number of items on one page of the shop.
    int getShopTableSize() const;
};
