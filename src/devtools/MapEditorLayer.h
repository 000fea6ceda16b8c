#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class Portal;

/// A developer's view of the running level's build sites, to which more can be added. No screen of the game opens it.
class MapEditorLayer final : public engine::Layer {
public:
    bool init() override;

    /// Somewhere in the middle of the field.
    void addNewPortal();
    /// Numbers the markers from 0, in their order.
    void reset();
    /// Shows each marker's number, and logs and answers the sites as an element of a map file.
    std::string printPos();

private:
    void addMarker(engine::Vec2 fieldPoint, int index);

    std::vector<Portal*> markers_;
};
