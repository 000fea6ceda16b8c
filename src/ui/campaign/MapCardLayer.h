#pragma once

#include <memory>

#include "ui/NoTouchLayer.h"

class MapInfo;

/// The base of the dialogs that a map's flag opens: a wide card with the name and the picture of a battlefield.
class MapCardLayer : public NoTouchLayer {
public:
    MapCardLayer(GameUILayer* owner, int mapIndex) : NoTouchLayer(owner), mapIndex_(mapIndex) {}

    void onExit() override;

protected:
    /// Makes the card the content panel, with the picture's middle at that height.
    engine::Node* addCard(float pictureY = 219);

    int mapIndex_;

private:
    void addMapPicture(engine::Vec2 center);

    std::shared_ptr<MapInfo> map_; ///< null when its file is missing
};
