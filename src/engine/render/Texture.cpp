/*
 * Loads PNG and JPEG pictures and carries them to OpenGL in stages. createWithBytes reads only the
 * header, which settles size and density, and keeps the compressed bytes. decode turns them into
 * premultiplied pixels, and handle decodes if that has not happened yet, uploads the pixels and
 * lets them go. A texture that ends leaves its handle in the TextureBin it was uploaded with, and
 * deleteAll frees those handles while the context is current.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

// The limit is also written out in readHeader's message, so change both together.
constexpr int kLargestSide = 4096;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float density = 1;
    /// Why the picture cannot be used, or null.
    const char* fault = nullptr;
};

constexpr const char* kCutShort = "the picture is cut short or damaged";

// Reads the first byte as the highest: 1 and 2 give 258. More than four bytes would push the first
// ones out.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

void readDensity(std::string_view text, std::string_view key, Header& header) {
    // The text is copied because strtof needs a terminating zero, which a view does not have. Text
    // without a number gives 0, which readHeader refuses.
    if (text.starts_with(key)) header.density = std::strtof(std::string(text.substr(key.size())).c_str(), nullptr);
}

/// Walks every chunk up to the end one, so that a cut or changed file is told apart before it is decoded.
Header readPngHeader(std::string_view bytes) {
    Header header;
    // The first chunk follows the signature of 8 bytes, which readHeader has already matched, so
    // the subtraction below cannot wrap.
    for (std::size_t at = 8;;) {
        if (bytes.size() - at < 12) return {.fault = kCutShort};
        const std::size_t length = bigEndian(bytes.substr(at, 4));
        // A chunk has 12 bytes besides its body: length, type and checksum. Comparing with what is
        // left, instead of adding to the position, avoids overflow and keeps the reads below
        // within bounds.
        if (length > bytes.size() - at - 12) return {.fault = kCutShort};
        const auto type = bytes.substr(at + 4, 4), body = bytes.substr(at + 8, length);
        const auto* checked = reinterpret_cast<const Bytef*>(type.data());
        // The checksum covers the type and the body but not the length, hence the 4 extra bytes.
        if (crc32(0, checked, static_cast<uInt>(length + 4)) != bigEndian(bytes.substr(at + 8 + length, 4))) {
            return {.fault = kCutShort};
        }
        if (type == "IHDR" && body.size() >= 8) {
            header.width = bigEndian(body.substr(0, 4));
            header.height = bigEndian(body.substr(4, 4));
        }
        // The explicit length of 8 keeps the zero that separates a tEXt keyword from its text; a
        // plain literal would end before it.
        if (type == "tEXt") readDensity(body, {"density\0", 8}, header);
        if (type == "IEND") return header;
        at += length + 12;
    }
}

/// Walks every segment, and the coded data after each scan header, up to the end marker.
Header readJpegHeader(std::string_view bytes) {
    constexpr unsigned char kComment = 0xFE, kBaselineFrame = 0xC0, kProgressiveFrame = 0xC2, kScan = 0xDA, kEnd = 0xD9,
                            kFirstRestart = 0xD0, kLastRestart = 0xD7, kFill = 0xFF;
    const auto standsAlone = [](unsigned char marker) {
        return marker == 0 || (marker >= kFirstRestart && marker <= kLastRestart);
    };
    Header header;
    for (std::size_t at = 2;;) {
        if (bytes.size() - at < 2 || static_cast<unsigned char>(bytes[at]) != kFill) return {.fault = kCutShort};
        const unsigned char marker = bytes[at + 1];
        if (marker == kEnd) return header;
        if (marker == kFill || standsAlone(marker)) {
            // After a fill byte only one byte is skipped, since the next 0xFF may itself introduce
            // the marker.
            at += marker == kFill ? 1 : 2;
            continue;
        }
        if (bytes.size() - at < 4) return {.fault = kCutShort};
        // The length counts its own two bytes but not the marker: 17 means a body of 15 and a step
        // of 19.
        const std::size_t length = bigEndian(bytes.substr(at + 2, 2));
        if (length < 2 || length > bytes.size() - at - 2) return {.fault = kCutShort};
        const auto body = bytes.substr(at + 4, length - 2);
        if (marker == kComment) readDensity(body, "density=", header);
        // The body starts with one byte of sample precision, then come height and width. Only the
        // first frame that gives a width counts.
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame && body.size() >= 5 && header.width == 0) {
            header.height = bigEndian(body.substr(1, 2));
            header.width = bigEndian(body.substr(3, 2));
        }
        at += length + 2;
        // Coded data runs to the next marker; a zero after a fill byte and the restart markers belong to it.
        while (marker == kScan && (at = bytes.find(static_cast<char>(kFill), at)) != bytes.npos &&
               at + 1 < bytes.size() && standsAlone(bytes[at + 1])) {
            at += 2;
        }
        // This also catches npos, when no marker follows the coded data, and keeps the subtraction
        // at the top of the loop from wrapping.
        if (at >= bytes.size()) return {.fault = kCutShort};
    }
}

Header readHeader(std::string_view bytes) {
    Header header = bytes.starts_with("\x89PNG\r\n\x1A\n") ? readPngHeader(bytes)
                    : bytes.starts_with("\xFF\xD8")        ? readJpegHeader(bytes)
                                                           : Header{.fault = "not a PNG or JPEG picture"};
    const auto fits = [](std::uint32_t side) { return side > 0 && side <= kLargestSide; };
    if (!header.fault && !(fits(header.width) && fits(header.height))) {
        header.fault = "the picture has no size, or is more than 4096 pixels a side";
    }
    // A NaN fails the comparison and is refused too. Sizes are divided by the density, so zero
    // must not pass.
    if (!header.fault && !(header.density > 0 && std::isfinite(header.density))) header.fault = "a bad density";
    return header;
}

} // namespace

Image imageOf(const SdlSurface& surface) {
    const SdlSurface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    std::uint8_t* pixels = image.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than its pixels
        // need.
        std::memcpy(pixels + y * rowBytes, static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    for (std::uint8_t *pixel = pixels, *end = pixels + image.pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        // Premultiplies with rounding: 200 at alpha 128 becomes 100. Opaque pixels would not
        // change and are skipped above.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return image;
}

Image Image::decode(const std::string& bytes) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Checking the header first keeps cut, damaged or oversized files away from the decoder.
    if (readHeader(bytes).fault) return {};
    return imageOf(SdlSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels without copying them, so it must not outlive this image. SDL
    // asks for a pointer to non-const even though saving only reads.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                                32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture* Texture::createWithBytes(std::string bytes, const std::string& name) {
    const Header header = readHeader(bytes);
    if (header.fault) {
        log("%s: %s", name.c_str(), header.fault);
        return nullptr;
    }
    auto* texture = make<Texture>(header.width, header.height, header.density);
    texture->name_ = name;
    texture->bytes_ = std::move(bytes);
    return texture;
}

Texture* Texture::createWithImage(Image image, float density) {
    auto* texture = make<Texture>(image.width, image.height, density);
    texture->image_ = std::move(image);
    return texture;
}

Texture::~Texture() {
    if (handle_ == 0) return;
    // A handle can be deleted only with its context current, which a destructor cannot count on,
    // so it is left for deleteAll. If the bin has gone, there is nothing left to do.
    if (const auto bin = bin_.lock()) bin->add(handle_);
}

void TextureBin::add(unsigned handle) {
    const std::lock_guard lock(mutex_);
    handles_.push_back(handle);
}

void TextureBin::deleteAll() {
    const std::lock_guard lock(mutex_);
    glDeleteTextures(static_cast<GLsizei>(handles_.size()), handles_.data());
    handles_.clear();
}

void Texture::decode() {
    if (bytes_.empty()) return;
    // Taking the bytes out frees them after decoding and turns later calls into no-ops.
    image_ = Image::decode(std::exchange(bytes_, std::string()));
    if (image_.width == width_ && image_.height == height_) return;
    log("%s: the picture is damaged", name_.c_str());
    // The header passed but the decoder failed or found another size. A clear picture of the
    // announced size takes its place, because the upload reads width times height pixels.
    image_ = {width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
}

// Uploads on the first call, which needs a current context; later calls return the same handle and
// ignore `bin`.
unsigned Texture::handle(const std::shared_ptr<TextureBin>& bin) {
    if (handle_ != 0) return handle_;
    decode();
    glGenTextures(1, &handle_);
    bin_ = bin;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped edges and
    // without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Without pixels this only reserves storage, whose contents are undefined until something is
    // drawn into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.isEmpty() ? nullptr : image_.pixels.data());
    // OpenGL has its own copy by now, so the pixels need not stay in memory.
    image_ = {};
    return handle_;
}

} // namespace engine
