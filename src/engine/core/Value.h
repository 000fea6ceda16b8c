#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A loosely typed value: nothing, a number, a text, an array, a dictionary, an object or a plain record.
/// Reading it as what it is not gives zero, an empty result or null; numbers and texts convert into each other.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;

    Value() = default;
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Array array);
    Value(Dictionary dictionary);
    Value(Ref* object);
    /// Holds a copy of any plain record, to be read back with `as`.
    template <class T>
    static Value of(T record) {
        Value value;
        value.held_ = std::move(record);
        return value;
    }

    bool isNull() const { return !held_.has_value(); }
    int asInt() const;
    float asFloat() const;
    bool asBool() const { return asInt() != 0; }
    std::string asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    /// A dictionary's member.
    const Value& operator[](const std::string& key) const;
    template <class T>
    const T* as() const {
        return std::any_cast<T>(&held_);
    }
    template <class T = Ref>
    T* asObject() const {
        const auto* object = as<RefPtr<Ref>>();
        return object ? dynamic_cast<T*>(object->get()) : nullptr;
    }

private:
    double asNumber() const;

    std::any held_;
};

} // namespace engine
