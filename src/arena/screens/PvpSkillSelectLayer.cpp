/*
 * Shows the skill catalogue as a row of cards and writes the player's choice and upgrades back to
 * it, saving after each. The table view asks this layer for cells, and a cell's tag holds its
 * place in the list of skill names, so a touch can be led back to a skill. An upgrade takes two
 * steps: the button stores the index and opens a confirmation, whose notification then runs the
 * purchase. Cards read their state from the catalogue, so it has to change before a cell is
 * refreshed.
 */
#include "arena/screens/PvpSkillSelectLayer.h"

#include "app/StatisticAdapter.h"
#include "arena/ArenaAdapter.h"
#include "arena/PvpSkillMgr.h"
#include "economy/CrystalManager.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/ConfirmDialog.h"
#include "ui/Layout.h"
#include "ui/UIToast.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kRemoval[] = "removed";

PvpSkillMgr& catalogue() { return *PvpSkillMgr::getInstance(); }
// The index counts through the list of names, and at() throws for one outside it.
PvpSkillItem& skillAt(int index) { return *catalogue().getSkill(catalogue().getSkillNames().at(index)); }
// The skill's lock is the lowest arena level that opens it: with a lock of 5, level 4 is refused
// and level 5 passes.
bool isUnlocked(const PvpSkillItem& skill) { return ArenaAdapter::getArenaLevel() >= skill.lock; }

void saveSkills() {
    catalogue().save();
    corvane::CVUserDefault::flush();
}

void addEmblem(Node* card, const PvpSkillItem& skill, bool selected) {
    stretch(addPicture(card, "pet_cell_bg.png", onScreen(4, -2).anchored(0, 0)));
    stretch(addPanel(card, "pvp_icon_pad.png", {217, 184}, onScreen(127, 317), {16, 11, 20, 20}));
    addPicture(card, skill.icon + (isUnlocked(skill) ? ".png" : "_grey.png"), onScreen(127, 321));
    // A skill that is still locked has no level to show yet.
    const int level = isUnlocked(skill) ? int{skill.level} : 0;
    // The stars stand at x 103, 127 and 151, centred on the 254 wide card. Level 2 lights the
    // first two, and a locked skill's 0 lights none.
    for (const int star : {1, 2, 3})
        addPicture(card, level >= star ? "pvp_skill_stars.png" : "pvp_skill_stars2.png", onScreen(79 + 24 * star, 255));
    addPicture(card, "pvp_select_circle.png", onScreen(215, 392));
    // The flag is drawn on unselected cards too, at a fifth of full opacity (51 of 255).
    addPicture(card, "hero_battle_flag.png", onScreen(215, 392))->setOpacity(selected ? 255 : 51);
}

void addDescription(Node* card, const PvpSkillItem& skill) {
    const float fit = StringTunables::isLocaleRussian() || StringTunables::isLocaleGerman() ? 0.9f : 1;
    addText(card, skill.title, FntName::Button, onScreen(127, 200).scaled(0.916f * fit));
    // An open skill describes its effect at the present level, a locked one names the arena level
    // it waits for.
    const std::string text = isUnlocked(skill) ? StringTunables::format(skill.des, skill.getValue())
                                               : StringTunables::format("pvp_skill_lock_des", skill.lock);
    // The text starts 18 from the left and wraps at 218, which leaves the same 18 free on the
    // right of the card.
    wrap(addLabel(card, text, FntName::Content, onScreen(18, 180).anchored(0, 1).scaled(0.833f * fit).tinted(kInk)),
         screenSize(218, 0).width);
}

} // namespace

bool PvpSkillSelectLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    Label* title = addText(this, "pvp_skill_select", FntName::Title,
                           onScreen(480, 529).anchored(0.5, 1).scaled(0.8055f).tinted({236, 235, 234}));
    // The dialog lies over a screen that shows through its shade: the title and the cards have boards of their own.
    addPanel(title, "toast_bg.png", title->getContentSize() + Size(48, 24), centerOf(title).z(-1), {15, 15, 15, 15});
    // The board is 16 larger than the table both ways and shares its centre, so a rim of 8 shows
    // on each side.
    stretch(addPanel(this, "toast_bg.png", {912 + 16, 431 + 16}, onScreen(28 + 912 / 2.0, 36 + 431 / 2.0),
                     {15, 15, 15, 15}));
    addBackButton(this);
    // Has to be known before the table builds its cells, because addUpgradeButton() reads it.
    tutorialActive_ = TutorialAdapter::needTutorial(TutorialKey::kPvpSelectSkill);
    tableView_ =
        add(this, TableView::create(this, screenSize(912, 431), ScrollView::Direction::Horizontal), toScreen({28, 36}));
    tableView_->reloadData();
    if (tutorialActive_) TutorialAdapter::add_pvp_select_skill(this, TutorialAdapter::kZ);
    observe(Notify::kPvpUpgradeSkill, [this] { upgradeSkill(); });
    return true;
}

void PvpSkillSelectLayer::onBack(Ref*) {
    if (bottomLayer_) bottomLayer_->onBackground();
    scheduleOnce(kRemoval, 0.05f, [this] { removeFromParent(); });
}

int PvpSkillSelectLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(catalogue().getSkillNames().size());
}

// At 254 each, three cards and part of a fourth fit into the 912 wide view.
Size PvpSkillSelectLayer::tableCellSizeForIndex(TableView*, int) { return screenSize(254, 431); }

TableViewCell* PvpSkillSelectLayer::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* card = table->dequeueCell();
    if (!card) card = make<TableViewCell>();
    // A reused cell still carries the pictures of its former skill, so it is emptied and given a
    // new tag.
    card->removeAllChildren();
    card->setTag(index);
    corvane::cvlog("cell udpate->%ld", index);

    const PvpSkillItem& skill = skillAt(index);
    const bool selected = skill.name == catalogue().getSelectedSkill();
    // The selected index is learnt here, as that card is built. Until then it stays -1, even
    // though the catalogue has a selection.
    if (selected) selectedIndex_ = index;
    addEmblem(card, skill, selected);
    addDescription(card, skill);
    if (isUnlocked(skill) && !skill.isMaxLevel()) addUpgradeButton(card, index);
    return card;
}

void PvpSkillSelectLayer::addUpgradeButton(Node* card, int index) {
    MenuItem* button =
        addButton(card, "gift_buy_btn.png", onScreen(127, 64), withSound([this, index] { askToUpgrade(index); }));
    // During the tutorial the button on card 0 is disabled, while those on the later cards work.
    button->setEnabled(index > 0 || !tutorialActive_);
    const Size size = button->getContentSize();
    addPicture(button, "blue_crystal.png", at(10, size.height / 2).anchored(0, 0.5));
    addLabel(button, corvane::format("x%d", skillAt(index).getPrice()), FntName::Button, centerOf(button));
    addPicture(button, "pvp_upgrade_icon.png", at(size.width - 10, size.height / 2).anchored(1, 0.5));
}

void PvpSkillSelectLayer::tableCellTouched(TableView*, TableViewCell* cell) {
    corvane::playEffect("ui_select");
    // The first touch on a card ends the tutorial, even if that card turns out to be locked.
    if (std::exchange(tutorialActive_, false)) removeChildByName(TutorialAdapter::kLayerName);
    selectTableCell(cell->getTag());
}

void PvpSkillSelectLayer::selectTableCell(int index) {
    const PvpSkillItem& skill = skillAt(index);
    if (!isUnlocked(skill)) {
        UIToast::showKey(this, "pvp_skill_lock");
        return;
    }
    catalogue().setSelectedSkill(skill.name);
    saveSkills();
    postNotification(Notify::kPvpChangeSelectedSkill, skill.icon);
    // With a change from card 0 to card 2, card 0 is redrawn without its flag and then card 2 with
    // it. A previous index of -1 means that no selected card was built, so there is none to
    // redraw.
    if (const int previous = std::exchange(selectedIndex_, index); previous != -1)
        tableView_->updateCellAtIndex(previous);
    tableView_->updateCellAtIndex(index);
}

void PvpSkillSelectLayer::askToUpgrade(int index) {
    // The confirmation's notification brings no index, so the skill it is about is remembered
    // here.
    upgradeIndex_ = index;
    const PvpSkillItem& skill = skillAt(index);
    // The inner call fills the skill's description with the next level's value, and the outer one
    // sets it beside the price.
    const std::string question = StringTunables::format("pvp_skill_upgrade_des", skill.getPrice(),
                                                        StringTunables::format(skill.des, skill.getNextValue()));
    showOnScene(ConfirmDialog::create(this, StringTunables::getString("pvp_skill_upgrade_title"), question,
                                      Notify::kPvpUpgradeSkill));
}

void PvpSkillSelectLayer::upgradeSkill() {
    if (upgradeIndex_ < 0) return;
    PvpSkillItem& skill = skillAt(upgradeIndex_);
    const int price = skill.getPrice();
    // The payment comes before the level is raised, so a refused one changes nothing and leads to
    // the crystal dialog. A price of zero or less goes the same way without a charge being tried.
    if (price <= 0 || !CrystalManager::getInstance()->addCoin(CrystalType::Blue, -price)) {
        return showOnScene(BuyMaxCrystalDialog::create(this, true));
    }
    skill.setLevel(skill.level + 1);
    saveSkills();
    tableView_->updateCellAtIndex(upgradeIndex_);
    // The price was read before the level rose, so the statistics get the sum that was really
    // paid.
    StatisticAdapter::blueC_use("countly_bc_use_add_pvp_skill", price);
    StatisticAdapter::buy("um_buy_pvp_skill", 1, price);
}
