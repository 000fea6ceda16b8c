/*
 * Builds the battle's control bar and answers its buttons and the back key. Setup hangs the parts
 * on two bars that slide in from the top and bottom, and its order matters: the spell slots ask
 * whether the arena bar exists, and the soldier figures are drawn on a finished slot. Afterwards
 * other code reaches the parts through the getters, and what remains here is mostly input. The
 * pause button and the back key look at the game's state first, so that a press fits what is on
 * the screen.
 */
#include "hud/MenuLayer.h"

#include "app/GlobalConfig.h"
#include "app/StatisticAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "battle/level/LevelInfo.h"
#include "equipment/TalentAdapter.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "hud/BattleExit.h"
#include "hud/MenuController.h"
#include "hud/PauseLayer.h"
#include "hud/ScoreBoard.h"
#include "hud/UnitInfoBoard.h"
#include "hud/UnitUnlockLayer.h"
#include "hud/bar/BarKit.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/UIToast.h"
#include "ui/handbook/HandbookAdapter.h"

using corvane::cvlog;
using corvane::Game;
using namespace bar;
using namespace engine;
using namespace ui;

namespace {

constexpr int kBarZ = 2;
constexpr float kWoodToSpendInTutorial = 1000;
constexpr float kFallbackFastSpeed = 2;

int levelIndex() { return BattleMgr::getInstance()->getLevelIndex(); }

/// A bar that slides in from that far above its place.
Node* addSlidingBar(Node* parent, float from) {
    // The layer starts off its place and ends at zero, so its children can be given their final
    // screen positions. 90 starts the top bar above its place, -90 the bottom bar below.
    Node* layer = add(parent, Layer::create(), Spot(toScreen({0, from})).z(kBarZ));
    layer->runAction(moveTo(0.4f, {0, 0}));
    return layer;
}

// The icon follows the mission: a killer mission with the target "wolf" gives icons/icon_wolf.png.
// Other mission kinds, and levels without a mission, fall through to the common picture.
std::string lifeIcon() {
    const auto& mission = battle::level().mission;
    if (mission && mission->kind == LevelMission::Kind::Killer) return "icons/icon_" + mission->target + ".png";
    if (mission && mission->kind == LevelMission::Kind::ProtectSurvivors) return "icons_hero/icon_ui_pic_survivor.png";
    return "ui_hp.png";
}

void openPauseDialog() {
    reportEvent("btn_pause");
    PauseLayer::open();
}

// Serves dialogs that were found while the game was paused, so the resume goes with the removal.
// The popup is not touched after it has been removed, as that may destroy it.
void closePopup(Node* popup) {
    Game::getInstance()->resume();
    popup->removeFromParent();
}

} // namespace

bool MenuLayer::init() {
    Node* topBar = addSlidingBar(this, 90);
    Node* bottomBar = addSlidingBar(this, -90);
    const bool isPVP = LevelAdapter::isPVP(levelIndex());
    addCounters(topBar);
    if (isPVP) pvpBar_.emplace(topBar);
    manaPanel_.emplace(bottomBar, isPVP);
    addSpells(bottomBar);
    propBag_.emplace(bottomBar, battle::level().skillAndPropLimit.prop);
    addTopButtons(topBar);
    unitInfoBoard_ = UnitInfoBoard::create();
    unitInfoBoard_->setScale(minScale());
    addChild(unitInfoBoard_);
    addScoreBoard();
    addKeyListener([this](KeyCode key) { onKeyReleased(key); });
    return true;
}

void MenuLayer::addCounters(Node* topBar) {
    const auto addCounter = [topBar](const std::string& picture, Vec2 iconCorner, float plateX, float labelX,
                                     bool shown) {
        Node* icon = addPicture(topBar, picture, onScreen(iconCorner).anchored(0, 1).z(2));
        Node* plate = addPicture(topBar, "ui_number_bg_game.png", onScreen(plateX, 556).anchored(0, 1).z(1));
        // The figures are a child of the plate and vanish with it, but the icon lies on the bar
        // itself and has to be hidden separately.
        icon->setVisible(shown);
        plate->setVisible(shown);
        return Counter{icon, addFigures(plate, "0", 20, at(labelX, plate->getContentCenter().y).z(2))};
    };
    const int level = levelIndex();
    wood_ = addCounter("ui_wood.png", {9, 567}, 16, 77, !LevelAdapter::isPVP(level));
    lives_ = addCounter(lifeIcon(), {141, 565}, 154, 69, !LevelAdapter::isArena(level));
    wave_ = addCounter("ui_skeleton.png", {281, 567}, 291, 76,
                       !LevelAdapter::isArena(level) && !LevelAdapter::isWDBoss(level));
    levelLabel_ = addFigures(topBar, "", 22, onScreen(796, 546).anchored(1, 0.5).z(2));
}

void MenuLayer::addTopButtons(Node* topBar) {
    // The level for editing a defence has no speed button; its place goes to a button that opens
    // the building lesson again.
    if (LevelAdapter::isPVPEdit(levelIndex())) {
        addPlainButton(topBar, "pvp/map_pvp_icon_rule.png", onScreen(851, 546), withSound([] {
                           TutorialAdapter::add_pvp_build(&battle::scene(), BattleScene::kTutorialZ, false);
                       }));
    } else {
        addPlainButton(topBar, "ui_fast_mode.png", onScreen(851, 546),
                       withSound([this](MenuItem* button) { onSpeedToggle(button); }));
    }
    pauseButton_ = addPlainButton(topBar, "ui_pause.png", onScreen(920, 546), withSound([this] { onPauseClicked(); }));
}

void MenuLayer::addSpells(Node* bottomBar) {
    const SkillAndPropLimitInfo& limit = battle::level().skillAndPropLimit;
    // The flags are matched to the spells by position, so they have to follow the order of the
    // Spell values.
    const BySpell<bool> offered{{limit.callSoldiers, limit.freeze, limit.fireRain}};
    for (Spell spell : kSpells) {
        // A slot is made even for a spell that the level does not offer, because getSpellSlot
        // dereferences the optional without a check.
        SpellSlot& slot = spellSlots_[spell].emplace(spell, bottomBar, this, offered[spell], limit.prop);
        if (pvpBar_) slot.addOpponentDisplay();
    }
    addSoldierFigures(2 * BattleMgr::s_role_scale, false);
}

void MenuLayer::addSoldierFigures(float scale, bool withExtraWarrior) {
    Node* marker = getSpellSlot(Spell::CallSoldiers).getMarker();
    const auto addFigure = [&](float x, float y) {
        const auto [width, height] = marker->getContentSize();
        addPicture(marker, TalentAdapter::getWarriorPic(),
                   at(x * width, y * height).anchored(0.5, 0.667).scaled(scale));
    };
    // Clearing first lets the figures be drawn again, with another scale or the extra warrior,
    // without doubling them. Their places are shares of the marker's size: on a marker 100 wide
    // the pair stands at 30 and 70, the extra one at 50.
    marker->removeAllChildren();
    addFigure(0.3f, 0.667f);
    addFigure(0.7f, 0.667f);
    if (withExtraWarrior) addFigure(0.5f, 0.8f);
}

void MenuLayer::reInitCallSoliderRange() {
    if (battle::menu().getHUD()->getExtWarrior()) addSoldierFigures(2, true);
}

void MenuLayer::addScoreBoard() {
    const auto& mission = battle::level().mission;
    // The first match wins, so an endless level gets the combo board whatever its mission is. A
    // level with no mission that is neither endless nor a boss fight leaves the pointer null.
    if (LevelAdapter::isWDBoss(levelIndex())) {
        scoreBoard_ = add(this, ScoreBoard::createWithStyle(ScoreBoardStyle::BossDamage), onScreen(99, 493));
    } else if (LevelAdapter::isEndless(levelIndex()) || (mission && mission->kind == LevelMission::Kind::Defense)) {
        scoreBoard_ = add(this, ScoreBoard::createWithStyle(ScoreBoardStyle::ScoreWithCombo), onScreen(124, 488));
    } else if (mission) {
        scoreBoard_ = add(this, ScoreBoard::createWithStyle(ScoreBoardStyle::Score), onScreen(99, 493));
    }
}

void MenuLayer::onEnter() {
    Layer::onEnter();
    // The crystals are watched from entering to leaving the scene; onExit drops the observer
    // again.
    observe(Notify::kUpdateBlueCrystal, [this] { manaPanel_->showCrystals(); });
}

void MenuLayer::onExit() {
    unobserveAll();
    Layer::onExit();
}

void MenuLayer::onGamePaused() { setButtonPicture(pauseButton_, "ui_pause_s.png"); }

void MenuLayer::onGameResume() { setButtonPicture(pauseButton_, "ui_pause.png"); }

void MenuLayer::onPauseClicked() {
    if (!Game::getInstance()->isPlaying()) return;
    // During the editing lesson the dialog is held back until the wood has been spent: with 1000
    // left the player gets the hint, with 999 the dialog opens.
    if (TutorialAdapter::needTutorial(TutorialKey::kPvpEditBuild) &&
        battle::menu().getHUD()->getWood() >= kWoodToSpendInTutorial) {
        UIToast::showKey(this, "pvp_edit_use_wood", 2);
    } else {
        openPauseDialog();
    }
}

void MenuLayer::onSpeedToggle(MenuItem* button) {
    Game* game = Game::getInstance();
    const float normal = BattleMgr::getInstance()->getGameSpeedUpFactorNormal();
    // No flag is kept for the button; the game's speed is the state. A speed other than the normal
    // one counts as fast, and the tap then goes back to normal.
    if (game->getGameSpeed() == normal) {
        const float fast = GlobalConfig::getInstance()->getFloatValue("gameSpeedUpFactor");
        // A setting of zero or less would stop the game, so it is replaced: 0 gives 2, while 1.5
        // stays 1.5.
        game->setGameSpeed(fast > 0 ? fast : kFallbackFastSpeed);
        setButtonPicture(button, "ui_fast_mode_s.png");
        reportEvent("btn_speed_up");
    } else {
        game->setGameSpeed(normal);
        setButtonPicture(button, "ui_fast_mode.png");
        StatisticAdapter::event("btn_speed_down");
    }
}

void MenuLayer::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    cvlog("MenuLayer::onKeyReleased back !");
    if (BattleMgr::getInstance()->getIsFirstPlayAnimation()) return;
    const Game* game = Game::getInstance();
    // Finds a dialog by its tag while the game is paused, and gives null otherwise, so a press
    // during play cannot close one of these.
    const auto popup = [game](int tag) { return game->isPause() ? battle::scene().getChildByTag(tag) : nullptr; };

    // A lesson on top keeps the key, as it does on every screen; a pause dialog would hide its hint.
    if (game->isPlaying() && battle::scene().getChildByTag(TutorialAdapter::kLayerTag)) return;
    // One press takes one branch at most, and the order decides which dialog goes first when
    // several are up: pause, then the unlock popup, then the result, then the revival offer.
    if (game->isPlaying() && !battle::scene().getChildByTag(PauseLayer::kTag)) {
        cvlog("MenuLayer::onKeyReleased add PauseLayer");
        openPauseDialog();
    } else if (Node* dialog = popup(PauseLayer::kTag)) {
        cvlog("MenuLayer::onKeyReleased remove PauseLayer");
        StatisticAdapter::event("btn_resume");
        // This closes the dialog at once, without the slide of its sound switches that the resume
        // button plays.
        closePopup(dialog);
    } else if (popup(HandbookAdapter::kPopupContainerTag)) {
        cvlog("MenuLayer::onKeyReleased remove UnlockLayer");
        UnitUnlockLayer::closeTopPopup();
    } else if ((game->isWin() || game->isGameOver()) && battle::scene().getChildByTag(BattleMgr::kResultTag)) {
        cvlog("MenuLayer::onKeyReleased remove Win or Lose Layer");
        leaveBattleForMap();
    } else if (Node* offer = popup(BattleMgr::kRevivalTag)) {
        cvlog("MenuLayer::onKeyReleased remove RevivalyLayer");
        closePopup(offer);
    }
}
