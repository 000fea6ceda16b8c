#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace xml {
class Element;
}

struct RoadPoint {
    engine::Vec2 position;
    /// The road is broken here: a walker vanishes for `duration` seconds and comes out at the next point.
    bool isWormhole = false;
    float duration = 0;
};

struct Road {
    void load(const xml::Element& element);
    /// Leaves out the wormholes and the last segment, which leads off the field.
    void calculateLength();

    std::vector<RoadPoint> points;
    bool center = false;
    float length = 0;
};

/// The place of a wave-call flag or a road sign, and the roads that it stands for.
struct TipInfo {
    void load(const xml::Element& element);

    engine::Vec2 position;
    float angle = 0;
    std::vector<int> roadIndexs;
};
using SignInfo = TipInfo;

/// A field-sized decoration: a sprite frame's name, or an entry of the animation table.
struct OverlapImageInfo {
    std::string name;
    std::string effect;
    int zOrder = 1; ///< above 0 it covers the units
};

/// One battlefield, parsed. Positions are in design units from the bottom left.
class MapInfo {
public:
    static constexpr int kCellSize = 8;
    static constexpr int kColumns = 120;
    static constexpr int kArenaColumns = 156;
    /// The size of the terrain grid of the map in use.
    static inline int MAPX = kColumns;
    static constexpr int MAPY = 72;

    /// A failure leaves the map as it was.
    bool loadWithFile(const std::string& file);
    void load(const xml::Element& root);

    const std::vector<Road>& getRoads() const { return roads_; }
    const std::vector<std::vector<engine::Vec2>>& getTowerLocations() const { return towerLocations_; }
    const std::vector<engine::Vec2>& getFireRainLocations() const { return fireRainLocations_; }
    const std::vector<engine::Vec2>& getCallSoliderLocations() const { return callSoliderLocations_; }
    const std::string& getMapImage() const { return mapImage_; }
    /// The sheet that holds the decorations.
    const std::string& getSpriteFrame() const { return spriteFrame_; }
    const std::vector<OverlapImageInfo>& getOverlapImages() const { return overlapImages_; }
    const std::vector<TipInfo>& getTips() const { return tips_; }
    const std::vector<SignInfo>& getSigns() const { return signs_; }
    const std::string& getPortalType() const { return portalType_; }
    /// The groups of roads that generated waves choose from.
    const std::vector<std::vector<int>>& getRoadMode() const { return roadMode_; }
    /// A character for each cell, bottom row first; empty when the map has no valid terrain.
    std::string& getMapData() { return mapData_; }

private:
    void loadOverlaps(const xml::Element& element);
    void loadTerrain(const std::string& text);
    void loadRoadMode(const std::string& text);

    std::vector<Road> roads_;
    std::vector<OverlapImageInfo> overlapImages_;
    std::vector<std::vector<engine::Vec2>> towerLocations_;
    std::vector<engine::Vec2> fireRainLocations_;
    std::vector<engine::Vec2> callSoliderLocations_;
    std::string mapImage_;
    std::string spriteFrame_;
    std::vector<TipInfo> tips_;
    std::vector<SignInfo> signs_;
    std::string mapData_;
    std::string portalType_;
    std::vector<std::vector<int>> roadMode_;
};
