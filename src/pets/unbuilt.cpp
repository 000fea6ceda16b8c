#include "pets/screens/PetLayer.h"
#include "pets/screens/PetPromptLayer.h"

PetPromptLayer* PetPromptLayer::create(const std::string&) { return nullptr; }
PetLayer* PetLayer::create() { return nullptr; }
