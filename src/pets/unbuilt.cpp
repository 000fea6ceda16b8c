#include "pets/PetAdapter.h"
#include "pets/PetController.h"
#include "pets/screens/PetPromptLayer.h"

PetPromptLayer* PetPromptLayer::create(const std::string&) { return nullptr; }

void PetAdapter::addPetIconWhenBuild(Tower*) {}
void PetAdapter::removePetIconWhenUpgrade(Tower*) {}
void PetAdapter::dropEgg(Role*) {}
Pet* PetController::getPetById(int) const { return nullptr; }
