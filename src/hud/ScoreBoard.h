#pragma once

#include "engine/scene/Node.h"

/// The score of an endless, expedition or arena battle.
class ScoreBoard : public engine::Node {
public:
    float getScore() const;
};
