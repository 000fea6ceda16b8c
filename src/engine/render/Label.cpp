#include "engine/render/Label.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Takes the first letter off a UTF-8 text. A malformed one reads as the replacement character.
char32_t takeLetter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t letter = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        letter = letter << 6 | (text.front() & 0x3F);
    }
    return letter;
}

bool isSpace(char32_t letter) { return letter == U' ' || letter == U'\u3000'; }
bool neverStartsLine(char32_t letter) {
    return isSpace(letter) ||
           std::u32string_view(U"，。、！？：；）》」”,.!?:;)%").find(letter) != std::u32string_view::npos;
}

/// Whether the letter and `rest`, the text after it, are a figure that ends the line as written, as the "-5%" of
/// "Reload of the shooting towers -5%": a figure left alone on a line reads as no part of the line above, so it stays
/// with the word before it.
bool endsWithFigure(char32_t letter, std::string_view rest) {
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    const char next = rest.empty() ? '\0' : rest.front();
    if (!isDigit(letter) && !((letter == U'-' || letter == U'+') && next >= '0' && next <= '9')) return false;
    const std::string_view line = rest.substr(0, rest.find('\n'));
    return line.find_first_not_of("0123456789.,%") == std::string_view::npos;
}

/// Where lines may break between any letters, a run of Latin letters, figures and signs stays whole, as a number
/// or a word split over two lines can no longer be read.
bool joinsLatin(char32_t previous, char32_t letter) {
    return previous < 0x80 && letter < 0x80 && !isSpace(previous) && !isSpace(letter);
}

/// Nor does a figure leave the word that it counts, a measure word as "32顆": the line breaks before the figure.
bool joinsFigure(char32_t previous, char32_t letter) {
    return previous >= U'0' && previous <= U'9' && !isSpace(letter);
}

/// Left or top is 0, the middle 1/2, and right or bottom 1.
template <class Alignment>
float shareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextAlign alignment,
                               float maxLineWidth) {
    auto* label = make<Label>();
    label->text_ = text;
    label->alignment_ = alignment;
    label->maxLineWidth_ = maxLineWidth;
    return label->setBMFontFilePath(fontFile) ? label : nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& /*fontName*/, float size) {
    auto* label = make<Label>();
    label->text_ = text;
    label->restyle(label->font_, RefPtr(Font::getSystemFont(size)));
    return label;
}

void Label::removeCachedFont(const std::string& fontFile) { Font::removeBitmapFont(fontFile); }

Label::Label() { setAnchorPoint({0.5, 0.5}); }
Label::~Label() = default;

bool Label::setBMFontFilePath(const std::string& fontFile) {
    const RefPtr<Font> font = Font::getBitmapFont(fontFile);
    if (font) restyle(font_, font);
    return font != nullptr;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    letterColors_.clear();
    restyle(text_, text);
}

int Label::getStringLength() const {
    int length = 0;
    for (std::string_view rest = text_; !rest.empty(); takeLetter(rest)) ++length;
    return length;
}

float Label::getLineHeight() const { return lineHeight_ > 0 || !font_ ? lineHeight_ : font_->getLineHeight(); }

void Label::setScale(float scale) {
    Node::setScale(scale);
    if (wraps()) layOut();
}

void Label::setScaleX(float scale) {
    Node::setScaleX(scale);
    if (wraps()) layOut();
}

Rect Label::getInkRect() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low(kFar, kFar), high(-kFar, -kFar);
    for (const Letter& letter : letters_) {
        const Rect ink = letter.glyph->placedAt(letter.pen);
        low = {std::min(low.x, ink.minX()), std::min(low.y, ink.minY())};
        high = {std::max(high.x, ink.maxX()), std::max(high.y, ink.maxY())};
    }
    return letters_.empty() ? Rect() : Rect(low, Size(high.x - low.x, high.y - low.y));
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    const int opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    const Color4 plain = premultiplied(getDisplayedColor(), opacity);
    for (const auto& [glyph, pen, index] : letters_) {
        const auto own = letterColors_.find(index);
        const Color4 color = own == letterColors_.end() ? plain : premultiplied(own->second, opacity);
        renderer.drawQuad({glyph->texture}, glyph->quadAt(pen, color), toWorld);
    }
}

void Label::layOut() {
    letters_.clear();
    if (!font_) return;
    const float scale = getScaleX() == 0 ? 1 : std::abs(getScaleX());
    const float longestLine = (dimensions_.width > 0 ? dimensions_.width : maxLineWidth_) / scale;
    const std::vector<Line> lines = breakLines(wraps() ? longestLine : std::numeric_limits<float>::infinity());

    const float textWidth = std::ranges::max(lines, {}, &Line::width).width;
    const float textHeight = text_.empty() ? 0 : getLineHeight() * static_cast<float>(lines.size());
    const Size size(dimensions_.width > 0 ? longestLine : textWidth,
                    dimensions_.height > 0 ? dimensions_.height / scale : textHeight);
    float top = size.height - (size.height - textHeight) * shareOf(verticalAlignment_);
    std::size_t next = 0;
    for (const Line& line : lines) {
        const Vec2 start((size.width - line.width) * shareOf(alignment_), top);
        for (; next < line.end; ++next) letters_[next].pen += start;
        top -= getLineHeight();
    }
    setContentSize(size);
}

/// Collects the letters that show, each with its place along its line.
std::vector<Label::Line> Label::breakLines(float longestLine) {
    std::vector<Line> lines;
    Line line{};      // as far as it has come
    Line lastBreak{}; // where it may end instead
    std::size_t first = 0;
    float pen = 0;
    char32_t previous = 0;
    const auto endLineAt = [&](Line end, float nextLineStart) {
        for (Letter& letter : std::span(letters_).subspan(end.end)) letter.pen.x -= nextLineStart;
        pen -= nextLineStart;
        line.width = std::max(0.0f, line.width - nextLineStart);
        lines.push_back(end);
        first = end.end;
    };

    std::string_view rest = text_;
    for (int index = 0; !rest.empty(); ++index) {
        const char32_t letter = takeLetter(rest);
        const Glyph* glyph = font_->findGlyph(letter);
        if (letter == U'\n') {
            endLineAt(line, pen);
            line.width = 0;
            previous = 0;
        }
        if (letter == U'\n' || !glyph) continue;

        if (previous) pen += font_->getKerning(previous, letter) + kerning_;
        if (glyph->texture) {
            if (!endsWithFigure(letter, rest) &&
                (isSpace(previous) || (breaksAnywhere_ && !neverStartsLine(letter) && !joinsLatin(previous, letter) &&
                                       !joinsFigure(previous, letter))))
                lastBreak = line;
            letters_.push_back({glyph, {pen, 0}, index});
            // A word that is longer than a line is cut where the line is full.
            while (pen + glyph->advance > longestLine && line.end > first) {
                const Line end = lastBreak.end > first ? lastBreak : line;
                endLineAt(end, letters_[end.end].pen.x);
            }
            line = {letters_.size(), pen + glyph->advance};
        }
        pen += glyph->advance;
        previous = letter;
    }
    lines.push_back({letters_.size(), wraps() ? line.width : pen});
    return lines;
}

} // namespace engine
