#pragma once

#include <vector>

#include "skills/Skill.h"

/// Leaves patches of fire behind its owner. It goes by the distance walked, not by a cooldown.
class DragonFlame final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    void update(float dt) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getDamagePTPS() const { return damagePTPS_; }
    void setDamagePTPS(float damagePTPS) { damagePTPS_ = damagePTPS; }
    float getRange() const { return range_; }
    void setRange(float range) { range_ = range; }
    float getDeltaDis() const { return deltaDis_; }
    void setDeltaDis(float deltaDis) { deltaDis_ = deltaDis; }

private:
    void drawGap();
    bool isBurningNear(const Role& dragon);

    float lastMoveDis_ = 0;
    float gap_ = 0;
    std::vector<int> flameIds_;
    float duration_ = 0;
    float damagePTPS_ = 0;
    float range_ = 0;
    float deltaDis_ = 0; // between two patches, before variation
};

/// Breathes fire in a close fight and sets the foe burning.
class Flamethrower final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePointPerSecondPT() const { return damagePointPerSecondPT_; }
    void setDamagePointPerSecondPT(float damagePointPerSecondPT) { damagePointPerSecondPT_ = damagePointPerSecondPT; }
    int getDuration() const { return duration_; }
    void setDuration(int duration) { duration_ = duration; }

private:
    float damagePointPerSecondPT_ = 0;
    int duration_ = 0;
};
