/*
 * Shows a hero's pieces of equipment as a row of slots, with the attributes, price and fragment
 * needs of the selected piece, and upgrades that piece for purple crystals. `setViewData` is the
 * centre: it stores the selection, refreshes the slots and builds the contents of `details_` anew,
 * so whatever changes a record or a stock calls it afterwards. A press on the upgrade button runs
 * through `payForUpgrade`, which either takes the crystals or answers with a message, dialog or
 * offer. Touching a needed fragment leads to the bag page instead.
 */
#include "ui/heroes/HeroEquipmentInfoWidget.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "app/StatisticAdapter.h"
#include "economy/EconomyAdapter.h"
#include "equipment/EquipmentAdapter.h"
#include "equipment/EquipmentSystem.h"
#include "equipment/screens/FragementBuyDialog.h"
#include "framework/AudioMgr.h"
#include "framework/FileStorage.h"
#include "framework/StringUtil.h"
#include "tasks/DailyTaskMgr.h"
#include "tutorial/TutorialKey.h"
#include "ui/Layout.h"
#include "ui/UIToast.h"
#include "ui/heroes/HeroTutorial.h"
#include "ui/heroes/HeroWidget.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using namespace ui;

namespace {

// Lines start at 290 and stand 30 apart, so the third is at 230, clear of the fragments' heading
// at 170.
constexpr int kAttributeLines = 3;
constexpr int kFragmentRows = 4;
constexpr float kNextColumn = 728;
constexpr Color3 kNextValueColor{181, 35, 20};

/// The special attributes are powers that a piece gains at some level. Before it, most of them say so.
const std::set<std::string> kAnnouncedSpecials{"sputtering", "vampire",   "imprison",
                                               "stunAttack", "expBullet", "reduceRebornCD"};
// These get no line at all until their value is above zero.
const std::set<std::string> kUnannouncedSpecials{"blade", "expRange"};
// Decides the percent sign of the next level's value alone; the current value takes its format
// from the localized text.
const std::set<std::string> kPercentages{"crit", "dodge", "hpRecoverPercent"};

// Despite its name, a row here is a place from left to right: 447, 557, 667 and 777, all at the
// same height.
Spot fragmentIconSpot(int row) { return onScreen(447 + 110 * row, 125); }

int getEquipmentPrice(const EquipmentInfo& record) {
    return EconomyAdapter::getEquipmentUpgradeCost(record.level, record.subLevel);
}

// The page takes a piece that cannot be upgraded as being at its top: the button, the next level's
// values and the fragment needs are then left out.
bool isTopLevel(const EquipmentInfo& record) { return !EquipmentSystem::getInstance()->canUpgradeEquipment(&record); }

// The steps add up to zero (-3 + 6 - 6 + 3), so the flag does not drift over the rounds. A round
// lasts 2.6 seconds, 2.2 of them at rest.
Action* bounce() {
    const float step = 3 * minScale();
    return repeatForever(sequence(moveBy(0.06f, {0, -step}), moveBy(0.14f, {0, 2 * step}),
                                  moveBy(0.14f, {0, -2 * step}), moveBy(0.06f, {0, step}), delay(2.2f)));
}

} // namespace

bool HeroEquipmentInfoWidget::init() {
    addFrame();
    for (const char* piece : EquipmentPiece::kAll) {
        // Only pieces with a record get a slot; `addSlot` and `refreshSlot` rely on this and use
        // the record without a check.
        if (findRecord(piece)) addSlot(piece);
    }
    addChild(details_ = Node::create());
    addTeach(TutorialKey::kEnterHeroBag, fragmentIconSpot(1).position);

    // Made without the usual button sound, because `updateEquipment` picks the sound by the
    // outcome.
    upgrade_ = addPriceButton(CrystalType::Purple, "upgrade_icon.png", [this] { updateEquipment(); });
    // Stays hidden if the selection below finds no record, since a press needs one.
    upgrade_.button->setVisible(false);
    addTeach(TutorialKey::kUpgradeEquipmentItem, upgrade_.button->getPosition());
    setViewData(EquipmentPiece::kHelmet);
    return true;
}

void HeroEquipmentInfoWidget::addSlot(const std::string& piece) {
    // Counts the slots made so far, so a missing piece leaves no gap: the first slot is at 424,
    // the second at 520.
    const double x = 424 + 96 * slots_.size();
    const auto picture = EquipmentAdapter::getTextureNameOfEquipmnet(getHeroName(), piece, findRecord(piece)->level);

    Slot& slot = slots_.emplace_back();
    slot.piece = piece;
    // The handler holds the piece's name and not the slot, as `slots_` may move its elements while
    // it grows.
    slot.button = addPlainButton(this, picture, onScreen(x, 436).anchored(0, 1).named(piece),
                                 [this, piece] { onSlotTapped(piece); });
    slot.selection = addPicture(slot.button, "hero_equ_selected.png", centerOf(slot.button).z(-1));
    slot.grade = add(slot.button, Sprite::create(), at(76, 0).anchored(1, 0).z(1));
    slot.upgradeFlag = addPicture(this, "upgrade_icon.png", onScreen(x + 8, 430));
    // Remembered because the bounce moves the flag, and `refreshSlot` may stop it halfway.
    slot.flagHome = slot.upgradeFlag->getPosition();
    if (piece == EquipmentPiece::kWeapon) addTeach(TutorialKey::kSelectEquipmentItem, slot.button->getPosition());
}

// Hints are registered for the tutorial's hero alone; the pages of other heroes must not put their
// own positions in their place.
void HeroEquipmentInfoWidget::addTeach(const char* step, Vec2 position) const {
    if (getHeroName() == HeroTutorial::kHero) UIHeroController::getInstance()->addTeach(step, position);
}

EquipmentInfo* HeroEquipmentInfoWidget::findRecord(const std::string& piece) const {
    return EquipmentSystem::getInstance()->getEquipmentInfo(getHeroName(), piece);
}

void HeroEquipmentInfoWidget::show() {
    setViewData(selectedEquip_);
    HeroPage::show();
}

void HeroEquipmentInfoWidget::setViewData(const std::string& piece) {
    const EquipmentInfo* record = findRecord(piece);
    const EquipmentProto* proto = EquipmentSystem::getInstance()->getEquipmentProto(getHeroName(), piece);
    // An unknown piece leaves the earlier selection and its details untouched.
    if (!record || !proto) return;

    selectedEquip_ = piece;
    // Comes after the new selection is stored, since each slot compares its piece with
    // `selectedEquip_` to show its border.
    for (const Slot& slot : slots_) refreshSlot(slot);
    upgrade_.setPrice(getEquipmentPrice(*record));
    upgrade_.button->setVisible(!isTopLevel(*record));

    details_->removeAllChildren();
    showName(*record);
    float top = 290;
    for (const EquipmentProperty& property : proto->properties | std::views::take(kAttributeLines)) {
        addAttribute(*record, property, top);
        // Moves on even if the attribute drew nothing, so an unannounced power still leaves its
        // line blank.
        top -= 30;
    }
    if (isTopLevel(*record)) return;
    details_->addChild(addHeading(StringTunables::getString("talent_next"), kNextColumn, 331));
    addFragmentRows(*record);
}

void HeroEquipmentInfoWidget::refreshSlot(const Slot& slot) {
    const EquipmentInfo& record = *findRecord(slot.piece);
    setButtonPicture(slot.button, EquipmentAdapter::getTextureNameOfEquipmnet(getHeroName(), slot.piece, record.level));
    setPicture(slot.grade, corvane::format("equ_grade_%d.png", record.subLevel));
    slot.selection->setVisible(slot.piece == selectedEquip_);

    // Every flag starts afresh, so that they bounce in step.
    slot.upgradeFlag->stopAllActions();
    slot.upgradeFlag->setPosition(slot.flagHome);
    slot.upgradeFlag->setVisible(UIHeroController::getInstance()->hasEquipmentUpgrade(getHeroName(), slot.piece));
    if (slot.upgradeFlag->isVisible()) slot.upgradeFlag->runAction(bounce());
}

void HeroEquipmentInfoWidget::showName(const EquipmentInfo& record) {
    const auto names = strutil::split(StringTunables::getString(getHeroName() + "_" + record.equipName), ",");
    // The text lists one name per level, separated by commas, and must hold at least one. Levels
    // outside the list take the nearest name: with four names, level 6 gets the fourth and level 0
    // the first.
    const std::string& name = names[std::clamp<int>(record.level, 1, std::ssize(names)) - 1];
    Label* heading = addHeading(corvane::format("Lv.%d %s", record.overallLevel(), name), 439, 331);
    // Allows 281 units, eight less than the way from the heading's 439 to the next column, so that
    // the two headings stay apart.
    shrinkToWidth(heading, screenSize(kNextColumn - 447, 0).width);
    details_->addChild(heading);
}

void HeroEquipmentInfoWidget::addAttribute(const EquipmentInfo& record, const EquipmentProperty& property, float top) {
    auto* equipment = EquipmentSystem::getInstance();
    const std::string key = EquipmentAdapter::getEquipAttributeDescFormat(property.name);
    const float value = equipment->getEquipmentValue(getHeroName(), record.equipName, property.name);
    if (value <= 0 && kUnannouncedSpecials.contains(property.name)) return;

    Label* line = addParagraph(StringTunables::format(key, value), 438, top);
    details_->addChild(line);
    if (kAnnouncedSpecials.contains(property.name) || kUnannouncedSpecials.contains(property.name)) {
        line->setColor(kPowerInk);
        // A power already gained keeps its normal text. One still at zero goes on to the
        // announcement, faded to 40 percent. Neither shows a value for the next level.
        if (value > 0) return;
        line->setString(StringTunables::getString(key + "_unlock"));
        line->setOpacity(102);
        return;
    }

    const float next = equipment->getEquipmentValueNextLevel(getHeroName(), record.equipName, property.name);
    // A value that does not grow is not worth a second column. What is shown is the next value
    // itself, not the difference: 10 now and 12 next reads "+12".
    if (next <= value || isTopLevel(record)) return;
    const char* pattern = kPercentages.contains(property.name) ? "+%.0f%%" : "+%.0f";
    Label* nextValue = addParagraph(corvane::format(pattern, next), kNextColumn, top);
    nextValue->setColor(kNextValueColor);
    details_->addChild(nextValue);
}

void HeroEquipmentInfoWidget::addFragmentRows(const EquipmentInfo& record) {
    details_->addChild(addParagraph(StringTunables::getString("fragement_request"), 438, 170));

    const auto needs = EquipmentSystem::getInstance()->getUpgradeNeeds(record);
    for (int row = 0; row < std::min<int>(kFragmentRows, std::ssize(needs)); ++row) {
        const FragmentCount& need = needs[row];
        // A need of zero is skipped but keeps its place, so the others do not move up and the
        // icons stay where `fragmentIconSpot` puts them.
        if (need.count <= 0) continue;

        const int owned = FileStorage::getEquipFragmentCount(need.name);
        const Spot barSpot = onScreen(486 + 110 * row, 123);
        addPicture(details_, "ui_skill_bar_bg.png", barSpot);
        Node* icon =
            addPicture(details_, EquipmentAdapter::getEquipFragmentTextureName(need.name), fragmentIconSpot(row));
        // Full strength means enough of this fragment: "5/5" is solid, "3/5" is faded to 60
        // percent.
        addLabel(details_, corvane::format("%d/%d", owned, need.count), FntName::Title, barSpot.scaled(0.4444f))
            ->setOpacity(owned >= need.count ? 255 : 153);

        // The fragment's name is copied, as `needs` is gone by the time of a touch. The areas are
        // 80 wide and 110 apart, so they cannot overlap. Returning false leaves the touch to
        // others, also while the page is hidden.
        icon->addTouchListener([this, icon, fragment = need.name](const Touch& touch) {
            const Size reach(80 * minScale(), 80 * minScale());
            if (!isShown() || !Rect(icon->getPosition() - reach.center(), reach).contains(touch.getLocation())) {
                return false;
            }
            onFragementSlotTouched(fragment);
            return true;
        });
    }
}

void HeroEquipmentInfoWidget::onSlotTapped(const std::string& piece) {
    corvane::playEffect("ui_select");
    setViewData(piece);
    // In the tutorial, choosing the weapon moves the hint on from the slot to the upgrade button.
    if (getHeroName() == HeroTutorial::kHero && piece == EquipmentPiece::kWeapon) {
        UIHeroController::getInstance()->showTeach(TutorialKey::kUpgradeEquipmentItem);
        UIHeroController::getInstance()->hideTeach(TutorialKey::kSelectEquipmentItem);
    }
}

void HeroEquipmentInfoWidget::onFragementSlotTouched(const std::string& fragment) {
    // Opens the bag at this fragment, so that the hint shown next, on the exchange button, belongs
    // to the page in view.
    card_.onSelectBag(fragment);
    if (HeroTutorial::isTeaching(TutorialKey::kEnterHeroBag)) {
        UIHeroController::getInstance()->hideTeach(TutorialKey::kEnterHeroBag);
        UIHeroController::getInstance()->showTeach(TutorialKey::kBuyEquipmentFragement);
    }
}

void HeroEquipmentInfoWidget::updateEquipment() {
    auto* heroes = UIHeroController::getInstance();
    EquipmentInfo* record = findRecord(selectedEquip_);
    int price = getEquipmentPrice(*record);
    if (getHeroName() == HeroTutorial::kHero && selectedEquip_ == EquipmentPiece::kWeapon &&
        HeroTutorial::isTeaching(TutorialKey::kUpgradeEquipmentItem)) {
        heroes->hideTeach(TutorialKey::kUpgradeEquipmentItem);
        heroes->showTeach(TutorialKey::kEnterHeroBag);
        // The taught upgrade costs no crystals, but `payForUpgrade` still checks the hero, the
        // level and the fragments.
        price = 0;
    }
    if (!payForUpgrade(*record, price)) {
        playButtonSound();
        return;
    }

    corvane::playEffect("ui_upgrade_equipment");
    EquipmentSystem::getInstance()->upgradeEquipment(record);
    EquipmentSystem::getInstance()->flush();
    playUpgradeAnimation(selectedEquip_);
    card_.onUpdateEquDot();
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kEquip, 1);
    DailyTaskMgr::getInstance()->flush();
    StatisticAdapter::use("um_buy_upgrade_equip", 1, price * 100.0);
    StatisticAdapter::purpC_use("countly_pc_use_upgrade_equip", price);
    // Comes last, as the raised level changes the picture, price, attributes and needs.
    setViewData(selectedEquip_);
}

// Returns true only once the crystals are taken. They come last, so a refusal for any other reason
// costs nothing.
bool HeroEquipmentInfoWidget::payForUpgrade(const EquipmentInfo& record, int price) {
    if (!card_.requireHero()) return false;

    if (isTopLevel(record)) {
        UIToast::showKey(this, "talent_max_level");
    } else if (!UIHeroController::getInstance()->hasEquipmentUpgrade(getHeroName(), record.equipName)) {
        // The dialog answers later, so this press ends without an upgrade; `onAllBuyResult` then
        // redraws the page. The callback is tied to the page, which may be closed before the
        // answer.
        showOnScene(FragementBuyDialog::create(card_.getGameUILayer(), record,
                                               whileAlive(this, [this](bool success) { onAllBuyResult(success); })));
    } else if (CrystalManager::getInstance()->addCoin(CrystalType::Purple, -price)) {
        return true;
    } else {
        offerCrystals(CrystalType::Purple);
    }
    return false;
}

void HeroEquipmentInfoWidget::onAllBuyResult(bool success) {
    if (!success) return offerCrystals(CrystalType::Purple);
    UIToast::showKey(this, "buy_success");
    card_.onUpdateEquDot();
    setViewData(selectedEquip_);
}

// Shows the outcome of an upgrade without changing the record itself: success plays the animation
// and selects the piece, failure leads to the crystal offer.
void HeroEquipmentInfoWidget::upgradeFinalResult(bool success, const std::string& piece) {
    if (!success) return offerCrystals(CrystalType::Purple);
    playUpgradeAnimation(piece);
    setViewData(piece);
}

void HeroEquipmentInfoWidget::playUpgradeAnimation(const std::string& piece) {
    const auto slot = std::ranges::find(slots_, piece, &Slot::piece);
    if (slot == slots_.end()) return;
    // Lies above the grade, which has z 1, and is attached to the button, so it stays with its
    // slot until it has played and is removed.
    playAndRemove(addSkeleton(slot->button, "ui", "equipment_upgrade.json", centerOf(slot->button).z(2)));
}
