#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The one way to read a data file. For XML, `xml::load` also parses it.
class ResourceUtil {
public:
    /// The whole file; a downloaded copy of a "data/" file comes before the packaged one. A failure is logged.
    static std::optional<std::string> loadFile(const std::string& path, bool decipher = true);
};

/// The cipher of the data files, under the key that the application sets at its start.
class ResourceEncryptUtil {
public:
    static void setEncryptKey(std::string key);
    static std::optional<std::string> encrypt(std::string_view plain);
    static std::optional<std::string> decrypt(std::string_view enciphered);
};

/// Opens the talent table and keeps nothing of it.
class ShopTunables {
public:
    static void load();
};
