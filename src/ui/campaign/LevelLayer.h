#pragma once

#include <string>

#include "ui/campaign/MapCardLayer.h"

/// Shows one map of the campaign, and starts whichever of its three levels the player taps.
class LevelLayer final : public MapCardLayer {
public:
    static LevelLayer* create(GameUILayer* owner, int mapIndex, std::string mode) {
        return engine::withInit(engine::make<LevelLayer>(owner, mapIndex, std::move(mode)));
    }
    LevelLayer(GameUILayer* owner, int mapIndex, std::string mode)
        : MapCardLayer(owner, mapIndex), mode_(std::move(mode)) {}

    bool init() override;

private:
    void createLevelList();
    engine::Node* addPlayableLevel(int subLevel);
    engine::Node* addLockedLevel(int subLevel);
    void scheduleHint();
    void onStart(int subLevel);

    std::string mode_;
};
