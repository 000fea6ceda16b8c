#pragma once

#include "skills/Skill.h"

/// Charges a tower up, then calls down up to three bolts that hurt and stagger the enemies around its target.
class ThoundergodsWrath final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    float getDamageRange() const { return damageRange_; }
    void setDamageRange(float damageRange) { damageRange_ = damageRange; }
    int getTargetNum() const { return targetNum_; }
    void setTargetNum(int targetNum) { targetNum_ = targetNum; }

private:
    float damagePT_ = 10;
    float damageRange_ = 0;
    int targetNum_ = 1;
};
