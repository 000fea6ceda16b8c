/*
 * Stops the battle's music before starting the menus', then opens the map for the mode the battle
 * came from.
 */
#include "hud/BattleExit.h"

#include "framework/AudioMgr.h"
#include "ui/UIAdapter.h"
#include "ui/campaign/LevelTunables.h"

void switchToMenuMusic() {
    auto* audio = corvane::AudioMgr::getInstance();
    audio->stopBGM(true);
    audio->switchBGM("bgm_ui");
}

void leaveBattleForMap() {
    switchToMenuMusic();
    UIAdapter::backToUIMap(LevelTunables::getPreBattleMode());
}
