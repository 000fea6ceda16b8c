/*
 * Holds the settings of the copying skill: how many copies, how far to look and how strong and
 * lasting they are. shouldAutoTriggle uses the aware range, while trigger passes on the rest.
 */
#pragma once

#include "skills/Skill.h"

/// Conjures weaker, short-lived copies of its owner beside the nearest ground enemies.
class Phantom final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    int getMaxNum() const { return maxNum_; }
    void setMaxNum(int maxNum) { maxNum_ = maxNum; }
    int getRange() const { return range_; }
    void setRange(int range) { range_ = range; }
    int getAwareRange() const { return awareRange_; }
    void setAwareRange(int awareRange) { awareRange_ = awareRange; }
    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    float getHpPT() const { return hpPT_; }
    void setHpPT(float hpPT) { hpPT_ = hpPT; }
    float getLifeTime() const { return lifeTime_; }
    void setLifeTime(float lifeTime) { lifeTime_ = lifeTime; }

private:
    int maxNum_ = 1;
    int range_ = 0;
    int awareRange_ = 0;
    // A percentage of the copy's own base attack, divided by 100 on use: 40 leaves it 0.4 of its
    // attack.
    float damagePT_ = 0;
    float hpPT_ = 0;
    float lifeTime_ = 0;
};
