/*
 * Draws nodes into one shared offscreen surface and keeps a copy of the pixels, which at and
 * colorsAt then read. A test must call draw first, and each draw replaces the picture before it.
 */
#include "support/Canvas.h"

#include "engine/platform/Surface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

/// One for the process, as in the game: cached textures belong to its context.
Surface& surface(Size size) {
    // Made on the first call only, so a different size passed later has no effect; it is never
    // deleted.
    static auto& instance = *new Surface(Surface::Kind::Offscreen, size);
    return instance;
}

} // namespace

Canvas::Canvas() {
    Director::getInstance()->setWinSize({kSide, kSide});
    surface({kSide, kSide});
}

void Canvas::draw(const std::vector<Node*>& nodes) {
    Renderer& renderer = surface({kSide, kSide}).beginFrame();
    for (Node* node : nodes) node->visit(renderer, {});
    renderer.endFrame();
    picture_ = renderer.readPixels();
}

Color3 Canvas::at(int x, int y) const {
    // Rows are stored from the top, four bytes a pixel, so y is turned round: (0, 0) is found at
    // 99 * 100 * 4 = 39600.
    const std::uint8_t* pixel = &picture_.pixels.at(((kSide - 1 - y) * kSide + x) * 4);
    return {pixel[0], pixel[1], pixel[2]};
}

std::string Canvas::colorsAt(const std::vector<Vec2>& points) const {
    constexpr std::pair<Color4, char> kLetters[] = {{kR, 'R'}, {kG, 'G'}, {kB, 'B'}, {kW, 'W'}, {kK, 'K'}};
    std::string letters;
    for (const Vec2 point : points) {
        const Color3 color = at(static_cast<int>(point.x), static_cast<int>(point.y));
        letters += '?';
        for (const auto& [known, letter] : kLetters) {
            if (testing::Value(color, IsAbout(known.r, known.g, known.b))) letters.back() = letter;
        }
    }
    return letters;
}
