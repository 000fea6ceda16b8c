/*
 * Hides a value by writing it as text, masking each character with the XOR of two key characters,
 * and storing the result backwards between two random fillers. Reading undoes the same steps and
 * parses the digits. Numbers sit in a fixed array with their digit count beside it, while text
 * sits in a string whose size gives the length. The constructor picks the keys before its first
 * write; later assignments keep them and renew only the fillers and the masked text.
 */
#include "framework/QVValue.h"

#include <charconv>
#include <random>
#include <span>

#include "framework/Format.h"

namespace {

constexpr std::size_t kFillerCount = 2;

/// From a generator of the thread's own, so that protecting a value never moves the game's random sequences.
char randomPrintable() {
    thread_local std::minstd_rand generator(std::random_device{}());
    return static_cast<char>('!' + generator() % ('~' - '!' + 1));
}

/// Fills `out` with the masked text in reverse, between two fillers.
void scramble(std::string_view plain, char mask, char* out) {
    *out++ = randomPrintable();
    for (auto c = plain.rbegin(); c != plain.rend(); ++c) *out++ = static_cast<char>(*c ^ mask);
    *out = randomPrintable();
}

std::string_view unscramble(const char* scrambled, std::size_t length, char mask, char* out) {
    // Index 0 holds the front filler, so the text lies at 1 to `length`, last character first: for
    // length 3, out[0] comes from scrambled[3] and out[2] from scrambled[1].
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>(scrambled[length - i] ^ mask);
    return {out, length};
}

template <class T>
std::string_view writeNumber(T number, std::span<char> buffer) {
    char* const end = buffer.data() + buffer.size();
    if constexpr (std::is_integral_v<T>) {
        return {buffer.data(), std::to_chars(buffer.data(), end, number).ptr};
    } else {
        return {buffer.data(), std::to_chars(buffer.data(), end, number, std::chars_format::fixed, 6).ptr};
    }
}

} // namespace

template <class T>
QVValue<T>::QVValue(const T& value) : firstKey_(randomPrintable()) {
    // Equal keys would cancel out to a mask of 0 and leave the characters readable.
    do secondKey_ = randomPrintable();
    while (secondKey_ == firstKey_);
    setValue(value);
}

template <class T>
T QVValue<T>::getValue() const {
    if constexpr (std::is_arithmetic_v<T>) {
        Digits plain;
        return toValue(unscramble(scrambled_.data(), digitCount_, firstKey_ ^ secondKey_, plain.data()));
    } else {
        return getStrValue();
    }
}

template <class T>
void QVValue<T>::setValue(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        Digits plain;
        setStrValue(writeNumber(value, plain));
    } else {
        setStrValue(value);
    }
}

template <class T>
std::string QVValue<T>::getStrValue() const {
    std::string plain(std::is_arithmetic_v<T> ? digitCount_ : scrambled_.size() - kFillerCount, '\0');
    unscramble(scrambled_.data(), plain.size(), firstKey_ ^ secondKey_, plain.data());
    return plain;
}

template <class T>
void QVValue<T>::setStrValue(std::string_view text) {
    if constexpr (std::is_arithmetic_v<T>) {
        // Text from outside may be longer than the array, and is cut without notice. No number's
        // own text is: 22 - 2 = 20 characters just hold -9223372036854775808.
        text = text.substr(0, scrambled_.size() - kFillerCount);
        digitCount_ = static_cast<std::uint8_t>(text.size());
    } else {
        scrambled_.resize(text.size() + kFillerCount);
    }
    scramble(text, firstKey_ ^ secondKey_, scrambled_.data());
}

template <class T>
std::string QVValue<T>::toString(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        Digits plain;
        return std::string(writeNumber(value, plain));
    } else {
        return value;
    }
}

template <class T>
T QVValue<T>::toValue(std::string_view text) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(corvane::toInt64(text));
    } else if constexpr (std::is_floating_point_v<T>) {
        return corvane::toFloat(text);
    } else {
        return T(text);
    }
}

// The template bodies are visible only here, so another value type needs a line both here and
// among the header's extern declarations, or it won't link.
template class QVValue<int>;
template class QVValue<long>;
template class QVValue<long long>;
template class QVValue<float>;
template class QVValue<std::string>;
