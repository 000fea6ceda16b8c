#pragma once

#include "skills/Skill.h"

class SupportAura;

/// Puts an aura around its hero for each of the hero's lives.
class AuraSkill : public OneTimeSkill {
public:
    bool shouldAutoTriggle() override;

    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }

private:
    float range_ = 0;
};

/// An aura that strengthens the units near by a percentage.
class SupportAuraSkill : public AuraSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getEnhancePercent() const { return enhancePercent_; }
    void setEnhancePercent(float enhancePercent) { enhancePercent_ = enhancePercent; }

private:
    virtual SupportAura* makeAura() const = 0;

    float enhancePercent_ = 0;
};

class CourageAuraSkill final : public SupportAuraSkill {
    SupportAura* makeAura() const override;
};

class HeroFurySkill final : public SupportAuraSkill {
    SupportAura* makeAura() const override;
};

class ExpAuraSkill final : public SupportAuraSkill {
    SupportAura* makeAura() const override;
};

class MagicResonanceSkill final : public SupportAuraSkill {
    SupportAura* makeAura() const override;
};

/// An aura that heals the other heroes.
class LifeAuraSkill final : public AuraSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getHpPointPS() const { return hpPointPS_; }
    void setHpPointPS(float hpPointPS) { hpPointPS_ = hpPointPS; }

private:
    float hpPointPS_ = 0;
};
