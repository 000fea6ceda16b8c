#pragma once

#include <string>

#include "framework/PropertyMap.h"

/// Named values from a configuration file. A missing key is logged under the owner's name, and reads as empty, 0 or
/// false.
class Settings {
public:
    const PropertyMap& getValues() const { return values_; }
    /// A value set here holds over the file's.
    void setValue(const std::string& key, std::string value) { values_[key] = std::move(value); }

    std::string getValue(const std::string& key) const;
    float getFloatValue(const std::string& key) const;
    /// The number cut toward zero.
    int getIntValue(const std::string& key) const { return static_cast<int>(getFloatValue(key)); }
    /// True for the text "true" alone.
    bool getBoolValue(const std::string& key) const;

protected:
    explicit Settings(const char* owner) : owner_(owner) {}

    /// Only the first load that succeeds counts, and only that one answers true.
    bool loadOnce(const std::string& path);

private:
    std::string find(const std::string& key, const char* getter) const;

    const char* owner_;
    PropertyMap values_;
    bool loaded_ = false;
};
