/*
 * Reads JSON through rapidjson and writes it as plain text. `parse` puts the document in a shared
 * pointer, and the values reached from it by name or by listing share that ownership, so a member
 * may outlive the value it came from. Writing keeps no tree: an `Encoded` holds finished text, and
 * objects and arrays splice such texts in before their closing bracket.
 */
#include "framework/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>

namespace json {
namespace {

/// Replies come from outside, and walking a value takes stack for each level.
constexpr int kMaxDepth = 64;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

template <class Write>
std::string written(Write write) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// Passing the length keeps zero characters inside a string.
std::string textOf(const rapidjson::Value& value) { return {value.GetString(), value.GetStringLength()}; }

template <class T>
bool readWhole(const rapidjson::Value* value, T& out) {
    if (!value || !value->IsNumber()) return false;
    // The negated minimum is a power of two and exact as a double, which the maximum of a 64-bit
    // type is not.
    constexpr double kLimit = -static_cast<double>(std::numeric_limits<T>::min());
    const double number = value->GetDouble();
    if (value->IsInt64() && std::in_range<T>(value->GetInt64())) {
        out = static_cast<T>(value->GetInt64());
    } else if (std::abs(number) < kLimit) {
        out = static_cast<T>(number);
    } else {
        return false;
    }
    return true;
}

// The value itself counts as a level: with depth 2, [1] passes and [[1]] does not. Testing the
// depth before descending bounds the recursion too.
bool nestsWithin(const rapidjson::Value& value, int depth) {
    if (depth == 0) return false;
    if (value.IsArray()) {
        for (const auto& item : value.GetArray()) {
            if (!nestsWithin(item, depth - 1)) return false;
        }
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            if (!nestsWithin(member.value, depth - 1)) return false;
        }
    }
    return true;
}

} // namespace

bool Value::isObject() const { return value_ && value_->IsObject(); }

bool Value::isArray() const { return value_ && value_->IsArray(); }

bool Value::isString() const { return value_ && value_->IsString(); }

bool Value::isNumber() const { return value_ && value_->IsNumber(); }

bool Value::isInt() const { return value_ && value_->IsInt(); }

Value Value::operator[](std::string_view name) const {
    if (!isObject()) return {};
    for (const auto& member : value_->GetObject()) {
        if (name == std::string_view(member.name.GetString(), member.name.GetStringLength())) {
            // The pointer aims at the member but shares ownership of the document. Of duplicate
            // names the first is found.
            return Value({value_, &member.value});
        }
    }
    return {};
}

std::vector<Value> Value::items() const {
    std::vector<Value> found;
    if (!isArray()) return found;
    for (const auto& item : value_->GetArray()) found.push_back(Value({value_, &item}));
    return found;
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    std::vector<std::pair<std::string, Value>> found;
    if (!isObject()) return found;
    for (const auto& member : value_->GetObject())
        found.emplace_back(textOf(member.name), Value({value_, &member.value}));
    return found;
}

bool Value::read(int& out) const { return readWhole(value_.get(), out); }

bool Value::read(long& out) const { return readWhole(value_.get(), out); }

bool Value::read(long long& out) const { return readWhole(value_.get(), out); }

bool Value::read(float& out) const {
    if (isNumber()) out = static_cast<float>(value_->GetDouble());
    return isNumber();
}

bool Value::read(double& out) const {
    if (isNumber()) out = value_->GetDouble();
    return isNumber();
}

bool Value::read(bool& out) const {
    if (!value_ || !value_->IsBool()) return false;
    out = value_->GetBool();
    return true;
}

bool Value::read(std::string& out) const {
    if (isString()) out = textOf(*value_);
    return isString();
}

std::string Value::str() const {
    return value_ ? written([this](Writer& writer) { value_->Accept(writer); }) : "null";
}

Value parse(std::string_view text) {
    const auto document = std::make_shared<rapidjson::Document>();
    // The iterative parser does not recurse on nested input; the depth check then protects the
    // functions that do, such as `str`.
    document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return document->HasParseError() || !nestsWithin(*document, kMaxDepth) ? Value() : Value(document);
}

Encoded::Encoded(double number)
    : text_(written([&](Writer& writer) { writer.Double(std::isfinite(number) ? number : 0); })) {}

Encoded::Encoded(std::string_view text)
    : text_(written([&](Writer& writer) {
          // An empty view may hold a null pointer, which rapidjson does not accept.
          writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
      })) {}

void Encoded::append(std::string_view entry) {
    // More than the two brackets means that an entry is there already, so a comma goes first:
    // {"a":1} becomes {"a":1,} and then {"a":1,"b":2}.
    if (text_.size() > 2) text_.insert(text_.size() - 1, ",");
    text_.insert(text_.size() - 1, entry);
}

Object& Object::add(std::string_view name, const Encoded& value) {
    // Encoding the name adds its quotes and escapes. A name added twice is written twice.
    append(Encoded(name).str() + ':' + value.str());
    return *this;
}

Array& Array::add(const Encoded& value) {
    append(value.str());
    return *this;
}

} // namespace json
