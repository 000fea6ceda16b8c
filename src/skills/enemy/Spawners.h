#pragma once

#include "engine/core/Geometry.h"
#include "skills/Skill.h"

/// Brings enemies of one name back from the dead. How many is the kind's own rule, whatever "num" describes.
class UndeadSkill : public Skill {
public:
    void init(const PropertyMap& properties) override;
    std::string getDesc() const override;

    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    const std::string& getDeadName() const { return deadName_; }
    void setDeadName(const std::string& deadName) { deadName_ = deadName; }

private:
    int num_ = 1;
    std::string deadName_;
};

/// Leaves a new enemy in place of its owner's corpse; three, for a fire elemental.
class DeathDivisive final : public UndeadSkill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;

    bool getAnimated() const { return animated_; }
    void setAnimated(bool animated) { animated_ = animated; }

private:
    bool fired_ = false;
    bool animated_ = true;
};

/// Raises three enemies on the road ahead of its owner.
class SummonDead final : public UndeadSkill {
public:
    bool shouldAutoTriggle() override;
    void trigger() override;
};

/// Throws out up to five hoppers, which set off one after another.
class SpwanWorm final : public Skill {
public:
    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }
    const std::string& getWormName() const { return wormName_; }
    void setWormName(const std::string& wormName) { wormName_ = wormName; }
    engine::Vec2 getBornOffset() const { return bornOffset_; }
    void setBornOffset(engine::Vec2 bornOffset) { bornOffset_ = bornOffset; }

private:
    int num_ = 1;
    std::string wormName_;
    engine::Vec2 bornOffset_;
};
