#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// Decoded pixels: premultiplied RGBA, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// PNG or JPEG. Empty for anything else.
    static Image decode(const std::string& bytes);
    bool savePng(const std::string& path) const;
    bool isEmpty() const { return pixels.empty(); }
};

/// A picture that can be drawn. Its size is known at once; it is decoded and sent to the graphics card only when it
/// is first drawn, so any thread may make one, and a game that draws nothing pays nothing.
class Texture final : public Ref {
public:
    /// From the bytes of a PNG or JPEG file; null, with a log line that gives the name, if they are neither.
    static Texture* createWithBytes(std::string bytes, const std::string& name);
    /// From a file, which is read again if the texture is drawn after it was let go for being idle. Null if the file
    /// is missing or no picture.
    static Texture* createWithFile(const std::string& file);
    static Texture* createWithImage(Image image, float density);
    Texture(int width, int height, float density) : width_(width), height_(height), density_(density) {}
    ~Texture() override;

    /// In design units.
    Size getContentSize() const { return Size(width_, height_) / density_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    float getDensity() const { return density_; }
    const std::string& getName() const { return name_; }

    /// Decodes ahead of the next drawing, reading its file again if it was let go. Any thread may call it.
    void decode();
    /// Whether it was let go for being idle, and is read again when it is next drawn or decoded.
    bool isReleased() const;
    /// For the renderer.
    unsigned handle();
    /// For the renderer: frees the graphics memory of the textures that have ended.
    static void deleteAbandoned();
    /// For the renderer, once a frame: lets go of the graphics memory of the textures made from a file that have not
    /// been drawn in that many frames.
    static void releaseIdle(unsigned idleFrames);

private:
    int width_;
    int height_;
    float density_;
    std::string name_;
    /// Guards the pixels and whether they were let go, which a loading thread may decode.
    mutable std::mutex pixelsMutex_;
    std::string bytes_;
    Image image_;
    bool fromFile_ = false;
    bool released_ = false;
    unsigned handle_ = 0;
    std::uint64_t lastDrawn_ = 0;
};

} // namespace engine
