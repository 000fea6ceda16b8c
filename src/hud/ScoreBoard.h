#pragma once

#include "engine/scene/Node.h"

/// The score of an endless, expedition or arena battle.
class ScoreBoard : public engine::Node {
public:
    float getScore() const;
    /// Scores a kill that is worth that much wood.
    void batter(float award);
};
