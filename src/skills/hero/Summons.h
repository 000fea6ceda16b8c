/*
 * Declares the skills that call up helpers for a limited time. The element summoners share all
 * their code and differ only in their type and in the name, duration and damage they read. Which
 * of them acts is settled by comparing the skill's name with the front of the warrior's order.
 */
#pragma once

#include "skills/Skill.h"

/// Calls up an element where the dragon warrior's foe is heading. The warrior's three summoners take turns.
class ElementSummoner : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    float getDamagePTPS() const { return damagePTPS_; }
    void setDamagePTPS(float damagePTPS) { damagePTPS_ = damagePTPS; }
    const std::string& getSummonName() const { return summonName_; }
    void setSummonName(const std::string& summonName) { summonName_ = summonName; }

private:
    float duration_ = 0;
    // A percentage of the warrior's attack, which becomes the element's base attack when the skill
    // is triggered.
    float damagePTPS_ = 0;
    // Names the hero to produce as the element; it is not the name used for taking turns, which is
    // the skill's own.
    std::string summonName_;
};

// Empty on purpose of sharing: a change in ElementSummoner reaches all three.
class StormSummoner final : public ElementSummoner {};
class FireBallSummoner final : public ElementSummoner {};
class IceBallSummoner final : public ElementSummoner {};

/// Calls two creatures that fight beside the owner for a time.
class SummonSprite final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    int getSpriteLevel() const { return spriteLevel_; }
    void setSpriteLevel(int spriteLevel) { spriteLevel_ = spriteLevel; }
    int getLifeTime() const { return lifeTime_; }
    void setLifeTime(int lifeTime) { lifeTime_ = lifeTime; }
    const std::string& getSpriteName() const { return spriteName_; }
    void setSpriteName(const std::string& spriteName) { spriteName_ = spriteName; }

private:
    int num_ = 1; // only described
    // The level at which both creatures are produced, independent of the owner's.
    int spriteLevel_ = 1;
    int lifeTime_ = 10;
    std::string spriteName_;
};
