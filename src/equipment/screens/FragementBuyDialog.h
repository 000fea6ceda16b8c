#pragma once

#include <vector>

#include "equipment/EquipmentSystem.h"
#include "ui/NoTouchLayer.h"

/// Sells all the fragments that a piece lacks for its next step at once, for purple crystals.
class FragementBuyDialog final : public NoTouchLayer {
public:
    /// Told whether the player could pay. It may be empty.
    using Result = std::function<void(bool success)>;

    static FragementBuyDialog* create(GameUILayer* owner, const EquipmentInfo& piece, Result onResult);
    using NoTouchLayer::NoTouchLayer;
    bool init(const EquipmentInfo& piece, Result onResult);

private:
    void addFragmentRow();
    void buy();

    std::vector<FragmentCount> missing_;
    int totalPrice_ = 0;
    Result onResult_;
};
