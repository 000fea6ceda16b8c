/*
 * Lets the player spend three to five pets of one tier, and purple crystals, on a try for a pet of
 * the next. Opening a tab selects up to three free pets, shows the question mark and switches
 * merge stones off; the fill-up button raises the selection to as many as five. useMergeStone is
 * the one place that decides whether stones are in use and makes the button, caption and effects
 * agree. compose checks the selection and the wallet, lets PetSystem mix, takes the payment and
 * opens the result layer, which answers through onComposeResult.
 */
#include "pets/screens/PetComposeLayer.h"

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "engine/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "pets/PetAdapter.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetMixLayer.h"
#include "pets/screens/PetSelectLayer.h"
#include "tasks/ActivityMgr.h"
#include "tasks/screens/ActivityPromptDialog.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/ConfirmDialog.h"
#include "ui/UIToast.h"
#include "worldboss/WorldBossModeMgr.h"

using namespace engine;
using namespace ui;
using corvane::CVUserDefault;

namespace {

// Also the number of pets selected by default when a tab opens, so that five are not used up
// unasked.
constexpr int kFewestPets = 3;
constexpr int kStonePackScore = 100;
constexpr int kStonePackSize = 5;

struct TierPrice {
    const char* crystalsKey;
    int stones;
};
constexpr TierPrice kPrices[] = {{"petMixStarCost", 10}, {"petMixMoonCost", 30}, {"petMixSunCost", 60}};

// Level 1 reads entry 0. A level without an entry gives null, which both cost methods turn into a
// price of 0.
const TierPrice* priceOf(int level) {
    return level >= 1 && level <= std::ssize(kPrices) ? &kPrices[level - 1] : nullptr;
}

constexpr const char* kLessonKeys[] = {TutorialKey::kComposePet, TutorialKey::kEnterPet,
                                       TutorialKey::kSelectComposeBtn};

// The lesson counts as due while all three keys are still pending; finishing a single one is
// enough to end it.
bool isLessonDue() { return std::ranges::all_of(kLessonKeys, TutorialAdapter::needTutorial); }

void finishLesson() {
    std::ranges::for_each(kLessonKeys, TutorialAdapter::finishTutorial);
    CVUserDefault::flush();
}

} // namespace

bool PetComposeLayer::init(int level) {
    addHeader("ui_header_tab_pets", [this] {
        corvane::cvlog("PetComposeLayer onback");
        onBack();
    });
    // The top level gets no tab, since a compose aims at the level above.
    for (int tier = 1; tier < PetInfo::kMaxLevel; ++tier) addTierTab(withSound([this, tier] { openTab(tier); }));
    addStoneShop();
    // Putting the question mark back first clears away the card of a pet composed earlier.
    addBoard(withSound([this] { openPicker(); }), [this] {
        createPetUnsureFlag();
        initPetInfoByLevel(currentLevel_, true);
    });
    addRules("pet_compose_rule_content", StringTunables::isLocaleGerman() ? 18 : 20);
    addStoneSwitch();
    addCaption(
        addButton(this, "pet_mix_btn.png", onScreen(134, 80), withSound([] { replaceScreen(PetMixLayer::create(1)); })),
        "pet_mix_btn");
    addResultPad("pet_compose_pad.png", "pet_compose_des");
    addPriceAndButton();

    // Has to follow the add calls above: it writes to the price label, the stone widgets and the
    // compose button, which are null until then.
    openTab(level);
    updateMergeStoneNum();
    greet();
    return true;
}

void PetComposeLayer::addStoneShop() {
    Sprite* counter = addPicture(this, "pet_synthetic_stone_bg.png", onScreen(590, 526));
    stoneCount_ = addLabel(counter, "", FntName::Title, centerOf(counter).shifted(14, 0).scaled(0.7f));
    addButton(this, "pet_synthetic_stone_btn.png", onScreen(690, 526), withSound([this] {
                  showOnScene(ConfirmDialog::create(
                      this, StringTunables::getString("dialog_tip_title"),
                      StringTunables::format("pet_buy_mix_card_des", kStonePackScore, kStonePackSize),
                      Notify::kBuyPetMixCard));
              }));
}

void PetComposeLayer::addStoneSwitch() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The effects are children of the layer and not of the star, so they need the slot's
        // position in the window and a scale of their own. addBoard must have run before.
        const Spot spot =
            Spot(slotOnScreen(slot), 0.8f * minScale()).named(corvane::format("user_mergestone_animation_%d", slot));
        SkeletonAnimation* effect = addSkeleton(this, "ui", "jiaqiang.json", spot);
        loopAnimation(effect);
        // Effects that could not be loaded are left out, so useMergeStone can go through the list
        // without null checks.
        if (effect) stoneEffects_.push_back(effect);
    }
    Sprite* panel = addPicture(this, "pet_synthetic_stone_bg2.png", onScreen(348, 256));
    const Vec2 middle = panel->getContentCenter();
    addPicture(panel, "pet_synthetic_stone.png", {30, middle.y});
    stonePrice_ = addLabel(panel, "", FntName::Title, Spot(middle).scaled(0.7f));
    // Mirrors the stone picture at x 30: on a panel 200 wide the switch stands at 170.
    stoneToggle_ = addButton(panel, "pet_synthetic_stone_icon.png", {2 * middle.x - 30, middle.y},
                             withSound([this] { useMergeStone(!mergeStoneOn_); }));
}

void PetComposeLayer::addPriceAndButton() {
    addPicture(this, "purple_crystal.png", onScreen(778, 143));
    price_ = addLabel(this, "", FntName::Title, onScreen(800, 143).anchored(0, 0.5).scaled(0.8f));
    composeButton_ = addMainButton([this] { compose(); });
    composeCaption_ = addCaption(composeButton_, "ui_button_compose");
}

void PetComposeLayer::greet() {
    // The tutorial goes before the promotion; while it is needed, the activity prompt is not put
    // up.
    if (TutorialAdapter::needTutorial(TutorialKey::kComposePet))
        return TutorialAdapter::add_compose_pet(this, TutorialAdapter::kZ);
    const ActivityItem* promotion = ActivityMgr::getInstance()->getValidActivity(ActivityName::kHappyMixPetTime);
    if (promotion && promotion->isInTime() && ActivityPromptDialog::isShowPetMix)
        put(this, ActivityPromptDialog::create(this, ActivityPromptType::HappyMixPetTime), at(0, 0).z(1));
}

void PetComposeLayer::onEnter() {
    PetBoardLayer::onEnter();
    observe(Notify::kBuyPetMixCard, [this] { buyComposeCard(); });
}

int PetComposeLayer::getComposeCost(int level) {
    const TierPrice* price = priceOf(level);
    // The configured number is a float and is cut, not rounded: 120.9 becomes 120.
    return price ? static_cast<int>(GlobalConfig::getInstance()->getFloatValue(price->crystalsKey)) : 0;
}

int PetComposeLayer::getCostComposeCard() const {
    const TierPrice* price = priceOf(currentLevel_);
    return price ? price->stones : 0;
}

void PetComposeLayer::openTab(int level) {
    // Comes first because it sets currentLevel_, from which the question mark takes its tier and
    // useMergeStone its stone price.
    initPetInfoByLevel(level, false);
    selectTab(level);
    createPetUnsureFlag();
    useMergeStone(false);
}

void PetComposeLayer::initPetInfoByLevel(int level, bool fill) {
    // Set before select, whose redraw prints the crystal price of the current level.
    currentLevel_ = level;
    select(findFreePets(level), fill ? kSlotCount : kFewestPets);
}

// Shows the tier above with one mark: on the tab of level 1 that is one moon.
void PetComposeLayer::createPetUnsureFlag() { showUnsurePet(currentLevel_ + 1, 1); }

void PetComposeLayer::setPetIconToPos() {
    PetBoardLayer::setPetIconToPos();
    price_->setString(std::to_string(getComposeCost(currentLevel_)));
}

void PetComposeLayer::openPicker() {
    if (findFreePets(currentLevel_).empty()) {
        UIToast::showKey(this, "no_pet_to_select");
        return;
    }
    createPetUnsureFlag();
    std::vector<const PetInfo*> chosen;
    // The board holds copies, while the picker works with PetSystem's own pets, so they are looked
    // up again by id.
    for (const std::string& id : selectedIds()) chosen.push_back(PetSystem::getInstance()->getPetInfo(id));
    showOnScene(PetSelectLayer::create(this, std::move(chosen), currentLevel_, {}, false));
}

void PetComposeLayer::onSelectResult(const Value& ids) {
    PetBoardLayer::onSelectResult(ids);
    // Asks for stones only if five pets are still selected. With fewer, false is passed and the
    // stones go off without the toast that a refused request shows.
    useMergeStone(mergeStoneOn_ && selectedCount() >= kSlotCount);
}

// Stones need five pets and enough stones for the tier. At level 1, five pets with 9 stones are
// refused for want of stones, four pets with 10 stones for want of pets; if both are short, the
// toast names the stones. Passing false needs nothing and also refreshes the stone price, which is
// why openTab uses it.
void PetComposeLayer::useMergeStone(bool on) {
    const bool hasStones = PetAdapter::getMergeStoneCount() >= getCostComposeCard();
    mergeStoneOn_ = on && hasStones && selectedCount() >= kSlotCount;
    if (on && !mergeStoneOn_)
        UIToast::showKey(this, hasStones ? "pets_no_enough_pets" : "pets_no_enough_mergestone", 2);

    setButtonPicture(composeButton_, mergeStoneOn_ ? "pet_synthetic_stone_btn2.png" : "btn_yellow_normal.png");
    stonePrice_->setString(corvane::format("x%d", getCostComposeCard()));
    // 51 of 255 is a fifth of full opacity, which marks the switch as off.
    stoneToggle_->setOpacity(mergeStoneOn_ ? 255 : 51);
    for (Node* effect : stoneEffects_) effect->setVisible(mergeStoneOn_);

    const std::string caption = StringTunables::getString("ui_button_compose");
    const auto say = [this](const std::string& text) {
        return call([this, text] { composeCaption_->setString(text); });
    };
    // An earlier blinking loop has to stop before the caption is set, or it would go on writing
    // "100%" after the stones are switched off.
    composeCaption_->stopAllActions();
    composeCaption_->setString(caption);
    // Alternates the normal caption and "100%", one second each, until the next call stops it.
    if (mergeStoneOn_)
        composeCaption_->runAction(repeatForever(sequence(say(caption), delay(1), say("100%"), delay(1))));
}

void PetComposeLayer::updateMergeStoneNum() {
    stoneCount_->setString(std::to_string(PetAdapter::getMergeStoneCount()));
}

void PetComposeLayer::buyComposeCard() {
    WorldBossModeMgr& worldBoss = *WorldBossModeMgr::getInstance();
    if (worldBoss.getTotalScore() < kStonePackScore) {
        UIToast::showKey(this, "pet_toast_short_score");
        return;
    }
    // A score of 250 becomes 150 and the player gains five stones. The flush comes after both
    // changes, so they are written together.
    worldBoss.setTotalScore(worldBoss.getTotalScore() - kStonePackScore);
    PetAdapter::setMergeStoneCount(PetAdapter::getMergeStoneCount() + kStonePackSize);
    CVUserDefault::flush();
    updateMergeStoneNum();
}

void PetComposeLayer::compose() {
    const bool isLesson = isLessonDue();
    if (isLesson) removeChildByName(TutorialAdapter::kLayerName);
    if (selectedCount() < kFewestPets) {
        // The lesson's layer is already removed, and without a mix no result dialog will come to
        // end the lesson, so it ends here. The next try then costs the normal price.
        if (isLesson) finishLesson();
        UIToast::showKey(this, "pets_no_enough");
        return;
    }
    // A lesson try costs no crystals, and the statistics below record it with price 0.
    const int price = isLesson ? 0 : getComposeCost(currentLevel_);
    CrystalManager& wallet = *CrystalManager::getInstance();
    if (!wallet.canAfford(CrystalType::Purple, price))
        return put(this, BuyMaxCrystalDialog::create(this, false), {0, 0});

    // The mix goes first, so that one which is refused costs nothing.
    const auto [pet, success] = PetSystem::getInstance()->mixPets(selectedIds(), mergeStoneOn_);
    if (!pet) return;
    wallet.addCoin(CrystalType::Purple, -price);
    // Has to come before useMergeStone(false), which clears the flag. At level 1, a stock of 12
    // leaves 2.
    if (mergeStoneOn_) PetAdapter::setMergeStoneCount(PetAdapter::getMergeStoneCount() - getCostComposeCard());
    updateMergeStoneNum();
    PetSystem::getInstance()->flush();

    announce(success, *pet);
    // Stones have to be switched on anew for the next try.
    useMergeStone(false);
    CrystalManager::flush();
    StatisticAdapter::use("um_buy_pet_mix", 1, price * 100);
    StatisticAdapter::purpC_use("countly_pc_use_pet_mix", price);
}

void PetComposeLayer::onComposeResult(bool) {
    // The outcome is ignored, so a failed try ends the lesson just as a success does. Outside the
    // lesson there is nothing to do.
    if (!isLessonDue()) return;
    removeChildByName(TutorialAdapter::kLayerName);
    finishLesson();
    TutorialAdapter::add_compose_rule(this, TutorialAdapter::kZ);
}
