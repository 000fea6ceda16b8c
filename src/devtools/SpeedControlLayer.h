#pragma once

#include "engine/Forward.h"
#include "engine/scene/Layer.h"

/// A developer's overlay for a running battle: a slider for the clock's speed, the counts of the units, and the live
/// figures of the unit that was last touched. No screen of the game opens it.
class SpeedControlLayer final : public engine::Layer {
public:
    /// 0 to 1 over the first half of the slider, and on to 16 over the second.
    static float speedAt(int percent);

    bool init() override;
    void update(float) override { showStats(); }

private:
    void addSlider();
    engine::Label* createStatsLabel(float y);
    void sliderEvent(int percent);
    void showStats();
    void onDisplayUnitInfo(int unitId);
    void onSomeUIGotFocus();

    engine::Label* statsLabel_ = nullptr;
    engine::Label* dumpLabel_ = nullptr;
    engine::Label* speedLabel_ = nullptr;
    float speed_ = 1;
    int inspectedId_ = -1;
};
