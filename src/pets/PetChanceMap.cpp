/*
 * Fills the chance tables of the pet system from XML. Loading appends to the two weight lists, so
 * it belongs on a fresh object.
 */
#include "pets/PetChanceMap.h"

#include "framework/Format.h"
#include "framework/Xml.h"

using namespace corvane;

void PetEggDropWeight::load(const xml::Element& element) {
    element.read("count", count);
    element.read("w1", w1);
    element.read("w2", w2);
}

void PetEggHatchingWeight::load(const xml::Element& element) {
    element.read("star", star);
    element.read("w", w);
}

void ChanceByCount::load(const xml::Element& element) {
    element.read("c3", c3);
    element.read("c4", c4);
    element.read("c5", c5);
}

float ChanceByCount::forCount(int count) const {
    switch (count) {
        case 3: return c3;
        case 4: return c4;
        case 5: return c5;
        default: return 0;
    }
}

void PetChanceMap::load(const xml::Element& element) {
    for (const auto& row : element.child("dropWeights").children()) dropWeights.emplace_back().load(row);
    for (const auto& row : element.child("hatchingWeights").children()) hatchingWeights.emplace_back().load(row);
    // A mix leads to level 2 at the lowest and 4 at the highest. A level without a row stays out
    // of the table, and `mixPets` then refuses mixes that lead to it.
    for (const int level : {2, 3, 4}) {
        if (const auto row = element.child("mixChance").child(format("l%d", level).c_str())) mixChance[level].load(row);
    }
    if (const xml::Element costs = element.child("mixCost")) {
        for (const int count : {2, 3, 4, 5}) mixCost[count] = costs.getFloat(format("c%d", count).c_str());
    }
}
