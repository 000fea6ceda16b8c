/*
 * Defines `create` for three pet screens so that it returns null and builds nothing, whatever it
 * is given.
 */
#include "pets/screens/PetSelectLayer.h"
#include "pets/screens/PetLayer.h"
#include "pets/screens/PetPromptLayer.h"

PetPromptLayer* PetPromptLayer::create(const std::string&) { return nullptr; }
PetLayer* PetLayer::create() { return nullptr; }
PetSelectLayer* PetSelectLayer::create(GameUILayer*, std::vector<const PetInfo*>, int, const std::string&, bool) { return nullptr; }
