#pragma once

#include "engine/core/Geometry.h"
#include "skills/Skill.h"

class EmitterBallBullet;

/// Lobs an exploding ball at a hero. A moment after the blast, something lingers where it landed.
class BallSkill : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;

    int get_damagePT() const { return damagePT_; }
    void set_damagePT(int damagePT) { damagePT_ = damagePT; }
    int getDamageRange() const { return damageRange_; }
    void setDamageRange(int damageRange) { damageRange_ = damageRange; }
    int getAwareRange() const { return awareRange_; }
    void setAwareRange(int awareRange) { awareRange_ = awareRange; }

protected:
    /// Brings a ball of the kind's own look into the battle; null if there is none to be had.
    using Launcher = EmitterBallBullet* (*)(engine::Vec2 from, Unit& hero, float flyTime);
    using Aftermath = std::function<void(engine::Vec2 point, PVPFaction side)>;

    explicit BallSkill(Launcher launch) : launch_(launch) {}

    /// Empty when nothing lingers.
    virtual Aftermath aftermath() const = 0;

private:
    Launcher launch_;
    int damagePT_ = 0;
    int damageRange_ = 0;
    int awareRange_ = 0;
};

/// A ball that freezes the heroes around its blast.
class IceBall final : public BallSkill {
public:
    IceBall();

    void init(const PropertyMap& properties) override;

    int getFreezeDuration() const { return freezeDuration_; }
    void setFreezeDuration(int freezeDuration) { freezeDuration_ = freezeDuration; }

private:
    Aftermath aftermath() const override;

    int freezeDuration_ = 0;
};

/// A ball that leaves burning ground.
class FireBall final : public BallSkill {
public:
    FireBall();

    void init(const PropertyMap& properties) override;

    float getDamagePerSecondPT() const { return damagePerSecondPT_; }
    void setDamagePerSecondPT(float damagePerSecondPT) { damagePerSecondPT_ = damagePerSecondPT; }
    int getBurnDuration() const { return burnDuration_; }
    void setBurnDuration(int burnDuration) { burnDuration_ = burnDuration; }

private:
    Aftermath aftermath() const override;

    float damagePerSecondPT_ = 0; // in points, despite its name
    int burnDuration_ = 0;
};
