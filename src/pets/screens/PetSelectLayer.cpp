/*
 * Shows free pets as cards and lets the player toggle which are chosen. `candidates_` is what the
 * table shows, and `selection_` is the choice, which `fillCell` consults to draw each card. A tap
 * changes `selection_` first and then redraws only the cards concerned. `onBack` posts the result,
 * even an empty one, and closes the dialog a moment later.
 */
#include "pets/screens/PetSelectLayer.h"

#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "pets/PetSystem.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"

using namespace engine;
using namespace ui;
using corvane::cvlog;

PetSelectLayer* PetSelectLayer::create(GameUILayer* owner, std::vector<const PetInfo*> chosen, int level,
                                       const std::string& hero, bool single) {
    return withInit(make<PetSelectLayer>(owner), std::move(chosen), level, hero, single);
}

bool PetSelectLayer::init(std::vector<const PetInfo*> chosen, int level, const std::string& hero, bool single) {
    if (!NoTouchLayer::init(true, true)) return false;
    single_ = single;
    selection_ = std::move(chosen);
    // A single choice keeps only the first of the pets handed in.
    if (single && selection_.size() > 1) selection_.resize(1);

    Label* title = addText(this, "ui_header_tab_select_pet", FntName::Title,
                           onScreen(480, 529).anchored(0.5, 1).scaled(0.8055f).tinted({236, 235, 234}));
    // The dialog lies over a screen that shows through its shade: the title and the cards have boards of their own.
    addPanel(title, "toast_bg.png", title->getContentSize() + Size(48, 24), centerOf(title).z(-1), {15, 15, 15, 15});
    stretch(addPanel(this, "toast_bg.png", {912 + 16, 431 + 16}, onScreen(28 + 912 / 2.0, 36 + 431 / 2.0),
                     {15, 15, 15, 15}));
    addButton(this, "ui_back.png", onScreen(54, 529), [this] { onBack(); });
    // Needs `single_` to be set already, and must come before the table is loaded from
    // `candidates_`.
    initPetInfoByLevel(level, hero);
    addCardTable(this, {28, 36}, {912, 431});
    table_->reloadData();
    if (single && TutorialAdapter::needTutorial(TutorialKey::kChoosePet))
        TutorialAdapter::add_choose_pet(this, TutorialAdapter::kZ);
    return true;
}

void PetSelectLayer::initPetInfoByLevel(int level, const std::string& hero) {
    candidates_ = findFreePets(level);
    const PetInfo* own = single_ ? PetSystem::getInstance()->getBindPetInfoForHero(hero) : nullptr;
    if (!own) return;
    // The hero's own pet is not free, so `findFreePets` leaves it out and it is added at the end.
    candidates_.push_back(own);
    if (level != kEveryLevel) return;
    const auto inventory = PetSystem::getInstance()->getPetInfos();
    // Puts the added pet back in its inventory place by comparing positions: with an inventory of
    // A, B, C and B the hero's own, A, C, B becomes A, B, C. For a single level it stays last.
    std::ranges::sort(candidates_, {}, [&](const PetInfo* pet) { return std::ranges::find(inventory, pet); });
}

void PetSelectLayer::fillCell(Node* cell, int index) {
    const PetInfo* pet = candidates_[index];
    const bool chosen = std::ranges::count(selection_, pet) > 0;
    cell->setTag(index);
    cell->setName(chosen ? "select" : "unselect");
    cvlog("cell udpate->%ld", index);
    if (chosen) cvlog("cell select->%ld", index);

    addPetCard(cell, *pet);
    Sprite* circle = addPicture(cell, "pet_select_circle.png", onScreen(215, 392));
    addPicture(circle, "hero_battle_flag.png", centerOf(circle))->setOpacity(chosen ? 255 : 51);
    if (!chosen) return;
    // Added after the card so that it darkens the whole of it.
    Sprite* veil = addCardBackground(cell);
    veil->setColor(kBlack);
    veil->setOpacity(76);
}

void PetSelectLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    using namespace TutorialKey;
    corvane::playEffect("ui_select");
    if (single_ && TutorialAdapter::needTutorial(kChoosePet)) {
        removeChildByName(TutorialAdapter::kLayerName);
        // One choice completes every lesson of the chain, not just the one on show.
        for (const char* key : kPetChoiceChain) TutorialAdapter::finishTutorial(key);
    }
    corvane::CVUserDefault::flush();
    selectTableCell(cell->getIdx());
}

void PetSelectLayer::selectTableCell(int index) {
    const PetInfo* pet = candidates_[index];
    // Erasing doubles as the test: a pet that was chosen is now dropped, and one that was not goes
    // on to be added. At `kMostChosen` a further pet is ignored until another is dropped.
    if (std::erase(selection_, pet) == 0) {
        if (selection_.size() >= kMostChosen) return;
        // The selection is emptied before the old card is redrawn, or that card would still be
        // drawn as chosen. With A chosen, a tap on B clears A, redraws it, then adds and redraws
        // B.
        if (single_ && !selection_.empty()) redraw(std::exchange(selection_, {}).front());
        selection_.push_back(pet);
    }
    redraw(pet);
}

void PetSelectLayer::redraw(const PetInfo* pet) {
    const auto place = std::ranges::find(candidates_, pet);
    // A pet chosen earlier may not be among the candidates, for instance one of another level; it
    // then has no cell to redraw.
    if (place != candidates_.end()) table_->updateCellAtIndex(place - candidates_.begin());
}

void PetSelectLayer::onBack(Ref*) {
    // The dialog stays up for another 0.05 s, and a second tap in that time would post the result
    // twice.
    if (std::exchange(answered_, true)) return;
    playButtonSound();
    Value::Array ids;
    for (const PetInfo* pet : selection_) ids.emplace_back(pet->uId);
    cvlog("post event  >>> %s", Notify::kPetSelectResult);
    NotificationCenter::getInstance()->post(Notify::kPetSelectResult, std::move(ids));
    if (bottomLayer_) bottomLayer_->onBackground();
    scheduleOnce("removed", 0.05f, [this] { dismiss(); });
}
