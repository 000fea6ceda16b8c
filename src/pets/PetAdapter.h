#pragma once

#include <string>
#include <vector>

class Pet;
class Role;
class Tower;
struct AbilityInfo;
struct PetInfo;

/// What the rest of the game needs of pets: their texts and pictures, and what their abilities do to a battle.
class PetAdapter {
public:
    PetAdapter() = delete;

    /// The text key of a kind's name.
    static std::string getPetNameStr(const std::string& kind);
    /// The text key of a format that takes the ability's value in percent.
    static std::string getPetAttributeDescFormat(const std::string& ability, const std::string& target);
    static std::string getPetSkillDescFormat(const std::string& skill);
    static std::string getPetCardTextureName(const std::string& kind, int level);

    /// How many mixes the player has made; only the first few, which cannot fail, are counted.
    static int getPetMixTimes();
    static void setPetMixTimes(int times);
    /// The stones that make a mix certain.
    static int getMergeStoneCount();
    static void setMergeStoneCount(int count);

    /// Applies the merged abilities of one side's pets at the start of a battle; `arena` means the opponent's side.
    static void applyPetFeature(const std::vector<Pet*>& pets, bool arena);
    static void applyPetAbility(const AbilityInfo& ability, bool arena);
    static bool isKindOfTower(const std::string& tower, const std::string& group);
    /// Multiplies the force of each tower group by what the pets add to it.
    static void getPetForceMulti(const std::vector<PetInfo>& pets, float& bunkerMulti, float& barracksMulti,
                                 float& cannonMulti, float& magicMulti);
    static void addPetIconWhenBuild(Tower* tower);
    static void removePetIconWhenUpgrade(Tower* tower);
    /// Plays the effect of an egg falling from a dying enemy.
    static void dropEgg(Role* enemy);
};
