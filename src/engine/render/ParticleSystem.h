#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

/// What a particle file says. It never changes, so systems share it.
struct ParticleDefinition;
/// Null, with a log line, for a file that is missing or broken. Any thread may call it.
std::shared_ptr<const ParticleDefinition> loadParticleDefinition(const std::string& file);

/// An emitter and its particles, which stay where they were emitted when it moves. It advances with the director's
/// frames and draws on random numbers of its own.
class ParticleSystem : public Node {
public:
    /// Null without a definition.
    static ParticleSystem* create(std::shared_ptr<const ParticleDefinition> definition);
    static ParticleSystem* create(const std::string& file) { return create(loadParticleDefinition(file)); }
    explicit ParticleSystem(std::shared_ptr<const ParticleDefinition> definition);
    ~ParticleSystem() override;

    /// Stops emitting; the particles live out their time.
    void stopSystem() { emitting_ = false; }
    void resetSystem();
    bool isEmitting() const { return emitting_; }
    int getParticleCount() const;
    /// How long it emits; -1 is for ever.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getLife() const;
    /// The most that are alive at once. The rate of emission changes with it.
    int getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(int count) { totalParticles_ = count; }
    /// Multiplies the start size, the end size and the variance of both, but not the motion.
    void scaleParticleSizes(float factor) { sizeFactor_ *= factor; }
    /// Degrees, counter-clockwise.
    float getAngle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    /// Removes the node once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool removes) { removesItself_ = removes; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle;

    void emit();

    std::shared_ptr<const ParticleDefinition> definition_;
    std::vector<Particle> particles_;
    float duration_;
    float angle_;
    int totalParticles_;
    float sizeFactor_ = 1;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
    bool removesItself_ = false;
};

} // namespace engine
