#pragma once

#include <memory>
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

/// The graphics memory of a drawing context's textures that have ended. Textures may end on any thread and at any
/// time, but only their own context may free it, when it next draws or as it ends.
class TextureBin {
public:
    void add(unsigned handle);
    /// Frees them all. Needs the bin's context to be current.
    void deleteAll();

private:
    std::mutex mutex_;
    std::vector<unsigned> handles_;
};

/// A picture that can be drawn. Its size is known at once; it is decoded and sent to the graphics card only when it
/// is first drawn, so any thread may make one, and a game that draws nothing pays nothing.
class Texture final : public Ref {
public:
    /// From the bytes of a PNG or JPEG file; null, with a log line that gives the name, if they are neither.
    static Texture* createWithBytes(std::string bytes, const std::string& name);
    static Texture* createWithImage(Image image, float density);
    Texture(int width, int height, float density) : width_(width), height_(height), density_(density) {}
    ~Texture() override;

    /// In design units.
    Size getContentSize() const { return Size(width_, height_) / density_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    float getDensity() const { return density_; }
    const std::string& getName() const { return name_; }

    /// Decodes ahead of the first drawing. For a texture that no other thread has yet.
    void decode();
    /// For the renderer, whose context is current and whose bin takes the handle when the texture ends. A texture
    /// belongs to the first context that draws it.
    unsigned handle(const std::shared_ptr<TextureBin>& bin);

private:
    int width_;
    int height_;
    float density_;
    std::string name_;
    std::string bytes_;
    Image image_;
    unsigned handle_ = 0;
    /// Gone with its context, which frees the memory itself.
    std::weak_ptr<TextureBin> bin_;
};

} // namespace engine
