#pragma once

#include <unordered_map>
#include <vector>

namespace xml {
class Element;
}

/// One outcome of the draw that decides how generous a battle is with eggs.
struct PetEggDropWeight {
    void load(const xml::Element& element);

    /// About how many eggs a level of average size drops.
    int count = 0;
    /// The weight in the normal campaign.
    int w1 = 0;
    /// The weight everywhere else.
    int w2 = 0;
};

/// One level that an egg may hatch into.
struct PetEggHatchingWeight {
    void load(const xml::Element& element);

    int star = 0;
    int w = 0;
};

/// The chances of a mix of three, four and five pets.
struct ChanceByCount {
    void load(const xml::Element& element);
    /// 0 for any other number of pets.
    float forCount(int count) const;

    float c3 = 0;
    float c4 = 0;
    float c5 = 0;
};

/// The chance tables of the pet system.
struct PetChanceMap {
    void load(const xml::Element& element);

    std::vector<PetEggDropWeight> dropWeights;
    std::vector<PetEggHatchingWeight> hatchingWeights;
    /// By the level that the mix leads to.
    std::unordered_map<int, ChanceByCount> mixChance;
    /// By the number of pets mixed.
    std::unordered_map<int, float> mixCost;
};
