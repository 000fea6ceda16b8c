/*
 * Shows the player's pets as a table of cards, sells eggs and hatches them. Each change of view
 * runs through `initPetInfoByLevel`, which rebuilds `shown_`, and then a reload of the table,
 * which draws its cells from that list. The egg count is not kept here but read from `FileStorage`
 * whenever it is needed, so the table must be reloaded after the count changes. Hatching hands
 * over to a dialog, and `incubateAnimationCallback` picks up again when that closes.
 */
#include "pets/screens/PetLayer.h"

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/Log.h"
#include "pets/PetAdapter.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetComposeLayer.h"
#include "pets/screens/PetEggOpenLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/UIToast.h"
#include "ui/handbook/HandbookMgr.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using namespace ui;
using corvane::playEffect;

namespace {

/// So many eggs open at once; with fewer, only one does.
constexpr int kClutch = 3;
constexpr char kEggPriceKey[] = "petEggCost";

void addCornerFlag(Node* cell, const Node* card, const std::string& picture, const std::string& key) {
    const Rect edges = card->getBoundingBox();
    Sprite* flag = addPicture(cell, picture, Spot({edges.minX() + 2, edges.maxY() - 4}, minScale()).anchored(0, 1));
    addText(flag, key, FntName::Content, centerOf(flag).shifted(-12, 8).scaled(0.75f).tinted({71, 39, 0}))
        ->setRotation(-30);
}

/// From the right end of the card table, at 678, to as far right of the middle.
constexpr float kSidePanelWidth = 2 * (798 - 680);

} // namespace

// The table has to exist before `offerTutorial`, which switches its touches on or off. No pets are
// loaded here: `onEnter` fills the list each time the screen comes up.
bool PetLayer::init() {
    addHeader("ui_header_tab_pets");
    addTabs();
    addCardTable(this, {0, 36}, {678, 430});
    addSidePanel();
    offerTutorial();
    return true;
}

void PetLayer::addTabs() {
    // Must run upwards from 1, because `addTierTab` numbers the tabs by the order of the calls.
    // The "all" button below is no tier tab, so `selectTab` leaves its opacity alone.
    for (int level = 1; level <= PetInfo::kMaxLevel; ++level)
        addTierTab(withSound([this, level] { showLevel(level); }));
    MenuItem* all =
        addButton(this, "pet_all_btn.png", onScreen(674, 526), withSound([this] { showLevel(kEveryPetLevel); }));
    all->getParent()->setName("all");
    addCaption(all, "ui_button_all");
}

// The panel is 2 * (798 - 680) = 236 wide and centred on 798, so it spans 680 to 916 and starts
// just right of the table's edge at 678.
void PetLayer::addSidePanel() {
    // Narrower than on the compose screen, so that it ends where the cards do and hides no card's name.
    stretch(addPanel(this, "pet_compose_pad.png", {kSidePanelWidth, 436}, onScreen(798, 248)));

    Sprite* nest = addPicture(this, "pet_egg_icon.png", onScreen(798, 353));
    MenuItem* buy =
        addButton(nest, "btn_yellow_normal.png", {nest->getContentCenter().x, 22}, [this] { onBuyEggClicked(); });
    const float middle = buy->getContentCenter().y;
    addPicture(buy, "blue_crystal.png", {35, middle});
    addLabel(buy, GlobalConfig::getInstance()->getValue(kEggPriceKey), FntName::Button, centerOf(buy));
    addPicture(buy, "pet_egg_icon_btn.png", {152, middle});

    Sprite* cauldron = addPicture(this, "pet_compose_icon.png", onScreen(798, 154));
    addYellowButton(cauldron, "ui_button_compose", {cauldron->getContentCenter().x, 22},
                    withSound([this] { onComposeClicked(); }));
    corvane::cvlog("compose_icon %f %f", cauldron->getPosition().x, cauldron->getPosition().y);
}

// Offers one lesson at most, hatching before composing. The hatching lesson tops the eggs up to a
// full clutch and takes none away: 1 egg becomes 3, while 5 stay 5.
void PetLayer::offerTutorial() {
    if (TutorialAdapter::needTutorial(TutorialKey::kIncubateEgg)) {
        FileStorage::setPetEggsCount(std::max(FileStorage::getPetEggsCount(), kClutch));
        TutorialAdapter::add_incubate_egg(this, TutorialAdapter::kZ);
    } else if (TutorialAdapter::needTutorial(TutorialKey::kSelectComposeBtn)) {
        TutorialAdapter::add_select_compose_btn(this, TutorialAdapter::kZ);
    }
    // While a lesson's layer is up the cards take no touches; the next call without such a layer
    // frees them again.
    table_->setTouchEnabled(!getChildByName(TutorialAdapter::kLayerName));
}

void PetLayer::onEnter() {
    // Composing may have used up pets that the table still shows.
    showLevel(kEveryPetLevel);
    PetScreen::onEnter();
}

void PetLayer::onExit() {
    PetScreen::onExit();
    newlyHatched_.clear();
}

// The list must be rebuilt before the reload, since the table asks it for its size and its cells.
// An egg card counts as an entry, so a player with eggs but no pets gets no toast in the full
// view.
void PetLayer::showLevel(int level) {
    selectTab(level);
    initPetInfoByLevel(level);
    if (shown_.empty()) UIToast::showKey(this, "toast_no_pet_this_level");
    table_->reloadData();
}

void PetLayer::initPetInfoByLevel(int level) {
    currentLevel_ = level;
    shown_ = PetSystem::getInstance()->getPetInfos();
    if (level != kEveryPetLevel) std::erase_if(shown_, [level](const PetInfo* pet) { return pet->level != level; });
    // Sorting comes before the egg entry goes in, because the sort reads through every pointer and
    // that entry is null. One null stands for all the eggs, however many there are.
    sortPetInfos();
    if (level == kEveryPetLevel && FileStorage::getPetEggsCount() > 0) shown_.insert(shown_.begin(), nullptr);
}

void PetLayer::sortPetInfos() {
    // Highest tier first, then highest sub-level: (3, 1) comes before (2, 4), and that before (2,
    // 1). Being stable, the sort leaves equal pets in inventory order.
    std::ranges::stable_sort(shown_, std::greater(),
                             [](const PetInfo* pet) { return std::pair(pet->level, pet->subLevel); });
}

void PetLayer::onBuyEggClicked() {
    playEffect("ui_upgrade");
    // A fraction in the configured price is cut off, so 12.9 would charge 12.
    const int price = static_cast<int>(GlobalConfig::getInstance()->getFloatValue(kEggPriceKey));
    CrystalManager& wallet = *CrystalManager::getInstance();
    if (!wallet.canAfford(CrystalType::Blue, price)) return put(this, BuyMaxCrystalDialog::create(this, true), {0, 0});

    playEffect("eff_buy_egg");
    wallet.addCoin(CrystalType::Blue, -price);
    FileStorage::setPetEggsCount(FileStorage::getPetEggsCount() + 1);
    CrystalManager::flush();
    StatisticAdapter::buy("um_buy_pet_egg", 1, price);
    StatisticAdapter::blueC_use("countly_bc_use_buy_egg", price);
    // Goes to the full view even when a tier was selected, as the egg card appears only there.
    showLevel(kEveryPetLevel);
}

void PetLayer::incubatePet() {
    playEffect("ui_hatching_egg");
    if (TutorialAdapter::needTutorial(TutorialKey::kIncubateEgg)) {
        removeChildByName(TutorialAdapter::kLayerName);
        TutorialAdapter::finishTutorial(TutorialKey::kIncubateEgg);
    }

    const int eggs = FileStorage::getPetEggsCount();
    std::vector<const PetInfo*> hatched;
    // Hatches three eggs or one, never two: 5 eggs give 3 rounds, 2 give 1, and 0 give none.
    for (int left = eggs >= kClutch ? kClutch : std::min(eggs, 1); left > 0; --left) {
        const PetInfo* pet = PetSystem::getInstance()->hatchingEgg(1);
        // The egg is deducted only after a pet has come out, so a null result ends the loop
        // without costing an egg.
        if (!pet) break;
        hatched.push_back(pet);
        newlyHatched_.insert(pet->uId);
        FileStorage::setPetEggsCount(FileStorage::getPetEggsCount() - 1);
        HandbookMgr::getInstance()->setPetUnlockStatus(pet->name, pet->level, pet->subLevel, true);
    }
    if (!hatched.empty()) {
        PetSystem::getInstance()->flush();
        addChild(PetEggOpenLayer::create(this, hatched));
    }
    corvane::CVUserDefault::flush();
}

// `offerTutorial` goes first because it may raise the egg count that the list and the egg card
// read. The selected tier is kept, unlike after a purchase.
void PetLayer::incubateAnimationCallback() {
    offerTutorial();
    initPetInfoByLevel(currentLevel_);
    table_->reloadData();
}

void PetLayer::onComposeClicked() {
    if (TutorialAdapter::needTutorial(TutorialKey::kSelectComposeBtn)) {
        removeChildByName(TutorialAdapter::kLayerName);
        table_->setTouchEnabled(true);
    }
    // The top tier has nothing above it to compose into, so from there the compose screen opens at
    // tier 1.
    pushScreen(PetComposeLayer::create(currentLevel_ < PetInfo::kMaxLevel ? currentLevel_ : 1));
}

// Both flags take the same corner. The battle flag is added second and so lies over the "new" flag
// when a pet has both.
void PetLayer::fillCell(Node* cell, int index) {
    const PetInfo* pet = shown_[index];
    if (!pet) return addEggCard(cell);
    const Sprite* card = addPetCard(cell, *pet);
    if (newlyHatched_.contains(pet->uId)) addCornerFlag(cell, card, "pet_new_flag.png", "pet_compose_new");
    if (UIHeroController::getInstance()->isPetHasBlinded(pet))
        addCornerFlag(cell, card, "ui_pet_battle_flag.png", "pet_has_battle");
}

void PetLayer::addEggCard(Node* cell) {
    addCardBackground(cell);
    stretch(addPicture(cell, "egg_icon_pad.png", onScreen(127, 317)));
    addCardFace(cell, PetAdapter::getPetCardTextureName("egg", 0),
                corvane::format("%s x%d", StringTunables::getString("pet_egg_name"), FileStorage::getPetEggsCount()));
    // Not wrapped in `withSound`, since `incubatePet` plays a sound of its own.
    addYellowButton(cell, "ui_button_open_egg", onScreen(127, 75), [this] { incubatePet(); });
}
