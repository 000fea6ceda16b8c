#pragma once

#include "worldboss/skills/WDBossSkill.h"

/// What the boss breathes on those before it, and which then hurts by a share of its attack each second.
class WDBossBreath : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;

    float getDuration() const { return duration; }
    void setDuration(float value) { duration = value; }
    float getDamagePTPS() const { return damagePTPS; }
    void setDamagePTPS(float value) { damagePTPS = value; }
    float getRange() const { return range; }
    void setRange(float value) { range = value; }

protected:
    float duration = 0;
    float damagePTPS = 0; ///< each second, in percent of the boss's attack
    float range = 0;
};

/// Sets the heroes in front of the boss alight.
class WDBossFire final : public WDBossBreath {
public:
    bool shouldAutoTriggle() override;
    void trigger() override;
};

/// Lays a pool that hurts and slows both sides, while the body or a lower leg is in a fight.
class WDBossPoision final : public WDBossBreath {
public:
    bool shouldAutoTriggle() override;
    void trigger() override;

    static bool onPoisonKeyFrame(Unit& caster, engine::Vec2 center, float range, float duration, float damagePerSecond);
};

/// One leg stamps on all round it. It comes more often as the boss is hurt, and four times as often once a pair of legs
/// is lost. Any other owner stamps at its "shoot" bone, and spares its fellows.
class WDBossTrample final : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDizzyDuration() const { return dizzyDuration; }
    void setDizzyDuration(float value) { dizzyDuration = value; }
    float getDamagePT() const { return damagePT; }
    void setDamagePT(float value) { damagePT = value; }
    float getDamageRange() const { return damageRange; }
    void setDamageRange(float value) { damageRange = value; }
    float getResetCDChance() const { return resetCDChance; }
    void setResetCDChance(float value) { resetCDChance = value; }
    float getDizzyChance() const { return dizzyChance; }
    void setDizzyChance(float value) { dizzyChance = value; }
    std::string getLeg() const { return leg; }
    void setLeg(std::string value) { leg = std::move(value); }

    static bool onStompKeyFrame(Unit& stamper, engine::Vec2 legPosition, float range, bool heavy, float damage,
                                float dizzyDuration);
    static bool onStompFinished(Unit& stamper, int legId, float resetChance, const std::string& skillName);

private:
    void quicken(const Role& stamper);

    float dizzyDuration = 0;
    float damagePT = 0;
    float damageRange = 0;
    float resetCDChance = 0;
    float dizzyChance = 0;
    std::string leg;
    int legUId = kNoUnit;
    bool isCDReset = false; ///< the next stamp follows at once, and faster
    float originCoolDown = -1;
};

/// While nobody fights the boss, calls up four of its brood for every leg that it has lost.
class WDBossSpwan final : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    int getCount() const { return count; }
    void setCount(int value) { count = value; }

private:
    int count = 0;
};
