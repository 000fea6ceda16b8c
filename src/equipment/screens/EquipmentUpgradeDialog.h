#pragma once

#include "ui/NoTouchLayer.h"

struct EquipmentInfo;

/// Offers to raise a piece straight to its top step for purple crystals, at a tenth off the full price.
class EquipmentUpgradeDialog final : public NoTouchLayer {
public:
    /// Told whether the player could pay, and the name of the piece. It may be empty.
    using Result = std::function<void(bool success, const std::string& piece)>;

    /// The record is one of `EquipmentSystem`'s own.
    static EquipmentUpgradeDialog* create(GameUILayer* owner, EquipmentInfo& piece, Result onResult);
    using NoTouchLayer::NoTouchLayer;
    bool init(EquipmentInfo& piece, Result onResult);

    /// The steps left at the piece's present level, and the fragments of all steps to the top.
    static int getFullPrice(const EquipmentInfo& piece);
};
