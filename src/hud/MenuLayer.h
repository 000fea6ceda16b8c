#pragma once

#include "engine/Forward.h"
#include "engine/scene/Layer.h"

class ScoreBoard;
class UnitInfoBoard;

/// The battle's control bar.
class MenuLayer : public engine::Layer {
public:
    static MenuLayer* create() { return engine::create<MenuLayer>(); }

    void onGamePaused();
    void onGameResume();
    void reInitCallSoliderRange();

    /// Null in the modes that do not show it.
    engine::Label* getWaveLabel() const;
    engine::Node* getWoodSprite() const;
    engine::Node* getHeartSprite() const;
    ScoreBoard* getScoreBoard() const;
    ScoreBoard* getMyScoreBoard() const;
    ScoreBoard* getEmyScoreBoard() const;
    UnitInfoBoard* getUnitInfoBoard() const;
};
