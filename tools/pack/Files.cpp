/*
 * Moves whole files between disk and strings as raw bytes, with XXTEA under the build's resource
 * key for the enciphered ones, and turns a failed open, decipher or write into an exception.
 */
#include "Files.h"

#include "framework/BuildSettings.h"
#include "framework/Xxtea.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pack {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("can't read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string readEnciphered(const std::filesystem::path& path) {
    auto plain = xxtea_decrypt(readFile(path), BuildSettings::resourceKey());
    if (!plain) throw std::runtime_error(path.string() + " is not enciphered with this build's key");
    return std::move(*plain);
}

void writeEnciphered(const std::filesystem::path& path, const std::string& plain) {
    const auto enciphered = xxtea_encrypt(plain, BuildSettings::resourceKey());
    if (!enciphered) throw std::runtime_error("the resource key is too short");
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the test, so that a failed last write, as on a full disk, shows here
    // and doesn't pass unseen in the destructor.
    if (!(file << *enciphered << std::flush)) throw std::runtime_error("can't write " + path.string());
}

} // namespace pack
