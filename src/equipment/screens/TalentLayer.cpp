/*
 * Builds both talent trees and the detail sheet once, and from then on only shows, hides and
 * repaints them. A tap on a talent moves the selection and refills the sheet; the sheet's button
 * comes back to talentAdd, which takes the price, raises the level in the shared model and
 * repaints what shows levels. The buttons point into the model's trees and selected_ points into
 * buttons_, so neither may lose an entry while the screen lives. The tutorial's steps hang on the
 * same handlers and are marked as finished on the way out.
 */
#include "equipment/screens/TalentLayer.h"

#include <algorithm>

#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/SupplyTunables.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "equipment/screens/TalentDetails.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "tasks/AchievementTunables.h"
#include "tasks/DailyTaskMgr.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/Layout.h"
#include "ui/UIAdapter.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"

using namespace engine;
using namespace ui;

namespace {

// Groups the talents by the analytics event that counts their purchase. A talent missing here is
// still counted in the crystal total of reportPurchase, but under no buy event.
const std::map<std::string, std::vector<std::string>> kPurchaseEvents{
    {"buy_talent_skill",
     {"max_mana", "mana_recovery", "crystal_magic", "intense_flames", "deep_freeze", "enduring_flames"}},
    {"buy_talent_solider",
     {"max_life", "combat_training", "survival_training", "endurance", "trumpet_call", "ultimate_training"}},
    {"buy_talent_bunker", {"power_shot", "crit", "bunker_research"}},
    {"buy_talent_barracks", {"advanced_weaponry", "hardened_steel", "workshop_research"}},
    {"buy_talent_magic", {"potent_magic", "concentrator", "magic_tower_research"}},
    {"buy_talent_cannon", {"gunpowder_research", "shockwave", "cannon_research"}},
    {"buy_talent_price", {"scientific_research"}},
};

void reportPurchase(const std::string& talent, int price) {
    if (talent == "ultimate_training") AchievementTunables::updateAndSave(AchievementName::UltimateTraining);
    if (talent == "scientific_research") AchievementTunables::updateAndSave(AchievementName::ScientificResearch);
    for (const auto& [event, talents] : kPurchaseEvents) {
        if (std::ranges::count(talents, talent) > 0) StatisticAdapter::buy(event, 1, price);
    }
    StatisticAdapter::blueC_use("countly_bc_use_upgrade_skill", price);
}

// Both scales are absolute, not relative to the current one, so quick taps in a row cannot make
// the node grow step by step; it settles at minScale().
void pulse(Node* node) { node->runAction(sequence(scaleTo(0.07f, 1.15f * minScale()), scaleTo(0.1f, minScale()))); }

} // namespace

bool TalentLayer::init() {
    addBackdrop([this] { onBackTapped(); });
    addListAndDetailSheets();
    addTab("ui_header_tab_skills", [this] { onSkill(); });
    addTab("ui_header_tab_towers", [this] { onTower(); });
    addCrystalBar();

    // The order matters from here on. The trees fill buttons_, which refreshBtnState and onSkill
    // go through, and onSkill writes to details_, so the sheet must exist before it. onSkill also
    // sets selected_, which talentAdd uses without a check.
    trees_[kSkillTab] = addTree(TalentModel::getInstance()->getSkillTalents(), {10, 581});
    trees_[kTowerTab] = addTree(TalentModel::getInstance()->getTowerTalents(), {0, 586});
    addChild(details_ = TalentDetails::create([this] {
                 teach(TutorialKey::kExitTalent, TutorialAdapter::add_exit_talent);
                 talentAdd();
             }));

    refreshBtnState();
    onSkill();
    teach(TutorialKey::kSelectTalentTower, TutorialAdapter::add_select_talent_tower);
    return true;
}

// The data measure down while the screen measures up, hence the minus. With the origin {10, 581},
// a talent at (100, 50) lands at (110, 531).
Node* TalentLayer::addTree(TalentModel::Tree& tree, Vec2 origin) {
    constexpr float kLineThickness = 6;
    const auto placeOf = [origin](const TalentItem& talent) { return origin + Vec2(talent.getX(), -talent.getY()); };

    Node* node = Node::create();
    addChild(node);
    for (auto& [name, talent] : tree) {
        const Vec2 place = placeOf(talent);
        for (const auto& parent : talent.getParents()) {
            // A parent from outside this tree has no place to draw from, and at() would throw for
            // it.
            if (!tree.contains(parent.name)) continue;
            const Vec2 start = placeOf(tree.at(parent.name));
            // The line runs along the parent's row first and then straight to the talent. From
            // (110, 531) to (210, 431) it bends at (210, 531). In the same row the corner is
            // already the talent's place, so the second part is dropped.
            const Vec2 corner(place.x, start.y);
            createTreeLine(node, start, corner, kLineThickness);
            if (corner != place) createTreeLine(node, corner, place, kLineThickness);
        }
        addTalentButton(node, talent, place);
    }
    return node;
}

void TalentLayer::addTalentButton(Node* tree, TalentItem& talent, Vec2 position) {
    const std::string& name = talent.getName();
    // The lines keep the default order, so z 1 holds the talents above them, even above lines that
    // are added later for other talents.
    Node* node = add(tree, Node::create(), onScreen(position).z(1));
    addPicture(node, "ui_icon_paper_bg_0.png", {0, 0});
    // The handler captures a copy of the name, not the reference, so it does not depend on this
    // call.
    MenuItem* button = addPlainButton(node, name + "_d.png", at(0, 0).named(name), [this, name] {
        corvane::playEffect("ui_select");
        talentBtnClicked(name);
    });
    Node* ring = addPicture(node, "ui_icon_paper_bg_1.png", {0, 0});
    // The ring turns for good, half a turn in 1.5 seconds, whether it is seen or not; talentFocus
    // only switches its visibility.
    ring->runAction(repeatForever(rotateBy(1.5f, -180)));
    const Spot below = at(0, -button->getContentCenter().y);
    // Both trees share this map, so a talent's name must be unique across them; a second one would
    // take over the first one's entry.
    buttons_[name] = {&talent,
                      node,
                      button,
                      ring,
                      addPicture(node, "ui_amount.png", below),
                      addLabel(node, "", FntName::Title, below.scaled(0.4f))};
}

// Goes through all buttons and not just the changed one, because a new level in one talent may
// unlock others. Level 2 of 5 reads "2/5", while level 0 hides both the badge and the count.
void TalentLayer::refreshBtnState() {
    for (const auto& [name, entry] : buttons_) {
        const int level = entry.talent->getCurrentLevel();
        setButtonPicture(entry.button, name + (TalentModel::getInstance()->isUnlock(name) ? "_l.png" : "_d.png"));
        entry.level->setString(corvane::format("%d/%d", level, entry.talent->getMaxLevel()));
        entry.level->setVisible(level > 0);
        entry.badge->setVisible(level > 0);
    }
}

void TalentLayer::teach(const char* step, void (*addStep)(Node*, int)) {
    // A step that is not due leaves the overlay of an earlier step where it is.
    if (!TutorialAdapter::needTutorial(step)) return;
    removeChildByName(TutorialAdapter::kLayerName);
    addStep(this, TutorialAdapter::kZOrder);
}

void TalentLayer::onSkill() { showTree(kSkillTab, "max_mana"); }

void TalentLayer::onTower() {
    teach(TutorialKey::kSelectTalentItem, TutorialAdapter::add_select_talent_item);
    showTree(kTowerTab, "power_shot");
}

// Each tab opens with a fixed talent in focus, so the sheet never keeps showing one from the
// hidden tree as long as that name has a button.
void TalentLayer::showTree(Tab tab, const std::string& firstTalent) {
    changeTabAction(tab);
    for (Node* tree : trees_) tree->setVisible(tree == trees_[tab]);
    talentFocus(firstTalent);
}

void TalentLayer::talentBtnClicked(const std::string& name) {
    teach(TutorialKey::kUpgradeTalent, TutorialAdapter::add_upgrade_talent);
    talentFocus(name);
    // talentFocus has just pointed selected_ at the tapped talent, so the pulse must come after
    // it.
    pulse(selected_->node);
}

void TalentLayer::talentFocus(const std::string& name) {
    for (const auto& [each, entry] : buttons_) entry.ring->setVisible(each == name);
    // An unknown name puts out all rings but leaves the selection and the sheet on the previous
    // talent.
    if (!buttons_.contains(name)) return;
    selected_ = &buttons_.at(name);
    details_->refreshTalentState(*selected_->talent);
}

void TalentLayer::talentAdd() {
    TalentItem& talent = *selected_->talent;
    // No crystals are taken in this branch, and nothing is reported as a purchase. Level 0 becomes
    // 1, and level 3 stays 3.
    if (TutorialAdapter::needTutorial(TutorialKey::kUpgradeTalent)) {
        // The tutorial gives the first level. Played again, it neither adds another nor takes a bought one away.
        talent.upgrade(std::max(talent.getCurrentLevel(), 1));
    } else if (payFor(talent)) {
        talent.upgrade();
    } else {
        // A player who cannot pay gets the crystal offer instead. The return keeps the daily task,
        // the saving and the upgrade sound for upgrades that went through.
        playButtonSound();
        addChild(BuyMaxCrystalDialog::create(this, true));
        return;
    }

    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kTalent, 1);
    DailyTaskMgr::getInstance()->flush();
    KslPrefs::flush();
    pulse(selected_->node);
    // The sheet needs the next price and values, and the buttons need the new level and any
    // unlocked pictures, so both are repainted after the level has changed.
    details_->refreshTalentState(talent);
    refreshBtnState();
    corvane::playEffect("ui_upgrade");
}

// Must run before the upgrade, since the cost is read from the talent's present state. One reading
// serves both the charge and the report, so the two agree. A refused charge reports nothing.
bool TalentLayer::payFor(const TalentItem& talent) {
    const int price = talent.getCostCoins();
    if (!CrystalManager::getInstance()->addCoin(CrystalType::Blue, -price, true)) return false;
    reportPurchase(talent.getName(), price);
    return true;
}

void TalentLayer::onBackTapped() {
    using namespace TutorialKey;
    // Leaving while the exit step is due closes the whole talent lesson, including steps the
    // player passed over, and saves that before the scene changes.
    if (TutorialAdapter::needTutorial(kExitTalent)) {
        removeChildByName(TutorialAdapter::kLayerName);
        for (const char* step : {kSelectTalent, kSelectTalentTower, kSelectTalentItem, kUpgradeTalent, kExitTalent}) {
            TutorialAdapter::finishTutorial(step);
        }
        KslPrefs::flush();
    }
    onBack();
}

void TalentLayer::onBack(Ref*) {
    playButtonSound();
    SupplyTunables::talentLayerOnShow = nullptr;
    // With another scene beneath, this screen was pushed on top and only has to be popped.
    // Otherwise there is nothing to return to, and a map is created.
    if (Director::getInstance()->getSceneCount() > 1) {
        Director::getInstance()->popScene();
        return;
    }
    using namespace GameMode;
    const std::string mode = LevelTunables::getPreBattleMode();
    // A mode other than these four asks for the map with an empty mode.
    const bool hasMap = mode == kNormal || mode == kHard || mode == kEndless || mode == kTask;
    replaceScreen(UIAdapter::createMap(hasMap ? mode : ""));
}
