#pragma once

#include "skills/Skill.h"

/// Drops a ring of logs around an enemy, several times in a row. Each log hurts and staggers where it lands.
class WoodRain final : public Skill {
public:
    static constexpr const char* kName = "woodRain";

    WoodRain() { setRepeatTimes(1); }

    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    int getDamagePTPerWood() const { return damagePTPerWood_; }
    void setDamagePTPerWood(int damagePTPerWood) { damagePTPerWood_ = damagePTPerWood; }
    int getDamageRange() const { return damageRange_; }
    void setDamageRange(int damageRange) { damageRange_ = damageRange; }
    int getOffsetRange() const { return offsetRange_; }
    void setOffsetRange(int offsetRange) { offsetRange_ = offsetRange; }
    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }

private:
    int damagePTPerWood_ = 0;
    int damageRange_ = 0;
    int offsetRange_ = 0; // radius of the ring
    int num_ = 1;
    float delay_ = 0; // between two logs
};
