/*
 * Declares a magic tower that adds a charge counter to the ordinary attack cycle. The timer behind
 * the counter runs in update(), getAttack() turns the counter into damage, and attack() empties
 * it.
 */
#pragma once

#include <array>

#include "units/towers/MagicTower.h"

/// Charges up while it waits, and lets all its charges go in one stroke of lightning.
class BlackArts final : public MagicTower {
public:
    void init(const TowerProto& proto, int level) override;
    void born() override;
    void update(float dt) override;
    void upgrade() override;
    void setTowerState(TowerState state) override;
    bool attack() override;
    float getAttack() const override;

    int getChargeLevel() const { return chargeLevel_; }
    void addChargeReadyAnimation();

    /// The marks of the four charges, and the glow. Null without their animation.
    engine::Sprite* getC1() const { return marks_[0]; }
    engine::Sprite* getC2() const { return marks_[1]; }
    engine::Sprite* getC3() const { return marks_[2]; }
    engine::Sprite* getC4() const { return marks_[3]; }
    engine::Sprite* getPower() const { return power_; }

private:
    static constexpr int kMarkCount = 4;

    engine::Sprite* addDecor(const std::string& key, int z, bool mirrored = false);
    void placeDecor() const;
    void charge(float dt);
    void showCharge() const;
    const char* crystalPicture() const { return byLevel("magic_c1_part_1.png", "magic_c2_part_1.png"); }
    const char* dischargeKey() const { return byLevel("e_c1", "e_c2"); }

    int chargeLevel_ = 0;
    // Caps the counter; the number of marks is fixed apart from it by kMarkCount.
    int maxChargeLevel_ = 4;
    float chargeTime_ = 3.75f;
    // Time gathered towards the next charge, sped up by haste. It returns to zero when a charge is
    // due or the tower is found busy.
    float chargeTimer_ = 0;
    // A percentage: 25 adds a quarter of the base damage for each charge.
    float percentPerCharge_ = 0;
    engine::Vec2 decorOffset_;

    std::array<engine::RefPtr<engine::Sprite>, kMarkCount> marks_;
    engine::RefPtr<engine::Sprite> power_;
    engine::RefPtr<engine::Sprite> discharge_;
    engine::RefPtr<engine::Sprite> crystal_;
};
