#pragma once

#include <memory>
#include <mutex>
#include <set>

#include "server/Protocol.h"

namespace server {

/// What the server has from the game's own assets: the version description, the data archive, the store file, the
/// activities with their pictures, and the key that proves a promo code.
class Content {
public:
    using Log = std::function<void(const std::string&)>;

    /// `channel` picks the store file; empty, it is that of the assets. The data archive is kept in `cacheFolder`,
    /// one for each data version, so that it is packed only when the tables change or it is found damaged, which
    /// `log` is told.
    Content(std::filesystem::path assets, std::filesystem::path cacheFolder, std::string channel, Log log,
            Routes& routes);

    /// A value of the game's tunables, as the assets have them. Throws `std::runtime_error` if it is not there.
    std::string tunable(const std::string& key) const;

private:
    Reply serveFile(const Request& request) const;
    Reply describeVersion() const;
    Reply packData() const;
    struct Archive;
    /// Packs the tables only when the kept archive is missing, older than they are or damaged.
    std::shared_ptr<const Archive> getArchive() const;
    void pack(const std::set<std::string>& names, const std::filesystem::path& path) const;
    /// With the dated activities moved to this week's end.
    Reply listActivities(Number now) const;
    Reply checkPromoCode(const std::string& code) const;

    /// These throw a `Refusal` for a file that is not there.
    Reply readAsset(const std::string& path, const char* type) const;
    std::string decipher(const std::string& path) const;

    std::filesystem::path assets_;
    std::filesystem::path cacheFolder_;
    std::string channel_;
    Log log_;
    mutable std::mutex archiveMutex_;
    mutable std::shared_ptr<const Archive> archive_;
};

} // namespace server
