/*
 * Turns the text of a request into named values that are checked as they are read, and database
 * rows into JSON for the reply. Both a form and the JSON inside its "data" field end up as Fields,
 * so the same getters guard either. The getters look values up through find, and a missing or
 * unfit one ends the request with a Refusal.
 */
#include "server/Protocol.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <charconv>

#include "framework/StringUtil.h"
#include "server/Rivals.h"

namespace server {
namespace {

[[noreturn]] void refuse(const std::string& name) { throw Refusal(Refusal::kMalformed, "bad field " + name); }

} // namespace

// Splits before decoding, so an encoded "&" stays inside its value. A pair without "=" is skipped,
// and of a repeated name the first value stays.
Fields Fields::parse(std::string_view encoded) {
    Fields fields;
    for (const std::string& pair : corvane::split(encoded, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos)
            fields.values_.emplace(pair.substr(0, equals), strutil::UrlDecode(pair.substr(equals + 1)));
    }
    return fields;
}

Fields Fields::data() const {
    const json::Value root = json::parse(find("data"));
    if (!root.isObject()) refuse("data");
    Fields fields;
    for (const auto& [name, value] : root.members()) {
        if (value.isString() || value.isNumber()) fields.values_.emplace(name, value.asString(value.str()));
        for (int index = 0; const json::Value& item : value.items()) {
            fields.values_.emplace(name + '.' + std::to_string(index++), item.str());
        }
    }
    return fields;
}

// The whole text must be the number: "12a", an empty text and one too large for the type are all
// refused.
Number Fields::number(const std::string& name, Number least, Number most) const {
    const std::string& text = find(name);
    const char* end = text.data() + text.size();
    Number value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < least || value > most) refuse(name);
    return value;
}

/// What is stored is served to other players inside JSON, which must be well-formed.
static bool isUtf8(const std::string& text) {
    // A sequence cut short at the end meets the zero that the stream gives there, and fails to
    // decode.
    rapidjson::MemoryStream input(text.data(), text.size());
    for (unsigned letter = 0; input.Tell() < text.size();) {
        if (!rapidjson::UTF8<>::Decode(input, &letter)) return false;
    }
    return true;
}

// The length is counted in bytes, not letters. Zero bytes need their own check, as they are valid
// UTF-8.
std::string Fields::text(const std::string& name, std::size_t longest) const {
    const std::string& text = find(name);
    if (text.size() > longest || text.find('\0') != std::string::npos || !isUtf8(text)) refuse(name);
    return text;
}

std::string Fields::playerId(const std::string& name) const {
    std::string id = text(name);
    if (id.empty() || id.starts_with(Rival::kIdPrefix)) refuse(name);
    return id;
}

// The reference points into this object and lasts no longer than it.
const std::string& Fields::find(const std::string& name) const {
    if (!has(name)) refuse(name);
    return values_.at(name);
}

json::Object toJson(const Row& row) {
    json::Object object;
    for (const auto& [column, cell] : row.getCells()) {
        object.add(column, std::visit([](const auto& value) { return json::Encoded(value); }, cell));
    }
    return object;
}

json::Array toJson(const std::vector<Row>& rows) {
    json::Array list;
    for (const Row& row : rows) list.add(toJson(row));
    return list;
}

} // namespace server
