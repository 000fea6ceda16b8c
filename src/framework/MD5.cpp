/*
 * Computes MD5 digests piece by piece. Bytes gather in the context's 64-byte block, each full
 * block is mixed into the state, and MD5Final() pads the rest. MD5Init() must come first, as a
 * default context starts from zeros.
 */
#include "framework/MD5.h"

#include <bit>
#include <cmath>

namespace {

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const std::array<std::uint32_t, 64>& sines() {
    static const auto table = [] {
        std::array<std::uint32_t, 64> values;
        for (int i = 0; i < 64; ++i) values[i] = static_cast<std::uint32_t>(std::abs(std::sin(i + 1.0)) * 0x1p32);
        return values;
    }();
    return table;
}

void MD5Transform(MD5Context& context) {
    std::uint32_t words[16] = {};
    // Little-endian: the bytes 01 02 03 04 become the word 0x04030201, whatever the machine's own
    // byte order.
    for (int i = 0; i < 64; ++i) words[i / 4] |= std::uint32_t{context.block[i]} << (i % 4 * 8);

    // Copies the state, so the old values are still there to be added at the end.
    auto [a, b, c, d] = context.state;
    for (int i = 0; i < 64; ++i) {
        std::uint32_t sum = a + sines()[i];
        switch (i / 16) {
            case 0: sum += ((b & c) | (~b & d)) + words[i]; break;
            case 1: sum += ((d & b) | (~d & c)) + words[(5 * i + 1) % 16]; break;
            case 2: sum += (b ^ c ^ d) + words[(3 * i + 5) % 16]; break;
            default: sum += (c ^ (b | ~d)) + words[7 * i % 16];
        }
        // The order matters: each variable is read before it is overwritten, and b still holds its
        // old value when the rotated sum is added.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[i / 16][i % 4]);
    }
    context.state = {context.state[0] + a, context.state[1] + b, context.state[2] + c, context.state[3] + d};
}

void addByte(MD5Context& context, std::uint8_t byte) {
    context.block[context.byteCount++ % 64] = byte;
    if (context.byteCount % 64 == 0) MD5Transform(context);
}

} // namespace

void MD5Init(MD5Context& context) { context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}}; }

void MD5Update(MD5Context& context, std::string_view bytes) {
    for (const std::uint8_t byte : bytes) addByte(context, byte);
}

MD5Digest MD5Final(MD5Context& context) {
    // Taken before the padding, which also raises byteCount. For "abc" it is 24; then 0x80, 52
    // zeros and 8 length bytes fill the block to 64 and trigger the last transform.
    const std::uint64_t bitCount = context.byteCount * 8;
    addByte(context, 0x80);
    while (context.byteCount % 64 != 56) addByte(context, 0);
    for (int i = 0; i < 8; ++i) addByte(context, static_cast<std::uint8_t>(bitCount >> (i * 8)));

    MD5Digest digest;
    for (int i = 0; i < 16; ++i) digest[i] = static_cast<std::uint8_t>(context.state[i / 4] >> (i % 4 * 8));
    context = {};
    return digest;
}

std::string MD5String(std::string_view bytes) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    MD5Context context;
    MD5Init(context);
    MD5Update(context, bytes);
    std::string text;
    for (const std::uint8_t byte : MD5Final(context)) text += {kHexDigits[byte >> 4], kHexDigits[byte & 15]};
    return text;
}
