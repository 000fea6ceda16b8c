#pragma once

#include <string>

#include "framework/PropertyMap.h"
#include "framework/Singleton.h"

/// The game's tunables and server addresses. A missing key is logged, and reads as empty, 0 or false.
class GlobalConfig : public Singleton<GlobalConfig> {
public:
    /// Only the first load that succeeds counts.
    void loadWithFile(const std::string& path);
    void setValue(const std::string& key, std::string value) { values_[key] = std::move(value); }

    std::string getValue(const std::string& key) const;
    float getFloatValue(const std::string& key) const;
    /// The number cut toward zero.
    int getIntValue(const std::string& key) const { return static_cast<int>(getFloatValue(key)); }
    bool getBoolValue(const std::string& key) const;

private:
    PropertyMap values_;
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
