#pragma once

#include <string>

class ServerRequest;

/// Who the player is towards the game servers: the unique user id that every ranking, arena and world-boss request
/// carries, the nickname shown beside it, and the region. All of it lives in the player's save.
class PlayerIdentity {
public:
    PlayerIdentity() = delete;

    static std::string getMyNickName();
    /// Made on first use and final from then on; empty while there is neither a social login nor a nickname.
    static std::string getUniqueUserId();
    /// The id if one has been made, else empty; never makes one.
    static std::string getStoredUserId();
    /// Keeps the player's id, the only credential that the game's requests carry, out of the request's log lines.
    static void concealUserId(ServerRequest& request);
    /// Stores "China" the first time, and keeps what is stored from then on.
    static std::string getUserRegion();
};
