/*
 * Lists the pet screens. Those that need pets to show something call stockPets first, which fills
 * an empty collection in the save, and only then create their screen, because a screen made
 * earlier could come up without them. The prompt needs no stock.
 */
#include "drive/Screens.h"
#include "drive/Session.h"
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
    // The screens of one tour share a save, so only the first call stocks it. A save that already
    // has pets keeps them, and its egg count too.
    if (!PetSystem::getInstance()->getPetInfos().empty()) return;
    for (const char* kind : {"slime", "turtle", "imp", "mogo", "sapling"})
        PetSystem::getInstance()->hatchingEgg(1, 1, kind);
    PetSystem::getInstance()->hatchingEgg(3, 4, "gollum");
    FileStorage::setPetEggsCount(1);
}

// Stocks before it creates the screen, and hands the arguments on to create.
template <class Screen, class... Args>
void pushStocked(Args... args) {
    stockPets();
    pushScreen(Screen::create(args...));
}

void showHatching(Session&) {
    stockPets();
    PetLayer* screen = PetLayer::create();
    pushScreen(screen);
    // The egg layer is given the pet layer beneath it and the first pet as the one that hatches.
    screen->addChild(PetEggOpenLayer::create(screen, {PetSystem::getInstance()->getPetInfos().front()}));
}

/// Over the compose board that three pets fill, as the new pet's card comes out of the glow.
void showComposeResult(Session& session) {
    stockPets();
    PetComposeLayer* board = PetComposeLayer::create(1);
    pushScreen(board);
    // Lets the board come up before its slots are filled.
    session.wait(1);
    const std::vector<const PetInfo*> pets = PetSystem::getInstance()->getPetInfos();
    board->clearPetInfos();
    // The first three pets fill the slots, and the last one stands for the new pet. On a save
    // stocked above, these are different pets.
    for (int slot = 0; slot < 3; ++slot) board->addPetInfo(*pets[slot]);
    board->setPetIconToPos();
    showOnScene(PetComposeResultLayer::create(board, true, *pets.back(), 3));
    // Stops partway through the animation; a longer wait would show a later moment.
    session.wait(0.3f);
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
