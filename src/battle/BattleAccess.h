#pragma once

#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"

class BattleScene;
class BufferController;
class BulletController;
class EnemyController;
class HeroController;
class MapController;
class MenuController;
class Portal;
class Role;
class TowerController;
class Unit;
struct LevelInfo;

/// Short ways to the parts of the running battle.
namespace battle {

EnemyController& enemies();
HeroController& heroes();
TowerController& towers();
BulletController& bullets();
BufferController& buffers();
MapController& map();
MenuController& menu();

LevelInfo& level();
/// Null, and nothing, for an index that names no build site.
Portal* portal(int index);
std::optional<engine::Vec2> sitePosition(int index);

BattleScene& scene();
engine::Node* unitLayer();
engine::Node* overlayLayer();

/// Null when the unit is gone.
Unit* unit(int id);
Role* role(int id);

/// An arena fight, and the editor of the arena defence.
bool isPVP();
bool isPVPEdit();

/// A whole number from 0 to `count` - 1, drawn from the game's generator.
int roll(int count);
/// Two such draws, x first.
engine::Vec2 rollPoint(int xCount, int yCount);

} // namespace battle
