#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "pets/PetChanceMap.h"
#include "pets/PetInfo.h"

class Role;

/// The player's pets, how they hatch and combine, and the eggs that the running battle drops.
/// A pet stays at its address until a merge or a mix consumes it. Changes are saved by `flush` alone.
class PetSystem : public Singleton<PetSystem> {
public:
    /// As a level or sub-level of `hatchingEgg`: leave it to chance.
    static constexpr int kDrawn = -1;

    struct MixResult {
        /// The new pet, the survivor of an unlucky mix, or null when the mix was refused and nothing changed.
        const PetInfo* pet = nullptr;
        bool success = false;
    };

    /// Reads the saved pets.
    PetSystem() { init(); }

    void flush();
    /// Puts the best pets first.
    void sort();

    std::vector<const PetInfo*> getPetInfos() const;
    const PetInfo* getPetInfo(const std::string& uId) const;
    const PetInfo* getBindPetInfoForHero(const std::string& hero) const;
    /// The hero's former pet, and the pet's former hero, are left without one.
    void bindPetToHero(const std::string& uId, const std::string& hero);
    void unbindPetWithHero(const std::string& hero);

    const PetChanceMap& getPetChanceMap() const { return petChanceMap_; }
    void setPetChanceMap(PetChanceMap chances) { petChanceMap_ = std::move(chances); }

    /// Adds a new pet, of a drawn kind when `kind` is empty. Null for a level or a kind that does not exist.
    const PetInfo* hatchingEgg(int level, int subLevel = kDrawn, const std::string& kind = {});
    /// The record of a pet that is not the player's.
    PetInfo generatePetInfo(const std::string& kind, const std::string& uId, int level, int subLevel) const;
    /// Turns five pets of one level and sub-level into one of the next sub-level. Null when refused.
    const PetInfo* mergePets(const std::vector<std::string>& uIds);
    /// Tries to turn two to five pets of one level into one of the next level.
    MixResult mixPets(const std::vector<std::string>& uIds, bool forceSuccess);
    int getMixPetsCost(int count) const;
    /// Replaces the inventory with one pet of every kind, three of them bound to heroes.
    void random();

    /// Chooses the kills that drop an egg in the battle now starting, after the pets' abilities are applied to it.
    void initEggDropsIndex();
    void enemyDie(Role* enemy);
    /// Banks a won battle's eggs.
    void didGetEggsInBattle();
    int getTotalDropCount() const { return totalDropCount_; }
    void setTotalDropCount(int count) { totalDropCount_ = count; }
    /// Logs what one play of every campaign and expedition level would drop.
    void testEggDropsIndex();

private:
    void init();
    PetInfo* find(std::string PetInfo::*field, const std::string& value) const;
    /// Copies of the named pets; none when any is unknown or named twice.
    std::vector<PetInfo> findInputs(const std::vector<std::string>& uIds, const char* operation) const;
    void remove(const std::vector<PetInfo>& pets);
    int drawEggCount(int levelIndex, int enemyCount, float passedFactor) const;

    std::vector<std::unique_ptr<PetInfo>> petInfos_;
    PetChanceMap petChanceMap_;
    int totalDropCount_ = 0;
    /// The kills that drop an egg, the next one last.
    std::vector<int> eggDropsIndex_;
    int killedEnemyCount_ = 0;
};
