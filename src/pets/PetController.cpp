/*
 * Creates the pets of a battle, keeps them and updates them. `init` first produces the pets bound
 * to the preset heroes, in PVP adds those of the defending side, and then applies the abilities of
 * each side. The order matters, because the split into sides relies on the faction that is set
 * after a pet is produced.
 */
#include "pets/PetController.h"

#include "app/StatisticAdapter.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "framework/Log.h"
#include "pets/Pet.h"
#include "pets/PetAdapter.h"
#include "pets/PetSystem.h"

using namespace corvane;

PetController::PetController() = default;

PetController::~PetController() = default;

void PetController::init() {
    for (const HeroInfo& hero : BattleMgr::getInstance()->getPresetHeroes()) {
        Pet* pet = producePet(PetSystem::getInstance()->getBindPetInfoForHero(hero.name));
        if (pet && battle::isPVP()) pet->setPVPFT(PVPFaction::Blue);
    }
    if (battle::isPVP()) produceDefenders();
    applyAbilities();
}

void PetController::produceDefenders() {
    for (const ArenaHeroes& hero : ArenaMgr::getInstance()->getEnemyDefense().heroes) {
        if (hero.petName.empty()) continue;
        const PetInfo info =
            PetSystem::getInstance()->generatePetInfo(hero.petName, hero.petUId, hero.petLevel, hero.petSubLevel);
        if (Pet* pet = producePet(&info)) pet->setPVPFT(PVPFaction::Red);
    }
}

void PetController::applyAbilities() const {
    std::vector<Pet*> own;
    std::vector<Pet*> opposing;
    // Only Red pets count as opposing; any other faction value falls to the player's side.
    for (const auto& [uId, pet] : pets_) (pet->getpvpFT() == PVPFaction::Red ? opposing : own).push_back(pet);
    PetAdapter::applyPetFeature(own, false);
    if (battle::isPVP()) PetAdapter::applyPetFeature(opposing, true);
}

Pet* PetController::producePet(const PetInfo* info) {
    if (!info) return nullptr;
    cvlog("PetController::producePet --> %s, uId = %s", info->name, info->uId);
    Pet* pet = UnitFactory::getInstance()->createPet(*info);
    if (!pet) return nullptr;

    pet->born();
    // A second pet with the same unique id would replace the first one in the table.
    pets_[pet->getUId()] = pet;
    if (pet->getNode()) {
        StatisticAdapter::petShow(info->name, info->level, info->subLevel, battle::level().name);
        addToUnitLayer(pet->getNode(), pet->getPosition(), kHeroZ);
    }
    return pet;
}

void PetController::update(float dt) {
    for (const auto& [uId, pet] : pets_) pet->update(dt);
}

// The table is keyed by record id, so a unit id needs a walk through the pets.
Pet* PetController::getPetById(int id) const {
    for (const auto& [uId, pet] : pets_) {
        if (pet->getID() == id) return pet;
    }
    return nullptr;
}
