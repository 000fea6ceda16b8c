/*
 * Edits UTF-8 text by whole letters, telling where each begins from its bytes: a continuation byte
 * has the form 10xxxxxx.
 */
#include "host/Prompt.h"

#include <algorithm>

namespace {

bool startsLetter(char byte) { return (byte & 0xC0) != 0x80; }
bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

} // namespace

void Prompt::Field::type(std::string_view letters) {
    auto length = std::ranges::count_if(text, startsLetter);
    for (const char byte : letters) {
        if (isControl(byte)) continue;
        // Ends the call at the first byte of a letter too many, so no part of it is added: with a
        // limit of 3, "abcd" typed into an empty field leaves "abc".
        if (startsLetter(byte) && ++length > maxLength && maxLength > 0) return;
        text += byte;
    }
}

void Prompt::Field::eraseLetter() {
    while (!text.empty()) {
        const bool wasFirstByte = startsLetter(text.back());
        text.pop_back();
        if (wasFirstByte) return;
    }
}
