#pragma once

#include "engine/core/Geometry.h"
#include "skills/Skill.h"

/// A chance that a melee blow becomes the skill's own move.
class CloseFight final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    int getChance() const { return chance_; }
    void setChance(int chance) { chance_ = chance; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    int chance_ = 0;
    float range_ = 0;
};

/// A ground-shaking blow that hurts and dazes the ground enemies around the owner's foe.
class HammerStrike final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override { return swingingRole(); }
    void trigger() override;
    std::string getDesc() const override;

    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float aoeRange) { aoeRange_ = aoeRange; }
    float getDizzyDuration() const { return dizzyDuration_; }
    void setDizzyDuration(float dizzyDuration) { dizzyDuration_ = dizzyDuration; }
    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    engine::Vec2 getStrikePointOffset() const { return strikePointOffset_; }
    void setStrikePointOffset(engine::Vec2 strikePointOffset) { strikePointOffset_ = strikePointOffset; }

private:
    float aoeRange_ = 0;
    float dizzyDuration_ = 0;
    float damagePT_ = 0;
    engine::Vec2 strikePointOffset_;
};

/// A whirlwind that hurts the enemies where the owner stood, for as long as it shows.
class HammerWhirly final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override { return swingingRole(); }
    void trigger() override;
    std::string getDesc() const override;

    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float aoeRange) { aoeRange_ = aoeRange; }
    float getDamagePTPS() const { return damagePTPS_; }
    void setDamagePTPS(float damagePTPS) { damagePTPS_ = damagePTPS; }

private:
    float aoeRange_ = 0;
    float damagePTPS_ = 0;
};
