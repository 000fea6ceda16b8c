#pragma once

#include "ui/TabbedLayer.h"

class ListView;
struct AchievementInfo;

/// The list of achievements. Those whose reward waits when it opens stand at the top for as long as it lives.
class AchievementLayer final : public TabbedLayer {
public:
    static AchievementLayer* create() { return engine::create<AchievementLayer>(); }
    AchievementLayer();
    ~AchievementLayer() override;
    bool init() override;

private:
    void fillRow(engine::Node* cell, int row);
    void addClaimButton(engine::Node* cell, const AchievementInfo& achievement, int row);

    ListView* list_ = nullptr;
};
