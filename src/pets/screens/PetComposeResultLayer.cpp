/*
 * Plays the success or failure animation over the board and brings the board along with it. On
 * success, animation events show the new pet's card, fly it to the result spot and empty the
 * slots; on failure, a text and a fading shade follow the animation. Both ways end in finish,
 * which sets the board's final state in full, so the outcome is right even if an event or the
 * whole skeleton is absent. The back key is off until then.
 */
#include "pets/screens/PetComposeResultLayer.h"

#include "engine/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/AudioMgr.h"
#include "framework/SkAnimate.h"
#include "pets/PetAdapter.h"
#include "pets/screens/PetBoardLayer.h"
#include "pets/screens/PetCard.h"
#include "ui/UIToast.h"

using namespace engine;
using namespace ui;

namespace {

constexpr float kShadeSeconds = 0.8f;
// The board's result spot shows the new pet's card alone, so its name is told as the dialog ends.
constexpr float kWelcomeSeconds = 2;

std::string nameOf(const PetInfo& pet) { return StringTunables::getString(PetAdapter::getPetNameStr(pet.name)); }

} // namespace

PetComposeResultLayer* PetComposeResultLayer::create(GameUILayer* owner, bool success, const PetInfo& pet, int count) {
    return withInit(make<PetComposeResultLayer>(owner), success, pet, count);
}

bool PetComposeResultLayer::init(bool success, const PetInfo& pet, int count) {
    if (!NoTouchLayer::init(false, true)) return false;
    // Copied because the events and finish read the pet long after this call has returned.
    pet_ = pet;
    shade_ = addShade(this, 30);
    shade_->runAction(fadeTo(kShadeSeconds, 100));
    setKeyBackEnable(false);
    corvane::playEffect(success ? "ui_pet_compose_success" : "ui_pet_mix_fail");

    // One ending for both routes: it runs after the animation or, without a skeleton, straight
    // away.
    Action* ending = call([this, success] { success ? finish(true) : showFailure(); });
    SkeletonAnimation* magic = addSkeleton(this, "ui", "compound.json", screenCenter());
    if (!magic) {
        runAction(ending);
        return true;
    }
    // The clip is chosen by the outcome and the number of pets used: three pets that succeed play
    // "success3".
    SkAnimate* outcome = SkAnimate::createFor(magic, corvane::format(success ? "success%d" : "fail%d", count));
    if (success) outcome->setEventCallback([this](SkAnimate&, const std::string& event) { onSuccessEvent(event); });
    magic->runAction(sequence(outcome, ending));
    return true;
}

// Also null when the owner is some other kind of layer, so callers test the result.
PetBoardLayer* PetComposeResultLayer::board() const { return dynamic_cast<PetBoardLayer*>(bottomLayer_.get()); }

void PetComposeResultLayer::onSuccessEvent(const std::string& event) {
    if (event == "changeimage") {
        flyingCard_ =
            addPicture(this, petCardPicture(pet_), screenCenter().shifted(-131 * minScale(), -39 * minScale()));
        const Size card = flyingCard_->getContentSize();
        shrinkToWidth(addLabel(flyingCard_, nameOf(pet_), FntName::Title, at(card.width / 2, -18).scaled(0.75f)),
                      card.width + 40);
    } else if (event == "fly" && flyingCard_) {
        // Clears the question mark from the spot where the card is about to land.
        if (board()) board()->removeUnsurePet();
        flyingCard_->runAction(easeExponentialOut(moveTo(0.3f, toScreen(PetBoardLayer::kResultSpot))));
    } else if (event == "blank") {
        if (board()) {
            board()->clearPetInfos();
            board()->setPetIconToPos();
        }
        shade_->runAction(fadeOut(kShadeSeconds));
    }
}

void PetComposeResultLayer::showFailure() {
    addText(this, "pet_compose_failed", FntName::Content, onScreen(349, 174).scaled(1.5f * 0.833f).tinted(kBlack));
    shade_->runAction(sequence(fadeOut(kShadeSeconds), call([this] { finish(false); })));
}

void PetComposeResultLayer::finish(bool success) {
    PetBoardLayer* owner = board();
    if (owner) {
        // Starts from an empty selection whatever the events have done. After a success the slots
        // stay empty and the card takes the result spot; after a failure the remaining pet sits in
        // slot 0.
        owner->clearPetInfos();
        success ? owner->setComposePet(pet_) : owner->addPetInfo(pet_);
        owner->setPetIconToPos();
    }
    if (bottomLayer_) bottomLayer_->onBackground();
    if (success) {
        // Attached to the running scene, because this layer is dismissed next and the message has
        // to outlast it.
        UIToast::create(Director::getInstance()->getRunningScene(),
                        StringTunables::format("pet_compose_success", nameOf(pet_)), kWelcomeSeconds);
    }
    dismiss();
    // Uses the pointer read at the top, so nothing of this layer is needed after dismiss.
    if (owner) owner->onComposeResult(success);
}
