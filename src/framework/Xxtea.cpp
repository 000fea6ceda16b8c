/*
 * XXTEA over byte strings. Text is packed into 32-bit words with its length as the last word, the
 * whole block is mixed in place, and the words are unpacked again. Decryption undoes the steps in
 * exact reverse and uses the recovered length both to drop the padding and to test the result.
 */
#include "framework/Xxtea.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr std::size_t kKeyLength = 16;

// Short blocks get more rounds: 2 words take 32, and 53 or more take 6. The callers turn away
// blocks under 2 words, which also keeps the divisor from being zero.
std::uint32_t roundCount(std::size_t words) { return static_cast<std::uint32_t>(6 + 52 / words); }

/// What one round adds to word `i`, given its two neighbours.
std::uint32_t mix(std::span<const std::uint32_t> words, std::size_t i, std::uint32_t sum, const XxteaKey& key) {
    // The block is a ring: the last word's next neighbour is the first, and the first word's
    // previous one is the last.
    const std::uint32_t y = words[i + 1 == words.size() ? 0 : i + 1];
    const std::uint32_t z = words[i == 0 ? words.size() - 1 : i - 1];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(i ^ sum >> 2) & 3] ^ z));
}

std::vector<std::uint32_t> toWords(std::string_view bytes) {
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The lowest byte comes first, and unused bytes of the last word stay zero. The unsigned
        // cast stops a high byte from spreading ones over its neighbours.
        words[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (i % 4 * 8);
    }
    return words;
}

std::string toBytes(std::span<const std::uint32_t> words, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

XxteaKey toKey(std::string_view text) {
    XxteaKey key{};
    std::ranges::copy(toWords(text.substr(0, kKeyLength)), key.begin());
    return key;
}

} // namespace

void xxtea_long_encrypt(std::span<std::uint32_t> words, const XxteaKey& key) {
    if (words.size() < 2) return;
    for (std::uint32_t round = 1; round <= roundCount(words.size()); ++round) {
        for (std::size_t i = 0; i < words.size(); ++i) words[i] += mix(words, i, round * kDelta, key);
    }
}

void xxtea_long_decrypt(std::span<std::uint32_t> words, const XxteaKey& key) {
    if (words.size() < 2) return;
    for (std::uint32_t round = roundCount(words.size()); round > 0; --round) {
        // Must run from the last word to the first, so that each word sees the same neighbour
        // values as when it was enciphered.
        for (std::size_t i = words.size(); i-- > 0;) words[i] -= mix(words, i, round * kDelta, key);
    }
}

std::optional<std::string> xxtea_encrypt(std::string_view plain, std::string_view key) {
    if (key.size() < kKeyLength) return std::nullopt;
    auto words = toWords(plain);
    // Records the length before padding: 5 bytes fill 2 words, and with this one the output is 12
    // bytes.
    words.push_back(static_cast<std::uint32_t>(plain.size()));
    xxtea_long_encrypt(words, toKey(key));
    return toBytes(words, words.size() * 4);
}

std::optional<std::string> xxtea_decrypt(std::string_view enciphered, std::string_view key) {
    if (key.size() < kKeyLength || enciphered.size() < 8) return std::nullopt;
    auto words = toWords(enciphered);
    xxtea_long_decrypt(words, toKey(key));
    const std::size_t length = words.back();
    // The length must fit the number of data words: with 3 words in all, only 5 to 8 pass. This
    // catches most wrong keys and keeps `toBytes` within the block.
    if ((length + 3) / 4 != words.size() - 1) return std::nullopt;
    return toBytes(words, length);
}
