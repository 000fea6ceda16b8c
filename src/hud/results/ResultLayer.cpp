/*
 * Carries what the result screens share, from the dimmed field to the tap that leaves. A derived
 * screen sets `banner_` first, because the rows hang on its bones, and reveals the hidden amounts
 * with `showLabels`. An arena match adds its rows before `submitMatch`, whose answer is written
 * into them. The touch listener exists from `init` on, but does nothing until `allowContinue` sets
 * `canContinue_`.
 */
#include "hud/results/ResultLayer.h"

#include "app/BuildConfig.h"
#include "app/StatisticAdapter.h"
#include "app/bridges/Advertising.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/level/LevelInfo.h"
#include "economy/PayAdapter.h"
#include "framework/CVUserDefault.h"
#include "framework/Log.h"
#include "framework/ResolutionMgr.h"
#include "framework/SkAnimate.h"
#include "hud/BattleExit.h"
#include "hud/results/ResultLabels.h"
#include "ui/Layout.h"
#include "ui/UIToast.h"

using namespace engine;

namespace {

constexpr float kAnimationPace = 0.75f;
constexpr int kLastLevelWithoutAd = 3;
/// Of the control bar's icons, when they stand in a row of the panel.
constexpr float kBarIconScale = 0.8f;

} // namespace

bool ResultLayer::init() {
    if (!Layer::init()) return false;
    levelIndex_ = BattleMgr::getInstance()->getLevelIndex();
    // 128 of 255 leaves the field about half visible behind the banner.
    ui::addShade(this, 0)->runAction(fadeTo(0.2f, 128));
    addTouchListener([this](const Touch&) {
        // Only once: making the map uses up the mode to return to, so a second finger would lead elsewhere.
        if (std::exchange(canContinue_, false)) leaveBattleForMap();
        return true;
    });
    return true;
}

void ResultLayer::onEnter() {
    Layer::onEnter();
    const auto trace = [this](int step) {
        if (!traceName_.empty()) corvane::cvlog("%s %d", traceName_, step);
    };
    trace(1); // the touch listener, made in `init`, is bound to the layer
    trace(2);
    StatisticAdapter::event_countly("WATCH_Banner");
    trace(3);
    Ad::getInstance()->display(0);
    trace(4);
}

void ResultLayer::onExit() {
    // Pairs with the `display` in `onEnter`, so the advertisement does not stay over the map.
    Ad::getInstance()->hide();
    Layer::onExit();
}

SkeletonAnimation* ResultLayer::addSkeleton(const std::string& file, int z) {
    return ui::addSkeleton(this, "ui_battle", file, ui::screenCenter().z(z));
}

// Without a skeleton the action is still made and returned, but nothing runs it.
SkAnimate* ResultLayer::play(SkeletonAnimation* skeleton, const std::string& animation) {
    SkAnimate* action = SkAnimate::createFor(skeleton, animation, kAnimationPace);
    if (skeleton) skeleton->runAction(action);
    return action;
}

// Without a skeleton the holder gets no parent, so its content is never drawn. The caller still
// receives a node it can use, and must hold a reference if it wants to touch it later, as
// `hiddenRows_` does.
Node* ResultLayer::hang(SkeletonAnimation* skeleton, const std::string& bone, Node* content, int z) {
    Node* holder = Node::create();
    holder->addChild(content);
    if (skeleton) {
        skeleton->addChild(holder, z);
        skeleton->bindNodeToBone(holder, bone);
    }
    return holder;
}

Node* ResultLayer::hang(const std::string& bone, Node* content, int z) { return hang(banner_, bone, content, z); }

Node* ResultLayer::hangPicture(const std::string& bone, const std::string& picture, float scale, int z) {
    Sprite* sprite = corvane::ResolutionMgr::getInstance()->makeSprite(picture);
    sprite->setScale(scale);
    return hang(bone, sprite, z);
}

// What is hidden is the holder, with all that it contains; the content's own visibility is left
// alone. The reference in `hiddenRows_` keeps a holder valid for `showLabels` even when there is
// no banner to own it.
void ResultLayer::hangHidden(const std::string& bone, Node* content) {
    hiddenRows_.emplace_back(hang(bone, content))->setVisible(false);
}

void ResultLayer::showLabels() {
    for (Node* row : hiddenRows_) row->setVisible(true);
}

// The wait is an action of the layer itself, so stopping the layer's actions also cancels the
// steps still pending.
void ResultLayer::after(float seconds, std::function<void()> step) {
    runAction(sequence(delay(seconds), call(std::move(step))));
}

// The picture and the caption show at once, while the amount waits for `showLabels`. The three
// bones are fixed, so a second goal row on the same banner would lie on top of the first.
void ResultLayer::addGoalRow(const std::string& picture, float scale, const std::string& captionKey,
                             const std::string& amount) {
    hangPicture("icon", picture, scale);
    hang("icon_text", makeModeRowLabel(StringTunables::getString(captionKey)));
    hangHidden("icon_number", makeModeRowLabel(amount));
}

// The mission's kind picks the picture and the caption; the amount comes ready-made from the
// caller. Only a killer mission builds its picture's name: a target of "wolf" gives
// "icons/icon_wolf.png", so each target needs a picture named that way.
void ResultLayer::addMissionRow(const LevelMission& mission, const std::string& amount) {
    switch (mission.kind) {
        case LevelMission::Kind::Killer:
            return addGoalRow("icons/icon_" + mission.target + ".png", 1, "game_win_expedtion_target", amount);
        case LevelMission::Kind::WoodCollect:
            return addGoalRow("ui_wood.png", kBarIconScale, "game_win_expedtion_wood", amount);
        case LevelMission::Kind::ProtectSurvivors:
            return addGoalRow("icons_hero/icon_ui_pic_survivor.png", 1, "game_win_expedtion_survivors", amount);
        case LevelMission::Kind::Defense:
            return addGoalRow("ui_skeleton.png", kBarIconScale, "game_win_expedtion_defense", amount);
    }
}

void ResultLayer::addWaveRow(const std::string& amount) {
    addGoalRow("ui_skeleton.png", kBarIconScale, "game_win_wave", amount);
}

// The bones ending in `_2` take the standing before the match and those in `_3` the one after it.
// The latter show "?" until `onMatchSubmitted` fills them, so this has to run before
// `submitMatch`.
void ResultLayer::addArenaRows() {
    const ArenaItem& me = ArenaMgr::getInstance()->getUserInfo();
    newScoreLabel_ = makeResultLabel("?");
    newRankLabel_ = makeResultLabel("?");
    hang("integral", makeResultKeyLabel("pvp_score"));
    hang("total", makeResultKeyLabel("pvp_rank"));
    hang("integral_2", makeResultLabel(std::to_string(me.score)));
    hang("total_2", makeResultLabel(ui::rankText(me.rank)));
    hang("integral_3", newScoreLabel_);
    hang("total_3", newRankLabel_);
}

void ResultLayer::addTapLine() {
    // The languages with long words get a point 80 units further left.
    Label* line = ui::addText(this, "tap_to_continue", FntName::Title,
                              ui::onScreen(hasLongWords() ? 768 : 848, 43).scaled(0.6277778f));
    // It stands over the spell buttons: a dark plate keeps it apart from them.
    ui::addPanel(line, "toast_bg.png", line->getContentSize() + Size(48, 24), ui::centerOf(line).z(-1),
                 {15, 15, 15, 15});
}

void ResultLayer::submitMatch(bool won) {
    // Set before the request goes out, so that `isWaiting` holds from the start and the answer
    // finds a layer to remove, however soon it comes.
    waitingLayer_ = ui::addShade(this);
    waitingLayer_->setName("colorLayer");
    ui::swallowTouches(waitingLayer_);
    // Half a turn in 1.5 seconds, repeated: a full turn takes 3.
    ui::addPicture(waitingLayer_, "spinner.png", ui::screenCenter())->runAction(repeatForever(rotateBy(1.5f, 180)));
    // `whileAlive` ties the callback to this layer, since the answer may come after the screen is
    // gone.
    ArenaMgr::getInstance()->submitMatchResult(won, whileAlive(this, [this, won](bool ok) {
                                                   if (won) corvane::cvlog("submitMatchResult did ret = %d!", int{ok});
                                                   onMatchSubmitted(ok);
                                               }));
}

void ResultLayer::onMatchSubmitted(bool ok) {
    // The exchange ends the waiting state before the figures change, and a second answer would
    // find nothing left to remove.
    if (Node* waiting = std::exchange(waitingLayer_, nullptr)) waiting->removeFromParent();
    // Generic, so that a match result and the player's own entry can both be shown: all it needs
    // is a score and a rank.
    const auto show = [this](const auto& standing) {
        newScoreLabel_->setString(std::to_string(standing.score));
        newRankLabel_->setString(ui::rankText(standing.rank));
    };
    if (ok) return show(ArenaMgr::getInstance()->getMatchResult());
    UIToast::showKey(this, ArenaMgr::getInstance()->isResultKept() ? "pvp_submit_kept" : "pvp_submit_ret_fail", 3);
    // After a failure the new column shows the player's current entry, so the question marks do
    // not stay.
    show(ArenaMgr::getInstance()->getUserInfo());
}

void ResultLayer::allowContinue() {
    // The tap is armed first, so it works whether or not an advertisement follows.
    canContinue_ = true;
    displayAd();
}

void ResultLayer::displayAd() const {
    // Level 4 is the first that can show one.
    if (levelIndex_ <= kLastLevelWithoutAd) return;
    // A player who has paid is spared two advertisements in three.
    const bool isReduced = !BuildConfig::getInstance()->isCountlyEnable() &&
                           corvane::CVUserDefault::getBoolForKey(PayAdapter::kReduceAdsKey, false);
    // The roll is made only for a player with the reduction, and passes on one value in three. The
    // event below is sent only once an advertisement is ready to be shown.
    if ((isReduced && battle::roll(3) < 2) || !Ad::getInstance()->isFullScreenAdReady()) return;
    StatisticAdapter::event_countly("WATCH_BP");
    Ad::getInstance()->displayFullScreen();
}

bool ResultLayer::hasLongWords() {
    return StringTunables::isLocaleRussian() || StringTunables::isLocaleGerman() ||
           StringTunables::isLocalePortuguesa() || StringTunables::isLocaleSpanish();
}

int ResultLayer::waveCount() { return static_cast<int>(battle::level().waves.size()); }

// Rounds down: 119 seconds count as 1 minute.
int ResultLayer::minutesPlayed() { return BattleMgr::getInstance()->getSystemTimeElapsed() / 60; }
