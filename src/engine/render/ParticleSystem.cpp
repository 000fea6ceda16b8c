/*
 * Reads a particle file into a shared ParticleDefinition, then emits, moves and draws particles
 * from it. Loading turns the numbers into Spreads; emit() draws from them for each new particle
 * and pairs up the start and end values as Ramps, which draw() reads by the share of life that has
 * passed. update() emits, moves and removes in that order, so draw() meets only particles younger
 * than their life. Angle, duration, total and size factor can change per system and are kept
 * outside the definition.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10'000;
// With this mean as the end size, a particle keeps the start size it has drawn, instead of drawing
// a second one.
constexpr float kSameAsStart = -1;
constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};

/// A value that each particle draws for itself.
struct Spread {
    float mean = 0;
    float variance = 0;

    // Even over mean - variance to mean + variance: 10 with a variance of 2 gives 8 to 12. A
    // variance of 0 leaves the generator untouched.
    float draw() const {
        static std::minstd_rand generator;
        return variance == 0 ? mean : mean + variance * std::uniform_real_distribution<float>(-1, 1)(generator);
    }
};

/// A value that goes evenly from a particle's birth to its end.
struct Ramp {
    float start;
    float end;

    float at(float share) const { return start + (end - start) * share; }
};

} // namespace

struct ParticleDefinition {
    RefPtr<Texture> texture;
    int maxParticles;
    float emissionRate;
    float duration;
    bool additive;
    Vec2 gravity;
    Spread life, sourceX, sourceY, angle, speed, radialAcceleration, tangentialAcceleration;
    Spread startSize, endSize, startRotation, endRotation;
    std::array<Spread, kChannels.size()> startColor, endColor;
};

std::shared_ptr<const ParticleDefinition> loadParticleDefinition(const std::string& file) {
    const Value list = loadPropertyList(file);
    const std::string picture = files::folderOf(file) + list["textureFileName"].asString();
    Texture* texture = TextureCache::getInstance()->addImage(picture);
    if (!texture) {
        // A list that is null names no picture, so only the particle file is reported then.
        if (!list.isNull()) log("%s: the picture %s cannot be used", file.c_str(), picture.c_str());
        reportMissing("particle file", file);
        return nullptr;
    }

    // NaN and infinity become 0. The clamp would let NaN through, and converting it to int for
    // maxParticles is undefined.
    const auto number = [&](const std::string& key) {
        const float value = list[key].asFloat();
        return std::isfinite(value) ? value : 0;
    };
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };
    auto definition = std::make_shared<ParticleDefinition>(ParticleDefinition{
        .texture = texture,
        .maxParticles = static_cast<int>(std::clamp(number("maxParticles"), 1.0f, kMostParticles)),
        .emissionRate = number("emissionRate"),
        .duration = number("duration"),
        .additive = list["additive"].asBool(),
        .gravity = {number("gravityX"), number("gravityY")},
        .life = spread("particleLifespan"),
        .sourceX = spread("sourcePositionX"),
        .sourceY = spread("sourcePositionY"),
        .angle = spread("angle"),
        .speed = spread("speed"),
        .radialAcceleration = spread("radialAcceleration"),
        .tangentialAcceleration = spread("tangentialAcceleration"),
        .startSize = spread("startParticleSize"),
        .endSize = spread("finishParticleSize"),
        .startRotation = spread("rotationStart"),
        .endRotation = spread("rotationEnd"),
    });
    // Builds keys such as startColorRed, to which spread() adds startColorRedVariance.
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        definition->startColor[i] = spread(std::string("startColor") + kChannels[i]);
        definition->endColor[i] = spread(std::string("finishColor") + kChannels[i]);
    }
    // Without a rate, the system is kept about full: 100 particles that live 2 seconds give 50 a
    // second.
    if (definition->emissionRate <= 0 && definition->life.mean > 0) {
        definition->emissionRate = static_cast<float>(definition->maxParticles) / definition->life.mean;
    }
    return definition;
}

struct ParticleSystem::Particle {
    Vec2 source;   ///< where the emitter was, in its parent
    Vec2 position; ///< from there
    Vec2 velocity;
    float radialAcceleration;
    float tangentialAcceleration;
    float life;
    float age;
    Ramp size;
    Ramp rotation;
    std::array<Ramp, kChannels.size()> color;

    // The velocity changes first and the move already uses the new one. Radial acceleration points
    // away from the emission point, tangential acceleration a quarter turn counter-clockwise from
    // that.
    void advance(float dt, Vec2 gravity) {
        const Vec2 outward = position.normalized();
        velocity +=
            (gravity + outward * radialAcceleration + Vec2(-outward.y, outward.x) * tangentialAcceleration) * dt;
        position += velocity * dt;
        age += dt;
    }
};

ParticleSystem* ParticleSystem::create(std::shared_ptr<const ParticleDefinition> definition) {
    return definition ? make<ParticleSystem>(std::move(definition)) : nullptr;
}

// The definition must not be null, which create() checks. It is the first member declared, so the
// later initialisers can read it.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDefinition> definition)
    : definition_(std::move(definition)),
      duration_(definition_->duration),
      angle_(definition_->angle.mean),
      totalParticles_(definition_->maxParticles) {
    particles_.reserve(totalParticles_);
    scheduleUpdate();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = true;
}

int ParticleSystem::getParticleCount() const { return static_cast<int>(particles_.size()); }
float ParticleSystem::getLife() const { return definition_->life.mean; }

void ParticleSystem::update(float dt) {
    if (emitting_) {
        // Lowering the total below the number alive gives no room rather than a negative one; the
        // surplus particles live on.
        const auto room = static_cast<float>(std::max(0, totalParticles_ - getParticleCount()));
        // The rate follows the total: a file with 100 particles at 50 a second, set to 20, emits
        // 10 a second.
        const float share = static_cast<float>(totalParticles_) / static_cast<float>(definition_->maxParticles);
        // Fractions carry over between frames: 30 a second at 60 frames adds 0.5 each time, so
        // every second frame emits one. The cap at the free room keeps a full system from saving
        // up a burst.
        for (owed_ = std::min(owed_ + definition_->emissionRate * share * dt, room); owed_ >= 1; --owed_) emit();
        elapsed_ += dt;
        if (duration_ >= 0 && elapsed_ > duration_) stopSystem();
    }
    for (Particle& particle : particles_) particle.advance(dt, definition_->gravity);
    // Runs after the ageing, so a particle that drew a life of 0 or less goes before draw() could
    // divide by it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Stays last, since leaving the parent may end this object.
    if (removesItself_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit() {
    const ParticleDefinition& from = *definition_;
    // Negative draws become 0 before the factor applies, so scaling changes mean and variance
    // alike.
    const auto drawSize = [this](const Spread& size) { return std::max(0.0f, size.draw()) * sizeFactor_; };
    const auto drawChannel = [](const Spread& channel) { return std::clamp(channel.draw(), 0.0f, 1.0f); };
    const float startSize = drawSize(from.startSize);
    Particle particle{
        .source = getPosition(),
        .position = {from.sourceX.draw(), from.sourceY.draw()},
        .velocity = Vec2::forAngle(toRadians(Spread{angle_, from.angle.variance}.draw())) * from.speed.draw(),
        .radialAcceleration = from.radialAcceleration.draw(),
        .tangentialAcceleration = from.tangentialAcceleration.draw(),
        .life = from.life.draw(),
        .size = {startSize, from.endSize.mean == kSameAsStart ? startSize : drawSize(from.endSize)},
        .rotation = {from.startRotation.draw(), from.endRotation.draw()},
    };
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        particle.color[i] = {drawChannel(from.startColor[i]), drawChannel(from.endColor[i])};
    }
    particles_.push_back(particle);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    // Sources are kept in the parent's space. Taking them back through the node's present
    // transform cancels its movement: a source at x = 10 lands at -20 once a plain shift has
    // reached 30.
    const Affine fromParent = getNodeToParentTransform().inverse();
    const float opacity = getDisplayedOpacity();
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        // Runs from 0 to 255, and multiplying the channels by it premultiplies them.
        const float alpha = particle.color[3].at(share) * opacity;
        const auto channel = [&](int i) { return static_cast<std::uint8_t>(particle.color[i].at(share) * alpha); };
        // An alpha of 0 makes the normal blend keep all of what lies below and add the colour, so
        // additive particles need no blend function of their own.
        const Color4 color{channel(0), channel(1), channel(2),
                           static_cast<std::uint8_t>(definition_->additive ? 0 : alpha)};

        const Vec2 center = fromParent.apply(particle.source) + particle.position;
        // The unit square's x axis after turning and scaling; its y axis is the same vector turned
        // by 90 degrees.
        const Vec2 side = Vec2::forAngle(toRadians(particle.rotation.at(share))) * particle.size.at(share);
        renderer.drawQuad({definition_->texture}, quadOver({-0.5, -0.5, 1, 1}, {0, 1}, {1, 0}, color),
                          toWorld * Affine{side.x, side.y, -side.y, side.x, center.x, center.y});
    }
}

} // namespace engine
