/*
 * Builds the strip of an arena fight and keeps its lives and skill charge up to date, with the two
 * sides mirrored about one background. Later calls choose a side through `mine`. showCharge()
 * starts a glow when the score is full, and removeFillupAnimation() takes it away and fires the
 * skill; the opponent's glow calls that itself at its end. A glow is recorded nowhere but in the
 * tag of its node.
 */
#include "hud/bar/PvpBar.h"

#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "arena/RankListAdapter.h"
#include "battle/BattleNodes.h"
#include "hud/HUDInfo.h"
#include "hud/ScoreBoard.h"
#include "hud/bar/BarKit.h"

using namespace bar;
using namespace engine;
using namespace ui;

namespace {

int fillupTag(bool mine) { return mine ? 1000 : 10001; }

} // namespace

// The background has to be created first, because addSide() hangs its nodes on it; the order of
// the members in the class ensures this.
PvpBar::PvpBar(Node* topBar)
    : background_(addPicture(topBar, "pvp/map_pvp_bar_bg.png", onScreen(476, 537).z(1))),
      mine_(addSide(true, RankListAdapter::getMyNickName(), ArenaAdapter::getArenaSkill())),
      theirs_(addSide(false, ArenaMgr::getInstance()->getEnemyInfo().name,
                      ArenaMgr::getInstance()->getEnemyDefense().skill)) {}

PvpBar::Side PvpBar::addSide(bool mine, const std::string& name, const std::string& skill) {
    constexpr float kNameWidth = 110;
    // Mirrors an offset from the centre: 84 lies 84 units to the left for the player and 84 to the
    // right for the opponent.
    const auto out = [&](float x, float y) { return centerOf(background_).shifted(mine ? -x : x, y).z(2); };
    // The life bar is held at its edge nearest the centre and drains towards it. The energy bar
    // uses the opposite anchor, so it grows from the outside inwards.
    const float inner = mine ? 1 : 0;
    shrinkToWidth(addSystemLabel(background_, nameText(name), 16, out(84, 1)), kNameWidth);
    Side side;
    side.lifeBar = addBar(background_, mine ? "pvp/map_pvp_bar_we.png" : "pvp/map_pvp_bar_enemy.png",
                          out(143, 7).anchored(inner, 0.5), 100);
    side.lifeBar->setMidpoint({inner, 0.5});
    side.lives = addFigures(background_, "0", 14, out(198, 7));
    side.energyBar = addPicture(background_, "pvp/map_pvp_enemy_bar.png", out(305, -14).anchored(1 - inner, 0.5).z(1));
    side.energyBar->setScaleX(0);
    const auto style = mine ? ScoreBoardStyle::MySkill : ScoreBoardStyle::OpponentSkill;
    side.board = add(background_, ScoreBoard::createWithStyle(style, ArenaAdapter::getArenaSkillPicInBattle(skill)),
                     out(317, 0));
    return side;
}

void PvpBar::showLives(const HUDInfo& hud, bool mine) {
    side(mine).lives->setString(corvane::format("%d/%d", hud.getLife(), hud.getInitialLife()));
    if (hud.getLife() == 0) side(mine).lifeBar->setPercentage(0);
}

void PvpBar::easeLifeBar(const HUDInfo& hud, bool mine, float dt) {
    ProgressTimer* lifeBar = side(mine).lifeBar;
    const float wanted = static_cast<float>(hud.getLife()) / static_cast<float>(std::max(hud.getInitialLife(), 1));
    // Covers dt / 0.1 of the gap: from 1.0 towards 0.5, a frame of 0.02 seconds gives 0.9. Such
    // steps only approach the goal, hence the jump onto it once less than 0.02 remains.
    const float shown = std::lerp(lifeBar->getPercentage() / 100, wanted, std::min(dt / 0.1f, 1.0f));
    showShare(lifeBar, std::abs(shown - wanted) < 0.02f ? wanted : shown, 1);
}

void PvpBar::showCharge(bool mine) {
    // The cap at 1 is what lets the exact comparisons with 1 below hold for an overfull score.
    const float charge = std::min(side(mine).board->getScore() / ScoreBoard::kFullCharge, 1.0f);
    side(mine).energyBar->setScaleX(charge);
    side(mine).board->setColor(charge == 1 ? kWhite : kGray);
    if (charge == 1) addFillupAnimation(mine);
}

void PvpBar::addFillupAnimation(bool mine) {
    // showCharge() asks again on later calls while the charge is full; a glow that is already
    // there must not be doubled.
    if (background_->getChildByTag(fillupTag(mine))) return;
    auto* glow =
        addSkeleton(background_, "ui_battle", "vs_hp.json", centerOf(background_).z(3).tagged(fillupTag(mine)));
    if (!glow) return;
    glow->setFlippedX(!mine);
    const auto play = [glow](const char* animation) { return SkAnimate::createFor(glow, animation); };
    if (mine)
        return runOnBattleClock(glow,
                                sequence(play("start"), call([=] { glow->runAction(repeatForever(play("loop"))); })));
    runOnBattleClock(glow, sequence(play("start"), play("loop"), play("release"), call([this] {
                                        removeFillupAnimation(false);
                                        // Empties the charge, since a score left full would start
                                        // the next glow at once.
                                        theirs_.board->setScore(0);
                                    })));
}

void PvpBar::removeFillupAnimation(bool mine) {
    Node* glow = background_->getChildByTag(fillupTag(mine));
    if (!glow) return;
    glow->removeFromParent();
    ArenaAdapter::useArenaSkill(mine);
}
