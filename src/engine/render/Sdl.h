#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// Empty for a null surface.
Image imageOf(const SdlSurface& surface);

} // namespace engine
