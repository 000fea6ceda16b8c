#include "engine/render/TextureCache.h"

#include <future>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// The loads under way. Its end, at exit, waits for them.
std::vector<std::future<void>> backgroundLoads;

} // namespace

TextureCache* TextureCache::getInstance() {
    static auto* instance = new TextureCache;
    return instance;
}

Texture* TextureCache::addImage(const std::string& file) {
    Texture* known = getTextureForKey(file);
    return known ? known : store(file, Texture::createWithFile(file));
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> callback) {
    auto* scheduler = Director::getInstance()->getScheduler();
    const RefPtr<Texture> known = getTextureForKey(file);
    if (platform::loadsInStep() || (known && !known->isReleased())) {
        return scheduler->post([=, this] { callback(addImage(file)); });
    }
    std::erase_if(backgroundLoads,
                  [](const auto& load) { return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    backgroundLoads.push_back(std::async(std::launch::async, [=, this]() mutable {
        // One that was let go for being idle is read again here, so that its next drawing need not wait for it.
        const RefPtr<Texture> texture = known ? known : RefPtr<Texture>(Texture::createWithFile(file));
        if (texture) texture->decode();
        scheduler->post([=, this, callback = std::move(callback)] { callback(store(file, texture)); });
    }));
}

Texture* TextureCache::store(const std::string& file, Texture* texture) {
    if (!texture) return nullptr;
    const std::lock_guard lock(mutex_);
    return textures_.try_emplace(file, texture).first->second;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
    const std::lock_guard lock(mutex_);
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& file) {
    const std::lock_guard lock(mutex_);
    if (const auto removed = textures_.extract(file)) keepForFrame(removed.mapped());
}

void TextureCache::removeAllTextures() {
    const std::lock_guard lock(mutex_);
    textures_.clear();
}

} // namespace engine
