#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The one way to read a data file. For XML, `xml::load` also parses it.
class ResourceUtil {
public:
    /// Says why a file's content can't be used, or "" when it can.
    using Check = std::function<std::string(std::string_view content)>;

    /// The whole file; a downloaded copy of a "data/" file comes before the packaged one. A downloaded copy that
    /// can't be read, deciphered or passed by `check` is set aside (as "NAME.damaged", or "NAME.damaged2" and so on
    /// beside earlier ones), the other downloaded copies are removed and the packaged one read instead; a packaged
    /// "data/" file that fails so is damaged, and is remembered and reported. A missing file is only logged.
    static std::optional<std::string> loadFile(const std::string& path, bool decipher = true, const Check& check = {});
    /// Is told, on the thread that read the file, when the downloaded copies have been removed so.
    static void setWithdrawalListener(std::function<void()> listener);

    /// The packaged data files found damaged since the start, each as "data/enemies.xml (why)". The game can't
    /// be played whole on them: it has been installed badly.
    static std::vector<std::string> getDamagedFiles();
    /// Forgets them, as when other assets are put in place.
    static void forgetDamagedFiles();
    /// Puts up the device's message that names the damaged files, and answers whether there are any.
    static bool tellOfDamage();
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
