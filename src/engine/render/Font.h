#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

/// A letter's picture and measures, in design units.
struct Glyph {
    /// Null for a letter that shows nothing.
    RefPtr<Texture> texture;
    /// On the texture, from its top left corner.
    Rect source;
    /// From the pen at the top of the line to the picture's top left corner; y points down.
    Vec2 offset;
    float advance = 0;

    Rect placedAt(Vec2 pen) const { return {pen + Vec2(offset.x, -offset.y - source.size.height), source.size}; }
    Quad quadAt(Vec2 pen, Color4 color) const;
};

/// The letters that a label is set in. For the main thread only.
class Font : public Ref {
public:
    /// A `.fnt` file. Null, with a log line, if it is missing or broken.
    static Font* getBitmapFont(const std::string& file);
    static void removeBitmapFont(const std::string& file);
    /// The machine's sans-serif faces, with Latin, Cyrillic and Chinese letters.
    static Font* getSystemFont(float size);

    float getLineHeight() const { return lineHeight_; }
    /// Null for a letter that the font lacks. A glyph lasts as long as its font.
    virtual const Glyph* findGlyph(char32_t letter) = 0;
    virtual float getKerning(char32_t first, char32_t second) const = 0;

protected:
    float lineHeight_ = 0;
};

} // namespace engine
