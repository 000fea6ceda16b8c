#pragma once

#include "hud/results/ResultLayer.h"

/// The defeat screen. Building it settles the loss. Its banner has two buttons: one leads to more crystals, the other
/// to a new try or, where a try costs something, to the talents.
class GameOverLayer final : public ResultLayer {
public:
    static GameOverLayer* create() { return engine::create<GameOverLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    /// Returns the crystals granted.
    int settle() const;
    void addStandardRows(int crystals);
    void addMissionPanel();
    /// `name` is that of the caption's bone and of the animation of a press; `slot` holds the button's rectangle.
    void addButton(const std::string& name, const std::string& slot, const std::string& captionKey,
                   std::function<void()> onPress);
    void showDefeatOffers();
};
