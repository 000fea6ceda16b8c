/*
 * Builds the dimmed, titled board of a battle's dialog and takes it down again, resuming the
 * battle as it goes. Both ways to close act only while the game is paused.
 */
#include "hud/BattleDialog.h"

#include "app/StatisticAdapter.h"
#include "framework/Game.h"
#include "framework/QVAnimation.h"
#include "ui/Layout.h"

using corvane::Game;
using namespace engine;
using namespace ui;

void BattleDialog::addBoard(Size size, const std::string& titleKey) {
    swallowTouches(this);
    addShade(this, 0)->runAction(fadeTo(0.2f, 128));
    board_ = addPanel(this, "ui_paper_9.png", size, screenCenter(), {147, 66, 147, 66});
    const float top = size.height - 35;
    addCaption(addPicture(board_, "popup_props_title_bg.png", {size.width / 2, top}), titleKey, FntName::Title,
               0.8055f);
    addButton(board_, "close.png", {size.width - 39, top}, [this] { onCloseClicked(); });
    QVAnimation::playDialogAnimation(board_);
}

void BattleDialog::onCloseClicked() {
    // The battle resumes only once the board has shrunk, 0.15 seconds after the press.
    board_->runAction(sequence(scaleTo(0.15f, 0.2f * minScale()), call([this] {
                                   removeAllListeners();
                                   resumeAndClose();
                               })));
}

void BattleDialog::resumeAndClose() {
    // Reported before the resume, which ends the paused state tested here.
    if (Game::getInstance()->isPause()) StatisticAdapter::event("btn_resume");
    resumeSilently();
}

void BattleDialog::resumeSilently() {
    if (!Game::getInstance()->isPause()) return;
    Game::getInstance()->resume();
    // Comes last, as it may free this dialog.
    removeFromParent();
}
