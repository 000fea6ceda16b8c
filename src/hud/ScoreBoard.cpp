/*
 * Counts kills into a score and shows it, with one class serving five kinds of board. Each kill
 * passes through batter, which lengthens the chain, adds to the score and restarts the chain's
 * clock; update runs that clock down and, on the skill boards, adds charge over time. The boss
 * board keeps no score of its own and shows the total damage held by WDBossMgr.
 */
#include "hud/ScoreBoard.h"

#include "battle/BattleAccess.h"
#include "battle/BattleScene.h"
#include "framework/Game.h"
#include "hud/MenuLayer.h"
#include "hud/bar/BarKit.h"
#include "worldboss/WDBossMgr.h"

using namespace bar;
using namespace engine;
using namespace ui;

namespace {

// Without any kill a skill needs 200 seconds to reach kFullCharge.
constexpr float kChargePerSecond = 5;
constexpr float kLargestChargeFactor = 11;

} // namespace

ScoreBoard* ScoreBoard::createWithStyle(ScoreBoardStyle style, const std::string& picture) {
    auto* board = make<ScoreBoard>();
    board->initWithStyle(style, picture);
    return board;
}

bool ScoreBoard::initWithStyle(ScoreBoardStyle style, const std::string& picture) {
    style_ = style;
    setPicture(this, chargesSkill() ? picture : "map_box_2.png");
    const bool hasDisc = style == ScoreBoardStyle::ScoreWithCombo;
    const Spot left = at(0, getContentCenter().y);
    scoreLabel_ = addFigures(this, "", 19, left.shifted(hasDisc ? 30 : 5, 0).anchored(0, 0.5).z(5));
    if (hasDisc) {
        Node* disc = addPicture(this, "map_box.png", left.z(1));
        batterTimer_ = addDial(this, "map_box_1.png", left.z(1));
        batterLabel_ = addFigures(disc, "", 20, centerOf(disc).z(5));
    }
    if (chargesSkill()) {
        const bool mine = style == ScoreBoardStyle::MySkill;
        setColor(kGray);
        scoreLabel_->setVisible(false);
        batterTimer_ =
            addDial(this, mine ? "pvp/map_pvp_bar_icon.png" : "pvp/map_pvp_bar_icon2.png", centerOf(this).z(1));
        batterLabel_ = addFigures(this, "", 20, centerOf(this).z(5));
        // Only the player's own board listens for touches; the opponent's just displays its
        // charge.
        if (mine) addTouchListener([this](const Touch& touch) { return onTouchBegan(touch); });
    } else {
        setAnchorPoint({0, 0.5});
    }
    updateDisplay();
    return true;
}

void ScoreBoard::batter(float award) {
    if (style_ == ScoreBoardStyle::BossDamage) return;
    const auto kills = static_cast<float>(batter_ += 1);
    // The kill just counted is part of the factor. With an award of 20, the third kill in a row
    // adds 20 * (3 / 3 + 1) = 40 charge, and from the 30th on the factor stays at 11. On a score
    // board the same third kill adds 3 * 20 / 10 = 6.
    score_ += chargesSkill() ? award * std::min(kills / 3 + 1, kLargestChargeFactor) : kills * award / 10;
    timeLeft_ = static_cast<float>(duration_);
    updateDisplay();
}

void ScoreBoard::update(float dt) {
    // The clock runs only while there is a chain, because the subtraction is skipped at zero
    // kills.
    if (batter_ > 0 && (timeLeft_ -= dt) <= 0) {
        batter_ = 0;
        timeLeft_ = 0;
    }
    if (chargesSkill()) score_ += kChargePerSecond * dt;
    updateDisplay();
}

void ScoreBoard::updateDisplay() {
    if (style_ == ScoreBoardStyle::BossDamage) {
        return scoreLabel_->setString(
            StringTunables::format("world_boss_damage", static_cast<int>(WDBossMgr::getInstance()->getTotalDamage())));
    }
    scoreLabel_->setString(StringTunables::format("battle_score", static_cast<int>(getScore())));
    // Plain score boards have no dial, and batterLabel_ is created only alongside one, so this
    // test covers both.
    if (!batterTimer_) return;
    showShare(batterTimer_, timeLeft_, static_cast<float>(duration_));
    batterLabel_->setString(corvane::format("x%d", batter_));
}

bool ScoreBoard::containsTouchLocation(const Touch& touch) const {
    const float margin = 4 * minScale();
    return Rect({}, getContentSize()).expanded(margin, margin).contains(convertTouchToNodeSpace(touch));
}

bool ScoreBoard::onTouchBegan(const Touch& touch) {
    // The charge has to exceed 1000; exactly 1000 doesn't fire yet. A touch that is refused isn't
    // claimed.
    if (!corvane::Game::getInstance()->isPlaying() || score_ <= kFullCharge || !containsTouchLocation(touch))
        return false;
    battle::scene().getMenuLayer()->getPvpBar()->removeFillupAnimation(true);
    score_ = 0;
    return true;
}
