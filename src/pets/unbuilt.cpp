#include "pets/screens/PetPromptLayer.h"

PetPromptLayer* PetPromptLayer::create(const std::string&) { return nullptr; }
