#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;
struct Glyph;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

/// UTF-8 text in a bitmap or system font, anchored at its centre. Its size is right as soon as anything is set.
class Label : public Node {
public:
    /// Null when the font file cannot be used.
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextAlign alignment = TextAlign::Left, float maxLineWidth = 0);
    /// An unknown font name falls back to one that is installed.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float size);
    static void removeCachedFont(const std::string& fontFile);
    Label();
    ~Label() override;

    bool setBMFontFilePath(const std::string& fontFile);
    const std::string& getString() const { return text_; }
    void setString(const std::string& text);
    int getStringLength() const;

    void setAlignment(TextAlign alignment) { restyle(alignment_, alignment); }
    void setVerticalAlignment(TextVAlign alignment) { restyle(verticalAlignment_, alignment); }
    /// Fixes the size, and wraps at the width. A 0 leaves that side to the text. Like the longest line, the size is
    /// measured in the parent's space, so that a label with smaller letters still fills the same column.
    void setDimensions(float width, float height) { restyle(dimensions_, {width, height}); }
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    /// Wraps without fixing the size.
    void setMaxLineWidth(float width) { restyle(maxLineWidth_, width); }
    void setLineBreakWithoutSpace(bool breaks) { restyle(breaksAnywhere_, breaks); }
    float getLineHeight() const;
    void setLineHeight(float height) { restyle(lineHeight_, height); }
    void setAdditionalKerning(float units) { restyle(kerning_, units); }
    /// By the letter's place in the text, counted in code points; forgotten when the text changes.
    void setLetterColor(int index, Color3 color) { letterColors_[index] = color; }
    /// These wrap the text anew; the form with two factors, which animations use, does not.
    using Node::setScale;
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    /// What the letters really cover, in the label's own space.
    Rect getInkRect() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Letter {
        const Glyph* glyph;
        Vec2 pen; ///< at the top of its line
        int index;
    };

    template <class T>
    void restyle(T& field, T value) {
        field = value;
        layOut();
    }
    struct Line {
        std::size_t end; ///< of its letters
        float width;
    };

    void layOut();
    std::vector<Line> breakLines(float longestLine);
    bool wraps() const { return dimensions_.width > 0 || maxLineWidth_ > 0; }

    RefPtr<Font> font_;
    std::string text_;
    std::vector<Letter> letters_;
    std::map<int, Color3> letterColors_;
    TextAlign alignment_ = TextAlign::Left;
    TextVAlign verticalAlignment_ = TextVAlign::Top;
    Size dimensions_;
    float maxLineWidth_ = 0;
    float lineHeight_ = 0;
    float kerning_ = 0;
    bool breaksAnywhere_ = false;
};

} // namespace engine
