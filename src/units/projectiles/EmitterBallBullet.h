#pragma once

#include "units/projectiles/LobbedBomb.h"

/// A ball with particle trails, a fire ball unless it is dressed otherwise before the launch.
class EmitterBallBullet final : public LobbedBomb {
public:
    static constexpr char kName[] = "emitterBallBullet";

    enum Style { kOneTrail = 0, kFireBall = 1, kVolcano = 2 };

    EmitterBallBullet();

    void born() override;
    bool attack() override;

    float getMaxDamage() const { return maxDamage_; }
    void setMaxDamage(float damage) { maxDamage_ = damage; }
    /// The blast does not read it.
    float getMinDamage() const { return minDamage_; }
    void setMinDamage(float damage) { minDamage_ = damage; }
    const std::string& getEmitterName() const { return emitterName_; }
    void setEmitterName(const std::string& file) { emitterName_ = file; }
    /// Not drawn: the second trail follows from the style.
    const std::string& getEmitter2Name() const { return emitter2Name_; }
    void setEmitter2Name(const std::string& file) { emitter2Name_ = file; }
    const std::string& getExplosionName() const { return explosionName_; }
    void setExplosionName(const std::string& key) { explosionName_ = key; }
    const std::string& getSpriteName() const { return spriteName_; }
    void setSpriteName(const std::string& picture) { spriteName_ = picture; }

private:
    void turnInFlight(float dt) override;

    float maxDamage_ = 0;
    float minDamage_ = 0;
    std::string emitterName_ = "particle/fireball_trailing_y.plist";
    std::string emitter2Name_;
    std::string explosionName_ = "explodeofFireBall";
    std::string spriteName_ = "fireball.png";
};
