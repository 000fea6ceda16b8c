/*
 * Takes a snapshot of the running battle as plain values, so that the reward rules need not touch
 * the scene. Lives and mission counters come from the HUD, the waves from the wave controller and
 * the level. Call it while the battle and its HUD still exist.
 */
#include "economy/BattleOutcome.h"

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/WaveController.h"
#include "battle/level/LevelInfo.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/ScoreBoard.h"

namespace {

BattleOutcome::Goal goalOf(const std::optional<LevelMission>& mission) {
    // A level without a mission is judged like a defense, by the lives that are left.
    if (!mission || mission->kind == LevelMission::Kind::Defense) return BattleOutcome::Goal::KeepLives;
    return mission->kind == LevelMission::Kind::ProtectSurvivors ? BattleOutcome::Goal::SaveSurvivors
                                                                 : BattleOutcome::Goal::ReachCount;
}

} // namespace

BattleOutcome BattleOutcome::ofRunningBattle() {
    const BattleMgr& battle = *BattleMgr::getInstance();
    const HUDInfo& hud = *battle.getMenuController()->getHUD();
    const MenuLayer* controlBar = battle.getBattleScene()->getMenuLayer();
    // Without a control bar or a board the score stays empty, which the reward rules tell apart
    // from a score of 0.
    const ScoreBoard* board = controlBar ? controlBar->getScoreBoard() : nullptr;
    return {.levelIndex = battle.getLevelIndex(),
            .life = hud.getLife(),
            .initialLife = hud.getInitialLife(),
            .waveIndex = battle.getWaveController()->getWaveIndex(),
            .waveCount = static_cast<int>(battle.getLevelInfo()->waves.size()),
            .goal = goalOf(battle.getLevelInfo()->mission),
            .missionCount = hud.getMissionCount(),
            .missionTargetCount = hud.getMissionTargetCount(),
            .score = board ? std::optional(board->getScore()) : std::nullopt};
}
