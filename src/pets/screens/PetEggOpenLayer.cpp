/*
 * Stands up to three eggs side by side and plays their hatching, then hands control back to the
 * pet screen. In each egg the card lies between the lower and upper shell, and events of the lower
 * one reveal it and set finished_. That flag is shared by all the eggs, and onBack, which a touch
 * also calls, does nothing until it is set.
 */
#include "pets/screens/PetEggOpenLayer.h"

#include "engine/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/SkAnimate.h"
#include "pets/PetInfo.h"
#include "pets/screens/PetLayer.h"

using namespace engine;
using namespace ui;

PetEggOpenLayer* PetEggOpenLayer::create(PetLayer* owner, const std::vector<const PetInfo*>& pets) {
    return withInit(make<PetEggOpenLayer>(owner), pets);
}

bool PetEggOpenLayer::init(const std::vector<const PetInfo*>& pets) {
    if (!NoTouchLayer::init(true, true)) return false;
    touchListener_->onBegan = [this](const Touch&) {
        onBack();
        return true;
    };
    // A single egg starts at slot 1 and stands at x 480; three stand at 160, 480 and 800.
    for (int slot = pets.size() == 1 ? 1 : 0; const PetInfo* pet : pets) addEgg(*pet, 160 + 320 * slot++);
    setKeyBackEnable(false);
    return true;
}

void PetEggOpenLayer::addEgg(const PetInfo& pet, float x) {
    SkeletonAnimation* lower = addSkeleton(this, "ui", "egg_down.json", onScreen(x, 288));
    Node* hatchling = add(this, Node::create(), {0, 0});
    addPicture(hatchling, petCardPicture(pet), onScreen(x, 238).anchored(0.5, 0).scaled(0.8f));
    addMarkRow(hatchling, "equ_grade_5.png", pet.subLevel, onScreen(x, 232));
    playAnimation(addSkeleton(this, "ui", "egg_up.json", onScreen(x, 288)), "animation");
    if (!lower) {
        // Without the lower shell no event would arrive, so the card stays visible and the layer
        // can be closed at once.
        finished_ = true;
        return;
    }

    hatchling->setVisible(false);
    SkAnimate* cracking = SkAnimate::createFor(lower, "incubate");
    cracking->setEventCallback([this, hatchling](SkAnimate&, const std::string& event) {
        if (event == "setimage") hatchling->setVisible(true);
        if (event == "incubateend") finished_ = true;
    });
    lower->runAction(sequence(cracking, call([lower] { loopAnimation(lower, "loop"); })));
}

void PetEggOpenLayer::onBack(Ref*) {
    auto* screen = dynamic_cast<PetLayer*>(bottomLayer_.get());
    // Taking the flag back lets one call through; further touches during the short delay before
    // dismiss find it false.
    if (!screen || !std::exchange(finished_, false)) return;
    screen->onBackground();
    screen->incubateAnimationCallback();
    scheduleOnce("removed", 0.05f, [this] { dismiss(); });
}
