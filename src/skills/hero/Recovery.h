#pragma once

#include "skills/Skill.h"

/// Starts regeneration once its owner has gone unhurt for a while.
class Rejuvenation final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDelay() const { return delay_; }
    void setDelay(float delay) { delay_ = delay; }
    int getPercentPerSecond() const { return percentPerSecond_; }
    void setPercentPerSecond(int percentPerSecond) { percentPerSecond_ = percentPerSecond; }
    int getPointPerSecond() const { return pointPerSecond_; }
    void setPointPerSecond(int pointPerSecond) { pointPerSecond_ = pointPerSecond; }

private:
    float delay_ = 0;
    int percentPerSecond_ = 0;
    int pointPerSecond_ = 0;
};

/// Brings a fallen main hero nearby back at once, with a share of its health.
class Revival final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getHpPT() const { return hpPT_; }
    void setHpPT(float hpPT) { hpPT_ = hpPT; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float hpPT_ = 1;
    float range_ = 0;
};

/// Heals its hurt owner by a share of its health.
class AutoRepair final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getHp() const { return hpPercent_; }
    void setHp(float hpPercent) { hpPercent_ = hpPercent; }

private:
    float hpPercent_ = 0;
};
