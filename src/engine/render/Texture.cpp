#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <cstring>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float density = 1;
};

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

void readDensity(std::string_view text, std::string_view key, Header& header) {
    if (text.starts_with(key)) header.density = std::strtof(std::string(text.substr(key.size())).c_str(), nullptr);
}

Header readPngHeader(std::string_view bytes) {
    Header header;
    for (std::size_t at = 8; at + 8 <= bytes.size() && bytes.substr(at + 4, 4) != "IDAT";) {
        const std::size_t length = bigEndian(bytes.substr(at, 4));
        const auto type = bytes.substr(at + 4, 4), body = bytes.substr(at + 8, length);
        if (type == "IHDR" && body.size() >= 8) header = {bigEndian(body.substr(0, 4)), bigEndian(body.substr(4, 4))};
        if (type == "tEXt") readDensity(body, {"density\0", 8}, header);
        at += length + 12;
    }
    return header;
}

Header readJpegHeader(std::string_view bytes) {
    constexpr unsigned char kComment = 0xFE, kBaselineFrame = 0xC0, kProgressiveFrame = 0xC2;
    Header header;
    for (std::size_t at = 2; at + 4 <= bytes.size() && header.width == 0;) {
        const unsigned char marker = bytes[at + 1];
        const std::size_t length = std::max(bigEndian(bytes.substr(at + 2, 2)), 2u);
        const auto body = bytes.substr(at + 4, length - 2);
        if (marker == kComment) readDensity(body, "density=", header);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame && body.size() >= 5) {
            header.height = bigEndian(body.substr(1, 2));
            header.width = bigEndian(body.substr(3, 2));
        }
        at += length + 2;
    }
    return header;
}

std::optional<Header> readHeader(std::string_view bytes) {
    const Header header = bytes.starts_with("\x89PNG")    ? readPngHeader(bytes)
                          : bytes.starts_with("\xFF\xD8") ? readJpegHeader(bytes)
                                                          : Header{};
    const auto fits = [](std::uint32_t side) { return side > 0 && side <= kLargestSide; };
    if (fits(header.width) && fits(header.height) && header.density > 0) return header;
    return std::nullopt;
}

/// Textures may end on any thread, but only the drawing one may tell the graphics card.
struct AbandonedHandles {
    std::mutex mutex;
    std::vector<GLuint> handles;
};

AbandonedHandles& abandoned() {
    static auto& instance = *new AbandonedHandles;
    return instance;
}

} // namespace

Image imageOf(const SdlSurface& surface) {
    const SdlSurface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    std::uint8_t* pixels = image.pixels.data();
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(pixels + y * rowBytes, static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    for (std::uint8_t *pixel = pixels, *end = pixels + image.pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return image;
}

Image Image::decode(const std::string& bytes) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!readHeader(bytes)) return {};
    return imageOf(SdlSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

bool Image::savePng(const std::string& path) const {
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                                32, width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture* Texture::createWithBytes(std::string bytes, const std::string& name) {
    const auto header = readHeader(bytes);
    if (!header) {
        log("%s: not a PNG or JPEG picture of at most %d pixels a side", name.c_str(), kLargestSide);
        return nullptr;
    }
    auto* texture = make<Texture>(header->width, header->height, header->density);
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
    const std::lock_guard lock(abandoned().mutex);
    abandoned().handles.push_back(handle_);
}

void Texture::deleteAbandoned() {
    const std::lock_guard lock(abandoned().mutex);
    glDeleteTextures(static_cast<GLsizei>(abandoned().handles.size()), abandoned().handles.data());
    abandoned().handles.clear();
}

void Texture::decode() {
    if (bytes_.empty()) return;
    image_ = Image::decode(std::exchange(bytes_, std::string()));
    if (image_.width == width_ && image_.height == height_) return;
    log("%s: the picture is damaged", name_.c_str());
    image_ = {width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
}

unsigned Texture::handle() {
    if (handle_ != 0) return handle_;
    decode();
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.isEmpty() ? nullptr : image_.pixels.data());
    image_ = {};
    return handle_;
}

} // namespace engine
