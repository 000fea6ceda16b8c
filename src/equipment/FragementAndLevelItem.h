/*
 * Wraps four values that `load` takes from an XML element and the getters expose for reading; the
 * numbers are 0 until they are loaded.
 */
#pragma once

#include <string>

#include "framework/QVValue.h"

namespace xml {
class Element;
}

/// A level in which a fragment can be found.
class FragementAndLevelItem {
public:
    void load(const xml::Element& element);

    int getLevel() const { return level_; }
    int getSublevel() const { return sublevel_; }
    int getWeight() const { return weight_; }
    const std::string& getMode() const { return mode_; }

private:
    QVValue<int> level_{0};
    QVValue<int> sublevel_{0};
    QVValue<int> weight_{0};
    std::string mode_;
};
