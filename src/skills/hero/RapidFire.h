#pragma once

#include "skills/Skill.h"

/// A burst of bullets at one enemy, in place of an attack or, if allowed, at any enemy in range.
class RapidFire final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    int getBulletNum() const { return bulletNum_; }
    void setBulletNum(int bulletNum) { bulletNum_ = bulletNum; }
    float getDamagePBPT() const { return damagePBPT_; }
    void setDamagePBPT(float damagePBPT) { damagePBPT_ = damagePBPT; }

private:
    bool autoSearchEnemy_ = false;
    int bulletNum_ = 0;
    float damagePBPT_ = 0; // of each bullet
};
