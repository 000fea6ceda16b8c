/*
 * Starts SDL's video, opens a window and an OpenGL ES 2 context, and builds a renderer on top.
 * Each step needs the one before it, and one that fails throws, which undoes the earlier ones in
 * reverse. A frame runs from `beginFrame`, which makes the context current and sets the viewport,
 * to `present`, which swaps the buffers. Drawing and `toWorld` share `letterbox`, so a place
 * pointed at matches what is drawn there.
 */
#include "engine/platform/Surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";
constexpr char kNoDisplay[] = "no display: neither X11 nor Wayland can be reached";

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Where nothing points at a display, the libraries that SDL would try print complaints of their own.
bool mayHaveDisplay() {
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("XDG_RUNTIME_DIR");
}

/// Without a display SDL quietly falls back to a driver that shows nothing, which is only right if it was asked for.
bool hasFallenBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == kOffscreenDriver || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The drawable's size, shrunk to fit a small desktop.
Size firstWindowSize(Size drawable) {
    constexpr float kRoomForDecorations = 0.92f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return drawable;
    // A drawable of 1000x500 on a desktop of 800x600 fits as 800x400 and opens as 736x368. A
    // roomier desktop gives a larger `fitted`, and then the drawable's own size is kept.
    const Size fitted = Surface::letterbox(drawable, Size(desktop.w, desktop.h)).size;
    return fitted.width < drawable.width ? fitted * kRoomForDecorations : drawable;
}

SDL_Window* openWindow(Surface::Kind kind, Size drawable, const std::string& title) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const bool shown = kind == Surface::Kind::Window;
    const Size size = shown ? firstWindowSize(drawable) : drawable;
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_OPENGL | flags);
    if (!window) fail("cannot open a window");
    return window;
}

} // namespace

/// Keeps SDL's video running.
struct Surface::Video {
    explicit Video(Kind kind) {
        // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events. It has to
        // be set before video starts.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (kind == Kind::Offscreen) {
            // The override outranks an SDL_VIDEODRIVER in the environment. It also makes both
            // display checks below pass, as each looks at this hint.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
        }
        if (!mayHaveDisplay()) throw std::runtime_error(kNoDisplay);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
        if (hasFallenBackToNoDisplay()) {
            // The destructor does not run for an object whose constructor throws, so the subsystem
            // is given back here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(kNoDisplay);
        }
    }
    // SDL counts the starts of a subsystem, so video goes on while another surface still holds it.
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The members are built in the order of their declaration in the class, not of this list; moving
// one there can open the window before video runs.
Surface::Surface(Kind kind, Size drawable, const std::string& title)
    : drawable_(drawable),
      video_(std::make_unique<Video>(kind)),
      window_(openWindow(kind, drawable, title), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("cannot draw with OpenGL ES 2");
    // This acts on the current context, which creating one has just set. A window waits for the
    // display's refresh; off screen there is nothing to wait for.
    SDL_GL_SetSwapInterval(kind == Kind::Window ? 1 : 0);
    renderer_ = std::make_unique<Renderer>();
}

Surface::~Surface() {
    // The renderer frees what it holds in its own context.
    SDL_GL_MakeCurrent(window_.get(), context_.get());
    // Done by hand while the context is current. The context, the window and video then go in that
    // order, as members die in reverse.
    renderer_.reset();
}

Renderer& Surface::beginFrame() {
    // Where there are several, each draws in its own context.
    SDL_GL_MakeCurrent(window_.get(), context_.get());
    // The window is measured anew for each frame, so a resize needs no handling of its own.
    renderer_->beginFrame(drawable_, letterbox(drawable_, getWindowPixels()));
    return *renderer_;
}

void Surface::present() { SDL_GL_SwapWindow(window_.get()); }

bool Surface::isFullScreen() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Surface::setFullScreen(bool fullScreen) {
    // The desktop kind keeps the display's mode. Its flag contains the bit that `isFullScreen`
    // tests.
    SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vec2 Surface::toWorld(Vec2 fraction) const {
    const Size window = getWindowPixels();
    const Rect viewport = letterbox(drawable_, window);
    // Fractions count down from the top, world coordinates up from the bottom. With a 400x300
    // drawable in 1000x600 pixels the viewport is 800x600 at (100, 0), so (0.5, 0.25) becomes
    // pixel (400, 450) and then (200, 225). A place on a bar falls outside the drawable.
    const Vec2 pixel = Vec2(fraction.x * window.width, (1 - fraction.y) * window.height) - viewport.origin;
    return {pixel.x * drawable_.width / viewport.size.width, pixel.y * drawable_.height / viewport.size.height};
}

Size Surface::getWindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return Size(width, height);
}

Size Surface::getWindowPixels() const {
    int width = 0, height = 0;
    // On a dense display this is more than the window's size in mouse units, so the two must not
    // be mixed.
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return Size(width, height);
}

Rect Surface::letterbox(Size drawable, Size window) {
    const float scale = std::min(window.width / drawable.width, window.height / drawable.height);
    // At least one pixel remains even in a window of no size, which keeps the divisions in
    // `toWorld` away from zero.
    const float width = std::max(1.0f, std::round(drawable.width * scale));
    const float height = std::max(1.0f, std::round(drawable.height * scale));
    // An odd pixel goes to the right or the top: a spare width of 201 leaves 100 on the left and
    // 101 on the right.
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

} // namespace engine
