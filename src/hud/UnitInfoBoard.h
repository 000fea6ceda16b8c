#pragma once

#include "engine/scene/Node.h"

/// The board of the control bar that shows the figures of the unit last touched.
class UnitInfoBoard : public engine::Node {
public:
    bool isDisplaying() const;
};
