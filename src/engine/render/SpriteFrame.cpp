/*
 * Reads sprite sheets and hands out their frames by name. loadSpriteSheet turns a property list
 * into frames over its page textures, and parseFrame checks and converts each entry from pixels to
 * design units. The cache keeps two maps in step under one lock: the loaded sheets, and the sheet
 * that each frame name belongs to. A request by name reads the index once, finds the sheet, loads
 * it if needed and then looks the frame up in it.
 */
#include "engine/render/SpriteFrame.h"

#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The nine numbers are the page, the part's x, y, width and height on it, the part's distance from
// the left and top of the whole picture, and the whole size. All but the page are in pixels.
SpriteFrame* parseFrame(const std::string& name, const std::string& numbers,
                        const std::vector<RefPtr<Texture>>& pages) {
    std::size_t page;
    float x, y, width, height, left, top, fullWidth, fullHeight;
    const int read = std::sscanf(numbers.c_str(), "%zu %f %f %f %f %f %f %f %f", &page, &x, &y, &width, &height, &left,
                                 &top, &fullWidth, &fullHeight);
    if (read != 9 || page >= pages.size() || !pages[page]) return nullptr;
    const auto within = [](float from, float length, int whole) {
        return from >= 0 && length >= 0 && from + length <= whole;
    };
    if (!within(x, width, pages[page]->getPixelsWide()) || !within(y, height, pages[page]->getPixelsHigh())) {
        return nullptr;
    }
    const float density = pages[page]->getDensity();
    // The file measures the margin from the top, the frame from the bottom: a part 60 high, 10
    // below the top of a picture 100 high, has 30 beneath it, or 15 at density 2.
    return make<SpriteFrame>(name, pages[page], Rect(Vec2(x, y) / density, Size(width, height) / density),
                             Vec2(left, fullHeight - top - height) / density, Size(fullWidth, fullHeight) / density);
}

} // namespace

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    return make<SpriteFrame>(texture->getName(), texture, Rect({}, texture->getContentSize()), Vec2(),
                             texture->getContentSize());
}

SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect rect, Vec2 offset, Size originalSize)
    : name_(std::move(name)), texture_(texture), rect_(rect), offset_(offset), originalSize_(originalSize) {}

Vec2 SpriteFrame::textureCoordinates(Vec2 point) const {
    const Size whole = texture_->getContentSize();
    // Texture rows count down while the picture's y counts up. For a part 40 high at y 20 on the
    // texture, with an offset of 5, the picture's y of 5 gives row 60 and 45 gives row 20.
    return {(rect_.minX() + point.x - offset_.x) / whole.width, (rect_.maxY() - point.y + offset_.y) / whole.height};
}

Quad SpriteFrame::quadOf(const Rect& part, const Rect& place, Color4 color) const {
    return quadOver(place, textureCoordinates(part.origin), textureCoordinates({part.maxX(), part.maxY()}), color);
}

std::optional<SpriteSheet> loadSpriteSheet(const std::string& file) {
    const Value list = loadPropertyList(file);
    if (list.isNull()) return std::nullopt;
    std::vector<RefPtr<Texture>> pages;
    for (const Value& page : list["pages"].asArray()) {
        pages.emplace_back(TextureCache::getInstance()->addImage(files::folderOf(file) + page.asString()));
    }
    SpriteSheet sheet;
    for (const auto& [name, numbers] : list["frames"].asDictionary()) {
        // One bad frame rejects the whole sheet, so the cache never holds part of one.
        if ((sheet[name] = parseFrame(name, numbers.asString(), pages))) continue;
        log("%s: the frame %s is malformed, lies off its page, or its page is missing", file.c_str(), name.c_str());
        return std::nullopt;
    }
    return sheet;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* instance = new SpriteFrameCache;
    return instance;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    // The mutex must be recursive, as getSpriteFrameByName calls this while holding it.
    const std::lock_guard lock(mutex_);
    if (sheets_.contains(sheetFile)) return;
    auto sheet = loadSpriteSheet(sheetFile);
    if (!sheet) return;
    // If two sheets share a frame name, the one loaded last answers for it.
    for (const auto& [name, frame] : *sheet) sheetOfFrame_[name] = sheetFile;
    sheets_[sheetFile] = std::move(*sheet);
}

// The names stay in sheetOfFrame_, so asking for one of these frames later loads the sheet again.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile) {
    const std::lock_guard lock(mutex_);
    const auto removed = sheets_.extract(sheetFile);
    if (!removed) return;
    for (const auto& [name, frame] : removed.mapped()) {
        keepForFrame(frame);
        TextureCache::getInstance()->removeTextureForKey(frame->getTexture()->getName());
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    const std::lock_guard lock(mutex_);
    while (!sheets_.empty()) removeSpriteFramesFromFile(std::string(sheets_.begin()->first));
    sheetOfFrame_.clear();
    indexLoaded_ = false;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    const std::lock_guard lock(mutex_);
    // The flag is set before reading, so a missing index is not looked for again until
    // removeSpriteFrames resets it.
    if (!std::exchange(indexLoaded_, true)) loadIndex();
    const auto indexed = sheetOfFrame_.find(name);
    if (indexed == sheetOfFrame_.end()) return nullptr;
    // This is a copy because loading the sheet inserts into sheetOfFrame_, which can invalidate
    // the iterator.
    const std::string sheetFile = indexed->second;
    addSpriteFramesWithFile(sheetFile);
    const auto sheet = sheets_.find(sheetFile);
    if (sheet == sheets_.end()) return nullptr;
    const auto frame = sheet->second.find(name);
    return frame == sheet->second.end() ? nullptr : frame->second.get();
}

void SpriteFrameCache::loadIndex() {
    std::istringstream lines(files::read("sheets.index").value_or(""));
    for (std::string name, sheet; std::getline(lines, name, '\t') && std::getline(lines, sheet);) {
        // A line holds a name, a tab and a sheet. Names that are already known keep their sheet,
        // so the index does not override one loaded explicitly.
        sheetOfFrame_.try_emplace(name, sheet);
    }
}

} // namespace engine
