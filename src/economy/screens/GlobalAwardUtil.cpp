/*
 * Floats award icons over a parent node in sequence, using a running index as the clock. The show
 * functions start that index, createAward and createPetAward find a picture for the award, and
 * floatIcon builds the node and its animation. The nodes remove themselves when they are done, so
 * callers have nothing to clean up.
 */
#include "economy/screens/GlobalAwardUtil.h"

#include <algorithm>

#include "economy/AwardItem.h"
#include "economy/DailyBonusController.h"
#include "pets/PetAdapter.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

struct Icon {
    const char* key;
    const char* picture;
    float scale;
};

constexpr Icon kIcons[] = {
    {GrantName::kFireRain, "ui_prop_firerain.png", 0.81f},
    {GrantName::kFreeze, "ui_prop_frozen.png", 0.81f},
    {GrantName::kReinforcement, "ui_prop_reinforcement.png", 0.81f},
    {GrantName::kLives, "ui_prop_lives.png", 0.81f},
    {GrantName::kEgg, "bonus_egg.png", 0.5f},
    {GrantName::kBlueCrystal, "bonus_blue_crystal_0.png", 0.61f},
    {GrantName::kPurpleCrystal, "bonus_purple_crystal_0.png", 0.61f},
    {"ga_hero_priest", "priest_award_icon.png", 0.9f},
    {"ga_hero_bombman", "mysterious_gift_icon_BombMan.png", 0.9f},
};

// The index is taken by reference and moves on only when an icon is really shown, so awards with a
// count of zero leave no pause in the row.
void floatIcon(Node* parent, const std::string& picture, float scale, int count, float& index) {
    if (count <= 0) return;
    Node* award = add(parent, Node::create(), at(0, 0).z(9999));
    addPicture(award, picture, onScreen(430, 288).scaled(scale));
    addLabel(award, corvane::format("x%d", count), FntName::Title,
             onScreen(470, 288).anchored(0, 0.5).scaled(11.f / 18));
    // The node itself draws nothing; the cascade passes its fading on to the icon and the label.
    award->setCascadeOpacityEnabled(true);
    award->setOpacity(0);
    // At index 2 an icon waits 1.2 s, appears in 0.08 s, then rises and fades for 0.5 s. It is
    // gone at 1.78 s, just before the next one starts at 1.8 s.
    award->runAction(sequence(delay(0.6f * index), fadeIn(0.08f), spawn(moveBy(0.5f, toScreen({0, 40})), fadeOut(0.5f)),
                              removeSelf()));
    index += 1;
}

} // namespace

// The index is a copy here, so the caller does not see it advance. To chain several awards, call
// createAward with one shared variable.
void GlobalAwardUtil::show(Node* parent, const std::string& key, int count, float index) {
    createAward(parent, key, count, index);
}

void GlobalAwardUtil::show(Node* parent, const AwardItem& award) {
    // Shared by all the calls below. With 100 blue crystals, no purple ones and 1 egg, the egg
    // follows the blue icon after 0.6 s.
    float index = 0;
    createAward(parent, GrantName::kBlueCrystal, award.blueCrystal, index);
    createAward(parent, GrantName::kPurpleCrystal, award.purpleCrystal, index);
    createAward(parent, GrantName::kEgg, award.eggNum, index);
    createAward(parent, GrantName::kFreeze, award.freezeAll, index);
    createAward(parent, GrantName::kFireRain, award.fireRain, index);
    createAward(parent, GrantName::kReinforcement, award.callSoliders, index);
    createAward(parent, GrantName::kLives, award.gainLife, index);
    createPetAward(parent, award.petName, award.petLevel, 1, index);
}

void GlobalAwardUtil::createAward(Node* parent, const std::string& key, int count, float& index) {
    // The key is a std::string, so the comparison is by text and not by pointer.
    const Icon* icon = std::ranges::find(kIcons, key, &Icon::key);
    if (icon != std::end(kIcons)) floatIcon(parent, icon->picture, 0.9f * icon->scale, count, index);
}

void GlobalAwardUtil::createPetAward(Node* parent, const std::string& pet, int level, int count, float& index) {
    // An empty name stands for no pet.
    if (!pet.empty()) floatIcon(parent, PetAdapter::getPetCardTextureName(pet, level), 0.288f, count, index);
}
