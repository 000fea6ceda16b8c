#pragma once

#include "framework/Singleton.h"

/// A service on the Java side that the build can switch off.
template <class T>
class Bridge : public Singleton<T> {
public:
    bool getIsEnabled() const { return enabled_; }
    void setIsEnabled(bool enabled) { enabled_ = enabled; }

private:
    bool enabled_ = true;
};
