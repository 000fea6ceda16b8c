#pragma once

#include "engine/widgets/Menu.h"

/// A menu of one item, which remembers a scale for its owner.
class QVMenu final : public engine::Menu {
public:
    static QVMenu* create(engine::MenuItem* item) {
        auto* menu = engine::make<QVMenu>();
        menu->addChild(item);
        return menu;
    }

    float getMinScale() const { return minScale_; }
    void setMinScale(float scale) { minScale_ = scale; }

private:
    float minScale_ = 1;
};
