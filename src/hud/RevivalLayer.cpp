/*
 * Offers the player a way on after defeat, paid for with a video or with blue crystals. The choice
 * between the two is settled in init, and accept follows it: crystals lead straight to revival,
 * while a video gets there through the notification that is observed between onEnter and onExit.
 * Either way revival resets the field, resumes the game and removes the dialog.
 */
#include "hud/RevivalLayer.h"

#include "app/StatisticAdapter.h"
#include "app/bridges/Advertising.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/EnemyController.h"
#include "battle/WaveController.h"
#include "economy/CrystalManager.h"
#include "economy/EconomyAdapter.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "hud/MenuController.h"
#include "ui/Layout.h"

using corvane::cvlog;
using namespace engine;
using namespace ui;

namespace {

constexpr int kLivesGiven = 5;
constexpr char kVideoPlace[] = "video_revive";

} // namespace

bool RevivalLayer::init() {
    addBoard({566, 341}, "game_title_revive");
    // Asked once and handed on to accept, so that a yes does what the board offers even if a video
    // comes or goes in the meantime.
    const bool byVideo = VungleVideo::getInstance()->isReviveVideoAdAvailable();
    const std::string offer =
        byVideo ? StringTunables::getString("game_revive_by_video")
                : StringTunables::format("game_revive", static_cast<int>(EconomyAdapter::getSaveMeCost()));
    wrap(addLabel(board_, offer, FntName::Content, at(32, 243).anchored(0, 1).scaled(0.833f).tinted(kInk)), 505);
    // The hearts stand 55 apart from x 173, which puts the third of five at 283, the middle of the
    // 566 wide board.
    for (int life = 0; life < kLivesGiven; ++life) addPicture(board_, "ui_hp.png", {173.0 + 55 * life, 120});
    addAnswer("ui_button_yes", "ui_button.png", 402, [this, byVideo] { accept(byVideo); });
    // Declining is the lesser answer, and looks it, as Cancel does beside Buy.
    addAnswer("ui_button_no", "ui_btn_grey.png", 166, [this] { resumeSilently(); });
    return true;
}

void RevivalLayer::addAnswer(const char* captionKey, const char* picture, float x, std::function<void()> onTap) {
    addCaption(addPlainButton(board_, picture, {x, 25}, std::move(onTap)), captionKey, FntName::Button, 0.916f);
}

void RevivalLayer::onEnter() {
    cvlog("RevivalLayer::onEnter");
    BattleDialog::onEnter();
    observe(Notify::kVungleVideoCompleted, [this] { onVideoCompleted(); });
}

void RevivalLayer::onExit() {
    cvlog("RevivalLayer::onExit");
    unobserveAll();
    BattleDialog::onExit();
}

void RevivalLayer::accept(bool byVideo) {
    // The game is running again after revival, so a further tap on yes neither pays nor starts a
    // video.
    if (!corvane::Game::getInstance()->isPause()) return;

    const int price = static_cast<int>(EconomyAdapter::getSaveMeCost());
    if (byVideo) {
        StatisticAdapter::video_watch(kVideoPlace);
        VungleVideo::getInstance()->playVideoAdRevive();
    } else if (CrystalManager::getInstance()->addCoin(CrystalType::Blue, -price)) {
        CrystalManager::flush();
        StatisticAdapter::buy("buy_revival", 1, price);
        StatisticAdapter::blueC_use("revival", price);
        revival();
    } else {
        // The crystals could not be taken, so nothing is reported and the offer stays open beneath
        // this dialog.
        addChild(BuyMaxCrystalDialog::create(nullptr, true));
    }
}

void RevivalLayer::onVideoCompleted() {
    cvlog("onVideoCompleted");
    StatisticAdapter::video_end(kVideoPlace);
    revival();
}

void RevivalLayer::revival() {
    // The field is cleared before the wave restarts, so that the sweep can't take the enemies of
    // the new run.
    battle::enemies().clearEnemies();
    battle::menu().reduceLife(-kLivesGiven - battle::menu().getHUD()->getLife(), false);
    BattleMgr::getInstance()->getWaveController()->restartWave();
    corvane::Game::getInstance()->resume();
    removeFromParent();
}
