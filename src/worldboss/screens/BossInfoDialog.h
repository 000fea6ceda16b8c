#pragma once

#include <string>

#include "ui/NoTouchLayer.h"

/// The manual of a world boss: a paragraph for each of its skills. An unknown boss has an empty one.
class BossInfoDialog final : public NoTouchLayer {
public:
    static constexpr char kDevourer[] = "Devourer";

    static BossInfoDialog* create(GameUILayer* owner, const std::string& bossName);
    using NoTouchLayer::NoTouchLayer;
    ~BossInfoDialog() override;
    bool init(const std::string& bossName);
};
