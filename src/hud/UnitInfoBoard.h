#pragma once

#include <array>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "hud/UnitFigures.h"

/// The board of the control bar that slides up with the portrait and figures of the unit last touched, and goes away
/// again after a few seconds of battle.
class UnitInfoBoard final : public engine::Node {
public:
    static UnitInfoBoard* create() { return engine::create<UnitInfoBoard>(); }
    bool init() override;

    /// Asked again for the unit that it shows, it stays twice as long.
    void display(int unitId);
    void hide();
    /// Also while it slides away.
    bool isDisplaying() const { return isVisible(); }
    /// Keeps the figures current. Those of a unit that has died stay as they were.
    void update(float dt) override;

private:
    struct Row {
        engine::Sprite* icon = nullptr;
        engine::Label* label = nullptr;
    };

    void showPortrait(const Unit& unit);
    void showFigures(const UnitFigures& unit);
    void slideIn(float secondsToStay);

    int unitId_ = -1;
    engine::Sprite* portrait_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    std::array<Row, Figure::kKinds> rows_;
};
