#pragma once

#include <map>

#include "engine/render/Sprite.h"

enum class PortalState { Empty = 0, UnderConstruction = 1, Occupied = 2, Initial = 3 };

/// One build site. It lies on the map layer, keeps an upper picture among the units, marks its ground in the routing
/// grid, opens the build ring when tapped, and carries the range extensions that buffers grant its tower.
class Portal final : public engine::Sprite {
public:
    /// The pictures follow the level, whatever the type. Without them the site only keeps its place in the list.
    static Portal* createWithType(const std::string& type);
    bool initWithType(const std::string& type);
    /// An empty site that pops up on the layer.
    static Portal* addTo(engine::Node& layer, const std::string& type, engine::Vec2 fieldPoint, int index);

    int getPortalIndex() const { return index_; }
    void setPortalIndex(int index) { index_ = index; }
    PortalState getPortalState() const { return state_; }
    void setPortalState(PortalState state);

    /// The largest of the extensions.
    float getExtRange() const { return extRange_; }
    void setExtRange(int source, float range);
    void removeExtRange(int source);
    /// Shows the extension's marker while a tower that gains by it stands here.
    void step(float dt);

    /// Moves both pictures.
    void placeAt(engine::Vec2 fieldPoint);
    void setVisible(bool visible) override;
    void cleanup() override;
    bool containsTouchLocation(const engine::Touch& touch) const;

private:
    bool onTouchBegan(const engine::Touch& touch);
    void showUpper(const std::string& frame);
    void markGround(float width, bool open) const;
    void refreshExtRange();

    int index_ = -1;
    /// Where the ground is marked, kept apart from the pictures' window position.
    engine::Vec2 fieldPoint_;
    PortalState state_ = PortalState::Initial;
    float extRange_ = 0;
    std::map<int, float> extensions_;
    engine::RefPtr<engine::Sprite> upper_;
    std::string upperFrame_;
};
