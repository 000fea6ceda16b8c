/*
 * Keeps parsed particle definitions by file name, so systems made from one file share one
 * definition.
 */
#include "framework/ParticleSystemCache.h"

using namespace engine;

std::shared_ptr<const ParticleDefinition> ParticleSystemCache::getParticleSystemValueMap(const std::string& file) {
    const std::lock_guard lock(mutex_);
    // A failed load stays stored as null, so that file isn't tried again.
    const auto [entry, isNew] = definitions_.try_emplace(file);
    if (isNew) entry->second = loadParticleDefinition(file);
    return entry->second;
}

ParticleSystem* ParticleSystemCache::createParticleSystem(const std::string& file) {
    return ParticleSystem::create(getParticleSystemValueMap(file));
}
