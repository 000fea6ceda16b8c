#pragma once

#include <functional>
#include <memory>

#include "engine/render/Material.h"

namespace engine {

class Node;
struct Image;

/// Draws with OpenGL ES 2, gathering neighbours of one material into one call. It needs a current context.
class Renderer {
public:
    /// The renderer of the open window, or of the surface that last began a frame; null in a run that has none.
    static Renderer* current();
    Renderer();
    ~Renderer();

    void drawQuad(const Material& material, const Quad& quad, const Affine& toWorld);
    void drawTriangle(const Material& material, const Vertex& a, const Vertex& b, const Vertex& c,
                      const Affine& toWorld);
    void fillRect(const Rect& rect, Color4 premultipliedColor, const Affine& toWorld, BlendFunc blend = {});
    /// Has the node's `draw` called at the end of the frame, in order of z.
    void defer(float globalZ, Node& node, const Affine& toWorld);

    /// Cuts drawing off outside a world rectangle, within any that was pushed before.
    void pushScissor(const Rect& world);
    void popScissor();
    /// Draws `content` only inside (or outside) of what `shape` draws with more than the threshold's alpha.
    void drawMasked(const std::function<void()>& shape, bool inverted, float alphaThreshold,
                    const std::function<void()>& content);
    /// Draws into a texture, whose bottom left is the world's origin meanwhile. Its top row comes last.
    void drawInto(Texture& target, const Color4* clearColor, const std::function<void()>& content);

    /// Frees the graphics memory of the textures of this context that have ended, as each frame does first.
    void deleteEndedTextures();

    /// A frame shows the world rectangle from the origin to `world` in `viewport`, which is in window pixels.
    void beginFrame(Size world, const Rect& viewport);
    void endFrame();
    Image readPixels();

private:
    struct State;

    /// Draws the deferred nodes from that one on, and all that is still gathered.
    void drawDeferred(std::size_t first);

    std::unique_ptr<State> state_;
};

} // namespace engine
