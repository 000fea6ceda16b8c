// One step of a crowded battle, not drawn: that many enemies under 20 towers and 3 heroes.

#include <benchmark/benchmark.h>

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/EnemyController.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapInfo.h"
#include "battle/map/MapLayer.h"
#include "drive/Session.h"
#include "framework/Game.h"
#include "units/towers/TowerController.h"

namespace {

constexpr int kLevel = 18;
constexpr int kTowers = 20;
/// Four seconds, in which nobody reaches the end of the road.
constexpr int kSteps = 240;

void buildTowers() {
    constexpr const char* kKinds[] = {"bunker", "cannon", "magicTower", "barracks"};
    auto& sites = battle::level().towerLocations;
    const auto& road = BattleMgr::getInstance()->getMapInfo()->getRoads().front().points;
    while (sites.size() < kTowers) {
        sites.push_back(road[sites.size() * road.size() / kTowers].position + engine::Vec2(0, 50));
        battle::scene().getMapLayer()->addPortals({}, {sites.back()});
    }
    for (int site = 0; site < kTowers; ++site)
        if (!battle::towers().getTowerAtPortalIndex(site)) battle::towers().buildTower(kKinds[site % 4], site, false);
}

/// Spread over the first half of the roads, and too tough to die.
void sendEnemies(int count) {
    const auto& roads = BattleMgr::getInstance()->getMapInfo()->getRoads();
    for (int i = 0; i < count; ++i) {
        EnemyInfo entry;
        entry.name = "Goblin";
        entry.roadIndex = i % static_cast<int>(roads.size());
        entry.pointIndex = battle::roll(static_cast<int>(roads[entry.roadIndex].points.size()) / 2);
        entry.hpFactor = 1000;
        entry.damageFactor = 0;
        battle::enemies().produceEnemy(entry);
    }
}

void BattleStep(benchmark::State& state) {
    // A game for each case, ended with it: one kept to the end of the process would end after the engine's
    // pools of each thread.
    Session session({.profile = "veteran"});
    session.startBattle(kLevel, {"Warrior", "Priest", "Wizard"});
    BattleMgr::getInstance()->battleStarted();
    buildTowers();
    sendEnemies(static_cast<int>(state.range(0)));
    const auto step = [] { corvane::Game::getInstance()->update(Session::kStep); };
    for (int warmUp = 0; warmUp < 90; ++warmUp) step();
    for (auto _ : state) step();
}

BENCHMARK(BattleStep)->Arg(100)->Arg(1000)->Iterations(kSteps)->Unit(benchmark::kMillisecond);

} // namespace
