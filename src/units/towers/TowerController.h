#pragma once

#include <string>
#include <vector>

#include "battle/UnitTable.h"
#include "battle/UnitTypes.h"
#include "engine/core/Geometry.h"
#include "framework/PropertyMap.h"

class Tower;
struct ArenaDefense;

/// The battle's register of towers. It builds, upgrades, replaces and removes them; paying and refunding the wood is
/// the caller's business.
class TowerController {
public:
    /// Builds the towers that the battle starts with: the level's, or the arena defences.
    void init();
    void update(float dt);

    /// A level-1 tower, or null when the name is unknown or the site is not free. Without `construct` it stands at
    /// once.
    Tower* buildTower(const std::string& name, int portalIndex, bool construct,
                      const PropertyMap* extProperty = nullptr, PVPFaction side = PVPFaction::None);
    void sellTower(int id);
    void upgradeTower(int id, int portalIndex);
    /// A barracks that replaces a barracks takes over its rally points.
    void replaceTower(int id, const std::string& name, int portalIndex);
    void removeTower(int id);
    void removeAllTowers();

    const UnitTable<Tower>& getTowers() const { return towers_; }
    Tower* getTowerAtPortalIndex(int portalIndex) const;
    /// Finished towers that are not neutral and not of the excluded arena side. A radius of -1 covers the whole field.
    std::vector<Tower*> searchTowersInRange(engine::Vec2 center, float radius, PVPFaction excludedSide) const;

private:
    void buildPresetTowers();
    void buildDefense(const ArenaDefense& defense, PVPFaction side);
    void tearDown(Tower& tower);

    UnitTable<Tower> towers_;
};
