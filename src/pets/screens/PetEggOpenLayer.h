#pragma once

#include <vector>

#include "ui/NoTouchLayer.h"

class PetLayer;
struct PetInfo;

/// Shows the eggs of one to three new pets cracking open. Any touch closes it once they have.
class PetEggOpenLayer final : public NoTouchLayer {
public:
    static PetEggOpenLayer* create(PetLayer* owner, const std::vector<const PetInfo*>& pets);

    using NoTouchLayer::NoTouchLayer;
    bool init(const std::vector<const PetInfo*>& pets);
    void onBack(engine::Ref* sender = nullptr) override;

private:
    void addEgg(const PetInfo& pet, float x);

    bool finished_ = false;
};
