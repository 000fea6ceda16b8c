#pragma once

#include "modes/screens/ModeMapLayer.h"

/// The map of the endless mode. A flag tells how the player's rank on its level has moved.
class EndlessMapLayer final : public ModeMapLayer {
public:
    static EndlessMapLayer* create() { return engine::create<EndlessMapLayer>(); }

    EndlessMapLayer();
    bool init() override;

private:
    bool onTeach() override;
    void decorateFlag(engine::Node* flag, int level) override;
    void onLevelSelected(int level) override;
    engine::Node* createLevelCard(int level) override;
};
