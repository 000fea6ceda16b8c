#pragma once

class BattleScene;
class MapInfo;

/// Adds what a map shows besides its picture: decorations, the arena editor's arrow, and the falling sword of map 4.
void addScenery(BattleScene& scene, const MapInfo& map);
