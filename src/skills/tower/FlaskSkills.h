/*
 * Three flask skills: two thrown by hand and one that fires by itself when its idle tower has a
 * foe. Settings are read at the throw and travel with the flask, so a change does not reach flasks
 * in the air.
 */
#pragma once

#include "skills/Skill.h"

/// A flask that turns an enemy, but no boss, to wood.
class Midas final : public ManualTriggleSkill {
public:
    void init(const PropertyMap& properties) override;
    // Refuses when the owner's foe may not be turned to wood; the same test runs again on landing.
    bool shouldManualTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getGoldExt() const { return goldExt_; }
    void setGoldExt(float goldExt) { goldExt_ = goldExt; }

private:
    // Amount of wood dropped, rounded down for positive values.
    float goldExt_ = 0;
};

/// A volley of four flasks that leaves a poison cloud.
class PoisionAreaSkill final : public ManualTriggleSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePerSecondPT() const { return damagePerSecondPT_; }
    void setDamagePerSecondPT(float damagePerSecondPT) { damagePerSecondPT_ = damagePerSecondPT; }
    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float aoeRange) { aoeRange_ = aoeRange; }

private:
    // Percent of the lab's base attack, dealt per second.
    float damagePerSecondPT_ = 0;
    // How much the cloud slows.
    float percent_ = 0;
    float duration_ = 0;
    // Radius of the cloud. It also sets how far ahead of a walking victim the cloud lies, a third
    // of this value.
    float aoeRange_ = 0;
};

/// One poisoning flask at every enemy in the tower's range.
class PoisionMultiTargetSkill final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;

    float getDamagePerSecond() const { return damagePerSecond_; }
    void setDamagePerSecond(float damagePerSecond) { damagePerSecond_ = damagePerSecond; }
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    // An absolute amount, not a percentage of the attack; its fraction is dropped at the throw.
    float damagePerSecond_ = 0;
    float duration_ = 0;
    float range_ = 0;
};
