#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/scene/Node.h"

/// The board beside the tower menu that explains the selected evolution, hire or skill.
class OfferBoard final : public engine::Node {
public:
    static OfferBoard* create() { return engine::create<OfferBoard>(); }
    bool init() override;

    /// To the left of the tower, unless there is no room. Without both keys nothing changes.
    void showInfoBoard(const std::string& titleKey, const std::string& descKey, engine::Vec2 towerPos);
    void close();

private:
    engine::Label* title_ = nullptr;
    engine::Label* description_ = nullptr;
};
