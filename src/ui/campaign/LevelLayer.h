#pragma once

#include <memory>

#include "ui/NoTouchLayer.h"

class MapInfo;

/// Shows one map of the campaign, and starts whichever of its three levels the player taps.
class LevelLayer final : public NoTouchLayer {
public:
    static LevelLayer* create(GameUILayer* owner, int mapIndex, std::string mode) {
        return engine::withInit(engine::make<LevelLayer>(owner, mapIndex, std::move(mode)));
    }
    LevelLayer(GameUILayer* owner, int mapIndex, std::string mode)
        : NoTouchLayer(owner), mapIndex_(mapIndex), mode_(std::move(mode)) {}

    bool init() override;
    void onExit() override;

private:
    void addMapPicture();
    void createLevelList();
    engine::Node* addPlayableLevel(int subLevel);
    engine::Node* addLockedLevel(int subLevel);
    void scheduleHint();
    void onStart(int subLevel);

    int mapIndex_;
    std::string mode_;
    std::shared_ptr<MapInfo> map_; ///< null when its file is missing
};
