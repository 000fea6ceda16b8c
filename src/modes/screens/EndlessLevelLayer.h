#pragma once

#include <array>

#include "modes/screens/ModeLevelCard.h"

/// One endless level: the player's standing on it, and the three boards whose heroes will fight there.
class EndlessLevelLayer final : public ModeLevelCard {
public:
    static EndlessLevelLayer* create(GameUILayer* owner, int level) {
        return engine::withInit(engine::make<EndlessLevelLayer>(owner, level));
    }

    using ModeLevelCard::ModeLevelCard;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onBackground() override { updateSelectedHero(); }

private:
    void createLevelView();
    void updateSelectedHero();
    void onBoardClicked(int board);
    void onUnlockHeroBoard();

    std::array<engine::MenuItem*, 3> slots_{};
    /// The board that the player is being asked about; 0 for none.
    int unlockBoardIndex_ = 0;
};
