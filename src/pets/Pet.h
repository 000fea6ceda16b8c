#pragma once

#include "pets/PetInfo.h"
#include "units/heroes/Hero.h"

struct PetAnimationKeys;
struct PetProto;

/// A pet in battle. It keeps beside the hero that it is bound to and casts its one skill, but nobody fights it.
class Pet final : public Hero {
public:
    Pet() { isNeutral_ = true; }
    void init(const PetProto& proto, const PetInfo& info);

    void update(float dt) override;
    void reached() override;

    engine::Node* createDefaultNode() override;
    engine::SpriteFrame* getIdleFrame() override { return firstFrameOf(getStandAnim()); }
    engine::Action* getAttackAnim() override { return nullptr; }
    engine::Action* getStandAnim() override;
    engine::Action* getWalkAnim() override;

    /// The unique id of the pet's record.
    const std::string& getUId() const { return petInfo_.uId; }
    const PetInfo& getPetInfo() const { return petInfo_; }
    int getHeroId() const { return heroId_; }
    void setHeroId(int id) { heroId_ = id; }
    /// From its hero to where the pet stands.
    engine::Vec2 getStandOffset() const { return standOffset_; }
    void setStandOffset(engine::Vec2 offset) { standOffset_ = offset; }

private:
    /// The places on either side of the hero, and the one of them to make for.
    struct Spots {
        engine::Vec2 first;
        engine::Vec2 second;
        engine::Vec2 target;
    };

    engine::Action* loadLoop(std::string PetAnimationKeys::*key) const;
    Hero* findHero() const;
    Spots spotsAround(engine::Vec2 center, RoleOrientation facing) const;
    bool standsAt(engine::Vec2 spot) const;
    void stepIdle(float dt);
    void strollTo(engine::Vec2 spot);
    /// Sets out after the hero if it has a new destination.
    void triggle();

    PetInfo petInfo_;
    int heroId_ = kNoUnit;
    engine::Vec2 standOffset_;
    float walkSpeed_ = 0;
    float followElapsed_ = 0;
    engine::Vec2 lastHeroDest_;
    float sideIdleTime_ = 0;
};
