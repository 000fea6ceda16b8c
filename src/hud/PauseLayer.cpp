/*
 * Halts the battle and offers the ways on from there: resume, leave, restart, give up or save a
 * defence, depending on the level. The game is paused before the dialog is built, and the button
 * handlers decide how it ends. Leaving and restarting record the loss before they let go of the
 * battle, since they read its waves and level. Saving waits for an answer from the arena, then
 * leaves for the map.
 */
#include "hud/PauseLayer.h"

#include "app/StatisticAdapter.h"
#include "app/bridges/Advertising.h"
#include "arena/ArenaMgr.h"
#include "arena/PvpUIAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "battle/WaveController.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "hud/BattleExit.h"
#include "hud/MenuController.h"
#include "tasks/DailyTaskMgr.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/Layout.h"
#include "ui/ProgressLayer.h"
#include "ui/UIToast.h"
#include "units/heroes/HeroController.h"
#include "worldboss/WDBossMgr.h"

using corvane::AudioMgr;
using namespace engine;
using namespace ui;

namespace {

constexpr char kBusyOverlay[] = "colorLayer";
constexpr float kToastSeconds = 2;
constexpr int kAllLives = 99999;

int levelIndex() { return battle::scene().getLevelIndex(); }

bool teachesSaving() { return TutorialAdapter::needTutorial(TutorialKey::kPvpEditBuild); }

// Returns the state read back after the change, which addSwitch uses to set the off mark.
bool toggleMusic() {
    AudioMgr* audio = AudioMgr::getInstance();
    audio->setBGMOn(!audio->getBGMOn());
    return audio->getBGMOn();
}

bool toggleSound() {
    AudioMgr* audio = AudioMgr::getInstance();
    audio->setSEOn(!audio->getSEOn());
    return audio->getSEOn();
}

/// A battle that is given up in its second half counts as lost.
void countLoss() {
    // The division drops the remainder: with 5 waves the loss counts from wave index 2, with 10
    // from index 5.
    if (BattleMgr::getInstance()->getWaveController()->getWaveIndex() >= std::ssize(battle::level().waves) / 2)
        LevelAdapter::gameOnLose(levelIndex());
}

void reportLoss() {
    StatisticAdapter::levelLose(battle::level().name, BattleMgr::getInstance()->getSystemTimeElapsed() / 60,
                                levelIndex(), false);
}

void leaveForMap() {
    playButtonSound();
    leaveBattleForMap();
}

} // namespace

void PauseLayer::open() {
    corvane::Game::getInstance()->pause();
    // The tag is how the control bar's back key finds the dialog, both to avoid opening a second
    // one and to close this one.
    battle::scene().addChild(create(), kZOrder, kTag);
}

bool PauseLayer::init() {
    // Set before the buttons are added, because it chooses among them; onExit reads it again.
    editsDefense_ = battle::isPVPEdit();
    addBoard({566, 287}, "dialog_title_pause");
    addButtons();
    musicButton_ = addSwitch("ui_music.png", 400, AudioMgr::getInstance()->getBGMOn(), toggleMusic);
    soundButton_ = addSwitch("ui_sound.png", 470, AudioMgr::getInstance()->getSEOn(), toggleSound);

    // Hero experience and daily tasks are flushed on opening, so this is done whichever button is
    // pressed next.
    battle::heroes().flushHeroExp();
    DailyTaskMgr::getInstance()->flush();
    if (teachesSaving()) TutorialAdapter::add_pvp_save(this, BattleScene::kTutorialZ);
    return true;
}

void PauseLayer::addButtons() {
    // A compact dialog has two buttons, at 164 and 383. Otherwise there are three, at 114, 276 and
    // 433, and resume gives up the right-hand place to the save button when a defence is edited.
    const bool compact =
        battle::isPVP() || LevelAdapter::isExpedition(levelIndex()) || LevelAdapter::isWDBoss(levelIndex());
    if (battle::isPVP()) {
        addChoice("ui_p_menu.png", "pvp_give_up", 164, &PauseLayer::onGiveUpClicked);
    } else {
        addChoice("ui_p_menu.png", "ui_button_menu", compact ? 164 : 114, &PauseLayer::onBackToMenuClicked);
    }
    if (editsDefense_) {
        addChoice("map_pvp_upload_btn.png", "pvp_save", 433, &PauseLayer::onSaveClicked);
    } else if (!compact) {
        addChoice("ui_p_replay.png", "ui_button_restart", 276, &PauseLayer::onRestartClicked);
    }
    addChoice("ui_p_resume.png", "ui_button_resume",
              compact         ? 383
              : editsDefense_ ? 276
                              : 433,
              &PauseLayer::onResumeClicked);
}

void PauseLayer::addChoice(const char* picture, const char* captionKey, float x, void (PauseLayer::*onTap)()) {
    MenuItem* button = addButton(board_, picture, {x, 137}, [this, onTap] { (this->*onTap)(); });
    addText(button, captionKey, FntName::Button, at(button->getContentCenter().x, -20).scaled(0.846154f));
}

Node* PauseLayer::addSwitch(const char* picture, float y, bool on, bool (*toggle)()) {
    // The button is made without a callback, because the callback needs the off mark, and the mark
    // needs the button as its parent. It starts near the pause button and slides down to its own
    // height.
    MenuItem* button = addButton(this, picture, onScreen(920, 530), {});
    Sprite* offMark = addPicture(button, "offflag.png", centerOf(button));
    offMark->setVisible(!on);
    button->setCallback([offMark, toggle] { offMark->setVisible(!toggle()); });
    button->runAction(spawn(easeIn(moveTo(0.2f, ui::toScreen({920, y})), 2), fadeIn(0.2f)));
    return button;
}

void PauseLayer::onEnter() {
    corvane::cvlog("PauseLayer::onEnter");
    BattleDialog::onEnter();
    StatisticAdapter::event_countly("WATCH_Banner");
    Ad::getInstance()->display(0);
}

void PauseLayer::onExit() {
    corvane::cvlog("PauseLayer::onExit");
    BattleDialog::onExit();
    Ad::getInstance()->hide();
    // The arena manager outlives the dialog, so the callback set by a submission is cleared here.
    if (editsDefense_) ArenaMgr::getInstance()->setSubmitDefenseCallback({});
}

void PauseLayer::onResumeClicked() {
    playButtonSound();
    const auto slideAway = [] { return easeExponentialIn(moveTo(0.3f, ui::toScreen({922, 530}))); };
    musicButton_->runAction(slideAway());
    // Both switches slide for the same 0.3 seconds, so closing from one of them is enough, and it
    // happens once.
    soundButton_->runAction(sequence(slideAway(), call([this] { resumeAndClose(); })));
}

void PauseLayer::onBackToMenuClicked() {
    StatisticAdapter::event("btn_backToMenu", battle::level().name);
    countLoss();
    if (LevelAdapter::isWDBoss(levelIndex())) WDBossMgr::getInstance()->matchEnd();
    // The statistics get a loss only if the battle had begun. This is separate from countLoss,
    // which goes by the wave reached.
    if (BattleMgr::getInstance()->getBattleStarted()) reportLoss();
    leaveForMap();
}

void PauseLayer::onGiveUpClicked() {
    resumeSilently();
    // Giving up is played as losing far more lives than a side is meant to have, and the battle
    // manager draws the verdict from the counter. That is why the battle is resumed first.
    battle::menu().reduceLife(kAllLives, false);
}

void PauseLayer::onRestartClicked() {
    playButtonSound();
    countLoss();
    reportLoss();
    BattleMgr::getInstance()->restart();
}

void PauseLayer::onSaveClicked() {
    playButtonSound();
    if (teachesSaving()) TutorialAdapter::remove_shadowLayer(this);
    ArenaMgr* arena = ArenaMgr::getInstance();
    arena->saveDefenseTowers();
    arena->saveHeroes();
    arena->saveTalent();
    PvpUIAdapter::uploadedDefense();
    // The defence is stored locally before it is submitted, so a failed upload does not undo the
    // saving.
    corvane::CVUserDefault::flush();

    // The overlay goes up before the request, so it is already there to be removed even if the
    // answer comes at once.
    addChild(ProgressLayer::create(nullptr), 0, kBusyOverlay);
    // The answer is dropped if the dialog has gone by then, as the handler uses its members.
    arena->submitDefense(whileAlive(this, [this](bool uploaded) { onPvpSubmitResult(uploaded); }));
}

void PauseLayer::onPvpSubmitResult(bool uploaded) {
    removeChildByName(kBusyOverlay);
    UIToast::showKey(this, uploaded ? "pvp_submit_success" : "pvp_submit_fail", kToastSeconds);
    // The lesson ends on a failed upload too, and the battle is left for the map in both cases.
    if (teachesSaving()) TutorialAdapter::finishTutorial(TutorialKey::kPvpEditBuild);
    // The toast goes with the battle, so the map waits until it has been read.
    swallowTouches(this)->priority = -1;
    runAction(sequence(delay(kToastSeconds), call(leaveForMap)));
}
