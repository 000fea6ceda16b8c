/*
 * Loads pictures from files and keeps one texture per file name in a map under a mutex. The map
 * holds the reference, while callers get plain pointers. Files are read and decoded outside the
 * lock, so two loads of one file can overlap; the store step settles that by keeping the first.
 * Background loads hand their result to the Director's scheduler, which makes the callback.
 */
#include "engine/render/TextureCache.h"

#include <future>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Texture* load(const std::string& file) {
    auto bytes = files::read(file);
    return bytes ? Texture::createWithBytes(std::move(*bytes), file) : nullptr;
}

/// The loads under way. Its end, at exit, waits for them.
std::vector<std::future<void>> backgroundLoads;

} // namespace

TextureCache* TextureCache::getInstance() {
    static auto* instance = new TextureCache;
    return instance;
}

Texture* TextureCache::addImage(const std::string& file) {
    Texture* known = getTextureForKey(file);
    return known ? known : store(file, load(file));
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> callback) {
    auto* scheduler = Director::getInstance()->getScheduler();
    if (platform::loadsInStep() || getTextureForKey(file)) {
        return scheduler->post([=, this] { callback(addImage(file)); });
    }
    // Polls without waiting and drops the loads that are done, so the list doesn't grow with each
    // call.
    std::erase_if(backgroundLoads,
                  [](const auto& load) { return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // The future must be kept: one from std::async waits for its task when destroyed, which would
    // make this call block.
    backgroundLoads.push_back(std::async(std::launch::async, [=, this]() mutable {
        const RefPtr<Texture> texture = load(file);
        if (texture) texture->decode();
        // If the file was cached in the meantime, the callback gets that texture instead of this
        // one.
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
    // Pointers handed out earlier hold no reference, so the texture is kept until the frame ends.
    if (const auto removed = textures_.extract(file)) keepForFrame(removed.mapped());
}

void TextureCache::removeAllTextures() {
    const std::lock_guard lock(mutex_);
    textures_.clear();
}

} // namespace engine
