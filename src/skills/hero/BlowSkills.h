#pragma once

#include "engine/core/Geometry.h"
#include "skills/Skill.h"

/// Turns a blow into two, one at the key frame of the skill's animation and one at its end.
class Batter final : public ChanceSkill {
public:
    void trigger() override;
};

/// Avoids a melee blow.
class Dodge final : public ChanceSkill {
public:
    void trigger() override;

private:
    float readChance(const PropertyMap& properties) const override;
};

/// Returns a share of every melee blow to the attacker.
class Blade final : public ReactiveSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }
    float getOriginDamage() const { return originDamage_; }
    void setOriginDamage(float originDamage) { originDamage_ = originDamage; }

private:
    float percent_ = 0;
    float originDamage_ = 0; // of the blow being answered
};

/// Multiplies a blow. Firing the skill only shows the effect over the victim.
class CritHit final : public ChanceSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getFinalDamage(float damage) const { return damage * multiple_; }

    float getMultiple() const { return multiple_; }
    void setMultiple(float multiple) { multiple_ = multiple; }

private:
    float multiple_ = 1;
};

/// Splashes a share of every blow onto the enemies around the one that was struck.
class Sputtering final : public ReactiveSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getAoeRange() const { return aoeRange_; }
    void setAoeRange(float aoeRange) { aoeRange_ = aoeRange; }
    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }
    float getOriginDamage() const { return originDamage_; }
    void setOriginDamage(float originDamage) { originDamage_ = originDamage; }
    engine::Vec2 getStrikePointOffset() const { return strikePointOffset_; }
    void setStrikePointOffset(engine::Vec2 strikePointOffset) { strikePointOffset_ = strikePointOffset; }

private:
    float aoeRange_ = 0;
    float percent_ = 0;
    float originDamage_ = 0;
    engine::Vec2 strikePointOffset_;
};

/// Heals its owner by a share of each blow it deals.
class LifeSteal final : public ManualTriggleSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    /// The health that a blow of this damage gives; the next firing heals by it.
    float getLifeSteal(float damage);

    float getPercent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

private:
    float lastLifeSteal_ = 0;
    float percent_ = 0;
};

/// Knocks wood out of the enemy that its owner strikes.
class GoldSteal final : public ChanceSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    int getGold() const { return gold_; }
    void setGold(int gold) { gold_ = gold; }

private:
    float readChance(const PropertyMap& properties) const override;

    int gold_ = 0;
};
