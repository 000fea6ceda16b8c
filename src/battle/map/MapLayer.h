#pragma once

#include "engine/scene/Layer.h"

class Portal;

/// The ground of the battle: the map's picture, the build sites and the road signs.
class MapLayer final : public engine::Layer {
public:
    static MapLayer* create() { return engine::create<MapLayer>(); }
    bool init() override;

    void addPortals(const std::string& portalType, const std::vector<engine::Vec2>& positions);
    /// Null for an index that names no site.
    Portal* getPortal(int index) const;
    const std::vector<Portal*>& getPortals() const { return portals_; }
    void addRoadSigns(const std::vector<int>& signIndices);

    /// Jolts the whole field every `interval` seconds, by up to that many design units.
    void shake(float duration, float interval, int amplitudeX, int amplitudeY);
    /// Draws the roads and their numbers over the map, for looking at a map's data.
    void addDrawNode();

private:
    std::vector<Portal*> portals_;
};
