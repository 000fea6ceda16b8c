#pragma once

#include "skills/Skill.h"

/// Lobs a bomb at an enemy that is near enough, while its owner stands idle.
class ThrowSkill : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;

    float getAwareRange() const { return awareRange_; }
    void setAwareRange(float awareRange) { awareRange_ = awareRange; }
    int getDamageRange() const { return damageRange_; }
    void setDamageRange(int damageRange) { damageRange_ = damageRange; }

private:
    float awareRange_ = 0;
    int damageRange_ = 0;
};

/// Throws a bucket bomb; a stronger, dazing one when the owner's DizzyBucketBombSkill wins its roll.
class BucketBombSkill final : public ThrowSkill {
public:
    void init(const PropertyMap& properties) override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePT() const { return damagePT_; }
    void setDamagePT(float damagePT) { damagePT_ = damagePT; }
    float getDizzy() const { return dizzy_; }
    void setDizzy(float dizzy) { dizzy_ = dizzy; }

private:
    float damagePT_ = 0;
    float dizzy_ = 0; // seconds
};

/// Only the chance of the dazing bucket bomb.
class DizzyBucketBombSkill final : public ChanceSkill {
public:
    static constexpr const char* kName = "DizzyBucketBomb";

    void trigger() override {}
};

/// Throws one grenade, and may pick a ground enemy by itself.
class Grenadier final : public ThrowSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDamagePerGrenadePT() const { return damagePerGrenadePT_; }
    void setDamagePerGrenadePT(float damagePerGrenadePT) { damagePerGrenadePT_ = damagePerGrenadePT; }
    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    int getInterval() const { return interval_; }
    void setInterval(int interval) { interval_ = interval; }
    bool getAutoSearchEnemy() const { return autoSearchEnemy_; }
    void setAutoSearchEnemy(bool autoSearchEnemy) { autoSearchEnemy_ = autoSearchEnemy; }

private:
    float damagePerGrenadePT_ = 0;
    int num_ = 0;
    int interval_ = 0;
    bool autoSearchEnemy_ = false;
};
