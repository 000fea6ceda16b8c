#pragma once

#include <vector>

#include "economy/screens/DailyBonusLayer.h"

class BonusAnimateNode;

/// The login bonus as a lottery. It shows the streak three days at a time: past days as cards, today as a wheel, and
/// the days to come as question marks. From the seventh day on, all three slots are wheels.
class LotteryLayer final : public BonusPadDialog {
public:
    static LotteryLayer* create(GameUILayer* owner) { return engine::withInit(engine::make<LotteryLayer>(owner)); }
    using BonusPadDialog::BonusPadDialog;
    bool init() override;
    void runAnimate();

private:
    void addSlot(int slot, int day, int today);

    std::vector<BonusAnimateNode*> wheels_;
};
