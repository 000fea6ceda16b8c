/*
 * Assembles a hero's card and switches between its four pages, of which one at most is visible.
 * Every switch first hides all pages and clears all tab marks, then shows one page; the
 * information page has no tab, so no mark is set for it. Taps on the pet slot pass through checks
 * of ownership, campaign progress and available pets before the picker opens. The picker's answer
 * comes back as a notification, which rebinds the pet, rebuilds the slot and saves.
 */
#include "ui/heroes/HeroWidget.h"

#include <algorithm>

#include "app/GlobalConfig.h"
#include "economy/screens/BuyHeroAdapter.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "pets/PetAdapter.h"
#include "pets/PetSystem.h"
#include "pets/screens/PetSelectLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/Layout.h"
#include "ui/UIToast.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/heroes/HeroBagInfoWidget.h"
#include "ui/heroes/HeroEquipmentInfoWidget.h"
#include "ui/heroes/HeroHeadListWidget.h"
#include "ui/heroes/HeroInfoWidget.h"
#include "ui/heroes/HeroSkillInfoWidget.h"
#include "ui/heroes/HeroTutorial.h"
#include "ui/heroes/UIHeroController.h"

using namespace engine;
using namespace ui;

namespace {

Spot pictureSpot() { return onScreen(210, 274); }
constexpr float kTabPitch = 85;
/// Between the titles of two tabs: more than the space between two words, so that they never read as one.
constexpr float kTabTitleGap = 8;

// The tabs stand 85 apart: tab 0 is at x 10 and tab 2 at 10 + 85 * 2 = 180.
Spot tabSpot(int tab) { return at(10 + kTabPitch * tab, 35); }

void addTabTitle(Node* plate, int tab, const char* key) {
    // A title may be 85 - 8 = 77 wide before it is shrunk.
    shrinkToWidth(addText(plate, key, FntName::Title, tabSpot(tab).shifted(0, -32).scaled(5 / 9.0f).z(1)),
                  kTabPitch - kTabTitleGap);
}

} // namespace

HeroWidget* HeroWidget::create(const std::string& heroName) { return withInit(make<HeroWidget>(heroName)); }

bool HeroWidget::init() {
    // The picture is itself a button that leads back to the information page. It is made before
    // that page, which is fine because the callback reads infoPage_ only when tapped.
    Node* picture =
        addPlainButton(this, heroName_ + "_image.png", pictureSpot(), withSound([this] { onSelectHeroInfo(); }));
    plate_ = addPicture(picture, "hero_card_bg.png", {picture->getContentCenter().x + 10, -10});
    // The tabs are children of plate_ and need it to exist. They also create petButton_, which the
    // lesson below points at.
    addTabs();

    const std::string title = corvane::format("Lv.%d %s", FileStorage::getHeroLevel(heroName_),
                                              StringTunables::getString(heroName_ + "_name"));
    addLabel(this, title, FntName::Title, onScreen(215, 444).scaled(26 / 36.0f));

    addChild(infoPage_ = HeroInfoWidget::create(*this));
    addChild(skillPage_ = HeroSkillInfoWidget::create(*this));
    addChild(bagPage_ = HeroBagInfoWidget::create(*this));
    addChild(equipmentPage_ = HeroEquipmentInfoWidget::create(*this));

    if (heroName_ == HeroTutorial::kHero && TutorialAdapter::needTutorial(TutorialKey::kEnterChoosePet)) {
        TutorialAdapter::add_enter_choose_pet(this, TutorialAdapter::kZOrder, worldPointOf(petButton_));
    }
    return true;
}

void HeroWidget::addTabs() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The backgrounds are added before the tab buttons, and so lie beneath them.
        tabBackgrounds_[tab] = addPlainButton(plate_, "hero_skill_bg.png", tabSpot(tab), {}, "hero_btn_selected.png");
        // They only mark the open page, and a press would take the mark away.
        static_cast<Menu*>(tabBackgrounds_[tab]->getParent())->setEnabled(false);
    }
    skillButton_ = addTab(kSkillTab, "hero_skill_btn.png", "ui_button_skills", [this] { onSkillTabTapped(); });

    Node* equipment = addTab(kEquipmentTab, "hero_equ_btn.png", "ui_button_armour", [this] { onEquipmentTabTapped(); });
    upgradeDot_ = addRedDot(equipment, at(80, 80).scaled(1.25f));
    UIHeroController::getInstance()->addTeach(TutorialKey::kSelectHeroEquipment, worldPointOf(equipment));

    addTab(kBagTab, "hero_bag_btn.png", "ui_button_bag", [this] { openPage(bagPage_, kBagTab); });

    addPetBtn(PetSystem::getInstance()->getBindPetInfoForHero(heroName_));
    // The title is added here and not in addPetBtn, which runs again after each choice and would
    // stack a new title on the old one.
    addTabTitle(plate_, kPetTab, "ui_button_pets");
}

MenuItem* HeroWidget::addTab(Tab tab, const char* picture, const char* titleKey, std::function<void()> onTap) {
    addTabTitle(plate_, tab, titleKey);
    return addButton(plate_, picture, tabSpot(tab).scaled(0.8f), withSound(std::move(onTap)));
}

void HeroWidget::addPetBtn(const PetInfo* pet) {
    constexpr float kPetScale = 0.35f;
    constexpr float kLiftByLevel[PetInfo::kMaxLevel] = {10, 5, 10, 15};

    // The button sits in a menu of its own, so the menu is removed and takes the button with it.
    if (petButton_) petButton_->getParent()->removeFromParent();
    std::string picture = "hero_pet_icon_lock.png";
    Spot spot = tabSpot(kPetTab).named("pet");
    if (pet) {
        picture = PetAdapter::getPetCardTextureName(pet->name, pet->level);
        // The level is clamped before it becomes an index, so level 0 uses the first entry. Level
        // 2 gives a lift of 5, which the scale turns into 5 * 0.35 = 1.75.
        const float lift = kLiftByLevel[std::clamp(pet->level, 1, PetInfo::kMaxLevel) - 1];
        spot = spot.shifted(0, kPetScale * lift).scaled(kPetScale);
    }
    // There is no withSound here, unlike on the other tabs, because onSelectHeroPet plays the
    // sound itself once the hero is known to be owned.
    petButton_ = addButton(plate_, picture, spot, [this] { onSelectHeroPet(); });
}

// The button's position is read as a point on plate_, so this is only for buttons that were added
// to the plate.
Vec2 HeroWidget::worldPointOf(const Node* button) const { return plate_->convertToWorldSpace(button->getPosition()); }

// This is also null when the parent is of another type.
HeroHeadListWidget* HeroWidget::getHeadList() const { return dynamic_cast<HeroHeadListWidget*>(getParent()); }

GameUILayer* HeroWidget::getGameUILayer() const {
    return getParent() ? dynamic_cast<GameUILayer*>(getParent()->getParent()) : nullptr;
}

void HeroWidget::onEnter() {
    Layer::onEnter();
    observe(Notify::kPetSelectResult, [this](const Value& ids) {
        // The notice does not name a hero, so the visible card takes it. An empty array is a valid
        // answer and leaves the hero without a pet.
        if (isVisible() && ids.as<Value::Array>()) onSelectResult(ids.asArray());
    });
    if (heroName_ == HeroTutorial::kHero) observe(Notify::kTeachSelectHeroSkill, [this] { onSelectSkillTeach(); });
}

void HeroWidget::onExit() {
    Layer::onExit();
    unobserveAll();
}

void HeroWidget::show() {
    // The dot is brought up to date on each showing, since fragments may have been won or spent
    // while the card was hidden.
    onUpdateEquDot();
    setVisible(true);
    onSelectHeroInfo();
}

void HeroWidget::hide() {
    setVisible(false);
    setAllInfoWidgetDisvisiable();
}

void HeroWidget::setAllInfoWidgetDisvisiable() {
    for (HeroPage* page : std::array<HeroPage*, 4>{skillPage_, bagPage_, infoPage_, equipmentPage_}) page->hide();
    // The marks are cleared by hand because the menus of the backgrounds are disabled and do not
    // react to taps.
    for (MenuItem* background : tabBackgrounds_) background->unselected();
}

void HeroWidget::openPage(HeroPage* page, Tab tab) {
    setAllInfoWidgetDisvisiable();
    page->show();
    tabBackgrounds_[tab]->selected();
}

void HeroWidget::onSelectHeroInfo() {
    setAllInfoWidgetDisvisiable();
    infoPage_->show();
}

void HeroWidget::onSelect(const std::string& pageName) {
    if (pageName == "skill") {
        openPage(skillPage_, kSkillTab);
    } else if (pageName == "equipment") {
        openPage(equipmentPage_, kEquipmentTab);
    } else {
        onSelectHeroInfo();
    }
}

void HeroWidget::onSelectBag(const std::string& fragment) {
    openPage(bagPage_, kBagTab);
    bagPage_->setViewData(fragment);
}

void HeroWidget::onSkillTabTapped() {
    if (TutorialAdapter::needTutorial(TutorialKey::kSelectHeroSkill)) {
        removeChildByName(TutorialAdapter::kLayerName);
        // The skill page listens from its onEnter on, so it can hear this while it is still
        // hidden. The old hint is removed first.
        postNotification(Notify::kTeachSelectHeroSkillItem);
    }
    openPage(skillPage_, kSkillTab);
}

void HeroWidget::onEquipmentTabTapped() {
    openPage(equipmentPage_, kEquipmentTab);
    // Outside the lesson the tab only opens its page. In it, the hint for this step is exchanged
    // for the one on the equipment item.
    if (HeroTutorial::isTeaching(TutorialKey::kSelectHeroEquipment)) {
        UIHeroController::getInstance()->hideTeach(TutorialKey::kSelectHeroEquipment);
        UIHeroController::getInstance()->showTeach(TutorialKey::kSelectEquipmentItem);
    }
}

void HeroWidget::onSelectSkillTeach() {
    if (!TutorialAdapter::needTutorial(TutorialKey::kSelectHeroSkill)) return;
    const Vec2 point = worldPointOf(skillButton_);
    corvane::cvlog("skill teach point %f %f", point.x, point.y);
    TutorialAdapter::add_select_hero_skill(this, TutorialAdapter::kZOrder, point);
}

void HeroWidget::onUpdateEquDot() {
    upgradeDot_->setVisible(UIHeroController::getInstance()->hasHeroEquipmentUpgrade(heroName_));
}

bool HeroWidget::requireHero() const {
    if (KslPrefs::getHeroHasBuy(heroName_)) return true;
    // The offer does not hold up the call: the answer is false at once, and the callers here give
    // up what they were doing.
    BuyHeroAdapter::onBuy(getGameUILayer(), heroName_, true);
    return false;
}

void HeroWidget::onHeroBattle(bool animate) {
    KslPrefs::setHeroHasBattle(heroName_, true);
    KslPrefs::flush();
    // The flag is saved either way; only the effect over the picture is optional.
    if (animate) playAndRemove(addSkeleton(this, "ui", "hero_select.json", pictureSpot()), heroName_);
}

void HeroWidget::onSelectHeroPet() {
    // The hint goes before the ownership check, so it does not stay on the card when the sale
    // offer appears.
    if (TutorialAdapter::needTutorial(TutorialKey::kEnterChoosePet)) removeChildByName(TutorialAdapter::kLayerName);
    if (!requireHero()) return;

    playButtonSound();
    const int unlockLevel = GlobalConfig::getInstance()->getIntValue("hero_pet_unlock_level");
    if (!LevelTunables::isPassedLevel(unlockLevel)) {
        // The lesson has nothing more to show until then, and would come back on every visit to the map.
        if (TutorialAdapter::needTutorial(TutorialKey::kEnterChoosePet)) {
            for (const char* key : TutorialKey::kPetChoiceChain) TutorialAdapter::finishTutorial(key);
            corvane::CVUserDefault::flush();
        }
        UIToast::showLockedUntil(this, unlockLevel);
    } else if (canSelectPetCount() == 0) {
        UIToast::showKey(this, "no_pet_to_select");
    } else {
        std::vector<const PetInfo*> chosen;
        // The hero's present pet is handed to the picker as already chosen.
        if (const PetInfo* own = PetSystem::getInstance()->getBindPetInfoForHero(heroName_)) chosen.push_back(own);
        showOnScene(PetSelectLayer::create(getGameUILayer(), chosen, PetSelectLayer::kEveryLevel, heroName_, true));
    }
}

int HeroWidget::canSelectPetCount() const {
    return static_cast<int>(std::ranges::count_if(PetSystem::getInstance()->getPetInfos(), [this](const PetInfo* pet) {
        // isPetHasBlinded also counts this hero's own pet as bound, so that one needs the first
        // test. With five pets, one bound here and two to other heroes, the result is 3.
        return pet->bindHero == heroName_ || !UIHeroController::getInstance()->isPetHasBlinded(pet);
    }));
}

void HeroWidget::onSelectResult(const Value::Array& chosenPetIds) {
    auto* pets = PetSystem::getInstance();
    // The old bond is dissolved first, so an empty choice clears the slot. Ids that PetSystem does
    // not know are skipped.
    pets->unbindPetWithHero(heroName_);
    for (const Value& id : chosenPetIds) {
        if (pets->getPetInfo(id.asString())) pets->bindPetToHero(id.asString(), heroName_);
    }

    // The pet is read back from PetSystem, so the slot and the preference show what was really
    // bound.
    const PetInfo* pet = pets->getBindPetInfoForHero(heroName_);
    addPetBtn(pet);
    KslPrefs::setPetBattle(heroName_, pet ? pet->uId : "");
    // The bond and the battle preference live in two stores, and both have to be written.
    pets->flush();
    KslPrefs::flush();
}
