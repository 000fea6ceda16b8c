#include "Checker.h"

#include "Files.h"
#include "Literals.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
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

/// The conversions of a format as the game's formatter reads them, each as the kind of value that it shows: "%d"
/// for a whole number, "%f" for a fraction, "%s" for a text.
std::vector<std::string> conversionsOf(const std::string& format) {
    std::vector<std::string> found;
    for (auto at = format.find('%'); at != std::string::npos && at + 1 < format.size(); at = format.find('%', at + 1)) {
        if (format[at + 1] == '%') {
            ++at;
            continue;
        }
        at = std::min(format.find_first_not_of("-+#0", at + 1), format.size());
        at = std::min(format.find_first_not_of("0123456789.hlz", at), format.size());
        if (at == format.size()) break;
        const char kind = format[at];
        if (std::string_view("diuxXoc").find(kind) != std::string_view::npos) found.push_back("%d");
        if (std::string_view("feEgG").find(kind) != std::string_view::npos) found.push_back("%f");
        if (kind == 's') found.push_back("%s");
    }
    return found;
}

/// The literals that the argument can be: itself, or the branches of a choice.
std::vector<std::string> literalsOf(const Tokens& argument) {
    if (const auto* literal = asLiteral(argument)) return {unquoted(*literal)};
    std::vector<std::string> found;
    int depth = 0;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        const auto& token = argument[i];
        depth += (token == "(") - (token == ")");
        const bool opens = i > 0 && (argument[i - 1] == "?" || argument[i - 1] == ":");
        const bool closes = i + 1 == argument.size() || argument[i + 1] == ":";
        if (depth == 0 && token.starts_with('"') && opens && closes) found.push_back(unquoted(token));
    }
    return found;
}

/// A key built from a prefix and a number, as "tips_%d": from `format("tips_%d", n)` or `"tips_" + std::to_string(n)`.
std::string numberedKey(const Tokens& argument) {
    const bool formats = argument.size() > 2 && (argument[0] == "format" || argument[0] == "corvane::format") &&
                         argument[1] == "(" && argument[2].starts_with('"');
    if (formats && argument[2].find("%d") != std::string::npos) return unquoted(argument[2]);
    const bool adds =
        argument.size() > 3 && argument[0].starts_with('"') && argument[1] == "+" && argument[2] == "std::to_string";
    return adds ? unquoted(argument[0]) + "%d" : "";
}

/// The atlas of a skeleton's folder: "spine/role.atlas" for "spine/role/json/Imp.json".
std::string atlasOf(const std::string& skeleton) {
    return skeleton.substr(0, skeleton.find('/', skeleton.find('/') + 1)) + ".atlas";
}

/// The path of a source without its extension, which a header and its code share.
std::string stemOf(const std::string& file) { return file.substr(0, file.rfind('.')); }

std::string lastPart(const std::string& name) { return name.substr(std::min(name.rfind(':') + 1, name.size())); }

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

/// Whether a value meets ">0", ">=1", "<=4", "=2" or "=true", comparing as numbers where it is one.
bool holdsValue(const std::string& value, const std::string& wanted) {
    const auto number = wanted.find_first_not_of("<>=");
    const auto relation = wanted.substr(0, number), limit = wanted.substr(std::min(number, wanted.size()));
    char* end = nullptr;
    const double actual = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0') return relation == "=" && value == limit;
    const double bound = std::strtod(limit.c_str(), nullptr);
    if (relation == ">") return actual > bound;
    if (relation == ">=") return actual >= bound;
    if (relation == "<=") return actual <= bound;
    return actual == bound;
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
            for (const auto& name : expand(pattern)) {
                if (kind != "value") {
                    require(kind, name, details);
                    continue;
                }
                // The values of a table, as {towers/t/i@cost} gives them.
                for (const auto& wanted : details) {
                    if (!holdsValue(name, wanted)) report("a value of " + pattern + " is " + name + ", not " + wanted);
                }
            }
        }
    }
}

void Checker::checkSources(const std::filesystem::path& folder) {
    auto& sources = sources_;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        sources[entry.path().lexically_relative(folder).string()] = readSource(readFile(entry));
    }
    for (const auto& [file, source] : sources) {
        values_.declare(file, source.declarations);
        for (const auto& literal : source.literals) literalsByTarget_[literal.target].push_back({file, &literal});
    }
    for (const auto& [file, source] : sources) {
        for (const auto& [function, parameters] : source.parameters) {
            Signature signature{stemOf(file), parameters.first, parameters.second};
            for (std::size_t position = 0; position < signature.names.size(); ++position) {
                if (textHolders_.contains(signature.names[position])) signature.kinds[position] = "text";
            }
            signatures_[function].push_back(std::move(signature));
        }
    }
    // A function that passes a parameter on to one that takes a name takes that name itself.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [file, source] : sources) {
            for (const auto& forward : source.forwards) {
                // Only keys: a unit's own animations go by the same functions as those of the table.
                auto kind = kindAt(forward.callee, forward.argument, std::nullopt, file);
                if (kind.starts_with("format")) kind = "text";
                if (kind != "text" && !kind.ends_with("tunable")) continue;
                for (auto& signature : signatures_[forward.function]) {
                    const bool isSame = signature.file == stemOf(file) && forward.parameter < signature.names.size() &&
                                        signature.names[forward.parameter] == forward.parameterName;
                    if (isSame) grown |= signature.kinds.emplace(forward.parameter, kind).second;
                }
            }
        }
    }
    for (const auto& [file, source] : sources) {
        for (const auto& literal : source.literals) {
            place_ = file + ":" + std::to_string(literal.line);
            if (notAssets_.contains(literal.text) || literal.text.empty()) continue;
            if (looksLikeAsset(literal.text)) requireFile(literal.text);
            if (textHolders_.contains(literal.target)) requireText(literal.text, {});
        }
        for (const auto& call : source.calls) {
            place_ = file + ":" + std::to_string(call.line);
            std::string json, atlas;
            for (const auto& argument : call.arguments) {
                const auto text = constantOf(argument, file);
                if (text.ends_with(".json")) json = text;
                if (text.ends_with(".atlas")) atlas = text;
            }
            if (!json.empty() && !atlas.empty()) atlasByJson_[json] = atlas;
            checkCall(file, call);
        }
    }
}

void Checker::checkCall(const std::string& file, const Call& call) {
    const auto& arguments = call.arguments;
    if (!kindByCallee_.contains(call.callee)) {
        for (std::size_t position = 0; position < arguments.size(); ++position) {
            const auto kind = kindAt(call.callee, position, arguments.size(), file);
            if (kind.empty()) continue;
            const auto* literal = asLiteral(arguments[position]);
            if (!literal) checkStoredName(kind, file, arguments[position]);
            if (literal && !notAssets_.contains(unquoted(*literal))) require(kind, unquoted(*literal));
        }
    }
    const auto kind = kindByCallee_.find(call.callee);
    if (kind == kindByCallee_.end()) return;
    const auto name = std::ranges::find_if(arguments, [](const Tokens& argument) { return asLiteral(argument); });
    if (name == arguments.end())
        return checkStoredName(kind->second, file, arguments.empty() ? Tokens() : arguments[0]);

    const std::string text = unquoted(*asLiteral(*name));
    if (notAssets_.contains(text)) return;
    const bool takesFont = kind->second == "format-after-font";
    if (kind->second != "format" && !takesFont) return require(kind->second, text);
    Words passed;
    for (auto value = name + 1 + takesFont; value < arguments.end(); ++value) {
        passed.push_back(values_.conversionOf(*value, file, call.line));
    }
    requireText(text, passed, true);
}

std::string Checker::constantOf(const Tokens& argument, const std::string& file) const {
    if (const auto* literal = asLiteral(argument)) return unquoted(*literal);
    if (argument.size() != 1) return "";
    const auto stored = literalsByTarget_.find(lastPart(argument.front()));
    if (stored == literalsByTarget_.end()) return "";
    const auto here = std::ranges::find(stored->second, file, &std::pair<std::string, const Literal*>::first);
    return here == stored->second.end() ? "" : here->second->text;
}

std::string Checker::kindAt(const std::string& callee, std::size_t position, std::optional<std::size_t> count,
                            const std::string& file) const {
    if (const auto kind = kindByCallee_.find(callee); kind != kindByCallee_.end())
        return position == 0 ? kind->second : "";
    const auto signatures = signatures_.find(lastPart(callee));
    if (signatures == signatures_.end()) return "";
    // Of the functions of that name that could take so many arguments, all must agree; those of the caller's own file
    // come first, as a lambda or a helper there does, and then those of the headers that it includes.
    std::set<std::string> near = {stemOf(file)};
    if (std::ranges::count(signatures->second, stemOf(file), &Signature::file) == 0) {
        for (const auto& header : sources_.at(file).includes) near.insert(stemOf(header));
    }
    const bool hasNear =
        std::ranges::any_of(signatures->second, [&](const Signature& s) { return near.contains(s.file); });
    std::set<std::string> kinds;
    for (const auto& signature : signatures->second) {
        if (count && (*count < signature.required || *count > signature.names.size())) continue;
        if (hasNear && !near.contains(signature.file)) continue;
        const auto kind = signature.kinds.find(position);
        kinds.insert(kind == signature.kinds.end() ? "" : kind->second);
    }
    return kinds.size() == 1 ? *kinds.begin() : "";
}

void Checker::checkStoredName(const std::string& kind, const std::string& file, const Tokens& argument) {
    const std::string textKind = kind == "format" || kind == "format-after-font" ? "text" : kind;
    if (const auto key = numberedKey(argument); !key.empty() && conversionsOf(key).size() == 1) {
        if (textKind != "text") return;
        const auto& texts = assets_.textsByLocale.at(kEnglish);
        const auto format = [&](int number) {
            return key.substr(0, key.find("%d")) + std::to_string(number) + key.substr(key.find("%d") + 2);
        };
        if (!texts.contains(format(0)) && !texts.contains(format(1))) report("no text is numbered as " + key);
        return;
    }
    for (const auto& choice : literalsOf(argument)) require(textKind, choice);
    // A constant or a table of them, kept in the same file or, by the constants' way of naming, in any.
    if (argument.empty() || !std::isalpha(static_cast<unsigned char>(argument[0][0]))) return;
    if (argument.size() > 1 && argument[1] != "[" && argument[1] != ".") return;
    const std::string name = lastPart(argument[0]);
    const auto stored = literalsByTarget_.find(name);
    if (stored == literalsByTarget_.end()) return;
    const bool isConstant = name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]));
    for (const auto& [where, literal] : stored->second) {
        if (where == file || isConstant) require(textKind, literal->text);
    }
}

void Checker::checkTables() {
    for (const auto& [path, table] : assets_.tables) checkElement(path, *table->RootElement(), nullptr);
}

void Checker::checkElement(const std::string& table, const Element& element, const Element* rig) {
    place_ = table + ":" + std::to_string(element.GetLineNum());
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

void Checker::checkSkeletons() {
    for (const auto& [path, skeleton] : assets_.skeletons) {
        place_ = path;
        // The folder under spine/ decides the atlas that a skeleton is read with, unless the code names both.
        const auto named = atlasByJson_.find(path);
        const auto atlas = assets_.atlases.find(named != atlasByJson_.end() ? named->second : atlasOf(path));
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

void Checker::requireMenuSound(const std::string& name) {
    const auto event = assets_.soundEvents.find(name);
    if (event == assets_.soundEvents.end()) return report("sound " + name + " is missing");
    // Outside a battle the repeat timers stand still: an unforced sound plays once, and a list only its first file.
    if (!event->second->BoolAttribute("force") || children(*event->second, "effect").size() != 1) {
        report("menu sound " + name + " is not one forced file");
    }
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
    } else if (kind == "tunable" || kind == "channel-tunable") {
        const auto& tunables = assets_.tunables;
        if (!tunables.contains(name)) report("tunable " + name + " is missing");
        // The adapter reads Google Play's own copy, without falling back.
        if (kind == "channel-tunable" && tunables.contains(name) && !tunables.contains("gp_" + name)) {
            report("tunable " + name + " has no gp_ twin");
        }
        // A value that the code divides by, or one that a step of the tutorial waits for.
        for (const auto& wanted : details) {
            for (const auto& key : {name, "gp_" + name}) {
                if (key != name && kind != "channel-tunable") continue;
                const auto value = tunables.find(key);
                if (value != tunables.end() && !holdsValue(value->second, wanted))
                    report("tunable " + key + " is " + value->second + ", not " + wanted);
            }
        }
    } else if (kind == "size") {
        requireSize(name, details);
    } else if (kind == "menu-sound") {
        requireMenuSound(name);
    } else if (kind == "callee" && details.size() == 1) {
        kindByCallee_[name] = details.front();
    } else if (kind == "holder" && details == Words{"text"}) {
        textHolders_.insert(name);
    } else if (kind == "ignore") {
        notAssets_.insert(name);
    } else {
        throw std::runtime_error(place_ + ": can't understand " + kind);
    }
}

void Checker::requireFile(const std::string& name) {
    if (!assets_.files.contains(name) && !assets_.frames.contains(name)) report("file " + name + " is missing");
}

void Checker::requireSize(const std::string& name, const Words& bounds) {
    const auto size = assets_.pictureSizes.find(name);
    if (size == assets_.pictureSizes.end()) return report("picture " + name + " is missing");
    for (const auto& bound : bounds) {
        const auto number = bound.find_first_of("0123456789");
        const auto relation = bound.substr(1, std::min(number, bound.size()) - 1);
        const bool isWidth = bound.starts_with('W');
        if ((!isWidth && !bound.starts_with('H')) || number == std::string::npos ||
            (relation != "=" && relation != ">=" && relation != "<=")) {
            throw std::runtime_error(place_ + ": can't understand " + bound);
        }
        const float limit = std::stof(bound.substr(number));
        const float actual = isWidth ? size->second.width : size->second.height;
        // Half a unit either way is one pixel at the usual density.
        const bool holds = relation == "="    ? std::abs(actual - limit) <= 0.5f
                           : relation == ">=" ? actual >= limit - 0.5f
                                              : actual <= limit + 0.5f;
        if (!holds) {
            std::ostringstream measured;
            measured << size->second.width << "x" << size->second.height;
            report("picture " + name + " is " + measured.str() + ", not " + bound);
        }
    }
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

void Checker::requireText(const std::string& key, const Words& conversions, bool counted) {
    const auto* english = englishText(key);
    if (!english) return report("text " + key + " is missing");
    counted = counted || !conversions.empty();
    const auto problemOf = [&](const std::string& text) -> std::string {
        const auto own = conversionsOf(text);
        // A text may leave out the last of its values.
        if (counted && own.size() > conversions.size()) return " has more conversions than it is given values";
        for (std::size_t i = 0; i < std::min(own.size(), conversions.size()); ++i) {
            if (!conversions[i].empty() && conversions[i] != own[i])
                return " has other conversions than its caller passes";
        }
        return "";
    };
    // Where the English text is wrong, the others are compared with it.
    if (const auto problem = problemOf(*english); !problem.empty()) return report("text " + key + problem);
    for (const auto& [locale, texts] : assets_.textsByLocale) {
        const auto text = texts.find(key);
        if (text == texts.end()) continue;
        if (const auto problem = problemOf(text->second); !problem.empty()) {
            report("text " + key + " of " + locale + problem);
        }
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
