/*
 * Supplies the header, the tier tabs and the yellow buttons that the pet screens share. A screen
 * calls `addHeader`, then `addTierTab` once per tier from the lowest up, and from then on
 * `selectTab` to show which tier is chosen.
 */
#include "pets/screens/PetScreen.h"

#include "engine/Engine.h"
#include "pets/screens/PetCard.h"

using namespace engine;
using namespace ui;

PetScreen::PetScreen(std::string pageName) : TabbedLayer(std::move(pageName)) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/ui/hero.plist");
}

void PetScreen::addHeader(const std::string& titleKey, MenuCallback onBackTapped) {
    addBackdrop(std::move(onBackTapped));
    addTitleTab(titleKey);
    addCrystalBar();
    stretch(addPicture(this, "hero_head_bg.png", onScreen(501, 528)));
}

// The number of tabs so far decides name, picture and place: the first call makes tier 1 at x =
// 319, the second tier 2 at 392. There are four columns, so a fifth call would read past the
// array.
void PetScreen::addTierTab(MenuCallback onTap, bool brightens) {
    constexpr float kColumns[] = {319, 392, 465, 539};
    const std::string tier = petTierName(std::ssize(tierTabs_) + 1);
    const std::string picture = "pet_" + tier + "_btn.png";
    const Spot spot = onScreen(kColumns[tierTabs_.size()], 526);
    MenuItem* button = brightens ? addButton(this, picture, spot, std::move(onTap))
                                 : addPlainButton(this, picture, spot, std::move(onTap));
    tierTabs_.emplace_back(button->getParent())->setName(tier);
}

void PetScreen::selectTab(int level) {
    // Counts tiers from 1 alongside the tabs. A level that matches no tab leaves them all dimmed.
    for (int tier = 1; Node * tab : tierTabs_) tab->setOpacity(tier++ == level ? 255 : 76);
}

MenuItem* PetScreen::addYellowButton(Node* parent, const std::string& captionKey, const Spot& spot,
                                     MenuCallback onTap) {
    MenuItem* button = addButton(parent, "btn_yellow_normal.png", spot, std::move(onTap));
    addCaption(button, captionKey);
    return button;
}
