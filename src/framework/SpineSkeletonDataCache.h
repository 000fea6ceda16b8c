#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"
#include "framework/Singleton.h"

namespace engine {
struct SkeletonData;
}

/// Reads each atlas and each skeleton file once, and shares the data among all the nodes that show it. A skeleton is
/// known by its file alone, so it keeps the first atlas that was named for it. A loader's thread may fill the cache.
class SpineSkeletonDataCache : public Singleton<SpineSkeletonDataCache> {
public:
    void addAtlasFile(const std::string& atlasFile);
    void addSkeletonDataFile(const std::string& skeletonFile, const std::string& atlasFile);
    /// Null when the skeleton can't be read.
    std::shared_ptr<const engine::SkeletonData> getSkeletonData(const std::string& skeletonFile,
                                                                const std::string& atlasFile);
    /// Nodes that show it keep their data, and the atlas stays.
    void removeSkeletonData(const std::string& skeletonFile);

private:
    const engine::SpriteSheet& atlas(const std::string& atlasFile);

    std::mutex mutex_;
    std::unordered_map<std::string, engine::SpriteSheet> atlases_;
    std::unordered_map<std::string, std::shared_ptr<const engine::SkeletonData>> skeletons_;
};
