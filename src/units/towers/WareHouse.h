#pragma once

#include "units/towers/Tower.h"

/// A store that gathers wood while the battle runs, and pays it out when it is sold.
class WareHouse final : public Tower {
public:
    void init(const TowerProto& proto, int level) override;
    void update(float dt) override;

private:
    void store(float wood);

    float gainPerSecond_ = 0;
    float maxStorage_ = 0;
    float stored_ = 0;
    float sinceLastGain_ = 0;
};
