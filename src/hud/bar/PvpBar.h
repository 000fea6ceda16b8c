#pragma once

#include <string>

#include "engine/Forward.h"

class HUDInfo;
class ScoreBoard;

/// The strip at the top of an arena fight: each side's name, lives and skill charge, the player's on the left.
/// The nodes belong to the control bar.
class PvpBar {
public:
    explicit PvpBar(engine::Node* topBar);
    PvpBar(const PvpBar&) = delete;

    engine::Label* getLifeLabel(bool mine) const { return side(mine).lives; }
    ScoreBoard* getScoreBoard(bool mine) const { return side(mine).board; }

    void showLives(const HUDInfo& hud, bool mine);
    /// Moves the life bar a frame's way towards the lives.
    void easeLifeBar(const HUDInfo& hud, bool mine, float dt);
    void showCharge(bool mine);

    /// The glow of a full charge. The player's waits for a tap; the opponent's fires its skill at its end.
    void addFillupAnimation(bool mine);
    /// Fires the side's skill, if its glow is there.
    void removeFillupAnimation(bool mine);

private:
    struct Side {
        engine::ProgressTimer* lifeBar;
        engine::Label* lives;
        engine::Node* energyBar;
        ScoreBoard* board;
    };

    Side addSide(bool mine, const std::string& name, const std::string& skill);
    const Side& side(bool mine) const { return mine ? mine_ : theirs_; }

    engine::Node* background_;
    Side mine_;
    Side theirs_;
};
