#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/QVValue.h"

namespace json {

/// A value in a parsed document, which it keeps alive. It may be missing, and a value of the wrong kind counts as
/// missing, so any reply can be walked without checks: `reply["hero"].getInt("level")`.
class Value {
public:
    Value() = default;
    explicit Value(std::shared_ptr<const rapidjson::Value> value) : value_(std::move(value)) {}
    explicit operator bool() const { return value_ != nullptr; }

    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    /// Written as a whole number, with no point or exponent, that fits an int.
    bool isInt() const;

    Value operator[](std::string_view name) const;
    bool has(std::string_view name) const { return static_cast<bool>((*this)[name]); }
    /// An array's elements, and an object's members in document order.
    std::vector<Value> items() const;
    std::vector<std::pair<std::string, Value>> members() const;

    /// Each leaves `out` as it is, and answers false, when the value is not of that kind. A whole number is any
    /// number within its range, cut toward zero.
    bool read(int& out) const;
    bool read(long& out) const;
    bool read(long long& out) const;
    bool read(float& out) const;
    bool read(double& out) const;
    bool read(bool& out) const;
    bool read(std::string& out) const;
    template <class T>
    bool read(QVValue<T>& out) const {
        T value{};
        if (!read(value)) return false;
        out = value;
        return true;
    }
    /// The same for a member.
    template <class T>
    bool read(std::string_view name, T& out) const {
        return (*this)[name].read(out);
    }

    int asInt(int fallback = 0) const { return valueOr(fallback); }
    float asFloat(float fallback = 0) const { return valueOr(fallback); }
    std::string asString(std::string fallback = {}) const { return valueOr(std::move(fallback)); }
    int getInt(std::string_view name, int fallback = 0) const { return (*this)[name].valueOr(fallback); }
    long long getInt64(std::string_view name, long long fallback = 0) const { return (*this)[name].valueOr(fallback); }
    float getFloat(std::string_view name, float fallback = 0) const { return (*this)[name].valueOr(fallback); }
    bool getBool(std::string_view name, bool fallback = false) const { return (*this)[name].valueOr(fallback); }
    std::string getString(std::string_view name, std::string fallback = {}) const {
        return (*this)[name].valueOr(std::move(fallback));
    }

    /// The value as compact JSON text; "null" when it is missing.
    std::string str() const;

private:
    template <class T>
    T valueOr(T fallback) const {
        read(fallback);
        return fallback;
    }

    std::shared_ptr<const rapidjson::Value> value_;
};

/// Missing when the text is not JSON.
Value parse(std::string_view text);

/// Any value, written as compact JSON text.
class Encoded {
public:
    template <class T>
    requires std::is_integral_v<T> Encoded(T number) : text_(std::to_string(number)) {}
    Encoded(bool flag) : text_(flag ? "true" : "false") {}
    Encoded(double number);
    Encoded(std::string_view text);
    Encoded(const char* text) : Encoded(std::string_view(text)) {}
    Encoded(const std::string& text) : Encoded(std::string_view(text)) {}
    Encoded(const Value& value) : text_(value.str()) {}
    template <class T>
    Encoded(const QVValue<T>& value) : Encoded(value.getValue()) {}

    const std::string& str() const { return text_; }

protected:
    Encoded(char open, char close) : text_{open, close} {}
    void append(std::string_view entry);

private:
    std::string text_;
};

/// Writes an object: `json::Object().add("name", name).add("pets", pets).str()`.
class Object : public Encoded {
public:
    Object() : Encoded('{', '}') {}
    Object& add(std::string_view name, const Encoded& value);
};

class Array : public Encoded {
public:
    Array() : Encoded('[', ']') {}
    Array& add(const Encoded& value);
};

} // namespace json
