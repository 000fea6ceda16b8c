#pragma once

#include <optional>
#include <vector>

#include "battle/Unit.h"

/// A projectile: launched from a start point towards an aim point, it moves itself each frame, deals its blow and
/// dies. The shooter sets side, damage and target only after the launch, so `born` can't count on them.
class Bullet : public Unit {
public:
    /// Takes the id of the unit hit, or kNoUnit from a delayed blast, and the point of the blow.
    using HitCallback = std::function<void(int targetId, engine::Vec2 point)>;

    Bullet();

    void update(float dt) final;
    /// Hurts the target, if it is still alive.
    bool attack() override;
    /// Lets the trails fade.
    void die() override;

    /// Takes the shooter's side, current attack and target.
    void armFrom(const Unit& shooter);
    void setBulletName(const std::string& name) { name_ = name; }
    /// A variant, which each kind reads in its own way.
    int getStyle() const { return style_; }
    void setStyle(int style) { style_ = style; }
    float getFlyTime() const { return flyTime_; }
    void setFlyTime(float seconds) { flyTime_ = seconds; }
    engine::Vec2 getSrcPos() const { return srcPos_; }
    void setSrcPos(engine::Vec2 point) { srcPos_ = point; }
    engine::Vec2 getDestPos() const { return destPos_; }
    void setDestPos(engine::Vec2 point) { destPos_ = point; }
    float getGravity() const { return gravity_; }
    virtual void setGravity(float gravity) { gravity_ = gravity; }
    AoeDamageType getAoeDamageType() const { return aoeDamageType_; }
    void setAoeDamageType(AoeDamageType type) { aoeDamageType_ = type; }
    const HitCallback& getHitCallback() const { return hitCallback_; }
    void setHitCallback(HitCallback callback) { hitCallback_ = std::move(callback); }

protected:
    /// One frame of the flight. Not called once the projectile is dead.
    virtual void step(float /*dt*/) {}

    /// A few pixels each way, so that shots don't all land on one spot.
    static engine::Vec2 drawAimJitter();

    /// The unit aimed at, dead or alive, or null.
    Unit* target() const;
    bool hitTarget(HurtType type, HurtBy by);
    void reportHit(int targetId) const;
    /// Plays an effect on the target's body, or without a target where the projectile is.
    engine::Node* showHit(const std::string& key, const Unit* target) const;

    /// Starts from the start point on the arc that passes through the aim point after the fly time.
    void launchOnArc();
    /// Starts from the start point, straight at the aim point.
    void launchStraight();
    /// Flies at a new aim point, or without one keeps its course. True once the projectile's nose, `reach` ahead of its
    /// position, gets there.
    bool homeIn(std::optional<engine::Vec2> aim, float reach, float dt);

    /// Makes a picture the node, and answers half its width.
    float showPicture(const std::string& picture);
    /// Moves the node and the trails to the projectile's position.
    void placeNode();
    void turnNode(engine::Vec2 direction);
    /// Places the node, pointing along the flight as the screen shows it.
    void placeNodeAlongFlight();
    /// Null when the particle file is missing.
    engine::ParticleSystem* addTrail(const std::string& file, engine::Node* layer, int z, float sizeScale);
    void fadeTrails();

    int style_ = 0;
    float flyTime_ = 0.5f;
    engine::Vec2 srcPos_;
    engine::Vec2 destPos_;
    float gravity_ = -1000;
    std::vector<engine::RefPtr<engine::ParticleSystem>> trails_;

private:
    AoeDamageType aoeDamageType_ = AoeDamageType::Enemies;
    HitCallback hitCallback_;
};
