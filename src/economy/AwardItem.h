#pragma once

#include <string>

#include "framework/QVValue.h"

namespace xml {
class Element;
}

/// A bundle of rewards. It grants nothing itself; it waits in the inbox, under its unique id, until it is claimed.
struct AwardItem {
    /// An empty bundle with a fresh id. Copies keep the id.
    AwardItem();

    void load(const xml::Element& element);

    QVValue<int> freezeAll{0};
    QVValue<int> fireRain{0};
    QVValue<int> callSoliders{0};
    QVValue<int> gainLife{0};
    int eggNum = 0;
    int eggStar = 0;
    /// The kind of a pet that is given whole; empty for none.
    std::string petName;
    int petLevel = 0;
    QVValue<int> blueCrystal{0};
    QVValue<int> purpleCrystal{0};
    std::string descKey;
    std::string uniqueId;
};
