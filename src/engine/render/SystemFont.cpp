/*
 * Provides fonts from the system's font files, drawing letters through SDL_ttf into a small
 * texture apiece. findGlyph answers from the glyphs already drawn, or else finds a face that has
 * the letter and draws it. Faces are opened in order of preference, only as far as the search has
 * to go. getSystemFont shares one font among all sizes that round to the same number of pixels.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Sdl.h"

namespace engine {
namespace {

// Letters are drawn at twice their design size, so every pixel measure is divided by this on its
// way out.
constexpr float kDensity = 2;
constexpr float kLineHeightPerSize = 1.25f;
constexpr float kAscentPerSize = 0.95f;

/// A letter comes from the first of these that is installed and has it.
constexpr std::array kFaceFiles{
    "/usr/share/fonts/truetype/paratype/PTS55F.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

/// Draws each letter when it is first asked for.
class SystemFont final : public Font {
public:
    explicit SystemFont(int pixelSize) : pixelSize_(pixelSize) {
        // The height is rounded up in pixels first: 24 pixels give 30, which is 15 design units.
        lineHeight_ = std::ceil(static_cast<float>(pixelSize) * kLineHeightPerSize) / kDensity;
    }

    const Glyph* findGlyph(char32_t letter) override {
        if (const auto known = glyphs_.find(letter); known != glyphs_.end()) return &known->second;
        TTF_Font* face = faceWith(letter);
        // Pointers handed out stay valid as more letters arrive, because an unordered_map does not
        // move its elements. A letter that no face has is not remembered and is searched for
        // again.
        return face ? &(glyphs_[letter] = drawGlyph(face, letter)) : nullptr;
    }

    float getKerning(char32_t first, char32_t second) const override {
        // Kerning comes from the preferred face alone, and is zero until a first letter has been
        // looked up, since that opens the face.
        TTF_Font* face = faces_.empty() ? nullptr : faces_.front().get();
        return face ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, first, second)) / kDensity : 0;
    }

private:
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    TTF_Font* faceWith(char32_t letter) {
        for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
            // faces_ runs parallel to kFaceFiles. A face that fails to open keeps its place as a
            // null, so it is neither tried nor logged again.
            if (i == faces_.size()) faces_.push_back(open(kFaceFiles[i]));
            if (faces_[i] && TTF_GlyphIsProvided32(faces_[i].get(), letter)) return faces_[i].get();
        }
        return nullptr;
    }

    Face open(const char* file) const {
        static const bool ready = TTF_Init() == 0;
        Face face(ready ? TTF_OpenFont(file, pixelSize_) : nullptr, TTF_CloseFont);
        if (face) {
            TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
        } else {
            log("%s: %s", file, TTF_GetError());
        }
        return face;
    }

    Glyph drawGlyph(TTF_Font* face, char32_t letter) const {
        int left = 0, right = 0, top = 0, advance = 0;
        TTF_GlyphMetrics32(face, letter, &left, &right, nullptr, &top, &advance);
        Glyph glyph{.advance = static_cast<float>(advance) / kDensity};
        // A letter without ink, such as a space, has an advance but no texture.
        if (right <= left) return glyph;

        // The picture is a line of one letter, grown to hold what overhangs it to the left or above.
        const Image picture = imageOf(SdlSurface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255})));
        const float baseline = std::round(static_cast<float>(pixelSize_) * kAscentPerSize);
        const auto ascent = static_cast<float>(std::max(top, TTF_FontAscent(face)));
        glyph.texture = Texture::createWithImage(withClearBorder(picture), kDensity);
        glyph.source = {{}, glyph.texture->getContentSize()};
        // The offset runs from the top of the line. At 24 pixels the baseline is at 23, so an
        // ascent of 22 leaves 1, which the clear border takes back to 0. A letter reaching 2
        // pixels to the left starts at -3 pixels, or -1.5 units.
        glyph.offset = (Vec2(std::min(left, 0), baseline - ascent) - Vec2(1, 1)) / kDensity;
        return glyph;
    }

    /// Lets the edges of a scaled letter fade out instead of being cut.
    static Image withClearBorder(const Image& image) {
        Image framed{image.width + 2, image.height + 2};
        // The resize fills with zeros, which makes the border clear. Rows are then copied one down
        // and one in: for a letter 10 pixels wide, the first starts at pixel 13, byte 52.
        framed.pixels.resize(static_cast<std::size_t>(framed.width) * framed.height * 4);
        for (int y = 0; y < image.height; ++y) {
            std::copy_n(image.pixels.begin() + y * image.width * 4, image.width * 4,
                        framed.pixels.begin() + ((y + 1) * framed.width + 1) * 4);
        }
        return framed;
    }

    int pixelSize_;
    std::vector<Face> faces_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace

Font* Font::getSystemFont(float size) {
    static auto& fonts = *new std::map<int, RefPtr<Font>>;
    // Sizes 12 and 12.2 both give 24 pixels and share a font. The lower limit keeps a zero or
    // negative size from reaching SDL_ttf.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * kDensity)));
    RefPtr<Font>& font = fonts[pixelSize];
    if (!font) font = make<SystemFont>(pixelSize);
    return font;
}

} // namespace engine
