/*
 * Keeps copies of the selected pets and draws them, in selection order, on five slots of a star
 * picture. Changing the selection and drawing it are separate steps: clearPetInfos and addPetInfo
 * alter the list, and setPetIconToPos rebuilds the slots from it. A choice made elsewhere arrives
 * as a notification with ids, is looked up in PetSystem and passes through select, which does both
 * steps. The result spot holds one node at a time, a question mark or a finished pet. addBoard has
 * to run before a redraw or slotOnScreen, since it creates the nodes they use.
 */
#include "pets/screens/PetBoardLayer.h"

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetCard.h"
#include "pets/screens/PetComposeResultLayer.h"
#include "tasks/DailyTaskMgr.h"
#include "ui/MessageDialog.h"
#include "ui/handbook/HandbookMgr.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kBoardPicture[] = "images/big_five_star.png";
// Coordinates inside the star picture, because the buttons and holders are its descendants. The
// index is the slot number, so pet i of the selection stands at point i.
constexpr Vec2 kSlotPoints[] = {{162, 325}, {366, 325}, {74, 156}, {453, 156}, {262, 78}};

} // namespace

PetBoardLayer::~PetBoardLayer() { TextureCache::getInstance()->removeTextureForKey(kBoardPicture); }

void PetBoardLayer::onEnter() {
    PetScreen::onEnter();
    observe(Notify::kPetSelectResult, [this](const Value& ids) { onSelectResult(ids); });
}

void PetBoardLayer::onExit() {
    PetScreen::onExit();
    // Also ends what a derived screen observes in its own onEnter, so that no callback holding
    // this stays registered while the screen is away.
    unobserveAll();
}

void PetBoardLayer::addBoard(MenuCallback onSlotTapped, MenuCallback onFillUp) {
    // Kept as a member because setPetIconToPos makes new card buttons at each redraw and gives
    // them the same callback; a filled slot then reacts like an empty one.
    onSlotTapped_ = std::move(onSlotTapped);
    stretch(addPanel(this, "pet_cell_bg.png", {628, 424}, onScreen(348, 248), {113, 202, 20, 20}));
    board_ = addPicture(this, kBoardPicture, onScreen(348, 252).named("big_star"));
    for (int i = 0; i < kSlotCount; ++i) {
        const Spot spot = Spot(kSlotPoints[i]).named(corvane::format("unselect_btn_%d", i));
        slots_[i].emptyButton = addPlainButton(board_, "pet_unselect_flag.png", spot, onSlotTapped_);
        // Placed at the picture's origin, so kSlotPoints hold unchanged for the children of the
        // holder.
        slots_[i].holder = add(board_, Node::create(), at(0, 0).named(corvane::format("star_node_%d", i)));
    }
    addYellowButton(this, "ui_button_fillup", onScreen(562, 80).scaled(0.85f), withSound(std::move(onFillUp)));
}

void PetBoardLayer::addRules(const std::string& textKey, float fontSize) {
    addButton(this, "question_icon.png", onScreen(80, 422), withSound([this, textKey, fontSize] {
                  corvane::cvlog("pet help");
                  showOnScene(MessageDialog::create(this, StringTunables::getString("dialog_tip_title"),
                                                    StringTunables::getString(textKey), fontSize));
              }));
}

void PetBoardLayer::addResultPad(const std::string& picture, const std::string& descriptionKey) {
    stretch(addPicture(this, picture, onScreen(798, 248)));
    addPicture(this, "ui_five_star.png", onScreen(kResultSpot));
    wrap(addText(this, descriptionKey, FntName::Content,
                 onScreen(692, 250).anchored(0, 1).scaled(0.75f).tinted({96, 63, 26})),
         215 * minScale());
    addPicture(this, "compose_arrow.png", onScreen(668, kResultSpot.y));
}

MenuItem* PetBoardLayer::addMainButton(MenuCallback onTap) {
    return addButton(this, "btn_yellow_normal.png", onScreen(799, 89), withSound(std::move(onTap)));
}

Vec2 PetBoardLayer::slotOnScreen(int slot) const { return board_->convertToWorldSpace(kSlotPoints[slot]); }

void PetBoardLayer::setPetIconToPos() {
    for (int i = 0; i < kSlotCount; ++i) {
        const auto [holder, emptyButton] = slots_[i];
        holder->removeAllChildren();
        // With three pets selected, slots 0 to 2 hide their empty button and slots 3 and 4 show
        // it.
        emptyButton->setVisible(i >= selectedCount());
        if (i >= selectedCount()) continue;

        const PetInfo& pet = selectedPets_[i];
        const Spot foot = Spot(kSlotPoints[i]).shifted(0, -44);
        addPlainButton(holder, petCardPicture(pet),
                       foot.anchored(0.5, 0).scaled(0.7f).named(corvane::format("pet_btn_%d", i)), onSlotTapped_);
        addMarkRow(holder, petTierMark(pet.level), pet.subLevel, foot.shifted(0, -6));
    }
}

void PetBoardLayer::removeUnsurePet() {
    // The member is cleared as the node is taken out, so a second call finds null and does
    // nothing.
    if (resultNode_) std::exchange(resultNode_, nullptr)->removeFromParent();
}

void PetBoardLayer::showResultPicture(const std::string& picture) {
    removeUnsurePet();
    resultNode_ = addPicture(this, picture, onScreen(kResultSpot));
}

void PetBoardLayer::showUnsurePet(int level, int marks) {
    showResultPicture("pet_unsure_icon.png");
    // The marks are children of the result picture and so disappear with it in removeUnsurePet.
    addMarkRow(resultNode_, petTierMark(level), marks, {resultNode_->getContentCenter().x, 15}, 30);
}

void PetBoardLayer::setComposePet(const PetInfo& pet) {
    showResultPicture(petCardPicture(pet));
    addMarkRow(resultNode_, petTierMark(pet.level), pet.subLevel, {resultNode_->getContentCenter().x, -6});
}

// Null entries are skipped without using up a place: with a limit of 3, the list A, null, B, C, D
// selects A, B and C. The old selection is cleared first, so the pointers must not lead into
// selectedPets_.
void PetBoardLayer::select(const std::vector<const PetInfo*>& pets, int most) {
    clearPetInfos();
    for (const PetInfo* pet : pets) {
        if (pet && selectedCount() < most) addPetInfo(*pet);
    }
    setPetIconToPos();
}

void PetBoardLayer::onSelectResult(const Value& ids) {
    std::vector<const PetInfo*> pets;
    for (const Value& id : ids.asArray()) pets.push_back(PetSystem::getInstance()->getPetInfo(id.asString()));
    select(pets, kSlotCount);
}

std::vector<std::string> PetBoardLayer::selectedIds() const {
    std::vector<std::string> ids;
    for (const PetInfo& pet : selectedPets_) ids.push_back(pet.uId);
    return ids;
}

// Call this while the used pets are still selected, because their number chooses the animation in
// the result layer.
void PetBoardLayer::announce(bool success, const PetInfo& pet) {
    if (success) {
        DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kPetMix, 1);
        DailyTaskMgr::getInstance()->flush();
        HandbookMgr::getInstance()->setPetUnlockStatus(pet.name, pet.level, pet.subLevel, true);
    }
    showOnScene(PetComposeResultLayer::create(this, success, pet, selectedCount()));
}
