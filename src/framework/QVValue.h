#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// A number or text that matters to the game's balance, held only as a scrambled text so that a memory editor cannot
/// find it. It reads and assigns like the plain value; a float is rounded to six decimals. Every copy is scrambled
/// afresh, on whichever thread, and a number allocates nothing.
template <class T>
class QVValue {
public:
    QVValue() : QVValue(T{}) {}
    QVValue(const T& value);
    QVValue(const QVValue& other) : QVValue(other.getValue()) {}
    QVValue& operator=(const QVValue& other) { return *this = other.getValue(); }
    QVValue& operator=(const T& value) {
        setValue(value);
        return *this;
    }

    T getValue() const;
    void setValue(const T& value);
    operator T() const { return getValue(); }
    QVValue& operator+=(const T& amount) { return *this = getValue() + amount; }
    QVValue& operator-=(const T& amount) requires std::is_arithmetic_v<T> { return *this = getValue() - amount; }
    QVValue& operator*=(const T& factor) requires std::is_arithmetic_v<T> { return *this = getValue() * factor; }

    /// The plain text form.
    std::string getStrValue() const;
    void setStrValue(std::string_view text);
    static std::string toString(const T& value);
    static T toValue(std::string_view text);

private:
    /// Room for the longest text of a number and the two fillers.
    using Digits = std::array<char, std::is_integral_v<T> ? 22 : 49>;

    std::conditional_t<std::is_arithmetic_v<T>, Digits, std::string> scrambled_{};
    std::uint8_t digitCount_ = 0;
    char firstKey_ = 0;
    char secondKey_ = 0;
};

extern template class QVValue<int>;
extern template class QVValue<long>;
extern template class QVValue<long long>;
extern template class QVValue<float>;
extern template class QVValue<std::string>;
