// The checker's part that goes through the content itself: the tables, the skeletons, the sounds and the languages.
#include "Checker.h"

#include <algorithm>
#include <bit>

namespace pack {
namespace {

// Each locale needs one file for each of these fonts, as checkLanguages puts the language and
// ".fnt" behind the name.
constexpr const char* kFonts[] = {"seravek_24_content", "seravek_24_btn_name", "seravek_36_title", "seravek_36_tab"};

/// The atlas of a skeleton's folder: "spine/role.atlas" for "spine/role/json/Imp.json".
std::string atlasOf(const std::string& skeleton) {
    // The second slash ends the part that is kept: in the path above it stands at 10, which leaves
    // "spine/role". A path with fewer than two slashes stays whole and gets ".atlas" behind its
    // own extension.
    return skeleton.substr(0, skeleton.find('/', skeleton.find('/') + 1)) + ".atlas";
}

// Decodes the text into its distinct code points. The set keeps them sorted, which
// std::ranges::includes in checkLanguages relies on.
std::set<char32_t> lettersOf(const std::string& utf8) {
    std::set<char32_t> letters;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        // The leading ones of the first byte give the length of the sequence, and the mask strips
        // them: 0xC3 0xA9 has length 2, keeps 3 of its lead and becomes 3 << 6 | 0x29 = 0xE9.
        // ASCII has none, so it keeps its seven bits and skips the loop below.
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7f >> length);
        for (int i = 1; i < length && at < utf8.size(); ++i) letter = letter << 6 | (utf8[at++] & 0x3f);
        // Line breaks and other control characters need no glyph.
        if (letter >= ' ') letters.insert(letter);
    }
    return letters;
}

} // namespace

void Checker::checkTables() {
    for (const auto& [path, table] : assets_.tables) checkElement(path, *table->RootElement(), nullptr);
}

// Walks the tree depth first. `rig` is the "spine" element that the nearest "animations" above
// supplies, and the animation keys further down are looked up in its skeleton.
void Checker::checkElement(const std::string& table, const Element& element, const Element* rig) {
    place_ = table + ":" + std::to_string(element.GetLineNum());
    // An element with its own animations replaces the inherited rig, even by null when they hold
    // no "spine". The rig itself is reached later, as a descendant, and then equals `&element`.
    if (const auto* animations = element.FirstChildElement("animations")) rig = animations->FirstChildElement("spine");
    if (&element == rig) requireSkeleton(attribute(element, "json"), {});
    if (&element == rig && element.Attribute("atlas") &&
        attribute(element, "atlas") != atlasOf(attribute(element, "json"))) {
        report("skeleton " + attribute(element, "json") + " is read with " + atlasOf(attribute(element, "json")) +
               ", not " + attribute(element, "atlas"));
    }
    if (&element == rig && element.Attribute("skin")) {
        requireSkeleton(attribute(element, "json"), {"skin=" + attribute(element, "skin")});
    }
    if (element.Attribute("animationKey")) checkAnimationKey(element, rig);
    for (const auto* each = element.FirstAttribute(); each; each = each->Next()) {
        const std::string name = each->Name(), value = each->Value();
        if (name == "descKey" || name == "descNameKey") requireText(value, {});
        // The rig's own attributes are left out here, since its json and atlas are handled above.
        if (looksLikeAsset(value) && &element != rig) requireFile(value);
    }
    if (const char* text = element.GetText()) {
        if (element.Name() == std::string_view("bgm")) require("sound", text);
        if (looksLikeAsset(text)) requireFile(text);
    }
    for (const auto* child : children(element)) checkElement(table, *child, rig);
}

// Without a rig the key has to be in the animation table. With one, the table comes first and the
// rig's skeleton serves the keys that it lacks.
void Checker::checkAnimationKey(const Element& element, const Element* rig) {
    const std::string key = attribute(element, "animationKey"), action = element.Name();
    // The key of summonDead names the effect in which the dead rise, not a move of the caster.
    if (!rig || action == "summonDead") return require("animation", key);
    const auto entry = assets_.animations.find(key);
    const bool isInTable = entry != assets_.animations.end();
    // A unit looks in the table first, and takes a frame animation there for its own.
    if (isInTable && !isSkeleton(*entry->second) && (action == "walk" || action == "attack")) {
        report("frame animation " + key + " hides the skeleton animation of that name");
    }
    // An attack also needs its key frame: the key "hit" is asked for as "hit!keyFrame", while any
    // other action asks for plain "hit".
    if (!isInTable) requireSkeleton(attribute(*rig, "json"), {action == "attack" ? key + "!keyFrame" : key});
}

void Checker::checkSkeletons() {
    for (const auto& [path, skeleton] : assets_.skeletons) {
        place_ = path;
        // The folder under spine/ decides the atlas that a skeleton is read with, unless the code names both.
        const auto named = atlasByJson_.find(path);
        const auto atlas = assets_.atlases.find(named != atlasByJson_.end() ? named->second : atlasOf(path));
        // Leaving this skeleton here also keeps the loop below from reading an atlas that was not
        // found.
        if (!path.starts_with("spine/") || atlas == assets_.atlases.end()) {
            report("skeleton " + path + " has no atlas of its folder");
            continue;
        }
        for (const auto& region : skeleton.regions) {
            if (!atlas->second.contains(region))
                report("skeleton " + path + " draws " + region + ", which " + atlas->first + " lacks");
        }
    }
}

void Checker::checkSounds() {
    place_ = "data/audio_config.xml";
    for (const auto& [name, event] : assets_.soundEvents) {
        const auto files = children(*event, "effect");
        // One file tagged "ui" is enough to hold the whole event to the rules for menu sounds.
        const bool isMenuSound = std::ranges::any_of(files, [&](const Element* file) {
            const auto tag = assets_.tagBySoundFile.find(file->GetText() ? file->GetText() : "");
            return tag != assets_.tagBySoundFile.end() && tag->second == "ui";
        });
        if (isMenuSound) requireMenuSound(name);
        for (const auto* file : files) {
            if (!assets_.tagBySoundFile.contains(file->GetText() ? file->GetText() : "")) {
                report("sound " + name + " plays a file that the table lacks");
            }
        }
    }
}

// The lookup can't fail for checkSounds, which passes names out of the same map; it matters for a
// name from elsewhere.
void Checker::requireMenuSound(const std::string& name) {
    const auto event = assets_.soundEvents.find(name);
    if (event == assets_.soundEvents.end()) return report("sound " + name + " is missing");
    // Outside a battle the repeat timers stand still: an unforced sound plays once, and a list only its first file.
    if (!event->second->BoolAttribute("force") || children(*event->second, "effect").size() != 1) {
        report("menu sound " + name + " is not one forced file");
    }
}

// Compares each text with its English one, then holds the letters of all the locale's texts
// together against every font.
void Checker::checkLanguages() {
    for (const auto& [locale, texts] : assets_.textsByLocale) {
        place_ = "data/strings_" + locale + ".xml";
        std::string all;
        for (const auto& [key, text] : texts) {
            all += text;
            // A key without an English text has nothing to be compared with and is passed over.
            const auto* english = englishText(key);
            if (english && conversionsOf(text) != conversionsOf(*english)) {
                report("text " + key + " of " + locale + " has other conversions than the English one");
            }
        }
        const auto letters = lettersOf(all);
        for (const std::string font : kFonts) {
            // Only the part before the underscore counts: "pt_BR" looks for
            // "fonts/seravek_36_tab_pt.fnt". A locale without an underscore is used whole.
            const auto path = "fonts/" + font + "_" + locale.substr(0, locale.find('_')) + ".fnt";
            const auto glyphs = assets_.glyphsByFont.find(path);
            // A font that is missing altogether gets the same report as one that lacks a letter.
            if (glyphs == assets_.glyphsByFont.end() || !std::ranges::includes(glyphs->second, letters)) {
                report("font " + path + " lacks letters of its language");
            }
        }
    }
}

} // namespace pack
