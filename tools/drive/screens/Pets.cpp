#include "drive/Screens.h"
#include "framework/FileStorage.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetComposeLayer.h"
#include "pets/screens/PetComposeResultLayer.h"
#include "pets/screens/PetEggOpenLayer.h"
#include "pets/screens/PetLayer.h"
#include "pets/screens/PetMixLayer.h"
#include "pets/screens/PetPromptLayer.h"
#include "pets/screens/PetSelectLayer.h"

using namespace ui;

namespace {

/// Five star pets that can be merged, a better one, and an egg.
void stockPets() {
    if (!PetSystem::getInstance()->getPetInfos().empty()) return;
    for (const char* kind : {"slime", "turtle", "imp", "mogo", "sapling"})
        PetSystem::getInstance()->hatchingEgg(1, 1, kind);
    PetSystem::getInstance()->hatchingEgg(3, 4, "gollum");
    FileStorage::setPetEggsCount(1);
}

template <class Screen, class... Args>
void pushStocked(Args... args) {
    stockPets();
    pushScreen(Screen::create(args...));
}

void showHatching(Session&) {
    stockPets();
    PetLayer* screen = PetLayer::create();
    pushScreen(screen);
    screen->addChild(PetEggOpenLayer::create(screen, {PetSystem::getInstance()->getPetInfos().front()}));
}

void showComposeResult(Session&) {
    stockPets();
    showOnScene(
        PetComposeResultLayer::create(Screens::owner(), true, *PetSystem::getInstance()->getPetInfos().back(), 3));
}

const Screens pets{
    {"PetEggOpenLayer", showHatching},
    {"PetComposeResultLayer", showComposeResult},
    {"PetLayer", [](Session&) { pushStocked<PetLayer>(); }},
    {"PetComposeLayer", [](Session&) { pushStocked<PetComposeLayer>(1); }},
    {"PetMixLayer", [](Session&) { pushStocked<PetMixLayer>(1); }},
    {"PetSelectLayer",
     [](Session&) {
         stockPets();
         showOnScene(PetSelectLayer::create(Screens::owner(), {}, kEveryPetLevel, {}, false));
     }},
    {"PetPromptLayer", [](Session&) { showOnScene(PetPromptLayer::create("slime")); }},
};

} // namespace
