#pragma once

#include <vector>

#include "economy/DailyBonusFactory.h"
#include "engine/Forward.h"
#include "engine/scene/Node.h"

namespace engine {
class SkeletonAnimation;
}

/// A window in which the bonus items of one streak day roll past. The last of them is the prize, which it grants.
class BonusAnimateNode final : public engine::Node {
public:
    static BonusAnimateNode* create(int day) { return engine::create<BonusAnimateNode>(day); }
    /// Where the day's prize is recorded: its picture, without the extension, and its count.
    static std::string pictureKey(int day) { return "dailybonusday" + std::to_string(day); }
    static std::string countKey(int day) { return "dailybonuscount" + std::to_string(day); }

    bool init(int day);
    void runAnimate();

private:
    void onRollEvent();
    void onRollEnd();

    int day_ = 0;
    std::vector<DailyBonusItem> rollArray_;
    std::size_t rollIndex_ = 0;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    engine::Sprite* icon_ = nullptr;
};
