// The checker's part that reads the game's code for the names that it passes: to the functions that take a
// picture, a sound, a text or a tunable, and to the helpers that hand them on.
#include "Checker.h"

#include "Files.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace pack {
namespace {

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

/// The path of a source without its extension, which a header and its code share.
std::string stemOf(const std::string& file) { return file.substr(0, file.rfind('.')); }

std::string lastPart(const std::string& name) { return name.substr(std::min(name.rfind(':') + 1, name.size())); }

} // namespace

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
        const auto format = [&](int number) {
            return key.substr(0, key.find("%d")) + std::to_string(number) + key.substr(key.find("%d") + 2);
        };
        if (!englishText(format(0)) && !englishText(format(1))) report("no text is numbered as " + key);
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

} // namespace pack
