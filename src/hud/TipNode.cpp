/*
 * Shows the flag that announces a wave, with a red fill for its progress, and lets the player call
 * the wave early by tapping it. A tap goes from onTouchBegan to the wave controller, which answers
 * how much waiting was skipped, and payForSkipped turns that time into wood and spell progress.
 */
#include "hud/TipNode.h"

#include "app/GlobalConfig.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "battle/WaveController.h"
#include "hud/MenuController.h"
#include "hud/MenuLayer.h"
#include "skills/WoodDrop.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

TipNode* TipNode::createWithStyle(TipNodeStyle style) {
    auto* flag = make<TipNode>();
    return flag->initWithStyle(style) ? flag : nullptr;
}

bool TipNode::initWithStyle(TipNodeStyle style) {
    setSpriteFrame(findSpriteFrame("ui_waveFlag_bg.png"));
    // Given up before any child is added, since the children are centered by the size that the
    // frame gives; createWithStyle then returns null.
    if (!getSpriteFrame()) return false;

    setName("wave_flag");
    pointer_ = addPicture(this, "ui_waveFlag_0003.png", centerOf(this).z(-1));
    fill_ = add(this, ProgressTimer::create(addPicture(nullptr, "ui_waveFlag_red.png", at(0, 0))), centerOf(this).z(1));
    addPicture(this, "ui_waveFlag.png", centerOf(this).z(3));
    if (style == TipNodeStyle::Winged) addPicture(this, "ui_waveFlag_wing.png", centerOf(this).z(2));
    setProgress(1);
    addTouchListener([this](const Touch& touch) { return onTouchBegan(touch); });
    return true;
}

void TipNode::setProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    // Changes of up to a tenth of a percent aren't drawn. The comparison is with the percentage on
    // display, so small steps add up until they show.
    if (std::abs(fill_->getPercentage() - 100 * progress_) > 0.1f) fill_->setPercentage(100 * progress_);
}

// The two factors multiply to 1, so the flag returns to its size after each 1.32 second cycle
// instead of shrinking bit by bit.
Action* TipNode::breathing() { return repeatForever(sequence(scaleBy(0.66f, 0.92f), scaleBy(0.66f, 1 / 0.92f))); }

bool TipNode::onTouchBegan(const Touch& touch) {
    const float margin = 4 * minScale();
    if (!touchEnable_ || !Rect({}, getContentSize()).expanded(margin, margin).contains(convertTouchToNodeSpace(touch)))
        return false;
    // The controller answers in milliseconds, so 8500 becomes 8.5 seconds.
    payForSkipped(BattleMgr::getInstance()->getWaveController()->nextWaveImmediately() / 1000.0f);
    return true;
}

void TipNode::payForSkipped(float seconds) {
    const char* rate = LevelAdapter::isHard(battle::scene().getLevelIndex()) ? "woodPerSecond_hard" : "woodPerSecond";
    // Fractions are dropped: 8.5 seconds at a rate of 1.5 are 12.75, which pays 12 wood.
    const int wood = static_cast<int>(seconds * GlobalConfig::getInstance()->getFloatValue(rate));
    if (wood <= 0 || battle::isPVP()) return;

    battle::menu().gainWood(wood);
    showGain(getPosition() + Vec2(0, getContentCenter().y + 3), wood, {255, 255, 0}, battle::scene().getMenuLayer(),
             999);
    // Mana and the spells' clocks gain the skipped seconds too.
    battle::menu().update(seconds, true);
}
