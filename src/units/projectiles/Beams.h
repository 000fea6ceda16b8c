#pragma once

#include "units/projectiles/Bullet.h"

/// A frame animation stretched from the start point to the aim point, which lasts as long as the animation does.
/// Without its animation a beam deals no blow.
class Beam : public Bullet {
protected:
    bool showBeam(const std::string& key, float frameInterval, float scale);
    /// Spans the picture between the two points, leaving that many of its pixels over at either end.
    void stretch(float startTrim, float endTrim);
    /// Plays the animation on; false once it is over, or without one.
    bool advance(float dt);

    engine::RefPtr<engine::Action> animation_;
};

/// Lightning. It strikes in `born`, so it has to be prepared first and launched with `addBullet`. Style 1 is thicker.
class LaserBullet final : public Beam {
public:
    static constexpr char kName[] = "laserBullet";

    void born() override;
    bool attack() override;

    /// 0 keeps the animation's own.
    float getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

private:
    void step(float dt) override;
    void span();
    void showShock() const;

    float frameInterval_ = 0;
    engine::Vec2 lastAim_;
};

/// A beam of light that strikes when its animation ends.
class LightBeamBullet final : public Beam {
public:
    static constexpr char kName[] = "lightBeamBullet";

    void born() override;

    bool getIsCritHit() const { return isCritHit_; }
    void setIsCritHit(bool critical) { isCritHit_ = critical; }
    /// Read at the launch.
    bool getHitEffect() const { return hitEffect_; }
    void setHitEffect(bool shown) { hitEffect_ = shown; }

private:
    void step(float dt) override;
    void showImpact() const;

    bool isCritHit_ = false;
    bool hitEffect_ = true;
};
