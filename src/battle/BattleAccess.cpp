/*
 * Reaches through BattleMgr to the parts of the current battle, so that callers need not hold
 * pointers to them. BattleMgr::getInstance() makes a manager when there is none, so even a query
 * can bring one into being. The scene, its layers and the portals can be reached only after
 * setBattleScene() has been given a scene.
 */
#include "battle/BattleAccess.h"

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/LevelAdapter.h"
#include "battle/UnitLayer.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapLayer.h"
#include "framework/Random.h"
#include "hud/OverlayMapLayer.h"

using namespace engine;

namespace battle {

EnemyController& enemies() { return *BattleMgr::getInstance()->getEnemyController(); }
HeroController& heroes() { return *BattleMgr::getInstance()->getHeroController(); }
TowerController& towers() { return *BattleMgr::getInstance()->getTowerController(); }
BulletController& bullets() { return *BattleMgr::getInstance()->getBulletController(); }
BufferController& buffers() { return *BattleMgr::getInstance()->getBufferController(); }
MapController& map() { return *BattleMgr::getInstance()->getMapController(); }
MenuController& menu() { return *BattleMgr::getInstance()->getMenuController(); }

LevelInfo& level() { return *BattleMgr::getInstance()->getLevelInfo(); }
Portal* portal(int index) { return scene().getMapLayer()->getPortal(index); }

std::optional<Vec2> sitePosition(int index) {
    const auto& sites = level().towerLocations;
    // With four sites, index 3 gives a position, while 4 and -1 give nothing.
    return index >= 0 && index < std::ssize(sites) ? std::optional(sites[index]) : std::nullopt;
}

BattleScene& scene() { return *BattleMgr::getInstance()->getBattleScene(); }
Node* unitLayer() { return scene().getUnitLayer(); }
Node* overlayLayer() { return scene().getOverlayMapLayer(); }

Unit* unit(int id) { return BattleMgr::getInstance()->getUnitByUId(id); }
Role* role(int id) { return BattleMgr::getInstance()->getRoleByUId(id); }

bool isPVP() { return LevelAdapter::isPVP(BattleMgr::getInstance()->getLevelIndex()); }
bool isPVPEdit() { return LevelAdapter::isPVPEdit(BattleMgr::getInstance()->getLevelIndex()); }

// The count must be above zero, since a remainder by zero is undefined.
int roll(int count) { return battleRand() % count; }

Vec2 rollPoint(int xCount, int yCount) {
    // Drawn in a statement of its own, because C++ leaves the order of two calls within one
    // argument list open, and the same seed could then give different points.
    const int x = roll(xCount);
    return Vec2(x, roll(yCount));
}

} // namespace battle
