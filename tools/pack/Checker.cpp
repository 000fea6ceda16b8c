/*
 * Holds the assets against a list of needs, and gives the text, skeleton and pattern helpers that
 * this takes. checkNeeds reads the list line by line, expands the patterns of each line through
 * expand and choices, and hands each name to require, which looks it up in the inventory or passes
 * it to the method for its kind. What the assets lack goes to report, which files it under place_,
 * so place_ has to be set before a check runs. A list entry that can't be understood throws
 * instead. Some entries check nothing and only fill the sets and maps of names that the class
 * keeps.
 */
#include "Checker.h"

#include "Files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace pack {
namespace {

// The key of the English texts in textsByLocale, which the other languages are measured by.
constexpr char kEnglish[] = "us";

// Empty pieces between separators are kept, but a separator at the very end adds none: "a,,b,"
// gives "a", "" and "b". An empty text gives no pieces at all.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Splits at any run of white space, so unlike split it never gives an empty word, and indentation
// doesn't matter.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Whether a value meets ">0", ">=1", "<=4", "=2" or "=true", comparing as numbers where it is one.
bool holdsValue(const std::string& value, const std::string& wanted) {
    // The relation is the leading run of signs and the limit is the rest: ">=1" splits into ">="
    // and "1".
    const auto number = wanted.find_first_not_of("<>=");
    const auto relation = wanted.substr(0, number), limit = wanted.substr(std::min(number, wanted.size()));
    char* end = nullptr;
    const double actual = std::strtod(value.c_str(), &end);
    // A value that isn't a number to its last character can only be compared as text, and only by
    // "=". The empty value needs its own test, as strtod stops at its end too and would let it
    // pass for 0.
    if (value.empty() || *end != '\0') return relation == "=" && value == limit;
    const double bound = std::strtod(limit.c_str(), nullptr);
    if (relation == ">") return actual > bound;
    if (relation == ">=") return actual >= bound;
    if (relation == "<=") return actual <= bound;
    return actual == bound;
}

} // namespace

// Formats, texts with spaces or colons, and bare endings such as "_big.png" or ".png" are no whole
// names, so they are turned away before the extension is looked at. An .xml or .json counts only
// within its own folder.
bool looksLikeAsset(const std::string& text) {
    if (text.find_first_of("% :") != std::string::npos || text.starts_with('_') || text.starts_with('.')) return false;
    if (text.ends_with(".xml")) return text.starts_with("data/");
    if (text.ends_with(".json")) return text.starts_with("spine/");
    return text.ends_with(".png") || text.ends_with(".jpg") || text.ends_with(".plist") || text.ends_with(".atlas");
}

// Skips flags, then width, precision and length, to reach the letter that tells the kind: "%05.2f"
// gives "%f" and "%ld" gives "%d". A letter of no known kind adds nothing, and a format that ends
// before its letter ends the search.
std::vector<std::string> conversionsOf(const std::string& format) {
    std::vector<std::string> found;
    for (auto at = format.find('%'); at != std::string::npos && at + 1 < format.size(); at = format.find('%', at + 1)) {
        if (format[at + 1] == '%') {
            // Steps onto the second sign, so that the search goes on behind it: in "%%d" the "d"
            // belongs to no conversion.
            ++at;
            continue;
        }
        at = std::min(format.find_first_not_of("-+#0'", at + 1), format.size());
        at = std::min(format.find_first_not_of("0123456789.hlz", at), format.size());
        if (at == format.size()) break;
        const char kind = format[at];
        if (std::string_view("diuxXoc").find(kind) != std::string_view::npos) found.push_back("%d");
        if (std::string_view("feEgG").find(kind) != std::string_view::npos) found.push_back("%f");
        if (kind == 's') found.push_back("%s");
    }
    return found;
}

// An entry without the attribute counts as frames.
bool isSkeleton(const Element& animation) { return animation.BoolAttribute("isSpine"); }

// A line is a kind, names, then ": " and details, as in "size a.png b.png: W=64". Both names and
// details may be patterns. The place is set before anything is parsed, so that a report or an
// exception points to the right line, and comments and empty lines count too.
void Checker::checkNeeds(const std::filesystem::path& list) {
    std::string kind;
    int number = 0;
    for (const auto& line : split(readFile(list), '\n')) {
        place_ = list.filename().string() + ":" + std::to_string(++number);
        if (line.empty() || line.starts_with('#')) continue;
        // Only a colon followed by a space separates, so a name may hold a colon itself. Without
        // one the whole line is names and the details stay empty.
        const auto colon = std::min(line.find(": "), line.size());
        auto names = wordsOf(line.substr(0, colon));
        // An indented line has no kind of its own: it goes on with the kind of the line before, so
        // all its words are names.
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

// Looks up or records one expanded name. The kinds callee, holder, key and ignore report nothing
// and only store the name. A callee needs exactly one detail and a holder the detail "text"; with
// others they fall through to the exception, as an unknown kind does.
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
        // The table test must come first, since the entry can't be read when the name isn't found.
        if (!isInTable || isSkeleton(*entry->second)) report("frame animation " + name + " is missing");
    } else if (kind == "sound") {
        if (!assets_.sounds.contains(name)) report("sound " + name + " is missing");
    } else if (kind == "tunable" || kind == "channel-tunable") {
        namedKeys_.insert(name);
        const auto& tunables = assets_.tunables;
        if (!tunables.contains(name)) report("tunable " + name + " is missing");
        // The adapter reads Google Play's own copy, without falling back.
        if (kind == "channel-tunable" && tunables.contains(name) && !tunables.contains("gp_" + name)) {
            report("tunable " + name + " has no gp_ twin");
        }
        // A value that the code divides by, or one that a step of the tutorial waits for.
        for (const auto& wanted : details) {
            // The twin is held to the same bounds as the tunable, but only for a channel-tunable.
            // A key that is absent is passed over here, as its absence is reported above.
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
    } else if (kind == "key") {
        namedKeys_.insert(name);
    } else if (kind == "ignore") {
        notAssets_.insert(name);
    } else {
        throw std::runtime_error(place_ + ": can't understand " + kind);
    }
}

// A picture may lie in the folder by itself or be a frame of a sheet; either will do.
void Checker::requireFile(const std::string& name) {
    if (!assets_.files.contains(name) && !assets_.frames.contains(name)) report("file " + name + " is missing");
}

void Checker::requireSize(const std::string& name, const Words& bounds) {
    const auto size = assets_.pictureSizes.find(name);
    if (size == assets_.pictureSizes.end()) return report("picture " + name + " is missing");
    for (const auto& bound : bounds) {
        const auto number = bound.find_first_of("0123456789");
        // For "W>=64" the first digit is at 3, so the relation is the two characters from 1, ">=",
        // and the limit is 64. The bounds are parsed only once the picture is found, so a
        // malformed one goes unnoticed while the picture is missing.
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
    // The name may be a key of the animation table, whose entry names the skeleton file, or else
    // that file itself.
    const auto found =
        assets_.skeletons.find(entry == assets_.animations.end() ? name : attribute(*entry->second, "json"));
    if (found == assets_.skeletons.end()) return report("skeleton " + name + " is missing");
    const SkeletonOutline& skeleton = found->second;
    const auto has = [&](const std::string& detail) {
        const auto value = detail.substr(detail.find('=') + 1);
        if (detail.starts_with("bone=")) return skeleton.bones.contains(value);
        if (detail.starts_with("slot=")) return skeleton.slots.contains(value);
        if (detail.starts_with("skin=")) return skeleton.skins.contains(value);
        // What has none of the prefixes is an animation, with an event after "!" if one is wanted:
        // "walk!step" asks for the event step in walk. "!step" leaves the animation out and takes
        // the one that the table entry plays, which works only for a name from that table.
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
    // Passing conversions implies that they are all the values there are. Only an empty list
    // without the flag leaves the number open, and then no text can fail.
    counted = counted || !conversions.empty();
    const auto problemOf = [&](const std::string& text) -> std::string {
        const auto own = conversionsOf(text);
        // A text may leave out the last of its values.
        if (counted && own.size() > conversions.size()) return " has more conversions than it is given values";
        // Compares position by position as far as both reach. For a caller that passes "%d" and
        // "%s", the text "%d" holds, "%d of %d" fails at the second, and "%d %s %s" has failed
        // above by its number.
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
        // A key that a language lacks is not reported here; only the English text has to exist.
        if (text == texts.end()) continue;
        if (const auto problem = problemOf(text->second); !problem.empty()) {
            report("text " + key + " of " + locale + problem);
        }
    }
}

// Replaces the first group by each of its choices and expands the rest by calling itself, until no
// brace is left: "a{1..2}_{x,y}" gives a1_x, a1_y, a2_x and a2_y. A pattern without a group comes
// back as it is. Groups can't be nested, as the first closing brace ends one.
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
        // Both ends are included, and stoi stops at the dots, so "1..3" gives 1, 2 and 3. Leading
        // zeros are lost.
        for (int i = std::stoi(group); i <= std::stoi(group.substr(dots + 2)); ++i) found.push_back(std::to_string(i));
        return found;
    }
    const auto at = group.find('@');
    // The added comma keeps an empty last choice, which split would drop: "_on," becomes "_on,,"
    // and gives "_on" and "".
    if (at == std::string::npos) return split(group + ',', ',');

    // In "towers/t/i@cost" the first step picks data/towers.xml, and each later one goes from the
    // elements reached so far to their children of that name, or to all children for "*". The root
    // itself is not named.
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
    // A path that leads nowhere would expand to no names and its line would pass unchecked, so it
    // stops the run instead.
    if (found.empty()) throw std::runtime_error(place_ + ": nothing matches " + group);
    return found;
}

// The pointer leads into the assets and is null for an unknown key. Without any English texts,
// at() throws.
const std::string* Checker::englishText(const std::string& key) const {
    const auto& texts = assets_.textsByLocale.at(kEnglish);
    const auto text = texts.find(key);
    return text == texts.end() ? nullptr : &text->second;
}

} // namespace pack
