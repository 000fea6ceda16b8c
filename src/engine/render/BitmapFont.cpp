/*
 * Reads a font description line by line into tables of glyphs and kernings, and keeps the loaded
 * fonts by file name. `init` passes each line to `read`; a fault is noted and fails the font only
 * after the last line. A `page` line must come before the `char` lines that use it, as they need
 * its texture and density. Measures in the file are pixels, which the density turns into design
 * units.
 */
#include <charconv>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// One line of a font file: a kind, and then pairs such as `x=2` or `file="a.png"`.
class Record {
public:
    explicit Record(std::string_view line) : line_(line) {}

    std::string_view kind() const { return line_.substr(0, line_.find(' ')); }

    std::string_view text(const std::string& key) const {
        const std::size_t at = line_.find(' ' + key + '=');
        // The leading space keeps a key from matching the tail of a longer one, as `id=` in
        // `grid=`.
        if (at == line_.npos) return {};
        const std::string_view rest = line_.substr(at + key.size() + 2);
        // For `file="a.png"` this gives a.png without the quotes. A bare value ends at the next
        // space or at the end of the line.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    template <class T = float>
    T number(const std::string& key) const {
        const std::string_view digits = text(key);
        T value = 0;
        // Where no number can be read, `value` stays 0, so a missing key counts as 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

private:
    std::string_view line_;
};

class BitmapFont final : public Font {
public:
    bool init(const std::string& file) {
        // A file that cannot be read counts as empty; the line height then stays 0, which is
        // reported below.
        std::istringstream lines(files::read(file).value_or(""));
        for (std::string line; std::getline(lines, line);) read(Record(line), files::folderOf(file));
        // Only now is the density known, whichever of the `common` and `page` lines came first. A
        // height of 64 at density 2 becomes 32.
        lineHeight_ /= density_;
        const char* fault = lineHeight_ > 0 ? fault_ : "it is missing, or gives no line height";
        if (fault) log("%s: not a usable font: %s", file.c_str(), fault);
        return !fault;
    }

    const Glyph* findGlyph(char32_t letter) override {
        const auto found = glyphs_.find(letter);
        return found == glyphs_.end() ? nullptr : &found->second;
    }

    float getKerning(char32_t first, char32_t second) const override {
        const auto found = kernings_.find({first, second});
        return found == kernings_.end() ? 0 : found->second / density_;
    }

private:
    void read(const Record& record, const std::string& folder) {
        if (record.kind() == "char") {
            readGlyph(record);
        } else if (record.kind() == "kerning") {
            // Kept in pixels and divided on lookup, so its place in the file does not matter.
            kernings_[{record.number<unsigned>("first"), record.number<unsigned>("second")}] = record.number("amount");
        } else if (record.kind() == "common") {
            lineHeight_ = record.number("lineHeight");
        } else if (record.kind() == "page") {
            Texture* page = TextureCache::getInstance()->addImage(folder + std::string(record.text("file")));
            pages_[record.number<int>("id")] = page;
            if (page) density_ = page->getDensity();
        }
    }

    void readGlyph(const Record& record) {
        // A page that was never named gets a null entry here, and so fails like one that did not
        // load.
        Texture* page = pages_[record.number<int>("page")];
        if (!page) fault_ = "a page is missing";
        // Compared in the file's pixels, before any division: x 120 with width 10 ends at 130, off
        // a page 128 wide.
        const auto within = [&](const char* from, const char* length, int whole) {
            return record.number(from) >= 0 && record.number(length) >= 0 &&
                   record.number(from) + record.number(length) <= whole;
        };
        if (page && !(within("x", "width", page->getPixelsWide()) && within("y", "height", page->getPixelsHigh()))) {
            fault_ = "a letter lies off its page";
        }
        const auto units = [&](const char* key) { return record.number(key) / density_; };
        const Rect source(units("x"), units("y"), units("width"), units("height"));
        // A letter with an empty picture, such as a space, gets no texture but still moves the pen
        // by its advance.
        glyphs_[record.number<unsigned>("id")] = {
            source.isEmpty() ? nullptr : page, source, {units("xoffset"), units("yoffset")}, units("xadvance")};
    }

    std::map<int, RefPtr<Texture>> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // An ordered map, as the standard library has no hash for a pair.
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
    float density_ = 1;
    const char* fault_ = nullptr;
};

std::map<std::string, RefPtr<Font>>& bitmapFonts() {
    // Never freed, so that no texture is released by static destruction at exit, when its context
    // may be gone.
    static auto& fonts = *new std::map<std::string, RefPtr<Font>>;
    return fonts;
}

} // namespace

Font* Font::getBitmapFont(const std::string& file) {
    // A failed load leaves a null entry, so the next request tries the file again.
    RefPtr<Font>& font = bitmapFonts()[file];
    if (!font) font = create<BitmapFont>(file);
    if (!font) reportMissing("font", file);
    return font;
}

// A label that holds the font keeps it alive; the next request reads the file anew.
void Font::removeBitmapFont(const std::string& file) { bitmapFonts().erase(file); }

} // namespace engine
