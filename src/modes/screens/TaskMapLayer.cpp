/*
 * Shows the expedition's map with a ranking button, an energy counter and the best scores on the
 * flags. init() asks for the player's ranking, sets up the base map and then adds the counter,
 * whose label onAddEnergy() rewrites after a purchase. While the layer is on stage a kAddEnergy
 * notification buys one energy, and leaving the stage saves what is left.
 */
#include "modes/screens/TaskMapLayer.h"

#include "app/StatisticAdapter.h"
#include "economy/CrystalManager.h"
#include "economy/screens/BuyMaxCrystalDialog.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "modes/ExpeditionRankMgr.h"
#include "modes/TaskModeMgr.h"
#include "modes/screens/RankListLayers.h"
#include "modes/screens/TaskLevelLayer.h"
#include "ui/campaign/GameMode.h"

using namespace engine;
using namespace ui;

namespace {

// More than kRankedLevels points would not compile, but fewer would leave the last ones at a
// default Vec2 without an error.
constexpr std::array<Vec2, kRankedLevels> kFlags{{{176, 155},
                                                  {183, 277},
                                                  {153, 393},
                                                  {264, 446},
                                                  {383, 409},
                                                  {415, 280},
                                                  {303, 242},
                                                  {403, 150},
                                                  {529, 148},
                                                  {586, 252},
                                                  {552, 372},
                                                  {691, 442},
                                                  {776, 325},
                                                  {701, 197},
                                                  {807, 168}}};

TaskModeMgr& expedition() { return *TaskModeMgr::getInstance(); }

} // namespace

TaskMapLayer::TaskMapLayer() : ModeMapLayer({GameMode::kTask, "um_page_TaskScene", kFlags, 25}) {}

bool TaskMapLayer::init() {
    ExpeditionRankMgr::getInstance()->fetchMyRanking();
    if (!ModeMapLayer::init()) return false;
    addHeaderButton("task_rank_icon.png", "dialog_rank_btn", 254,
                    [this] { showOnScene(TaskRankListLayer::create(this)); });
    addEnergyCounter();
    return true;
}

void TaskMapLayer::addEnergyCounter() {
    // The new day's refresh has to come before getEnergyNum() is read below, or the label could
    // show the count of the day before.
    expedition().refreshEnergyNumInNewDay();
    const Spot start = onScreen(309, 528).anchored(0, 0.5);
    const Label* caption = addText(this, "ui_daily_battle_time", FntName::Title, start.scaled(5.f / 9));
    const bool isChinese = StringTunables::isLocaleChina() || StringTunables::isLocaleChinaComplex();
    // The number starts where the caption ends; in Chinese it moves 8 scaled units closer.
    const float lead = caption->getBoundingBox().size.width - (isChinese ? 8 * minScale() : 0);
    energy_ = addLabel(this, std::to_string(expedition().getEnergyNum()), FntName::Title,
                       start.shifted(lead, 0).scaled(11.f / 18).tinted({255, 237, 32}).named("energy_label"));
}

void TaskMapLayer::decorateFlag(Node* flag, int level) {
    const int score = ExpeditionRankMgr::getInstance()->getMyRankInfoByLevelIndex(level).score;
    // A level without a positive score gets no label, rather than a 0.
    if (score <= 0) return;
    addLabel(flag, std::to_string(score), FntName::Content,
             at(flag->getContentCenter().x, 122).anchored(0.5, 0).scaled(0.75f).tinted({255, 226, 136}));
}

Node* TaskMapLayer::createLevelCard(int level) { return TaskLevelLayer::create(this, level); }

void TaskMapLayer::onEnter() {
    ModeMapLayer::onEnter();
    observe(Notify::kAddEnergy, [this] { onAddEnergyOne(); });
}

void TaskMapLayer::onExit() {
    // The observer's callback captures this layer, so it is dropped before the layer leaves the
    // stage.
    unobserve(Notify::kAddEnergy);
    // The fight in TaskLevelLayer calls addEnergyNum() without a saveEnergyInfos() of its own;
    // this call covers it.
    expedition().saveEnergyInfos();
    KslPrefs::flush();
    ModeMapLayer::onExit();
}

void TaskMapLayer::onAddEnergyOne() { onAddEnergy(TaskModeMgr::getPriceOfOne(), 1); }

void TaskMapLayer::onAddEnergySome() { onAddEnergy(TaskModeMgr::getPriceOfSome(), 3); }

void TaskMapLayer::onAddEnergy(int cost, int amount) {
    CrystalManager& wallet = *CrystalManager::getInstance();
    // A purchase that is too dear ends here, before the wallet, the energy or the statistics are
    // touched. Otherwise, with cost 20 and amount 3, the wallet gets -20, the energy gets 3 and
    // the first statistic gets 3 and 2000.
    if (!wallet.canAfford(CrystalType::Purple, cost)) return showOnScene(BuyMaxCrystalDialog::create(this, false));
    wallet.addCoin(CrystalType::Purple, -cost);
    expedition().addEnergyNum(amount);
    expedition().saveEnergyInfos();
    energy_->setString(std::to_string(expedition().getEnergyNum()));
    StatisticAdapter::use("um_buy_play_expedition", amount, cost * 100);
    StatisticAdapter::purpC_use("countly_pc_use_play_expedition", cost);
}
