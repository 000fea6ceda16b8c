#pragma once

#include "worldboss/skills/WDBossSkill.h"

/// What the boss breathes on those before it, and which then hurts by a share of its attack each second.
class WDBossBreath : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;

protected:
    float duration_ = 0;
    float damagePTPS_ = 0;
    float range_ = 0;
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
};

/// One leg stamps on all round it. It comes more often as the boss is hurt, and four times as often once a pair of legs
/// is lost. Any other owner stamps at its "shoot" bone, and spares its fellows.
class WDBossTrample final : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

private:
    void quicken(const Role& stamper);
    static void onStompFinished(const Unit& stamper, int legId, float resetChance, const std::string& skillName);

    float dizzyDuration_ = 0;
    float damagePT_ = 0;
    float damageRange_ = 0;
    float resetCDChance_ = 0;
    float dizzyChance_ = 0;
    std::string leg_;
    int legUId_ = kNoUnit;
    bool isCDReset_ = false; ///< the next stamp follows at once, and faster
    float originCoolDown_ = -1;
};

/// While nobody fights the boss, calls up four of its brood for every leg that it has lost.
class WDBossSpwan final : public WDBossSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

private:
    int count_ = 0;
};
