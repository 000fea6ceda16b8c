/*
 * Settles a won battle, then shows the victory banner with the panel of the level's mode. settle()
 * has to come first, because the number of stars picks the banner's animation and the crystals
 * fill the labels. The key frames of that animation time what follows: each star has its sound,
 * and the last one also plays the record banner and lets the player continue. recordAnimation_
 * connects the two halves: a panel creates it, hidden, when a record is set, and animateRecord()
 * does nothing if it is still null.
 */
#include "hud/results/GameWinLayer.h"

#include "app/StatisticAdapter.h"
#include "arena/RankListAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "battle/WaveController.h"
#include "economy/EconomyAdapter.h"
#include "equipment/EquipmentAdapter.h"
#include "equipment/EquipmentSystem.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "hud/ScoreBoard.h"
#include "hud/results/ResultLabels.h"
#include "modes/EndlessRankMgr.h"
#include "modes/ExpeditionRankMgr.h"
#include "pets/PetSystem.h"
#include "tasks/DailyTaskMgr.h"
#include "ui/Layout.h"
#include "ui/handbook/HandbookAdapter.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr int kEggZ = 1;
constexpr int kBannerZ = 2;
constexpr int kMaxStars = 3;
// The number of bones on the banner that can hold a fragment.
constexpr std::size_t kFragmentSlots = 8;
constexpr int kVictoryBonusSource = 3;
constexpr char kVictoryTitle[] = "game_complete_title_victory";

const char* bannerFile(int levelIndex) {
    if (LevelAdapter::isEndless(levelIndex) || LevelAdapter::isExpedition(levelIndex)) return "victory_endless.json";
    return LevelAdapter::isPVP(levelIndex) ? "victory_pvp.json" : "victory.json";
}

int battleScore() {
    const ScoreBoard* board = battle::scene().getMenuLayer()->getScoreBoard();
    // A battle without a score board counts as 0 points.
    return board ? static_cast<int>(board->getScore()) : 0;
}

// The progress text for a mission that was won. A defence shows its waves as complete, such as
// "20/20", while collected wood and survivors are plain numbers without a target.
std::string amountReached(const LevelMission& mission, int waveCount) {
    const HUDInfo& hud = *battle::menu().getHUD();
    switch (mission.kind) {
        case LevelMission::Kind::Killer: return outOf(hud.getMissionCount(), hud.getMissionTargetCount());
        case LevelMission::Kind::WoodCollect: return std::to_string(static_cast<int>(hud.getWood()));
        case LevelMission::Kind::ProtectSurvivors: return std::to_string(hud.getMissionCount());
        case LevelMission::Kind::Defense: return outOf(waveCount, waveCount);
    }
    // Reached only by a kind that the switch does not name. As it has no default, a compiler can
    // warn when a new kind is added.
    return {};
}

} // namespace

bool GameWinLayer::init() {
    if (!ResultLayer::init()) return false;
    const bool isPVP = LevelAdapter::isPVP(levelIndex_);
    banner_ = addSkeleton(bannerFile(levelIndex_), kBannerZ);
    const BattleRewards rewards = settle();
    collectEggs();
    // Arena fights hand over no fragments.
    if (!isPVP) collectFragments();

    // The animation's name carries the number of stars: "star2" for two, "star0" for none.
    const SkAnimate* starAction = play(banner_, "star" + std::to_string(rewards.stars));
    if (isPVP) {
        hang("victory_title", makeResultTitleLabel(kVictoryTitle));
        addArenaRows();
    } else if (LevelAdapter::isEndless(levelIndex_)) {
        addEndlessPanel(rewards.blueCrystals());
    } else if (LevelAdapter::isExpedition(levelIndex_)) {
        addExpeditionPanel(rewards.blueCrystals());
    } else {
        addCampaignPanel(rewards);
    }
    if (rewards.purpleCrystals > 0) {
        // The purple crystals appear with the animation's "sound" event. Without any, neither
        // label nor picture is created.
        addCrystalBonus(rewards.purpleCrystals, starAction->getKeyFrameTime("sound", banner_));
    }
    scheduleStars(rewards.stars, *starAction);
    addTapLine();

    HandbookAdapter::unlockTower();
    DailyTaskMgr::getInstance()->flush();
    if (isPVP) submitMatch(true);
    return true;
}

void GameWinLayer::onEnter() {
    cvlog("GameWinLayer::onEnter");
    traceName_ = "GameWinLayer::";
    ResultLayer::onEnter();
}

void GameWinLayer::onExit() {
    cvlog("GameWinLayer::onExit");
    ResultLayer::onExit();
}

BattleRewards GameWinLayer::settle() const {
    BattleRewards rewards = EconomyAdapter::settleOnGameWin();
    // An arena victory counts as three stars. This is set before the reports below, so the
    // statistics and the daily task for three stars see it too.
    if (LevelAdapter::isPVP(levelIndex_)) rewards.stars = kMaxStars;
    StatisticAdapter::levelWin(battle::level().name, minutesPlayed(), rewards.stars, levelIndex_);
    StatisticAdapter::bonus(rewards.blueCrystals(), kVictoryBonusSource);
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kWinLevel, levelIndex_);
    if (rewards.stars == kMaxStars) DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kThreeStars, levelIndex_);
    return rewards;
}

void GameWinLayer::collectEggs() {
    // Read before didGetEggsInBattle(), so the label does not depend on what that call does to the
    // count.
    const int eggs = PetSystem::getInstance()->getTotalDropCount();
    if (eggs <= 0) return;
    PetSystem::getInstance()->didGetEggsInBattle();
    // A second skeleton, one layer below the banner, that plays just the egg's animation. It uses
    // the plain victory file whatever the mode.
    SkeletonAnimation* nest = addSkeleton("victory.json", kEggZ);
    hang(nest, "egg", makeResultValueLabel("+" + std::to_string(eggs)));
    play(nest, "egg");
}

void GameWinLayer::collectFragments() {
    // The list is fetched before the fragments are handed over, because the labels are built from
    // it afterwards.
    std::vector<FragmentCount> fragments = EquipmentSystem::getInstance()->sortEquipFragmentsInBattle();
    EquipmentSystem::getInstance()->didGetEquipFragmentsInBattle();
    // Limits the display alone: by now the call above has dealt with the fragments, including
    // those beyond the eighth kind.
    fragments.resize(std::min(fragments.size(), kFragmentSlots));

    // They fill the last of the slots.
    std::size_t slot = kFragmentSlots - fragments.size();
    // The slot is raised before it is used, as the bones count from 1: three kinds start at 5 and
    // fill fragment6, fragment7 and fragment8.
    for (const auto& [name, count] : fragments) {
        const std::string bone = "fragment" + std::to_string(++slot);
        hangPicture(bone, "sp.png");
        hangPicture(bone, EquipmentAdapter::getEquipFragmentTextureName(name), 1, 1);
        Label* label = StringTunables::makeBMF("x" + std::to_string(count), FntName::Title);
        label->setScale(4.0f / 9);
        label->setColor({249, 246, 240});
        runOnBattleClock(label, fadeIn(2));
        hang(bone + "_1", label, 2);
    }
}

// Pairs each achievement with the crystals it earned: lives with those for stars, waves with those
// for the level, and the victory with the bonus. The waves read as complete, since the battle is
// won.
void GameWinLayer::addCampaignPanel(const BattleRewards& rewards) {
    const HUDInfo& hud = *battle::menu().getHUD();
    hangHidden("life", makeResultLabel(outOf(hud.getLife(), hud.getInitialLife())));
    hangHidden("diamon_life", makeResultCrystalLabel(rewards.starCrystals));
    hangHidden("skeleton", makeResultLabel(outOf(waveCount(), waveCount())));
    hangHidden("diamon_skeleton", makeResultCrystalLabel(rewards.levelCrystals));
    hang("victory", makeResultKeyLabel("game_complete_victory"));
    hangHidden("diamon_victory", makeResultCrystalLabel(rewards.bonusCrystals));
    hang("total", makeResultHeadingLabel("game_complete_title_total"));
    hangHidden("diamon_total", makeResultTotalLabel(rewards.blueCrystals()));
    hangHidden("victory_title", makeResultTitleLabel(kVictoryTitle));
}

void GameWinLayer::addEndlessPanel(int crystals) {
    StatisticAdapter::endless(levelIndex_);
    const int level = RankListAdapter::convertToEndlessRankingLevelIndex(levelIndex_);
    // The wave under way does not count as survived: index 8 gives 7. Index 0 gives -1, which the
    // ranking receives as it is, while the row below shows 0.
    const int wave = BattleMgr::getInstance()->getWaveController()->getWaveIndex() - 1;
    const int score = battleScore();
    // The question has to precede the submission, after which the same result would no longer be
    // new. The daily task for this mode advances on a record only.
    if (auto* ranking = EndlessRankMgr::getInstance(); ranking->isNewRecord(level, wave, score)) {
        ranking->submitMyScore(level, wave, score, RankListAdapter::getMyNickName(), true);
        DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kEndless, 1);
        addRecordBanner();
    }
    addWaveRow(std::to_string(std::max(wave, 0)));
    addScoreRows("game_complete_title_endless", score, crystals);
}

void GameWinLayer::addExpeditionPanel(int crystals) {
    StatisticAdapter::expedition(levelIndex_);
    const int level = RankListAdapter::convertToMissionRankingLevelIndex(levelIndex_);
    const int score = battleScore();
    // Here level and score alone make a record; the wave plays no part, unlike in the endless
    // mode.
    if (auto* ranking = ExpeditionRankMgr::getInstance(); ranking->isNewRecord(level, score)) {
        ranking->submitMyScore(level, score, RankListAdapter::getMyNickName(), true);
        addRecordBanner();
    }
    if (const std::optional<LevelMission>& mission = battle::level().mission) {
        addMissionRow(*mission, amountReached(*mission, waveCount()));
    } else {
        addWaveRow(outOf(waveCount(), waveCount()));
    }
    addScoreRows(kVictoryTitle, score, crystals);
}

// The rows that the endless and expedition panels share; they differ in the title and in the row
// above the score.
void GameWinLayer::addScoreRows(const std::string& titleKey, int score, int crystals) {
    hang("score", makeModeRowLabel(StringTunables::getString("game_win_score")));
    hangHidden("score_number", makeModeRowLabel(std::to_string(score)));
    hang("total", makeResultHeadingLabel("game_win_endless_total"));
    hangHidden("diamond_number", makeResultTotalLabel(crystals));
    hang("victory_title", makeResultTitleLabel(titleKey));
}

void GameWinLayer::addRecordBanner() {
    recordAnimation_ = addSkeleton("new_record.json", kBannerZ);
    // If the skeleton cannot be added, the pointer stays null and animateRecord() passes over it.
    if (!recordAnimation_) return;
    // Hidden until the last star has landed, when animateRecord() shows and plays it.
    recordAnimation_->setVisible(false);
    Label* label = makeResultTitleLabel("game_win_new_record");
    label->setColor({255, 251, 201});
    label->setScale(0.5f);
    hang(recordAnimation_, "new_record", label);
}

void GameWinLayer::animateRecord() {
    if (!recordAnimation_) return;
    recordAnimation_->setVisible(true);
    SkAnimate* stamping = SkAnimate::createFor(recordAnimation_, "animation");
    recordAnimation_->runAction(stamping);
    // The sound waits half as long again as the key frame's time: a frame at 0.4 seconds gives
    // 0.6.
    after(1.5f * stamping->getKeyFrameTime(), [] { playEffect("ui_new_record"); });
}

void GameWinLayer::addCrystalBonus(int amount, float revealTime) {
    // The references keep both nodes alive until the delayed callback has run, even if they leave
    // the banner before that.
    const RefPtr<Node> parts[] = {hang("text", makeResultValueLabel("+" + std::to_string(amount))),
                                  hangPicture("diamond_p", "purple_crystal.png")};
    for (Node* part : parts) part->setVisible(false);
    after(revealTime, [parts] {
        for (Node* part : parts) part->setVisible(true);
        playEffect("ui_add_crystal");
    });
}

// Reads the event times during the call and keeps no reference to the animation; the callbacks
// hold copies of the star numbers.
void GameWinLayer::scheduleStars(int stars, const SkAnimate& starAction) {
    const auto finalStarActions = [this] {
        showLabels();
        animateRecord();
        allowContinue();
    };
    // With no stars the loop below would not run, and nothing would ever allow the player to
    // continue. The closing steps therefore run at a third of the "keyframe" time.
    if (stars == 0) return after(starAction.getKeyFrameTime("keyframe", banner_) / 3, finalStarActions);

    for (int star = 1; star <= stars; ++star) {
        // A single star has the event "star1"; with more, the name holds total and position, so
        // three stars use "star3_1", "star3_2" and "star3_3".
        const std::string event = stars == 1 ? "star1" : format("star%d_%d", stars, star);
        // Two stars play sounds 2 and 3, and a single one plays just 3.
        after(starAction.getKeyFrameTime(event, banner_), [=, this] {
            // The three sounds rise, and the last star always has the highest.
            playEffect(format("ui_star_%d", kMaxStars - stars + star));
            // The earlier stars only show labels; the last one runs the closing steps, which show
            // labels as well.
            star == stars ? finalStarActions() : showLabels();
        });
    }
}
