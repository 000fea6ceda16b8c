// A skeleton file, read against an atlas of the regions "a", "b" and "c" and, where FENBROOK_ASSETS names a folder of
// built assets, of every region of their skeletons' atlases, so that the shipped skeletons make a corpus.
#include <cstdlib>
#include <filesystem>

#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "fuzz/Scratch.h"

namespace {

engine::SpriteSheet makeAtlas() {
    engine::SpriteSheet atlas;
    engine::RefPtr<engine::Texture> page =
        engine::Texture::createWithImage({4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 0xff)}, 1);
    for (const char* name : {"a", "b", "c"}) atlas[name] = engine::SpriteFrame::create(page);
    const char* assets = std::getenv("FENBROOK_ASSETS");
    if (!assets) return atlas;
    engine::files::setAssetsPath(assets);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assets) / "spine")) {
        if (entry.path().extension() != ".atlas") continue;
        if (auto sheet = engine::loadSpriteSheet(entry.path())) atlas.merge(*sheet);
    }
    return atlas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::SpriteSheet atlas = makeAtlas();
    std::string error;
    if (auto skeleton =
            engine::loadSkeletonData(fuzz::writeScratch("skeleton.json", fuzz::asText(data, size)), atlas, error)) {
        // A skeleton that is taken must also pose and play without harm.
        const engine::RefPtr<engine::SkeletonAnimation> node = engine::SkeletonAnimation::create(skeleton);
        for (const auto& bone : skeleton->bones) node->getBonePosition(bone.name);
        for (const auto& clip : skeleton->clips) {
            node->setAnimation(clip.name, true);
            node->advance(clip.duration * 0.6f);
            node->advance(clip.duration);
            for (const auto& slot : skeleton->slots) node->getSlotRect(slot.name);
        }
    }
    // As a frame's end would, or what each input makes piles up until the search runs out of memory.
    engine::drainFramePool();
    return 0;
}
