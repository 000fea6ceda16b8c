/*
 * Loads skeletons and their atlases on demand and keeps them by file name. One mutex guards both
 * maps, and the public methods take it, directly or through getSkeletonData. It is held while
 * files are read, so two threads can't load the same one twice, but a second caller waits.
 */
#include "framework/SpineSkeletonDataCache.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/Log.h"

using namespace engine;
using corvane::cvlog;

void SpineSkeletonDataCache::addAtlasFile(const std::string& atlasFile) {
    const std::lock_guard lock(mutex_);
    atlas(atlasFile);
}

// Call it with the mutex held; it must not lock again, as the mutex is not recursive. A failed
// atlas leaves an empty sheet in the map, so it is logged once and not retried.
const SpriteSheet& SpineSkeletonDataCache::atlas(const std::string& atlasFile) {
    const auto [entry, isNew] = atlases_.try_emplace(atlasFile);
    if (!isNew) return entry->second;
    if (auto sheet = loadSpriteSheet(atlasFile)) {
        entry->second = std::move(*sheet);
    } else {
        cvlog("Error reading atlas file %s", atlasFile);
    }
    return entry->second;
}

void SpineSkeletonDataCache::addSkeletonDataFile(const std::string& skeletonFile, const std::string& atlasFile) {
    // Takes no lock itself, because getSkeletonData does.
    getSkeletonData(skeletonFile, atlasFile);
}

std::shared_ptr<const SkeletonData> SpineSkeletonDataCache::getSkeletonData(const std::string& skeletonFile,
                                                                            const std::string& atlasFile) {
    const std::lock_guard lock(mutex_);
    if (const auto known = skeletons_.find(skeletonFile); known != skeletons_.end()) return known->second;
    std::string error;
    auto data = loadSkeletonData(skeletonFile, atlas(atlasFile), error);
    // A failure is not stored, so the next request reads the file again.
    if (data) {
        skeletons_[skeletonFile] = data;
    } else {
        cvlog("Error reading skeletonData file %s. error: %s", skeletonFile, error);
        reportMissing("skeleton", skeletonFile);
    }
    return data;
}

void SpineSkeletonDataCache::removeSkeletonData(const std::string& skeletonFile) {
    const std::lock_guard lock(mutex_);
    skeletons_.erase(skeletonFile);
}
