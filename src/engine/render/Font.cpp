/*
 * Places a glyph's picture at the pen and turns its source rectangle into fractions of the page;
 * the texture must not be null.
 */
#include "engine/render/Font.h"

namespace engine {

Quad Glyph::quadAt(Vec2 pen, Color4 color) const {
    const Size page = texture->getContentSize();
    return quadOver(placedAt(pen), {source.minX() / page.width, source.maxY() / page.height},
                    {source.maxX() / page.width, source.minY() / page.height}, color);
}

} // namespace engine
