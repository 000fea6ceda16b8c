/*
 * Runs a level's waves as a small state machine that update() advances by the frame time.
 * beginWave copies a wave into wave_, countDown takes it through its delay and its flag countdown,
 * update then releases the enemies, and finishWave begins the next wave or sets finished_.
 * Skipping and reviving only change the timers of that copy, so the level's own waves keep their
 * values. The level has to be set before init, which reads it at once.
 */
#include "battle/WaveController.h"

#include <algorithm>

#include "app/StatisticAdapter.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/EnemyController.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapInfo.h"
#include "battle/map/MapLayer.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/Game.h"
#include "framework/Log.h"
#include "hud/MenuLayer.h"
#include "hud/OverlayMapLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "units/enemies/EnemyProto.h"
#include "worldboss/WDBoss.h"
#include "worldboss/WDBossMgr.h"

using corvane::cvlog;
using namespace engine;

namespace {

constexpr int kRoadsPerArenaSide = 5;
constexpr int kLeastBossLevel = 3;
constexpr char kBossMusic[] = "bgm_battle_boss";

int levelIndex() { return BattleMgr::getInstance()->getLevelIndex(); }

/// The index of the first flag or sign that stands for the road, or -1.
int markerOf(const std::vector<TipInfo>& markers, int road) {
    const auto found =
        std::ranges::find_if(markers, [=](const TipInfo& tip) { return std::ranges::count(tip.roadIndexs, road) > 0; });
    return found == markers.end() ? -1 : static_cast<int>(found - markers.begin());
}

/// Strong arena players meet strong enemies.
void matchToForces(EnemyInfo& info) {
    constexpr float kForcePerStep = 200000;
    const auto* arena = ArenaMgr::getInstance();
    const float force = static_cast<float>(arena->getForceValue()) + static_cast<float>(arena->getEnemyForceValue());
    // The steps keep their fraction. Forces of 300000 together give 1.5 steps, so health and
    // damage are multiplied by 2.5 and the speed factor becomes 1.25; from 400000 on the steps
    // stay at 2.
    const float steps = std::clamp(std::trunc(force) / kForcePerStep, 0.0f, 2.0f);
    info.hpFactor *= steps + 1;
    info.damageFactor *= steps + 1;
    // Replaces the speed factor from the level file, whereas the two above are multiplied.
    info.speedFactor = steps / 6 + 1;
}

bool nextWaveHintIsDue() {
    return !TutorialAdapter::needTutorial(TutorialKey::kEnemyDestination) &&
           TutorialAdapter::needTutorial(TutorialKey::kNextWave);
}

void closeHint(const char* key) {
    corvane::Game::getInstance()->resume();
    TutorialAdapter::remove_shadowLayer(&battle::scene());
    TutorialAdapter::finishTutorial(key);
}

} // namespace

// Puts the timers in the state that countDown recognises as a skipped wait. With delay and
// delayElapsed equal, the flags aren't shown again, and the -1 lets the countdown still end
// through its usual branch.
void WaveController::CountingWave::skipWaiting() {
    delay = delayElapsed = tipDur = 0;
    tipElapsed = -1;
}

void WaveController::init() {
    waveIndex_ = 0;
    updateWaveLabel(0, waveCount());
    // A level without waves is finished from the start and leaves wave_ empty, which update and
    // nextWaveImmediately both check.
    finished_ = level_->waves.empty();
    if (!finished_) {
        beginWave(0);
        tipsAppear(*wave_);
        cvlog("WaveController::onStart, waveIndex = %d, totalWaves = %ld", waveIndex_, waveCount());
    }
    addRoadSigns();
}

void WaveController::beginWave(int index) {
    waveIndex_ = index;
    wave_ = CountingWave{level_->waves[index]};
}

void WaveController::update(float dt) {
    // Whole milliseconds only: a frame of 0.0168 s counts as 16.
    const int step = static_cast<int>(dt * 1000);
    if (finished_ || !wave_ || !countDown(*wave_, step)) return;
    // Reached in the update after the one that released the last enemy.
    if (wave_->nextEnemy == wave_->enemies.size()) return finishWave();
    wave_->enemyElapsed += step;
    // At most one enemy leaves per update, so three enemies with delay 0 take three updates. Time
    // beyond the delay isn't carried over to the next enemy.
    if (wave_->enemyElapsed < wave_->enemies[wave_->nextEnemy].delay) return;
    wave_->enemyElapsed = 0;
    produceEnemy(wave_->enemies[wave_->nextEnemy++]);
}

bool WaveController::countDown(CountingWave& wave, int step) {
    const bool wasDelayed = wave.delayElapsed < wave.delay;
    // delayElapsed starts at -1, so even a wave with delay 0 counts as delayed once and gets its
    // flags shown when the delay ends.
    wave.delayElapsed += step;
    if (wave.delayElapsed < wave.delay) return false;
    if (wasDelayed) {
        cvlog("WaveController::wave delay elapse %d, total %d", wave.delayElapsed, wave.delay);
        cvlog("WaveController::tipsAppear, tip duration = %d", wave.tipDur);
        if (wave.tipDur != 0) tipsAppear(wave);
    }
    // A negative tipDur holds the wave back for good, until skipWaiting sets it to 0.
    if (wave.tipDur < 0) return false;

    // Starts a skipped countdown just below zero so that this same step crosses it: with a step of
    // 16 it goes from -8 to 8, and the branch for the end of the countdown runs.
    if (wave.tipDur == 0 && wave.tipElapsed == -1) wave.tipElapsed = -(step / 2);
    const bool wasCounting = wave.tipElapsed < wave.tipDur;
    wave.tipElapsed += step;
    if (wave.tipElapsed < wave.tipDur) {
        battle::scene().getOverlayMapLayer()->tipsStep(
            wave.tipDur == 0 ? 1 : static_cast<float>(wave.tipElapsed) / wave.tipDur);
        return false;
    }
    // True only in the step that crosses the end, so the flags, music and label change once per
    // countdown. The label counts from 1: index 0 of 10 waves shows as 1/10.
    if (wasCounting) {
        cvlog("WaveController::tip duration elapse %d", wave.tipElapsed);
        tipsDisappear(wave);
        updateWaveLabel(waveIndex_ + 1, waveCount());
    }
    return true;
}

void WaveController::finishWave() {
    cvlog("WaveController::wave finished");
    // Leaves wave_ empty after the last wave; waveIndex_ then stays on that last wave.
    wave_.reset();
    finished_ = waveIndex_ + 1 >= waveCount();
    if (finished_) return cvlog("WaveController::all wave finished");
    beginWave(waveIndex_ + 1);
    // The new wave is already a copy in wave_, so it would stay valid even if the level's list of
    // waves grew here.
    BattleMgr::getInstance()->generateWave();
    cvlog("WaveController::nextWave, waveIndex = %d, totalWaves = %ld", waveIndex_, waveCount());
}

int WaveController::nextWaveImmediately() {
    StatisticAdapter::nextWaveEvent("btn_next_wave", LevelAdapter::getLevelName(levelIndex()), waveIndex_);
    if (nextWaveHintIsDue()) {
        closeHint(TutorialKey::kNextWave);
        if (TutorialAdapter::needTutorial(TutorialKey::kWood)) {
            runAfterBattleDelay(
                3, call([] { TutorialAdapter::add_tutorial_wood(&battle::scene(), BattleScene::kTutorialZ, false); }));
        }
    }
    if (!BattleMgr::getInstance()->getIsFirstPlayAnimation()) corvane::playEffect("ui_next_wave");
    if (!wave_) return 0;
    // Must be worked out before skipWaiting clears both values: 4000 ms into a countdown of 10000
    // the answer is 6000.
    const int skipped = wave_->tipDur > 0 ? wave_->tipDur - wave_->tipElapsed : 0;
    wave_->skipWaiting();
    cvlog("WaveController::nextWaveImmediately, waveIndex = %d, totalWaves = %ld", waveIndex_, waveCount());
    BattleMgr::getInstance()->battleStarted();
    return skipped;
}

void WaveController::restartWave() {
    if (level_->waves.empty()) return;
    // Index 5 goes back to 4, and index 0 stays where it is.
    beginWave(std::max(waveIndex_ - 1, 0));
    wave_->skipWaiting();
    // The last wave may already have gone out, and update does nothing while this flag is set.
    finished_ = false;
    cvlog("WaveController::restartWave, waveIndex = %d, totalWaves = %ld", waveIndex_, waveCount());
}

void WaveController::produceEnemy(EnemyInfo info) {
    if (LevelAdapter::isWDBoss(levelIndex())) {
        if (auto* boss = dynamic_cast<WDBoss*>(battle::unit(WDBossMgr::getInstance()->getWDBossId())))
            boss->onProduceEnemy(info);
    }
    if (LevelAdapter::isPVP(levelIndex())) {
        matchToForces(info);
        if (info.pvpFT == PVPFaction::None) info.pvpFT = PVPFaction::Red;
        battle::enemies().produceEnemy(info);
        // Its twin walks the mirrored road for the other side.
        info.pvpFT = PVPFaction::Blue;
        // Roads 0 to 4 have their mirror five further on, so road 2 becomes 7. Any other index is
        // kept.
        if (info.roadIndex >= 0 && info.roadIndex < kRoadsPerArenaSide) info.roadIndex += kRoadsPerArenaSide;
    }
    battle::enemies().produceEnemy(info);
}

void WaveController::tipsAppear(const WaveInfo& wave) const {
    if (LevelAdapter::isPVPEdit(levelIndex())) return;
    // Maps a marker's index to 1 if at least one enemy of the wave there flies, else 0. Roads
    // without a marker share the key -1, and an enemy without a prototype counts as ground.
    std::map<int, int> styles;
    for (const EnemyInfo& enemy : wave.enemies) {
        const RoleProto* proto = UnitFactory::getInstance()->getRoleProto(enemy.name);
        styles[markerOf(BattleMgr::getInstance()->getMapInfo()->getTips(), enemy.roadIndex)] |=
            proto && proto->moveType == RoleType::Air;
    }
    battle::scene().getOverlayMapLayer()->tipsAppear(styles);
    if (wave.tipDur > 0 && nextWaveHintIsDue())
        TutorialAdapter::add_next_wave(&battle::scene(), BattleScene::kTutorialZ);
}

void WaveController::tipsDisappear(const WaveInfo& wave) const {
    battle::scene().getOverlayMapLayer()->tipsDisappear();
    if (TutorialAdapter::needTutorial(TutorialKey::kEnemyDestination)) closeHint(TutorialKey::kEnemyDestination);
    const bool bringsBoss = std::ranges::any_of(wave.enemies, [](const EnemyInfo& enemy) {
        const EnemyProto* proto = UnitFactory::getInstance()->getEnemyProto(enemy.name);
        return proto && proto->bossLevel >= kLeastBossLevel;
    });
    // Music that is already the boss theme plays on instead of starting again with the next boss
    // wave.
    if (auto* audio = corvane::AudioMgr::getInstance(); bringsBoss && audio->getBGMEvent() != kBossMusic) {
        audio->stopBGM(true);
        audio->switchBGM(kBossMusic);
    }
    BattleMgr::getInstance()->battleStarted();
}

void WaveController::addRoadSigns() const {
    std::vector<int> signs;
    for (const WaveInfo& wave : level_->waves) {
        for (const EnemyInfo& enemy : wave.enemies) {
            const int sign = markerOf(BattleMgr::getInstance()->getMapInfo()->getSigns(), enemy.roadIndex);
            // Many enemies share a road, so each sign is kept once, in the order of first use.
            if (sign >= 0 && std::ranges::count(signs, sign) == 0) signs.push_back(sign);
        }
    }
    battle::scene().getMapLayer()->addRoadSigns(signs);
}

void WaveController::updateWaveLabel(int current, int total) const {
    if (Label* label = battle::scene().getMenuLayer()->getWaveLabel()) {
        label->setString(corvane::format(LevelAdapter::isEndless(levelIndex()) ? "%d" : "%d/%d", current, total));
    }
}
