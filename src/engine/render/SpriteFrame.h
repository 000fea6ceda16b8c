#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

/// A named part of a texture, cut from a picture whose transparent margin was trimmed. Sizes are in design units.
class SpriteFrame final : public Ref {
public:
    /// The whole texture.
    static SpriteFrame* create(Texture* texture);
    SpriteFrame(std::string name, Texture* texture, Rect rect, Vec2 offset, Size originalSize);

    const std::string& getName() const { return name_; }
    Texture* getTexture() const { return texture_; }
    /// On the texture, from its top left corner.
    const Rect& getRect() const { return rect_; }
    /// Where the trimmed part's bottom left corner lies in the whole picture.
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    /// The texture coordinates of a point of the whole picture.
    Vec2 textureCoordinates(Vec2 point) const;
    /// The trimmed part, in the whole picture.
    Rect getTrimmedRect() const { return {offset_, rect_.size}; }
    /// Shows a rectangle of the picture, which must lie within the trimmed part, at `place`.
    Quad quadOf(const Rect& part, const Rect& place, Color4 color) const;

private:
    std::string name_;
    RefPtr<Texture> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

using SpriteSheet = std::unordered_map<std::string, RefPtr<SpriteFrame>>;
/// Reads a sheet or a skeleton atlas. Nothing, with a log line, if it is broken.
std::optional<SpriteSheet> loadSpriteSheet(const std::string& file);

/// The frames of all sheets by name; asking for one loads its sheet. Any thread may call it.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// The sheet names its own pictures.
    void addSpriteFramesWithFile(const std::string& sheetFile);
    void removeSpriteFramesFromFile(const std::string& sheetFile);
    /// Also forgets which sheet holds which frame, so that the next request reads the index of the assets then in use.
    void removeSpriteFrames();
    /// Null when no sheet has it.
    SpriteFrame* getSpriteFrameByName(const std::string& name);

private:
    void loadIndex();

    std::recursive_mutex mutex_;
    std::map<std::string, SpriteSheet> sheets_;
    std::unordered_map<std::string, std::string> sheetOfFrame_;
    bool indexLoaded_ = false;
};

} // namespace engine
