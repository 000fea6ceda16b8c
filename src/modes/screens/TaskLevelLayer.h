#pragma once

#include "modes/screens/ModeLevelCard.h"

/// One level of the expedition: what it asks, what it forbids, and the player's record. A fight takes one energy.
class TaskLevelLayer final : public ModeLevelCard {
public:
    static TaskLevelLayer* create(GameUILayer* owner, int level) {
        return engine::withInit(engine::make<TaskLevelLayer>(owner, level));
    }

    using ModeLevelCard::ModeLevelCard;
    bool init() override;

private:
    void addCondition(const std::string& key, float top);
    void onFight();
};
