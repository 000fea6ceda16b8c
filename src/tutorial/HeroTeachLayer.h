#pragma once

#include <map>
#include <string>

#include "engine/scene/Layer.h"

/// Shows the equipment steps of the heroes screen at the places that its pages register, since the page that asks for
/// a step is often not the one that owns its control. A key that is not due is ignored.
class HeroTeachLayer final : public engine::Layer {
public:
    HeroTeachLayer() { setName("hero_teach_layer"); }

    /// The first position of a key stays.
    void addTeach(const std::string& key, engine::Vec2 position);
    void showTeach(const std::string& key);
    void hideTeach(const std::string& key);

private:
    std::map<std::string, engine::Vec2> positions_;
};
