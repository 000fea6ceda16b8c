#pragma once

#include <string>
#include <vector>

class MapInfo;
namespace corvane {
class CVResourceLoader;
}

/// The sheets, textures, skeletons and sounds that the menus and a battle each need, and swap when one follows the
/// other.
namespace BattleResources {

void releaseMenus();
/// Queues the battle's textures, and the steps that read its sheets, music, particles and skeletons.
void queue(corvane::CVResourceLoader& loader, int levelIndex, const MapInfo& map, const std::string& music,
           const std::vector<std::string>& heroNames);
/// The map may be null. Particles and prototypes stay.
void release(int levelIndex, const MapInfo* map);

} // namespace BattleResources
