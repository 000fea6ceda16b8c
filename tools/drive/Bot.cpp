/*
 * Drives a running battle frame by frame until it is decided, left or has run too long, and sums
 * it up in a report. A frame records the figures, acts if it is a decision frame, folds the units
 * into the checksum and then steps the session. A decision deals with lessons and popups first, as
 * they can block play, and only then spends wood, casts and moves heroes. The builder and the
 * hovering state live as long as the battle, so plans carry over between decisions.
 */
#include "drive/Bot.h"

#include <bit>
#include <chrono>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/EnemyController.h"
#include "battle/WaveController.h"
#include "drive/Builder.h"
#include "drive/Inspector.h"
#include "drive/Pupil.h"
#include "drive/Session.h"
#include "drive/Tactics.h"
#include "framework/Game.h"
#include "framework/Json.h"
#include "hud/MenuController.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/handbook/HandbookAdapter.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerController.h"

namespace {

constexpr int kLongestBattleFrames = 60 * 60 * 90;
// Orders and standoff checks fall on decision frames because their intervals are multiples of this
// one: 180 / 30 gives one decision in six, 2400 / 30 one in eighty.
constexpr int kFramesPerDecision = 30;
constexpr int kFramesPerOrder = 180;
constexpr int kFramesOfPatience = 2400;
constexpr int kFramesToPrepare = 480;

// Xor and then multiply makes the sum depend on the order of the values, so two runs agree only if
// their tables list the same units in the same order. The floats go in by their bits, so the
// smallest drift in a position shows.
void mixUnits(std::uint64_t& checksum) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    const auto mixAll = [&](const auto& table) {
        for (const Unit* unit : table) {
            for (float value :
                 {static_cast<float>(unit->getID()), unit->getHPLeft(), unit->getPosition().x, unit->getPosition().y}) {
                checksum = (checksum ^ std::bit_cast<std::uint32_t>(value)) * kPrime;
            }
        }
    };
    mixAll(battle::towers().getTowers());
    mixAll(battle::heroes().getHeros());
    mixAll(battle::enemies().getEnemies());
}

} // namespace

std::string BattleReport::json() const {
    // The checksum goes out as a string because many JSON readers keep numbers as doubles, which
    // are exact only up to 2^53.
    return json::Object()
        .add("level", level)
        .add("outcome", outcome)
        .add("lives", lives)
        .add("wave", wave)
        .add("battle_seconds", battleSeconds)
        .add("wall_seconds", wallSeconds)
        .add("checksum", std::to_string(checksum))
        .str();
}

BattleReport Bot::play() {
    if (!session_.isInBattle()) throw DriveError("expected a battle, found " + inspect::screenName());
    const auto start = std::chrono::steady_clock::now();
    BattleReport report{.level = BattleMgr::getInstance()->getLevelIndex(), .outcome = "stalled"};
    Builder builder(style_.onlyKind);
    tactics::Hovering hovering;
    for (int frame = 0; frame < kLongestBattleFrames && session_.isInBattle(); ++frame) {
        const BattleMgr& manager = *BattleMgr::getInstance();
        report.lives = battle::menu().getHUD()->getLife();
        report.wave = manager.getWaveController()->getWaveIndex() + 1;
        report.battleSeconds = manager.getBattleTimeElapsed();
        if (manager.isDecided()) {
            report.outcome = inspect::battleOutcome();
            break;
        }
        // Decisions fall on frames 29, 59, 89 and so on. Answering a hint uses up the whole
        // decision.
        if (frame % kFramesPerDecision == kFramesPerDecision - 1 && !answerLesson()) {
            closeInterruptions();
            if (!isHeldByLesson()) {
                if (!style_.idle) {
                    builder.spend();
                    tactics::castSpells();
                    if (frame % kFramesPerOrder < kFramesPerDecision) tactics::moveHeroes();
                    if (frame % kFramesOfPatience < kFramesPerDecision && manager.getWaveController()->getFinished())
                        tactics::breakStandoff(hovering);
                }
                // This stands outside the idle check, so an idle bot starts the battle too. The
                // first decision at or after frame 480 is frame 509.
                if (!manager.getBattleStarted() && frame >= kFramesToPrepare)
                    manager.getWaveController()->nextWaveImmediately();
            }
        }
        // Mixed before the step, so the sum covers the state that each step starts from; a decided
        // battle breaks out above and adds nothing more.
        mixUnits(report.checksum);
        session_.step();
    }
    // A verdict breaks the loop while the battle is still on screen, so this replaces only
    // "stalled".
    if (!session_.isInBattle()) report.outcome = "left";
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

bool Bot::answerLesson() { return style_.answersLessons && answerHint(session_); }

bool Bot::isHeldByLesson() const {
    return style_.answersLessons && battle::scene().getChildByName(TutorialAdapter::kHoldName);
}

/// Skips the hints, unless it heeds them, puts the new-unit cards away and declines a revival.
void Bot::closeInterruptions() {
    BattleScene& scene = battle::scene();
    const bool showsLesson =
        scene.getChildByName(TutorialAdapter::kLayerName) || scene.getChildByTag(TutorialAdapter::kLayerTag);
    if (showsLesson && !style_.answersLessons) {
        // Finishes every listed lesson, not just the one in view.
        for (const char* key : TutorialKey::kAll) TutorialAdapter::finishTutorial(key);
        TutorialAdapter::remove_shadowLayer(&scene);
    }
    // The cards and the revival offer are looked for only while the game is paused. Both go before
    // it resumes.
    if (!corvane::Game::getInstance()->isPause()) return;
    scene.removeChildByTag(HandbookAdapter::kPopupContainerTag);
    scene.removeChildByTag(BattleMgr::kRevivalTag);
    corvane::Game::getInstance()->resume();
}
