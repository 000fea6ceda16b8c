#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// Textures by file name. Removing one drops only the cache's own reference. Any thread may call it.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// Null when the file is missing or no picture.
    Texture* addImage(const std::string& file);
    /// Loads in the background. The callback comes on the main thread in a later frame, with null on failure.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> callback);
    Texture* getTextureForKey(const std::string& file) const;
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();

private:
    /// Keeps the texture that came first.
    Texture* store(const std::string& file, Texture* texture);

    mutable std::mutex mutex_;
    std::map<std::string, RefPtr<Texture>> textures_;
};

} // namespace engine
