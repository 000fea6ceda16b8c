/*
 * Ends a world-boss battle with a single chain of actions on a curtain laid over the scene. The
 * chain darkens the scene, holds, reports the result through `closeBattle`, and leaves through
 * `returnToMap` after a last wait. A touch can cut only that last wait short, because the listener
 * is added once the result has been reported.
 */
#include "hud/results/WorldBossCurtain.h"

#include "app/StatisticAdapter.h"
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Game.h"
#include "hud/BattleExit.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr int kCurtainZ = 7;
constexpr int kCurtainTag = 100931;

void closeBattle(bool won) {
    const BattleMgr* battle = BattleMgr::getInstance();
    const int level = battle->getLevelIndex(), minutes = battle->getSystemTimeElapsed() / 60;
    if (won) {
        StatisticAdapter::levelWin(LevelAdapter::getLevelName(level), minutes, 3, level);
    } else {
        StatisticAdapter::levelLose(LevelAdapter::getLevelName(level), minutes, level, true);
    }
    corvane::CVUserDefault::flush();
    corvane::AudioMgr::getInstance()->stopBGM(true);
    battle->getGame()->pause();
}

// Both the touch and the end of the chain lead here. Dropping the listener and the actions first
// keeps the other one from leaving a second time.
void returnToMap(Node* curtain) {
    curtain->removeAllListeners();
    curtain->stopAllActions();
    leaveBattleForMap();
}

} // namespace

void lowerWorldBossCurtain(Node& scene, const std::string& textKey, bool won) {
    // It multiplies the scene by its colour, which goes from white to black.
    auto* curtain = LayerColor::create({255, 255, 255, 255});
    // Source times destination plus nothing: white leaves a pixel as it is, and black turns it
    // black.
    curtain->setBlendFunc({BlendFactor::DstColor, BlendFactor::Zero});
    scene.addChild(curtain, kCurtainZ, kCurtainTag);

    // A child of the scene and not of the curtain, so the curtain's tint and fade are not applied
    // to it.
    Label* lastWord = wrap(addText(&scene, textKey, FntName::Content, screenCenter().z(kCurtainZ)), 450 * minScale(),
                           TextAlign::Center);
    lastWord->setOpacity(0);
    lastWord->runAction(fadeIn(1.5f));
    const bool isLong = StringTunables::isLocaleRussian() || StringTunables::isLocaleGerman();
    addText(curtain, "tap_to_continue", FntName::Title, onScreen(isLong ? 768 : 848, 43).scaled(0.6277778f));

    const auto close = [=] {
        closeBattle(won);
        curtain->addTouchListener([=](const Touch&) {
            returnToMap(curtain);
            return true;
        });
    };
    // The result is reported after 0.8 + 2 + 1 = 3.8 seconds, and the map follows 3 seconds later
    // unless a touch comes first.
    curtain->runAction(sequence(tintTo(0.8f, kBlack), delay(2), fadeOut(1), call(close), delay(3), call(returnToMap)));
}
