/*
 * Decides when a battle is won or lost and carries out the result. settle() picks the rules for
 * the kind of level and either ends the battle at once or hands a condition to scheduleVerdict(),
 * which tests it again after a delay. win() and lose() both go through concludeBattle(), whose
 * decided_ flag keeps settle() and a waiting verdict from deciding a second time. restart() ends
 * in replaceBattle(), which builds the next manager and scene from copied values by way of an
 * empty scene.
 */
#include "app/StatisticAdapter.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/EnemyController.h"
#include "battle/LevelAdapter.h"
#include "battle/WaveController.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/CVUserDefault.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "hud/MenuController.h"
#include "hud/RevivalLayer.h"
#include "hud/results/GameOverLayer.h"
#include "hud/results/GameWinLayer.h"
#include "hud/results/WorldBossCurtain.h"
#include "pets/PetController.h"
#include "tasks/AchievementAdapter.h"
#include "tutorial/TutorialAdapter.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/HeroController.h"
#include "worldboss/WDBossMgr.h"

using corvane::cvlog;
using corvane::CVUserDefault;
using namespace engine;

namespace {

constexpr int kRevivalZ = 8;
constexpr int kResultZ = 9;
// Marks the waiting verdict on the scene so that scheduleVerdict() can find it.
constexpr int kVerdictTag = 1;
constexpr float kVerdictDelay = 1;

// revival() raises this stored count, so the offer is not repeated until the key is set back.
bool revivalWasOffered() { return CVUserDefault::getIntForKey(BattleMgr::kRevivalKey) > 0; }

} // namespace

int BattleMgr::lives() const { return menu_->getHUD()->getLife(); }

// Both halves are needed, because the field can be empty between two waves.
bool BattleMgr::fieldIsCleared() const { return waves_->getFinished() && enemies_->getEnemies().empty(); }

void BattleMgr::settle() {
    // May be called again and again: once a result exists it does nothing.
    if (game_->isWin() || game_->isGameOver() || decided_) return;
    if (levelInfo_->mission) return settleMission(*levelInfo_->mission);
    if (LevelAdapter::isPVP(levelIndex_)) return settleArena();
    if (LevelAdapter::isPVPEdit(levelIndex_)) return;

    const bool isWorldBoss = LevelAdapter::isWDBoss(levelIndex_);
    const bool isEndless = LevelAdapter::isEndless(levelIndex_);
    if (lives() <= 0) {
        // The first time the lives run out the player is offered a revival and the battle stays
        // undecided. The world boss allows none.
        if (!isWorldBoss && !revivalWasOffered()) return revival();
        // An endless run has no other end, so it counts as a win.
        return isEndless ? win() : lose();
    }
    if (isWorldBoss) {
        // The lives are part of the condition because the last one can be lost during the delay.
        scheduleVerdict([this] { return WDBossMgr::getInstance()->isWin() && lives() > 0; });
    } else if (!isEndless) {
        scheduleVerdict([this] { return fieldIsCleared() && lives() > 0; });
    }
}

// A mission is won only once the field is cleared; reaching its target earlier does not end the
// battle. If 500 wood is wanted and the field is cleared with 480, the mission is lost, while with
// 500 a win is scheduled.
void BattleMgr::settleMission(const LevelMission& mission) {
    const HUDInfo* hud = menu_->getHUD();
    std::function<bool()> accomplished;
    switch (mission.kind) {
        case LevelMission::Kind::Killer:
            accomplished = [hud] { return hud->getMissionCount() >= hud->getMissionTargetCount(); };
            break;
        case LevelMission::Kind::WoodCollect:
            // The mission is captured by reference and read again when the verdict falls due, so
            // levelInfo_ must keep it until then.
            accomplished = [hud, &mission] {
                return hud->getLife() > 0 && hud->getWood() >= static_cast<float>(mission.count);
            };
            break;
        case LevelMission::Kind::ProtectSurvivors:
            // Tested before the field is cleared: with no survivors left the mission is lost while
            // waves are still coming.
            if (hud->getMissionCount() <= 0) return lose();
            accomplished = [this] { return fieldIsCleared() && lives() > 0 && menu_->getHUD()->getMissionCount() > 0; };
            break;
        case LevelMission::Kind::Defense: accomplished = [hud] { return hud->getLife() > 0; }; break;
    }
    // A Killer mission goes on without lives and is judged by its count alone once the field is
    // cleared.
    if (mission.kind != LevelMission::Kind::Killer && lives() <= 0) return lose();
    if (!fieldIsCleared()) return;
    return accomplished() ? scheduleVerdict(accomplished) : lose();
}

// The arena goes on while both sides have lives and the field is not cleared. A win then needs
// strictly more lives than the opponent: 3 to 2 wins, 3 to 3 loses.
void BattleMgr::settleArena() {
    const int opponentLives = menu_->getHUDArena()->getLife();
    if (lives() > 0 && opponentLives > 0 && !fieldIsCleared()) return;
    return lives() > 0 && lives() > opponentLives ? win() : lose();
}

void BattleMgr::scheduleVerdict(std::function<bool()> holds) {
    // settle() can run many times within the delay, and the tag keeps it from stacking verdicts.
    // If the condition no longer holds when the time is up, nothing is decided and a later call
    // can schedule a new one.
    if (!holds() || scene_->getActionByTag(kVerdictTag)) return;
    const auto verdict = [this, holds = std::move(holds)] {
        if (!decided_ && holds()) win();
    };
    runOnBattleClock(scene_, sequence(delay(kVerdictDelay), call(verdict)), kVerdictTag);
}

void BattleMgr::revival() {
    cvlog("BattleMgr::revival");
    // Counted when the offer is made, not when it is accepted, so the next loss of all lives goes
    // on to win() or lose().
    CVUserDefault::setIntForKey(kRevivalKey, CVUserDefault::getIntForKey(kRevivalKey) + 1);
    game_->pause();
    TutorialAdapter::remove_shadowLayer(scene_);
    scene_->addChild(RevivalLayer::create(), kRevivalZ, kRevivalTag);
}

void BattleMgr::concludeBattle() {
    // Set first, so that nothing called below can lead to a second result through settle().
    decided_ = true;
    TutorialAdapter::remove_shadowLayer(scene_);
    if (!pets_->getPets().empty()) AchievementAdapter::petShow();
    // Comes before the flush, so that whatever it puts into the user defaults is written out with
    // them.
    heroes_->flushHeroExp();
    CVUserDefault::flush();
    corvane::AudioMgr::getInstance()->stopBGM(true);
    game_->setGameSpeed(1);
}

void BattleMgr::win() {
    cvlog("BattleMgr::win");
    concludeBattle();
    if (LevelAdapter::isWDBoss(levelIndex_)) {
        corvane::playEffect("BOSS_victory");
        WDBossMgr::getInstance()->matchEnd();
        // Returns before game_->win(), so after a world boss is beaten it is decided_ that holds
        // settle() back.
        return lowerWorldBossCurtain(*scene_, "world_boss_win", true);
    }
    corvane::playEffect("ui_victory");
    game_->win();
    scene_->addChild(GameWinLayer::create(), kResultZ, kResultTag);
}

void BattleMgr::lose() {
    cvlog("BattleMgr::lose");
    concludeBattle();
    game_->gameOver();
    if (LevelAdapter::isWDBoss(levelIndex_)) {
        auto* war = WDBossMgr::getInstance();
        corvane::playEffect("BOSS_defeat");
        war->matchEnd();
        // Running out of time against the world boss is a defeat too and differs only in the
        // curtain shown.
        return lowerWorldBossCurtain(*scene_, war->getIsTimeout() ? "world_boss_timeout" : "world_boss_lose", false);
    }
    corvane::playEffect("ui_gameover");
    scene_->addChild(GameOverLayer::create(), kResultZ, kResultTag);
}

void BattleMgr::restart() {
    cvlog("BattleMgr::restart");
    // The match is closed here because a restart goes through neither win() nor lose().
    if (LevelAdapter::isWDBoss(levelIndex_)) WDBossMgr::getInstance()->matchEnd();
    StatisticAdapter::restartLevel(waves_->getWaveIndex(), static_cast<int>(levelInfo_->waves.size()),
                                   LevelAdapter::getLevelName(levelIndex_));

    // An endless battle meets the same waves again, and its later ones grow from the same seed.
    const bool keepsWaves = LevelAdapter::isEndless(levelIndex_) && levelInfo_->generateWavesInfo;
    // Holds its own copy of the level, because this manager is gone when the function runs on the
    // new one.
    const auto restoreWaves = [kept = keepsWaves ? *levelInfo_ : LevelInfo()](BattleMgr& fresh) {
        LevelInfo& level = *fresh.getLevelInfo();
        if (!kept.generateWavesInfo || !level.generateWavesInfo) return;
        level.waves = kept.waves;
        level.generateWavesInfo->seed = kept.generateWavesInfo->seed;
    };
    replaceBattle(battleFileName_, scene_->getUserSelectedHeroNames(), levelIndex_, restoreWaves);
}

void BattleMgr::replaceBattle(std::string file, std::vector<std::string> heroNames, int levelIndex,
                              std::function<void(BattleMgr&)> prepare, std::function<void(BattleScene&)> adjust) {
    setReleaseResource(false);
    // By the interlude's first action the old scene has ended, and this manager with it.
    auto* interlude = Scene::create();
    // Captures values only and not this. getInstance() inside the call therefore gives the next
    // battle's manager.
    interlude->runAction(call([file = std::move(file), heroNames = std::move(heroNames), levelIndex,
                               prepare = std::move(prepare), adjust = std::move(adjust)] {
        BattleMgr& fresh = *getInstance();
        if (!fresh.loadWithFile(file)) return;
        // Runs before the scene is built, so the scene starts from the restored waves. adjust
        // needs the finished scene and runs before it is shown.
        if (prepare) prepare(fresh);
        loadPrototypes(levelIndex);
        auto* scene = BattleScene::createWithFile(file, heroNames, levelIndex);
        if (adjust) adjust(*scene);
        Director::getInstance()->replaceScene(scene);
    }));
    Director::getInstance()->replaceScene(interlude);
}
