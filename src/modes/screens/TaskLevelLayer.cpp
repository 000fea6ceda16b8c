/*
 * Fills a level card with the player's best score and finish count, the level's two conditions and
 * a fight button. The button leads to onFight(), which either offers more energy or takes one,
 * reports the expedition to the daily tasks and starts the battle. Texts and records are looked up
 * by mapIndex_.
 */
#include "modes/screens/TaskLevelLayer.h"

#include "framework/Notifications.h"
#include "modes/ExpeditionRankMgr.h"
#include "modes/TaskModeMgr.h"
#include "tasks/DailyTaskMgr.h"
#include "ui/ConfirmDialog.h"
#include "ui/Layout.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"

using namespace engine;
using namespace ui;

bool TaskLevelLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    addCard();
    const ExpeditionLevelItem best = ExpeditionRankMgr::getInstance()->getMyRankInfoByLevelIndex(mapIndex_);
    addRecordBox(220, corvane::format("task_des_level_%d", mapIndex_),
                 {{"dialog_task_player_record", std::to_string(best.score), 205},
                  {"dialog_task_finish_count", std::to_string(best.count), 150}},
                 {.scale = 1 / 1.0833f, .gap = 5});
    addCondition("task_require_des", 86);
    addCondition("task_limit_des", 58);
    addFightButton([this] { onFight(); });
    popIn();
    return true;
}

// The heading's width sets where the level's own text starts and how much room it has: a heading
// 100 wide leaves 340 of the 440. For level 3 the key task_limit_des becomes
// task_limit_des_level_3.
void TaskLevelLayer::addCondition(const std::string& key, float top) {
    const Spot start = at(53, top).anchored(0, 1).scaled(0.75f);
    const float lead =
        addText(contentPanel_, key, FntName::Content, start.tinted(kHeadingInk))->getBoundingBox().size.width;
    shrinkToWidth(addText(contentPanel_, corvane::format("%s_level_%d", key, mapIndex_), FntName::Content,
                          start.shifted(lead, 0).tinted({117, 76, 33})),
                  440 - lead);
}

void TaskLevelLayer::onFight() {
    TaskModeMgr& expedition = *TaskModeMgr::getInstance();
    // isEnergyMax() lets a fight begin even at zero. Otherwise the player is offered one energy,
    // and nothing is deducted or reported.
    if (expedition.getEnergyNum() <= 0 && !expedition.isEnergyMax()) {
        const std::string offer = StringTunables::format("dialog_task_get_more_energy", TaskModeMgr::getPriceOfOne());
        return showOnScene(
            ConfirmDialog::create(this, StringTunables::getString("dialog_tip_title"), offer, Notify::kAddEnergy));
    }
    expedition.addEnergyNum(-1);
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kExpedition, 1);
    DailyTaskMgr::getInstance()->flush();
    LevelTunables::toBattle(mapIndex_, 0, GameMode::kTask);
}
