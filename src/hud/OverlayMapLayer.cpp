/*
 * Puts up the flags for a coming wave, passes one shared progress to them, and shrinks them away
 * when they are replaced or dismissed.
 */
#include "hud/OverlayMapLayer.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/map/MapInfo.h"
#include "hud/MenuLayer.h"
#include "ui/Layout.h"

using namespace engine;

void OverlayMapLayer::tipsAppear(const std::map<int, int>& styles) {
    const std::vector<TipInfo>& tips = BattleMgr::getInstance()->getMapInfo()->getTips();
    tipsDisappear();
    for (const auto& [index, style] : styles) {
        // An index the map has no flag for is skipped: with three flags, 3 and -1 are ignored.
        if (index < 0 || index >= std::ssize(tips)) continue;
        TipNode* flag = ui::add(battle::scene().getMenuLayer(), TipNode::createWithStyle(TipNodeStyle(style)),
                                ui::onScreen(tips[index].position).scaled(BattleMgr::s_tip_scale).z(1));
        if (!flag) continue;
        flag->setAngle(tips[index].angle);
        runOnBattleClock(flag, TipNode::breathing());
        tipNodes_.emplace_back(flag);
    }
}

void OverlayMapLayer::tipsStep(float progress) {
    for (const auto& flag : tipNodes_) flag->setProgress(progress);
}

void OverlayMapLayer::tipsDisappear() {
    // The list is emptied before the animation, so tipsStep no longer reaches flags that are
    // shrinking; their parent keeps them until removeSelf.
    for (const auto& flag : std::exchange(tipNodes_, {})) {
        flag->removeAllListeners();
        flag->runAction(sequence(easeOut(scaleTo(0.3f, 0.1f), 2), removeSelf()));
    }
}
