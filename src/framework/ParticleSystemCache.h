#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/render/ParticleSystem.h"
#include "framework/Singleton.h"

/// Reads each particle file once. A loader's thread may fill the cache.
class ParticleSystemCache : public Singleton<ParticleSystemCache> {
public:
    void addParticleSystemFile(const std::string& file) { getParticleSystemValueMap(file); }
    /// Each gives null for a file that is missing or broken.
    std::shared_ptr<const engine::ParticleDefinition> getParticleSystemValueMap(const std::string& file);
    engine::ParticleSystem* createParticleSystem(const std::string& file);
    engine::ParticleSystem* createParticleSystemQuad(const std::string& file) { return createParticleSystem(file); }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<const engine::ParticleDefinition>> definitions_;
};
