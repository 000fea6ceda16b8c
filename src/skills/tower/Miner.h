#pragma once

#include <map>
#include <optional>

#include "engine/core/Geometry.h"
#include "skills/Skill.h"

/// Sends mice out of an artillery tower to bury mines on the road, spread over the stretches near a chosen spot.
class Miner final : public Skill {
public:
    static constexpr const char* kName = "miner";

    /// The two road points between which a mine lies.
    struct MinePos {
        engine::Vec2 p1;
        engine::Vec2 p2;

        bool operator==(const MinePos&) const = default;
    };

    void init(const PropertyMap& properties) override;
    bool shouldAutoTriggle() override;
    void trigger() override;
    std::string getDesc() const override;

    /// Null for a null tower, or one without the skill.
    static Miner* of(const Unit* tower);

    void insertMine(int bufferId, engine::Vec2 p1, engine::Vec2 p2) { mines_.try_emplace(bufferId, MinePos{p1, p2}); }

    /// The origin until the player or the first firing has chosen a spot.
    engine::Vec2 getMinBuryPos() const { return mineBuryPos_; }
    void setMineBuryPos(engine::Vec2 position) { mineBuryPos_ = position; }

    float getDamagePerMinePT() const { return damagePerMinePT_; }
    void setDamagePerMinePT(float damagePerMinePT) { damagePerMinePT_ = damagePerMinePT; }
    float getMineAwareRange() const { return mineAwareRange_; }
    void setMineAwareRange(float mineAwareRange) { mineAwareRange_ = mineAwareRange; }
    int getMaxNum() const { return maxNum_; }
    void setMaxNum(int maxNum) { maxNum_ = maxNum; }
    int getDamageRange() const { return damageRange_; }
    void setDamageRange(int damageRange) { damageRange_ = damageRange; }
    float getExplosionDelay() const { return explosionDelay_; }
    void setExplosionDelay(float explosionDelay) { explosionDelay_ = explosionDelay; }

private:
    std::optional<MinePos> chooseStretch(const Unit& tower);
    void sendMouse(const Unit& tower, MinePos stretch) const;

    engine::Vec2 mineBuryPos_;
    std::map<int, MinePos> mines_; // by buffer id
    float damagePerMinePT_ = 0;
    float mineAwareRange_ = 0;
    int maxNum_ = 0;
    int damageRange_ = 0;
    float explosionDelay_ = 0;
};
