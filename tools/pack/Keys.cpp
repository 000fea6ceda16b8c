// The checker's part that holds the keys and values of the tables to what the code reads. The game leaves the
// default where a key is missing, misspelt or of another kind, so nothing else would tell.
#include "Checker.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace pack {
namespace {

/// The kinds of value that the readers of a key take: "%d" a whole number, "%f" a number, "%b" a whole number or
/// a flag, "%s" any text.
const std::map<std::string, std::string> kKindByGetter = {
    {"getInt", "%d"}, {"getFloat", "%f"}, {"getBool", "%b"}, {"getString", "%s"}};
/// The readers of a tunable's value, where "%t" is "true" or "false" alone; a whole number is read as a number and
/// cut, and a text takes anything.
const std::map<std::string, std::string> kKindByTunableGetter = {
    {"getFloatValue", "%f"}, {"getIntValue", "%f"}, {"getBoolValue", "%t"}};

bool parsesAs(const std::string& value, const std::string& kind) {
    if (kind == "%s") return true;
    if (kind == "%t") return value == "true" || value == "false";
    if (kind == "%b" && (value == "true" || value == "false")) return true;
    char* end = nullptr;
    if (kind == "%f") {
        std::strtod(value.c_str(), &end);
    } else {
        std::strtol(value.c_str(), &end, 10);
    }
    return !value.empty() && end && *end == '\0' && !std::isspace(static_cast<unsigned char>(value.front()));
}

/// A key of one name may be read by several readers, of several tables: its value is to suit one of them.
std::string loosestOf(const std::set<std::string>& kinds) {
    for (const char* kind : {"%s", "%f", "%b"}) {
        if (kinds.contains(kind)) return kind;
    }
    return kinds.empty() ? "%s" : "%d";
}

/// A tunable read both as a number and as a flag may be either.
std::string tunableKindOf(const std::set<std::string>& kinds) {
    if (kinds.empty()) return "%s";
    return kinds.size() == 1 ? *kinds.begin() : "%b";
}

std::string nameOfKind(const std::string& kind) {
    if (kind == "%d") return "a whole number";
    if (kind == "%t") return "true or false";
    if (kind == "%f") return "a number";
    return "a whole number or a flag";
}

} // namespace

void Checker::checkKeys() {
    Names literals;
    std::map<std::string, std::set<std::string>> kindsByKey, kindsByTunable;
    for (const auto& [file, source] : sources_) {
        for (const auto& literal : source.literals) literals.insert(literal.text);
        for (const auto& call : source.calls) {
            const auto* key = call.arguments.empty() ? nullptr : asLiteral(call.arguments.front());
            if (!key) continue;
            if (const auto getter = kKindByGetter.find(call.callee); getter != kKindByGetter.end()) {
                kindsByKey[unquoted(*key)].insert(getter->second);
            } else if (const auto tunable = kKindByTunableGetter.find(call.callee);
                       tunable != kKindByTunableGetter.end()) {
                kindsByTunable[unquoted(*key)].insert(tunable->second);
            } else if (call.callee == "read" && call.arguments.size() == 2) {
                // A flag reads as a whole number too.
                const auto kind = values_.conversionOf(call.arguments[1], file, call.line);
                if (!kind.empty()) kindsByKey[unquoted(*key)].insert(kind == "%d" ? "%b" : kind);
            }
        }
    }
    // A table that the code names, or one of a folder of them, such as the levels, that it names by a pattern.
    const auto isRead = [&](const std::string& table) {
        const std::string folder = table.substr(0, table.rfind('/') + 1);
        const bool isOfFolder = std::ranges::count(folder, '/') > 1;
        return literals.contains(table) ||
               (isOfFolder &&
                std::ranges::any_of(literals, [&](const std::string& literal) { return literal.starts_with(folder); }));
    };
    for (const auto& [path, table] : assets_.tables) {
        if (!isRead(path)) continue;
        std::vector<const Element*> elements{table->RootElement()};
        while (!elements.empty()) {
            const Element& element = *elements.back();
            elements.pop_back();
            for (const auto* child : children(element)) elements.push_back(child);
            place_ = path + ":" + std::to_string(element.GetLineNum());
            // A tunable, or a twin of one for Google Play.
            const char* pair = element.Attribute("key");
            const bool isPair = pair && element.Attribute("value");
            if (isPair) {
                const std::string key = std::string_view(pair).starts_with("gp_") ? pair + 3 : pair;
                if (!literals.contains(key) && !namedKeys_.contains(key))
                    report("key " + key + " of " + path + " is read by no code");
                const std::string value = element.Attribute("value"), kind = tunableKindOf(kindsByTunable[key]);
                if (!parsesAs(value, kind))
                    report("key " + std::string(pair) + " of " + path + " is " + value + ", not " + nameOfKind(kind));
            }
            for (const auto* each = element.FirstAttribute(); each; each = each->Next()) {
                const std::string key = each->Name(), value = each->Value();
                if (isPair && (key == "key" || key == "value")) continue;
                if (!literals.contains(key) && !namedKeys_.contains(key))
                    report("key " + key + " of " + path + " is read by no code");
                const auto kind = loosestOf(kindsByKey[key]);
                if (!parsesAs(value, kind))
                    report("key " + key + " of " + path + " is " + value + ", not " + nameOfKind(kind));
            }
        }
    }
}

} // namespace pack
