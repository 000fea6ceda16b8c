#pragma once

#include <vector>

#include "ui/NoTouchLayer.h"

/// The pad on which the login bonus is shown.
class BonusPadDialog : public NoTouchLayer {
public:
    using NoTouchLayer::NoTouchLayer;
    void onExit() override;

protected:
    /// Makes the pad, with its title and close button, the content panel.
    bool initPad();
};

/// The eight days of the login streak. Building it claims today's bonus, so it is built only when that is due.
class DailyBonusLayer final : public BonusPadDialog {
public:
    static DailyBonusLayer* create(GameUILayer* owner) {
        return engine::withInit(engine::make<DailyBonusLayer>(owner));
    }
    using BonusPadDialog::BonusPadDialog;
    bool init() override;

    /// Where two or three pictures lie in one cell; nowhere for any other number.
    static std::vector<engine::Vec2> posInCell(int count, const engine::Node* cell);

private:
    /// Days are counted from 1.
    void addDay(int day, int today);
};
