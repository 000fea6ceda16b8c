/*
 * Builds the arena's main screen and routes what happens on it. init lays out the nodes; each
 * onEnter then asks ArenaMgr for the player's record, and the reply fills the info card and either
 * shows a tutorial step or checks the version. Dialogs opened from here answer through
 * notifications, which observeDialogs ties to the handlers that spend crystals, save the boards
 * and redraw what changed. The tutorial steps and the version check share state with the button
 * handlers, so a tap may end a step or be held back until a sync is done.
 */
#include "arena/screens/PvpMapLayer.h"

#include "app/StatisticAdapter.h"
#include "app/VersionCheck.h"
#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "arena/PvpBattleTimesManager.h"
#include "arena/PvpModeMgr.h"
#include "arena/screens/MatchPlayerLayer.h"
#include "arena/screens/PvpRankListLayer.h"
#include "arena/screens/PvpReportLayer.h"
#include "arena/screens/PvpSkillSelectLayer.h"
#include "economy/CrystalManager.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "economy/screens/CrystalWidget.h"
#include "framework/CVUserDefault.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/SysUtil.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/ConfirmDialog.h"
#include "ui/MessageDialog.h"
#include "ui/ModeLayer.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/heroes/ChooseHeroDialog.h"

using namespace corvane;
using namespace engine;
using namespace TutorialKey;
using namespace ui;

namespace {

/// The arena level at which the player last opened the defence editor.
constexpr char kEditedLevelKey[] = "pvp_player_new_level";
constexpr char kVersionErrorOk[] = "version_error_confirm_1";
constexpr char kVersionErrorExit[] = "version_error_confirm_2";
constexpr int kBoardPrice = 10;
constexpr Color3 kCardInk{113, 75, 53};

// These points both place the buttons and aim the tutorial steps in addTeach, so a button that is
// moved here takes its hint along.
const Vec2 kRuleButton{105, 41};
const Vec2 kFirstBoard{216, 124};
const Vec2 kSkillButton{431, 125};
const Vec2 kEditButton{735, 147};
const Vec2 kBattleButton{227, 48};

PvpModeMgr& boards() { return *PvpModeMgr::getInstance(); }

void saveBoards() {
    boards().save();
    CVUserDefault::flush();
}

void addExperience(Node* card) {
    const Label* level = addLabel(card, format("LV.%d", ArenaAdapter::getArenaLevel()), FntName::Content,
                                  at(55, 245).anchored(0, 0.5).scaled(0.8333333f).tinted(kCardInk));
    // The bar starts from the label's measured width, so it moves right when the level gains a
    // digit.
    const Spot spot = at(65 + level->getContentSize().width, 245).anchored(0, 0.5);
    // Only the points gained within the current level count. If a level took 100 points, 250 would
    // read 50/100 and fill half the bar.
    const int points = ArenaAdapter::getArenaExp() % ArenaAdapter::kExpPerLevel;
    addPicture(card, "pvp_main_bar_bg.png", spot);
    Node* bar = addBar(card, "pvp_main_bar.png", spot, 100.0f * points / ArenaAdapter::kExpPerLevel);
    addLabel(bar, format("%d/%d", points, ArenaAdapter::kExpPerLevel), FntName::Button, centerOf(bar).scaled(2.0f / 3));
}

} // namespace

bool PvpMapLayer::init() {
    if (!GameUILayer::init()) return false;
    addBackground(this, "images/pvp_main_bg.png");
    addBackButton(this);
    addAllowance();
    addText(this, "pvp_name", FntName::Tab, onScreen(480, 486).scaled(0.9722222f));
    addChild(CrystalWidget::createWithShopButton());
    addPicture(this, "images/pvp_main_map_bg.png", onScreen(294, 304));
    // While the hero lesson is due, each new screen starts from the default boards. They must be
    // in place before initHeroBoard reads them below.
    if (TutorialAdapter::needTutorial(kPvpToSelectHero)) {
        boards().initDefaultData();
        saveBoards();
    }
    heroBoardNode_ = add(this, Node::create(), {0, 0});
    initHeroBoard();
    infoPanel_ = stretch(addPicture(this, "images/pvp_main_paper_bg.png", onScreen(738, 261)));
    addDefenseButtons();
    addButton(this, "pvp_main_problem_btn.png", onScreen(kRuleButton), withSound([this] { onRuleClicked(); }));
    initBottomButton();
    observeDialogs();
    return true;
}

void PvpMapLayer::onEnter() {
    GameUILayer::onEnter();
    syncUserInfo();
}

void PvpMapLayer::onExit() {
    GameUILayer::onExit();
    // The callback that syncUserInfo hands over holds a plain `this`, without whileAlive, so it is
    // replaced by an empty one when the screen leaves.
    ArenaMgr::getInstance()->setUserInfoCallback({});
    ArenaMgr::getInstance()->submitDefense({});
}

void PvpMapLayer::onBack(Ref*) {
    playButtonSound();
    replaceScreen(ModeLayer::create());
}

void PvpMapLayer::addAllowance() {
    Node* icon = addPicture(this, "pvp_main_challenge_icon.png", onScreen(162, 527));
    timesLabel_ = addLabel(this, "", FntName::Title, onScreen(162, 527).scaled(0.6944444f).named("TimesLb"));
    buyTimesButton_ = addButton(icon, "pvp_main_challenge_btn.png", centerOf(icon).shifted(40, 0),
                                withSound([this] { arenaui::offerFights(this); }));
    showAllowance();
}

void PvpMapLayer::addDefenseButtons() {
    Node* edit = addButton(this, "pvp_btn_bg.png", onScreen(kEditButton), withSound([this] { onEditClicked(); }));
    addCaption(edit, "pvp_embattle");
    newLevelDot_ = addPicture(edit, "red_dot.png", {132, 58});
    // The dot waits for initMyInfo, which compares the levels once the player's record has been
    // asked for.
    newLevelDot_->setVisible(false);

    addButton(this, "pvp_skill_bg_icon.png", onScreen(kSkillButton), withSound([this] { onSkillClicked(); }));
    skillIcon_ = add(this, Sprite::create(), onScreen(kSkillButton).scaled(0.72f));
    showSkill(ArenaAdapter::getArenaSkillPic(ArenaAdapter::getArenaSkill()));
}

void PvpMapLayer::initBottomButton() {
    bottomBar_ = add(this, Node::create(), {0, 0});
    addBottomButton(kBattleButton.x, "pvp_main_btn_battle.png", "pvp_battle", [this] { onBattleClicked(); });
    // The analyser takes these lambdas' `this` for null.
    addBottomButton(480, "pvp_main_btn_ranking.png", "pvp_battle_rank",
                    [this] { openList(PvpRankListLayer::create(this)); }); // NOLINT(clang-analyzer-core.CallAndMessage)
    addBottomButton(731, "pvp_main_btn_standings.png", "pvp_battle_report",
                    [this] { openList(PvpReportLayer::create(this)); }); // NOLINT(clang-analyzer-core.CallAndMessage)
}

void PvpMapLayer::addBottomButton(float x, const std::string& icon, const std::string& captionKey,
                                  std::function<void()> onTap) {
    const Spot spot = onScreen(x, kBattleButton.y);
    addPicture(bottomBar_, "pvp_btn_bg.png", spot.shifted(0, -21 * minScale()));
    Node* button = addButton(bottomBar_, "pvp_main_btn_bg.png", spot, withSound(std::move(onTap)));
    addPicture(button, icon, at(12, button->getContentCenter().y).anchored(0, 0.5));
    addText(button, captionKey, FntName::Button, centerOf(button).shifted(18, 0));
}

void PvpMapLayer::observeDialogs() {
    observe(Notify::kSelectBattleHero, [this](const Value& picked) { onRefreshHeroBoard(picked); });
    observe(Notify::kConfirmOk, [this] { onUnlockBoard(); });
    observe(Notify::kPvpBuyTimes, [this] { onBuyTimes(); });
    observe(Notify::kPvpShowBottomButton, [this] { bottomBar_->setVisible(true); });
    // The notification carries the icon's name without its extension, which showSkill adds. The
    // card is rebuilt as well, because its power figure is worked out anew there.
    observe(Notify::kPvpChangeSelectedSkill, [this](const Value& icon) {
        showSkill(icon.asString());
        initMyInfo();
    });
    // The version prompt has two answer names of its own, and both leave the arena. Neither is
    // kConfirmOk, so answering it cannot set off onUnlockBoard.
    for (const char* answer : {kVersionErrorOk, kVersionErrorExit}) observe(answer, [this] { onBack(); });
}

void PvpMapLayer::initHeroBoard() {
    heroBoardNode_->removeAllChildren();
    for (int board = 1; board <= boards().getBoardSize(); ++board) {
        const std::string key = PvpModeMgr::getBoardDes(board);
        const std::string content = boards().getBoardInfo(key);
        if (content.empty()) continue;
        // Boards count from 1 and the place follows the number: board 3 stands at x = 216 + 68 * 2
        // = 352. A board without content is skipped but keeps its gap.
        const Spot spot = onScreen(kFirstBoard + Vec2(68 * (board - 1), 0));
        addPicture(heroBoardNode_, "pvp_main_problem_hero_bg.png", spot);
        addButton(heroBoardNode_, PvpModeMgr::getBoardImage(content), spot.named(key),
                  withSound([this, key] { onHeroBoardClicked(key); }));
    }
}

void PvpMapLayer::initMyInfo() {
    auto* arena = ArenaMgr::getInstance();
    // The power shown is worked out on this device, and this call must come before getForceValue.
    // It goes into a local copy of the player, so ArenaMgr's record keeps its own figure.
    arena->calculateMyForceValueFromUI();
    ArenaItem player = arena->getUserInfo();
    player.power = arena->getForceValue();

    // The card is rebuilt from nothing, since this runs after a sync, a change of heroes and a
    // change of skill; otherwise the labels would pile up.
    infoPanel_->removeAllChildren();
    const Spot heading = at(infoPanel_->getContentCenter().x, 298).tinted(kCardInk);
    shrinkToWidth(addSystemLabel(infoPanel_, nameText(KslPrefs::getEndlessPlayerName()), 22, heading), 230);
    addExperience(infoPanel_);
    arenaui::addFigures(infoPanel_, player, at(55, 213).scaled(0.8333333f).tinted(kCardInk), 32);
    // With 4 stored and the player at level 5 the dot shows. Opening the editor stores 5, and the
    // dot stays away until level 6.
    newLevelDot_->setVisible(ArenaAdapter::getArenaLevel() > CVUserDefault::getIntForKey(kEditedLevelKey));
}

void PvpMapLayer::showAllowance() {
    auto* allowance = PvpBattleTimesManager::getInstance();
    timesLabel_->setString(format("x%d", allowance->getBattleTimes()));
    buyTimesButton_->setVisible(allowance->canBuy());
}

void PvpMapLayer::showSkill(const std::string& icon) {
    // An empty name only hides the sprite; the picture it had stays loaded in it.
    if (!icon.empty()) setPicture(skillIcon_, icon + ".png");
    skillIcon_->setVisible(!icon.empty());
}

void PvpMapLayer::syncUserInfo() {
    arenaui::showLoading(this);
    ArenaMgr::getInstance()->getUserInfo([this](bool synced) { onUserInfoSynced(synced); });
}

void PvpMapLayer::onUserInfoSynced(bool synced) {
    arenaui::dismissLoading(this);
    // The card is filled even after a failed sync, from whatever ArenaMgr holds, so the panel does
    // not stay blank behind the error.
    initMyInfo();
    if (!synced) arenaui::showNetworkError(this);
    // A tutorial step comes before the version check. While one is on show the check is put off,
    // and waitsForVersionCheck makes up for it at a later tap.
    if (!addTeach() && synced) checkVersion();
}

void PvpMapLayer::checkVersion() {
    // The flag says that the check has run, whatever it found. It is static, so it holds for later
    // arena screens too, though each successful sync that shows no tutorial step still compares
    // again.
    s_hasCheckVersion = true;
    const std::string& least = ArenaMgr::getInstance()->getUserInfo().minVersion;
    // A record without a minimum version sets no limit, so no prompt appears.
    if (!least.empty() && VersionCheck::versionCompare(least, SysUtil::getVersion()) >= 0) return;
    showOnScene(ConfirmDialog::create(this, StringTunables::getString("dialog_tip_title"),
                                      StringTunables::getString("pvp_version_error"), kVersionErrorOk,
                                      kVersionErrorExit));
}

// True means that the caller must drop the tap: a sync has just begun, and the player taps again
// after it. While the lesson on choosing an opponent is still due, nothing is held back.
bool PvpMapLayer::waitsForVersionCheck() {
    if (s_hasCheckVersion || TutorialAdapter::needTutorial(kPvpChoosePlayer)) return false;
    syncUserInfo();
    return true;
}

bool PvpMapLayer::addTeach() {
    // A step already on show counts as success, so a second call neither stacks another layer nor
    // lets the version check through.
    if (isTeaching_) return true;
    const auto offer = [this](auto addStep, Vec2 target) {
        addStep(this, TutorialAdapter::kZ, toScreen(target));
        return isTeaching_ = true;
    };
    // The four opening steps belong to the time before kPvpRule is finished. After that only the
    // hint on the battle button can still be due.
    if (!TutorialAdapter::needTutorial(kPvpRule)) {
        return TutorialAdapter::needTutorial(kPvpChoosePlayer) &&
               offer(TutorialAdapter::add_pvp_choose_player, kBattleButton);
    }
    const std::tuple<const char*, void (*)(Node*, int, Vec2), Vec2> steps[] = {
        {kPvpRule, TutorialAdapter::add_pvp_rule, kRuleButton},
        {kPvpToSelectHero, TutorialAdapter::add_pvp_to_select_hero, kFirstBoard},
        {kPvpToSelectSkill, TutorialAdapter::add_pvp_to_select_skill, kSkillButton},
        {kPvpEdit, TutorialAdapter::add_pvp_edit, kEditButton}};
    for (const auto& [key, addStep, target] : steps) {
        // endTeach does not finish a tutorial, so needTutorial alone would offer the same step
        // again. The set limits each key to one showing per screen, and the order of the two tests
        // keeps keys that are not due out of it.
        if (TutorialAdapter::needTutorial(key) && shownTeachKeys_.insert(key).second) return offer(addStep, target);
    }
    return false;
}

// Returns whether the key was due, which onBattleClicked relies on. The tutorial stays unfinished
// here; a caller that wants it finished has to say so itself.
bool PvpMapLayer::endTeach(const char* key) {
    if (!TutorialAdapter::needTutorial(key)) return false;
    removeChildByName(TutorialAdapter::kLayerName);
    isTeaching_ = false;
    return true;
}

void PvpMapLayer::onHeroBoardClicked(const std::string& key) {
    endTeach(kPvpToSelectHero);
    const std::string content = boards().getBoardInfo(key);
    if (content == BoardState::kLocked) {
        // The confirmation comes back as a notification without a key, so the board is remembered
        // here for onUnlockBoard.
        unlockBoardKey_ = key;
        showOnScene(ConfirmDialog::create(this, StringTunables::getString("dialog_title_unlock"),
                                          StringTunables::getString("dialog_unlock_hero_board")));
    } else if (content != BoardState::kDisabled) {
        addChild(ChooseHeroDialog::create(this, boards().getBoards()));
    }
}

void PvpMapLayer::onEditClicked() {
    // The hint goes before the version test, so it does not linger when the tap is held back.
    endTeach(kPvpEdit);
    if (waitsForVersionCheck()) return;
    newLevelDot_->setVisible(false);
    // The level is stored and flushed before the battle scene takes over, which keeps the dot from
    // showing again for the same level.
    CVUserDefault::setIntForKey(kEditedLevelKey, ArenaAdapter::getArenaLevel());
    CVUserDefault::flush();
    LevelTunables::toBattle(1, 1, GameMode::kPvpEdit, BattleKind::DefenceEditing);
}

void PvpMapLayer::onSkillClicked() {
    endTeach(kPvpToSelectSkill);
    showOnScene(PvpSkillSelectLayer::create(this));
}

void PvpMapLayer::onRuleClicked() {
    endTeach(kPvpRule);
    showOnScene(MessageDialog::create(this, StringTunables::getString("dialog_rule_title"),
                                      StringTunables::getString("pvp_rule_content"), 20));
}

void PvpMapLayer::onBattleClicked() {
    // The lesson's tap opens the list at once, as its hint promises; the version is checked at a later tap.
    const bool wasTaught = endTeach(kPvpChoosePlayer);
    if (wasTaught) {
        TutorialAdapter::finishTutorial(kPvpChoosePlayer);
        CVUserDefault::flush();
    }
    // Finishing the lesson above also ends the exemption in waitsForVersionCheck, so wasTaught has
    // to let this tap through. It is tested first, and then no sync starts behind the list.
    if (wasTaught || !waitsForVersionCheck()) openList(MatchPlayerLayer::create(this));
}

void PvpMapLayer::openList(Node* dialog) {
    addChild(dialog);
    // The bar comes back through kPvpShowBottomButton, not from here.
    bottomBar_->setVisible(false);
}

void PvpMapLayer::onBuyTimes() {
    constexpr int kPrice = PvpBattleTimesManager::kPurchasePrice;
    // Payment comes first. If addCoin refuses, the crystal shop opens and no fights are added.
    if (!CrystalManager::getInstance()->addCoin(CrystalType::Blue, -kPrice))
        return showOnScene(BuyMaxCrystalDialog::create(this, true));
    PvpBattleTimesManager::getInstance()->buy(PvpBattleTimesManager::kBattlesPerPurchase);
    StatisticAdapter::blueC_use("countly_bc_use_buy_pvp_times", kPrice);
    showAllowance();
}

void PvpMapLayer::onUnlockBoard() {
    // This handler answers to kConfirmOk, which names no board. If the remembered one is not
    // locked, nothing is spent.
    if (boards().getBoardInfo(unlockBoardKey_) != BoardState::kLocked) return;
    if (!CrystalManager::getInstance()->addCoin(CrystalType::Purple, -kBoardPrice))
        return showOnScene(BuyMaxCrystalDialog::create(this, false));
    // The board is unlocked only once the crystals are paid, then saved, and then redrawn so that
    // its button shows the new state.
    boards().unlockBoard(unlockBoardKey_);
    saveBoards();
    initHeroBoard();
    StatisticAdapter::use("um_buy_unlock_hero_num", 1, 1000);
    StatisticAdapter::purpC_use("countly_pc_use_pvp_unlock_heroBoard", kBoardPrice);
}

void PvpMapLayer::onRefreshHeroBoard(const Value& picked) {
    // A payload that is not a dictionary is dropped before it can replace the stored team.
    if (!picked.as<Value::Dictionary>()) return;
    boards().setSelectHeroInfo(picked);
    saveBoards();
    initHeroBoard();
    initMyInfo();
}
