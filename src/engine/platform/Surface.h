#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

class Renderer;

/// Where frames are drawn: a window, or a buffer off screen, with its drawing context and its renderer. The drawable
/// keeps its size; in a window of another shape it is scaled to fit, between black bars.
class Surface {
public:
    enum class Kind { Window, Offscreen };

    /// Throws `std::runtime_error`, with a line for the player, when there is nothing to draw on.
    Surface(Kind kind, Size drawable, const std::string& title = {});
    ~Surface();

    Renderer& getRenderer() { return *renderer_; }
    Renderer& beginFrame();
    /// Shows the frame that the renderer has ended.
    void present();

    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);
    /// From a place in the window, given in fractions of its size from the top left, to the engine's coordinates.
    Vec2 toWorld(Vec2 fraction) const;
    /// In the units of mouse events.
    Size getWindowSize() const;

    /// The largest rectangle of the drawable's shape that lies centred in the window, in whole pixels.
    static Rect letterbox(Size drawable, Size window);

private:
    struct Video;

    Size getWindowPixels() const;

    Size drawable_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace engine
