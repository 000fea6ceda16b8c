#pragma once

#include "modes/screens/ModeMapLayer.h"

/// The map of the expedition, with the best score over each flag. It shows the energy that is left, and sells more.
class TaskMapLayer final : public ModeMapLayer {
public:
    static TaskMapLayer* create() { return engine::create<TaskMapLayer>(); }

    TaskMapLayer();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// For so many purple crystals.
    void onAddEnergy(int cost, int amount);
    void onAddEnergyOne();
    void onAddEnergySome();

private:
    void addEnergyCounter();
    void decorateFlag(engine::Node* flag, int level) override;
    engine::Node* createLevelCard(int level) override;

    engine::Label* energy_ = nullptr;
};
