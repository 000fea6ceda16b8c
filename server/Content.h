#pragma once

#include "server/Protocol.h"

namespace server {

/// What the server has from the game's own assets: the version description, the data archive, the store file, the
/// activities with their pictures, and the key that proves a promo code.
class Content {
public:
    /// `channel` picks the store file; empty, it is that of the assets. The archive is made in `dataFolder`.
    Content(std::filesystem::path assets, std::filesystem::path dataFolder, std::string channel, Routes& routes);

    /// A value of the game's tunables, as the assets have them. Throws `std::runtime_error` if it is not there.
    std::string tunable(const std::string& key) const;

private:
    Reply serveFile(const Request& request) const;
    Reply describeVersion() const;
    Reply packData() const;
    /// With the dated activities moved to this week's end.
    Reply listActivities(Number now) const;
    Reply checkPromoCode(const std::string& code) const;

    /// These throw a `Refusal` for a file that is not there.
    Reply readAsset(const std::string& path, const char* type) const;
    std::string decipher(const std::string& path) const;

    std::filesystem::path assets_;
    std::filesystem::path dataFolder_;
    std::string channel_;
};

} // namespace server
