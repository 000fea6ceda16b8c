#include "Checker.h"

#include "Files.h"
#include "Literals.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

constexpr char kEnglish[] = "us";
constexpr const char* kFonts[] = {"seravek_24_content", "seravek_24_btn_name", "seravek_36_title", "seravek_36_tab"};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

bool looksLikeAsset(const std::string& text) {
    if (text.find_first_of("% :") != std::string::npos || text.starts_with('_') || text.starts_with('.')) return false;
    if (text.ends_with(".xml")) return text.starts_with("data/");
    if (text.ends_with(".json")) return text.starts_with("spine/");
    return text.ends_with(".png") || text.ends_with(".jpg") || text.ends_with(".plist") || text.ends_with(".atlas");
}

/// The conversions of a format without their flags and widths: "%d", "%f" or "%s" for each.
std::vector<std::string> conversionsOf(const std::string& format) {
    std::vector<std::string> found;
    for (auto at = format.find('%'); at < format.size(); at = format.find('%', at + 1)) {
        at = format.find_first_not_of("+-.0123456789l", at + 1);
        if (at == std::string::npos) break;
        if (std::string_view("dfs").find(format[at]) != std::string_view::npos) found.push_back({'%', format[at]});
    }
    return found;
}

std::set<char32_t> lettersOf(const std::string& utf8) {
    std::set<char32_t> letters;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7f >> length);
        for (int i = 1; i < length && at < utf8.size(); ++i) letter = letter << 6 | (utf8[at++] & 0x3f);
        if (letter >= ' ') letters.insert(letter);
    }
    return letters;
}

bool isSkeleton(const Element& animation) { return animation.BoolAttribute("isSpine"); }

} // namespace

void Checker::checkNeeds(const std::filesystem::path& list) {
    std::string kind;
    int number = 0;
    for (const auto& line : split(readFile(list), '\n')) {
        place_ = list.filename().string() + ":" + std::to_string(++number);
        if (line.empty() || line.starts_with('#')) continue;
        const auto colon = std::min(line.find(": "), line.size());
        auto names = wordsOf(line.substr(0, colon));
        if (!line.starts_with(' ')) {
            kind = names.front();
            names.erase(names.begin());
        }
        Words details;
        for (const auto& pattern : wordsOf(line.substr(std::min(colon + 1, line.size())))) {
            std::ranges::copy(expand(pattern), std::back_inserter(details));
        }
        for (const auto& pattern : names) {
            for (const auto& name : expand(pattern)) require(kind, name, details);
        }
    }
}

void Checker::checkSources(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string source = readFile(entry);
        for (const auto& literal : findLiterals(source)) {
            place_ = entry.path().lexically_relative(folder).string() + ":" + std::to_string(literal.line);
            if (notAssets_.contains(literal.text) || literal.text.empty()) continue;
            if (looksLikeAsset(literal.text)) {
                requireFile(literal.text);
            } else if (const auto kind = kindByCallee_.find(literal.callee); kind != kindByCallee_.end()) {
                checkCall(kind->second, literal.text, literal.argumentsAfter);
            }
        }
    }
}

void Checker::checkCall(const std::string& kind, const std::string& name, int argumentsAfter) {
    const bool takesFont = kind == "format-after-font";
    if (kind != "format" && !takesFont) return require(kind, name);
    requireText(name, {});
    const auto values = static_cast<std::size_t>(argumentsAfter - takesFont);
    if (const auto* text = englishText(name); text && conversionsOf(*text).size() > values) {
        report("text " + name + " has more conversions than it is given values");
    }
}

void Checker::checkTables() {
    for (const auto& [path, table] : assets_.tables) checkElement(path, *table->RootElement(), nullptr);
}

void Checker::checkElement(const std::string& table, const Element& element, const Element* rig) {
    place_ = table + ":" + std::to_string(element.GetLineNum());
    if (const auto* animations = element.FirstChildElement("animations")) rig = animations->FirstChildElement("spine");
    if (&element == rig) requireSkeleton(attribute(element, "json"), {});
    if (&element == rig && element.Attribute("skin")) {
        requireSkeleton(attribute(element, "json"), {"skin=" + attribute(element, "skin")});
    }
    if (element.Attribute("animationKey")) checkAnimationKey(element, rig);
    for (const auto* each = element.FirstAttribute(); each; each = each->Next()) {
        const std::string name = each->Name(), value = each->Value();
        if (name == "descKey" || name == "descNameKey") requireText(value, {});
        if (looksLikeAsset(value) && &element != rig) requireFile(value);
    }
    if (const char* text = element.GetText()) {
        if (element.Name() == std::string_view("bgm")) require("sound", text);
        if (looksLikeAsset(text)) requireFile(text);
    }
    for (const auto* child : children(element)) checkElement(table, *child, rig);
}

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
    if (!isInTable) requireSkeleton(attribute(*rig, "json"), {action == "attack" ? key + "!keyFrame" : key});
}

void Checker::checkLanguages() {
    for (const auto& [locale, texts] : assets_.textsByLocale) {
        place_ = "data/strings_" + locale + ".xml";
        std::string all;
        for (const auto& [key, text] : texts) {
            all += text;
            const auto* english = englishText(key);
            if (english && conversionsOf(text) != conversionsOf(*english)) {
                report("text " + key + " of " + locale + " has other conversions than the English one");
            }
        }
        const auto letters = lettersOf(all);
        for (const std::string font : kFonts) {
            const auto path = "fonts/" + font + "_" + locale.substr(0, locale.find('_')) + ".fnt";
            const auto glyphs = assets_.glyphsByFont.find(path);
            if (glyphs == assets_.glyphsByFont.end() || !std::ranges::includes(glyphs->second, letters)) {
                report("font " + path + " lacks letters of its language");
            }
        }
    }
}

void Checker::require(const std::string& kind, const std::string& name, const Words& details) {
    const auto entry = assets_.animations.find(name);
    const bool isInTable = entry != assets_.animations.end();
    if (kind == "file") {
        requireFile(name);
    } else if (kind == "skeleton") {
        requireSkeleton(name, details);
    } else if (kind == "text") {
        requireText(name, details);
    } else if (kind == "animation") {
        if (!isInTable) report("animation " + name + " is missing");
    } else if (kind == "frames") {
        if (!isInTable || isSkeleton(*entry->second)) report("frame animation " + name + " is missing");
    } else if (kind == "sound") {
        if (!assets_.sounds.contains(name)) report("sound " + name + " is missing");
    } else if (kind == "callee" && details.size() == 1) {
        kindByCallee_[name] = details.front();
    } else if (kind == "ignore") {
        notAssets_.insert(name);
    } else {
        throw std::runtime_error(place_ + ": can't understand " + kind);
    }
}

void Checker::requireFile(const std::string& name) {
    if (!assets_.files.contains(name) && !assets_.frames.contains(name)) report("file " + name + " is missing");
}

void Checker::requireSkeleton(const std::string& name, const Words& details) {
    const auto entry = assets_.animations.find(name);
    const auto found =
        assets_.skeletons.find(entry == assets_.animations.end() ? name : attribute(*entry->second, "json"));
    if (found == assets_.skeletons.end()) return report("skeleton " + name + " is missing");
    const SkeletonOutline& skeleton = found->second;
    const auto has = [&](const std::string& detail) {
        const auto value = detail.substr(detail.find('=') + 1);
        if (detail.starts_with("bone=")) return skeleton.bones.contains(value);
        if (detail.starts_with("slot=")) return skeleton.slots.contains(value);
        if (detail.starts_with("skin=")) return skeleton.skins.contains(value);
        auto parts = split(detail, '!');
        if (parts.front().empty() && entry != assets_.animations.end())
            parts[0] = attribute(*entry->second, "animation");
        const auto events = skeleton.eventsByAnimation.find(parts.front());
        return events != skeleton.eventsByAnimation.end() && (parts.size() == 1 || events->second.contains(parts[1]));
    };
    for (const auto& detail : details) {
        if (!has(detail)) report("skeleton " + name + " lacks " + detail);
    }
}

void Checker::requireText(const std::string& key, const Words& conversions) {
    const auto* text = englishText(key);
    if (!text) return report("text " + key + " is missing");
    // A text may leave out the last of its values.
    const auto own = conversionsOf(*text);
    if (!conversions.empty() && std::ranges::mismatch(own, conversions).in1 != own.end()) {
        report("text " + key + " has other conversions than its caller passes");
    }
}

Checker::Words Checker::expand(const std::string& pattern) const {
    const auto open = pattern.find('{'), close = pattern.find('}');
    if (close == std::string::npos) return {pattern};
    Words names;
    for (const auto& choice : choices(pattern.substr(open + 1, close - open - 1))) {
        for (const auto& rest : expand(pattern.substr(close + 1)))
            names.push_back(pattern.substr(0, open) + choice + rest);
    }
    return names;
}

Checker::Words Checker::choices(const std::string& group) const {
    Words found;
    if (const auto dots = group.find(".."); dots != std::string::npos) {
        for (int i = std::stoi(group); i <= std::stoi(group.substr(dots + 2)); ++i) found.push_back(std::to_string(i));
        return found;
    }
    const auto at = group.find('@');
    if (at == std::string::npos) return split(group + ',', ',');

    const auto steps = split(group.substr(0, at), '/');
    const auto table = assets_.tables.find("data/" + steps.front() + ".xml");
    std::vector<const Element*> elements;
    if (table != assets_.tables.end()) elements.push_back(table->second->RootElement());
    for (auto step = steps.begin() + 1; step != steps.end(); ++step) {
        std::vector<const Element*> below;
        for (const auto* element : elements) {
            std::ranges::copy(children(*element, *step == "*" ? nullptr : step->c_str()), std::back_inserter(below));
        }
        elements = std::move(below);
    }
    for (const auto* element : elements) {
        if (const char* value = element->Attribute(group.c_str() + at + 1)) found.push_back(value);
    }
    if (found.empty()) throw std::runtime_error(place_ + ": nothing matches " + group);
    return found;
}

const std::string* Checker::englishText(const std::string& key) const {
    const auto& texts = assets_.textsByLocale.at(kEnglish);
    const auto text = texts.find(key);
    return text == texts.end() ? nullptr : &text->second;
}

} // namespace pack
