/*
 * Points the engine at a temporary folder for the length of a test and collects its log lines and
 * missing-asset reports. The engine's caches outlive a test, so the destructor empties them, then
 * takes back the sinks and deletes the folder last.
 */
#include "support/ScratchAssets.h"

#include <zlib.h>

#include "battle/UnitFactory.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/ResourceUtil.h"
#include "framework/StringTunables.h"

using namespace engine;

namespace {

// Writes the low 32 bits, highest byte first, as PNG wants its numbers: 258 gives 0, 0, 1, 2.
std::string bigEndian(std::size_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string withDensity(std::string png, int density) {
    // A PNG begins with 8 bytes of signature and a header chunk of 25, so this is where the next
    // chunk may start.
    constexpr std::size_t kAfterHeader = 33;
    // The length of 12 keeps the zero byte that ends the keyword.
    const std::string body = std::string("tEXtdensity\0", 12) + std::to_string(density);
    const auto check = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    // A chunk's length leaves out the 4 letters of its type, but its checksum takes them in:
    // density 2 makes a body of 13 bytes and a length of 9.
    return png.insert(kAfterHeader, bigEndian(body.size() - 4) + body + bigEndian(check));
}

} // namespace

ScratchAssets::ScratchAssets() {
    std::string pattern = std::filesystem::temp_directory_path() / "fenbrook-XXXXXX";
    folder_ = mkdtemp(pattern.data());
    files::setAssetsPath(folder_);
    files::setWritablePath(folder_);
    ResourceUtil::forgetDamagedFiles();
    setLogSink([this](std::string_view line) { log_.emplace_back(line); });
    setMissingSink([this](auto kind, auto name) { missing_.push_back(std::string(kind).append(" ").append(name)); });
}

ScratchAssets::~ScratchAssets() {
    Director::getInstance()->purge();
    // The units that the test made up would otherwise join the next game's.
    UnitFactory::destroyInstance();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    drainFramePool();
    // The sinks write into this object's lists, so they must be gone before those are.
    setLogSink(nullptr);
    setMissingSink(nullptr);
    std::filesystem::remove_all(folder_);
}

void ScratchAssets::writeFile(const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories((folder_ / name).parent_path());
    ASSERT_TRUE(files::write(folder_ / name, bytes));
}

void ScratchAssets::writePicture(const std::string& name, const std::vector<std::vector<Color4>>& blocks,
                                 int blockPixels, int density) const {
    // The first row sets the width, so no row may be shorter. Two blocks of 20 pixels make a
    // picture 40 wide, and x = 25 falls in the second.
    Image image{static_cast<int>(blocks[0].size()) * blockPixels, static_cast<int>(blocks.size()) * blockPixels};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color4 color = blocks[y / blockPixels][x / blockPixels];
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
    }
    ASSERT_TRUE(image.savePng(folder_ / name));
    writeFile(name, withDensity(*files::read(name), density));
}

void ScratchAssets::writeSheet(const std::string& name, const std::string& page,
                               const std::vector<std::pair<std::string, std::string>>& frames) const {
    std::string text =
        "<plist><dict><key>pages</key><array><string>" + page + "</string></array><key>frames</key><dict>";
    for (const auto& [frame, numbers] : frames) text += "<key>" + frame + "</key><string>" + numbers + "</string>";
    writeFile(name, text + "</dict></dict></plist>");
}

void ScratchAssets::writeBlankFonts() const {
    // The only character is the space, and the four fonts share one clear pixel as their page.
    for (const FntName font : {FntName::Content, FntName::Button, FntName::Title, FntName::Tab}) {
        writeFile(StringTunables::getBMFontPath(font),
                  "common lineHeight=9\npage id=0 file=\"blank.png\"\nchar id=32 width=1 height=1\n");
    }
    writePicture("fonts/blank.png", {{kClear}}, 1);
}
