/*
 * Builds a popup with a picture and a text about one kind of pet. The lesson number found for the
 * kind picks both, so a new lesson needs a picture and a text under the same number.
 */
#include "pets/screens/PetPromptLayer.h"

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "framework/QVAnimation.h"
#include "hud/UnitUnlockLayer.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

bool PetPromptLayer::init(const std::string& kind) {
    static const std::map<std::string, int> kLessons{{"slime", 1},  {"turtle", 1}, {"stonebaby", 1}, {"imp", 1},
                                                     {"gollum", 1}, {"mogo", 2},   {"sapling", 3}};
    const auto lesson = kLessons.find(kind);
    // Fails before any node is added. For a known kind such as "mogo", lesson 2 gives
    // `battle_pet_teach2.png` and `pet_teach_des2`.
    if (lesson == kLessons.end()) return false;
    picture_ = corvane::format("images/battle_pet_teach%d.png", lesson->second);

    addShade(this, 0)->runAction(fadeTo(0.2f, 128));
    swallowTouches(this);
    Node* paper = addPanel(this, "ui_paper_9.png", {560, 344}, screenCenter(), {147, 66, 147, 66});
    addButton(paper, "close.png", at(525, 312).z(1), withSound([this, paper] { close(paper); }));
    addPicture(paper, picture_, {281, 232});
    wrap(addText(paper, corvane::format("pet_teach_des%d", lesson->second), FntName::Content,
                 at(73, 130).anchored(0, 1).scaled(0.833f).tinted(kInk)),
         447);
    QVAnimation::playDialogAnimation(paper);
    return true;
}

void PetPromptLayer::close(Node* paper) {
    // A second tap during the 0.15 s of shrinking must not count: `closeTopPopup` would run twice
    // and could take another popup off the shared stack.
    if (std::exchange(closing_, true)) return;
    paper->runAction(sequence(scaleTo(0.15f, 0.2f * minScale()), call(UnitUnlockLayer::closeTopPopup)));
}

void PetPromptLayer::onExit() {
    Layer::onExit();
    TextureCache::getInstance()->removeTextureForKey(picture_);
}
