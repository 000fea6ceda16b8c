#pragma once

#include "units/heroes/Hero.h"

struct PetInfo;
struct PetProto;

/// A pet in battle, which keeps beside the hero that it is bound to.
class Pet final : public Hero {
public:
    void init(const PetProto& proto, const PetInfo& info);

    /// The unique id of the pet's record.
    const std::string& getUId() const { return uId_; }
    int getHeroId() const { return heroId_; }
    void setHeroId(int id) { heroId_ = id; }
    /// From its hero to where the pet stands.
    engine::Vec2 getStandOffset() const { return standOffset_; }
    void setStandOffset(engine::Vec2 offset) { standOffset_ = offset; }

private:
    std::string uId_;
    int heroId_ = kNoUnit;
    engine::Vec2 standOffset_;
};
