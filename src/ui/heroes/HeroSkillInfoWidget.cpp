/*
 * Builds a row of skill icons and one details area, and keeps both in step with the skill objects.
 * A tap or a finished upgrade ends in setViewData, which asks HeroFactory for the skill again and
 * rewrites the texts, the frame and the upgrade button. It also stores the name in selectedSkill_,
 * from which payForUpgrade and learn take their skill. Payment comes before learning, except in
 * the lesson, which teaches level 1 without charge.
 */
#include "ui/heroes/HeroSkillInfoWidget.h"

#include "app/StatisticAdapter.h"
#include "equipment/TalentItem.h"
#include "framework/AudioMgr.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "tasks/DailyTaskMgr.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/Layout.h"
#include "ui/heroes/HeroFactory.h"
#include "ui/heroes/HeroTutorial.h"
#include "ui/heroes/HeroWidget.h"
#include "ui/heroes/UIHeroController.h"

using corvane::cvlog;
using namespace engine;
using namespace ui;

namespace {

/// The text of the skill's key with that ending, filled with the skill's figures at a level.
std::string describe(const TalentItem& skill, const char* ending, int level) {
    // The ending is joined straight to the name: "shadow_attack" with "_next_level" gives
    // "shadow_attack_next_level".
    const std::string key = skill.getName() + ending;
    const int value = static_cast<int>(skill.getValue(level));
    // This skill's text takes two figures, with the second value first. The casts cut fractions
    // off, so 12.9 is shown as 12.
    if (skill.getName() != "shadow_attack") return StringTunables::format(key, value);
    return StringTunables::format(key, static_cast<int>(skill.getValue2(level)), value);
}

} // namespace

bool HeroSkillInfoWidget::init() {
    addFrame();
    // It lies at z 2, between the icon backgrounds at 1 and the icons at 3.
    selectFrame_ = addPicture(this, "ui_skill_select.png", onScreen(0, 0).z(2));
    for (const auto& [name, skill] : HeroFactory::getInstance()->produceHeroSkills(getHeroName())) {
        cvlog("HeroSkillInfoWidget init 1");
        if (skill) addIcon(*skill);
    }
    // This must come before setViewData, which writes to the labels and the button made here.
    addDetails();
    cvlog("HeroSkillInfoWidget init 2");

    selectFrame_->setVisible(!icons_.empty());
    upgrade_.button->setVisible(!icons_.empty());
    // The first skill is taken from the controller's list because icons_, being a std::map, is
    // sorted by name.
    if (!icons_.empty()) setViewData(UIHeroController::getInstance()->getHeroSkills(getHeroName()).front());
    return true;
}

void HeroSkillInfoWidget::addIcon(const TalentItem& skill) {
    const std::string& name = skill.getName();
    // The skill's y counts downwards from 576, so a y of 200 is placed at 376.
    const Spot spot = onScreen(skill.getX(), 576 - skill.getY());
    addPicture(this, "hero_skill_icon_bg.png", spot.z(1));
    // The picture is chosen once, when the page is built; showLevel and setViewData leave it
    // alone. The callback holds its own copy of the name.
    Node* button = addPlainButton(this, name + (isHeroSkillUnlock(skill) ? ".png" : "_d.png"), spot.z(3).named(name),
                                  [this, name] { onIconTapped(name); });
    const Spot below = centerOf(button).shifted(0, -38).z(3);
    // The entry has to exist before showLevel runs, since that looks it up with at(), which throws
    // for an unknown name.
    icons_[name] = {button, addPicture(button, "ui_amount_hero.png", below),
                    addLabel(button, "", FntName::Title, below.scaled(0.4f))};
    showLevel(skill);
}

void HeroSkillInfoWidget::addDetails() {
    titleLabel_ = addHeading("", 439, 331);
    descLabel_ = addParagraph("", 439, 294);
    nextTitleLabel_ = addText(this, "talent_next", FntName::Button, onScreen(439, 217).anchored(0, 1).scaled(0.833f));
    nextLabel_ = addParagraph("", 439, 180);
    // The lock and maximum texts share a place that almost covers that of the next level's text.
    // setViewData decides which of the three has something to show.
    lockLabel_ = addParagraph("", 439, 186);
    maxLevelLabel_ = addParagraph(StringTunables::getString("hero_skill_max_level"), 439, 186);
    maxLevelLabel_->setVisible(false);
    upgrade_ = addPriceButton(CrystalType::Blue, "upgrade_icon.png", [this] { onUpgrade(); });
}

void HeroSkillInfoWidget::onEnter() {
    HeroPage::onEnter();
    // Only the page of the lesson's hero listens, so the pages of other heroes do not answer with
    // hints of their own.
    if (getHeroName() != HeroTutorial::kHero) return;
    observe(Notify::kTeachSelectHeroSkillItem, [this] { onSelectSkillItemTeach(); });
    observe(Notify::kTeachUpgradeHeroSkillItem, [this] { onUpgradeSkillItemTeach(); });
}

void HeroSkillInfoWidget::onSelectSkillItemTeach() {
    if (TutorialAdapter::needTutorial(TutorialKey::kSelectSkillItem))
        TutorialAdapter::add_select_skill_item(this, TutorialAdapter::kZOrder);
}

void HeroSkillInfoWidget::onUpgradeSkillItemTeach() {
    if (TutorialAdapter::needTutorial(TutorialKey::kUpgradeSkillItem))
        TutorialAdapter::add_upgrade_skill_item(this, TutorialAdapter::kZOrder);
}

void HeroSkillInfoWidget::onExit() {
    HeroPage::onExit();
    // onEnter registers again each time the page comes back, so its observers are dropped here.
    unobserveAll();
}

bool HeroSkillInfoWidget::isHeroSkillUnlock(const TalentItem& skill) const {
    // The limit itself is enough: a skill with limit 5 opens at hero level 5.
    return FileStorage::getHeroLevel(getHeroName()) >= skill.getLimitHeroLevel();
}

void HeroSkillInfoWidget::showLevel(const TalentItem& skill) {
    const Icon& icon = icons_.at(skill.getName());
    icon.level->setString(corvane::format("%d/%d", skill.getCurrentLevel(), skill.getMaxLevel()));
    icon.level->setVisible(skill.getCurrentLevel() > 0);
    icon.badge->setVisible(skill.getCurrentLevel() > 0);
}

void HeroSkillInfoWidget::setViewData(const std::string& skillName) {
    const TalentItem* skill = HeroFactory::getInstance()->produceSkill(getHeroName(), skillName);
    // An unknown skill leaves the former selection and its texts in place.
    if (!skill) return;

    selectedSkill_ = skillName;
    selectFrame_->setPosition(icons_.at(skillName).button->getPosition());
    showLevel(*skill);

    const int level = skill->getCurrentLevel();
    titleLabel_->setString(StringTunables::getString(skill->getTitle()));
    // At level 0 there are no figures yet, so the general text is shown.
    descLabel_->setString(level == 0 ? StringTunables::getString(skill->getText())
                                     : describe(*skill, "_not_zero_level", level));

    // At level 3 of 5 the text describes level 4. An unlearned or finished skill has no such text.
    const bool showsNext = level > 0 && !skill->isFinished();
    nextTitleLabel_->setVisible(showsNext);
    nextLabel_->setString(showsNext ? describe(*skill, "_next_level", level + 1) : "");

    const bool isUnlocked = isHeroSkillUnlock(*skill);
    lockLabel_->setString(isUnlocked ? "" : StringTunables::format("lock_hero_skill", skill->getLimitHeroLevel()));
    maxLevelLabel_->setVisible(skill->isFinished());
    upgrade_.button->setVisible(isUnlocked && !skill->isFinished());
    upgrade_.setPrice(skill->getCostCoins());
}

void HeroSkillInfoWidget::onIconTapped(const std::string& skillName) {
    corvane::playEffect("ui_select");
    if (TutorialAdapter::needTutorial(TutorialKey::kSelectSkillItem)) {
        // The finished hint goes before the notice is posted, because the next hint is removed by
        // the same layer name.
        removeChildByName(TutorialAdapter::kLayerName);
        postNotification(Notify::kTeachUpgradeHeroSkillItem);
    }
    setViewData(skillName);
}

void HeroSkillInfoWidget::onUpgrade() {
    if (TutorialAdapter::needTutorial(TutorialKey::kUpgradeSkillItem)) {
        removeChildByName(TutorialAdapter::kLayerName);
        learn(1);
        UIHeroController::getInstance()->showTeach(TutorialKey::kSelectHeroEquipment);
    } else if (payForUpgrade()) {
        learn(-1);
        KslPrefs::flush();
    } else {
        // learn plays its own sound, so the plain click is only for an upgrade that did not
        // happen.
        playButtonSound();
    }
}

bool HeroSkillInfoWidget::payForUpgrade() {
    const TalentItem* skill = HeroFactory::getInstance()->produceSkill(getHeroName(), selectedSkill_);
    // requireHero stands first, so a player without the hero is offered the hero before any price
    // is considered.
    if (!card_.requireHero() || !skill) return false;

    // The price has to be read before learn raises the skill, and the same figure goes into the
    // statistics.
    const int price = skill->getCostCoins();
    if (!CrystalManager::getInstance()->addCoin(CrystalType::Blue, -price)) {
        offerCrystals(CrystalType::Blue);
        return false;
    }
    StatisticAdapter::buy("um_buy_skill_" + getHeroName(), 1, price);
    StatisticAdapter::blueC_use("countly_bc_use_upgrade_heroSkill", price);
    return true;
}

void HeroSkillInfoWidget::learn(int level) {
    HeroFactory::getInstance()->upgradeSkill(getHeroName(), selectedSkill_, level);
    // The redraw follows the upgrade so that it reads the new level. The argument is the very
    // member that setViewData assigns, which std::string allows.
    setViewData(selectedSkill_);
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kSkill, 1);
    DailyTaskMgr::getInstance()->flush();
    corvane::playEffect("ui_upgrade");
}
