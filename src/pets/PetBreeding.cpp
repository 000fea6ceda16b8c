/*
 * Creates pets and turns several of them into one. Hatching, merging and a lucky mix all end in
 * `hatchingEgg`, which rolls a record, adds it to the inventory and sorts; `generatePetInfo` rolls
 * one without storing it. Merges and mixes copy their inputs, create the new pet and only then
 * remove the inputs by unique id, so a refusal costs nothing. An unlucky mix creates nothing and
 * leaves one random input alive.
 */
#include "pets/PetSystem.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "app/StatisticAdapter.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/StoredRecords.h"
#include "pets/PetAdapter.h"
#include "pets/PetProto.h"
#include "tasks/ActivityItem.h"
#include "tasks/ActivityMgr.h"
#include "ui/campaign/LevelTunables.h"

using namespace corvane;

namespace {

constexpr int kPetsPerMerge = 5;
constexpr int kFewestPetsPerMix = 2;
constexpr int kMostPetsPerMix = 5;
/// A new player's first mixes cannot fail.
constexpr int kSureMixes = 3;
constexpr int kChanceScale = 10000;

std::string currentLevelName() { return LevelAdapter::getLevelName(LevelTunables::getCurrentGlobalLevel()); }

const PetProto* drawKind() {
    std::vector<const PetProto*> kinds;
    for (const auto& [name, kind] : UnitFactory::getInstance()->getPetProtosMap()) kinds.push_back(kind.get());
    return random(kinds, &PetProto::weight);
}

// The weights fall from 30 for sub-level 1 to 10 for sub-level 5 and add up to 100, so they read
// as percentages.
int drawSubLevel() {
    return random(std::array{1, 2, 3, 4, 5}, [](int subLevel) { return 35 - 5 * subLevel; });
}

/// Picking one of the pets makes a trait as likely as it is common among them.
PetInfo anyOf(const std::vector<PetInfo>& pets) { return pets[qvrand() % pets.size()]; }

PetInfo rollPet(const char* origin, const std::string& kind, const std::string& uId, int level, int subLevel) {
    PetInfo pet;
    pet.uId = uId;
    pet.name = kind;
    pet.level = level;
    pet.subLevel = subLevel;

    std::string traits;
    if (const PetProperty* property = UnitFactory::getInstance()->getPetProperty(kind, level)) {
        for (const auto& [name, target, min, max] : property->abilities) {
            // Sub-level 1 gets `min`, and each further sub-level adds a fifth of the range: with
            // 0.05 to 0.10, sub-level 3 gets 0.05 + 0.01 * 2 = 0.07.
            const float value = min + (max - min) / PetInfo::kMaxSubLevel * static_cast<float>(subLevel - 1);
            pet.abilities.push_back({name, target, value});
            traits += format("%s, target=%s, value=%.1f, ", name, target, value * 100);
        }
        if (!property->skillInfos.empty()) {
            pet.skillName = property->skillInfos.front().name;
            traits += "skill = " + pet.skillName;
        }
    }
    cvlog("PetSystem::%s name=%s, level=%d, subLevel=%d,ability --> %s", origin, kind, level, subLevel, traits);
    return pet;
}

// The promotion is relative, not added in points: a chance of 4000 at 50 percent becomes 6000. A
// result of 10000 or more makes the mix certain, and a chance of 0 stays 0.
int promotedChance(int chance) {
    const ActivityItem* activity = ActivityMgr::getInstance()->getValidActivity(ActivityName::kHappyMixPetTime);
    if (!activity || !activity->isInTime()) {
        cvlog("PetSystem::mixPets()， activity invalid or not inTime");
        return chance;
    }
    const float percent = activity->getFloatValue("petMixChancePromotion");
    if (percent <= 0) return chance;
    cvlog("PetSystem::mixPets()， activity petMixChancePromotion = %.2f%%", percent);
    return static_cast<int>(static_cast<float>(chance) * (1 + percent / 100));
}

/// The new pet is no better than the best input of its kind.
int drawMixedSubLevel(const std::vector<PetInfo>& inputs, const std::string& kind) {
    int best = 1;
    for (const PetInfo& pet : inputs) {
        if (pet.name == kind) best = std::max(best, pet.subLevel);
    }
    // With sub-levels 2 and 4 of the drawn kind and a 5 of another, `best` is 4: drawing the 5
    // gives 4, drawing the 2 gives 2.
    return std::min(best, anyOf(inputs).subLevel);
}

bool allShare(const std::vector<PetInfo>& pets, int PetInfo::*field) {
    return std::ranges::count(pets, pets.front().*field, field) == std::ssize(pets);
}

} // namespace

const PetInfo* PetSystem::hatchingEgg(int level, int subLevel, const std::string& kind) {
    // Qualified, because the member `random` would hide the weighted draw.
    if (level == kDrawn) level = corvane::random(petChanceMap_.hatchingWeights, &PetEggHatchingWeight::w).star;
    // Checked after the draw, so a star outside 1 to 4 in the chance table is refused too.
    if (level < 1 || level > PetInfo::kMaxLevel) return nullptr;
    const PetProto* proto = kind.empty() ? drawKind() : UnitFactory::getInstance()->getPetProto(kind);
    if (!proto) return nullptr;
    if (subLevel == kDrawn) subLevel = drawSubLevel();

    if (level == 1) StatisticAdapter::hatchPet(proto->name, subLevel, currentLevelName());
    StatisticAdapter::pet(proto->name, level);

    petInfos_.push_back(
        std::make_unique<PetInfo>(rollPet("hatchingEgg", proto->name, makeUniqueId(), level, subLevel)));
    // Taken before sorting, while the new pet is still last. Sorting moves the owning pointers and
    // not the records, so the address stays right.
    const PetInfo* pet = petInfos_.back().get();
    sort();
    return pet;
}

PetInfo PetSystem::generatePetInfo(const std::string& kind, const std::string& uId, int level, int subLevel) const {
    return rollPet("generatePetInfo", kind, uId, level, subLevel);
}

const PetInfo* PetSystem::mergePets(const std::vector<std::string>& uIds) {
    if (std::ssize(uIds) != kPetsPerMerge) {
        cvlog("PetSystem::mergePets error, wrong mix count = %ld", uIds.size());
        return nullptr;
    }
    const auto inputs = findInputs(uIds, "mergePets");
    if (inputs.empty()) return nullptr;

    const PetInfo& first = inputs.front();
    // Kinds may differ. Sub-level 5 is refused because there is no next one, while level 4 is
    // allowed since a merge keeps the level.
    if (!allShare(inputs, &PetInfo::level) || !allShare(inputs, &PetInfo::subLevel) || first.subLevel < 1 ||
        first.subLevel >= PetInfo::kMaxSubLevel || first.level > PetInfo::kMaxLevel) {
        cvlog("PetSystem::mergePets error, pets must be the same subLevel");
        return nullptr;
    }

    // Three slimes among the five give a 60 percent chance of a slime. The new record has its own
    // id and no hero, even if an input was bound.
    const PetInfo* merged = hatchingEgg(first.level, first.subLevel + 1, anyOf(inputs).name);
    if (merged) remove(inputs);
    return merged;
}

PetSystem::MixResult PetSystem::mixPets(const std::vector<std::string>& uIds, bool forceSuccess) {
    const int count = static_cast<int>(uIds.size());
    if (count < kFewestPetsPerMix || count > kMostPetsPerMix) {
        cvlog("PetSystem::mixPets error, wrong mix count = %ld", count);
        return {};
    }
    auto inputs = findInputs(uIds, "mixPets");
    if (inputs.empty()) return {};
    if (!allShare(inputs, &PetInfo::level)) {
        cvlog("PetSystem::mixPets error, pets must be the same level");
        return {};
    }
    const int level = std::min(inputs.front().level + 1, PetInfo::kMaxLevel);
    // Looked up before indexing, as `operator[]` would insert a row of zero chances for a missing
    // level.
    if (!petChanceMap_.mixChance.contains(level)) {
        cvlog("PetSystem::mixPets error, cannot find mix chance map, destLevel = %d", level);
        return {};
    }

    // `forCount` gives 0 for two pets, so below the top level such a mix succeeds only for a
    // beginner or when forced.
    const int chance = promotedChance(static_cast<int>(petChanceMap_.mixChance[level].forCount(count) * kChanceScale));
    // Level 4 pets cannot climb further, so mixing them gives another level 4 pet and cannot be
    // unlucky.
    const bool lucky = inputs.front().level == PetInfo::kMaxLevel || lrand48() % kChanceScale < chance;
    const bool beginner = PetAdapter::getPetMixTimes() < kSureMixes;
    if (!lucky && !beginner && !forceSuccess) {
        const auto survivor = lrand48() % count;
        // Taking the survivor out of the copies spares it from `remove`. `inputs` has the order of
        // `uIds`, so one index serves both.
        inputs.erase(inputs.begin() + survivor);
        const PetInfo* kept = getPetInfo(uIds[survivor]);
        remove(inputs);
        StatisticAdapter::mixPet("failed", level, 0, currentLevelName());
        return {kept, false};
    }

    const std::string kind = anyOf(inputs).name;
    const PetInfo* mixed = hatchingEgg(level, drawMixedSubLevel(inputs, kind), kind);
    if (!mixed) return {};
    // Counted only after a pet was created, and also when the mix was lucky or forced; the count
    // stops at `kSureMixes`.
    if (beginner) PetAdapter::setPetMixTimes(PetAdapter::getPetMixTimes() + 1);
    remove(inputs);
    StatisticAdapter::mixPet(kind, level, mixed->subLevel, currentLevelName());
    return {mixed, true};
}

// A count that cannot be mixed costs the largest int, while a valid count missing from the table
// costs 0.
int PetSystem::getMixPetsCost(int count) const {
    if (count < kFewestPetsPerMix || count > kMostPetsPerMix) return std::numeric_limits<int>::max();
    return petChanceMap_.mixCost.contains(count) ? static_cast<int>(petChanceMap_.mixCost.at(count)) : 0;
}

void PetSystem::random() {
    petInfos_.clear();
    for (const char* kind : {"slime", "turtle", "stonebaby", "imp", "gollum", "mogo", "sapling"}) {
        if (const PetInfo* pet = hatchingEgg(static_cast<int>(lrand48() % PetInfo::kMaxLevel) + 1, kDrawn, kind)) {
            cvlog("PetSystem pet = %s, skill = %s", pet->name, pet->skillName);
        }
    }
    makeOrderless(petInfos_);

    auto heroes = UnitFactory::getInstance()->getMainHeroNames();
    makeOrderless(heroes);
    for (std::size_t i = 0; i < std::min({std::size_t{3}, heroes.size(), petInfos_.size()}); ++i) {
        petInfos_[i]->bindHero = heroes[i];
    }
}

std::vector<PetInfo> PetSystem::findInputs(const std::vector<std::string>& uIds, const char* operation) const {
    std::vector<PetInfo> inputs;
    for (const auto& uId : uIds) {
        const PetInfo* pet = getPetInfo(uId);
        if (!pet || std::ranges::count(uIds, uId) > 1) {
            cvlog("PetSystem::%s error, %s, uId = %s", operation, pet ? "repeated pet" : "cannot find pet", uId);
            return {};
        }
        inputs.push_back(*pet);
    }
    return inputs;
}

// The argument holds copies, so it stays readable while the owned records are destroyed; pointers
// to those records are invalid afterwards.
void PetSystem::remove(const std::vector<PetInfo>& pets) {
    std::erase_if(petInfos_,
                  [&](const auto& owned) { return std::ranges::count(pets, owned->uId, &PetInfo::uId) > 0; });
}
