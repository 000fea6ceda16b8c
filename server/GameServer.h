#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct Options {
    std::filesystem::path assetsFolder;
    /// Where the database is kept. It is made if need be.
    std::filesystem::path dataFolder;
    /// Where what can be made again is kept between runs; empty for the data folder.
    std::filesystem::path cacheFolder;
    /// Whose store file is served; empty for the channel of the assets.
    std::string channel;
    std::string address = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    /// Seconds since 1970. It is asked on the server's threads.
    std::function<std::int64_t()> clock = [] { return std::time(nullptr); };
    /// Where the server tells of what went wrong, a line at a time.
    std::function<void(const std::string&)> log = [](const std::string& line) {
        std::fprintf(stderr, "server: %s\n", line.c_str());
    };
};

/// The game's server, answering on threads of its own for as long as it lives. Requests are handled one at a time,
/// each in a transaction that is committed before the reply is sent.
class GameServer {
public:
    /// Throws `std::runtime_error` when the database or the port can't be had.
    explicit GameServer(const Options& options);
    ~GameServer();

    /// Such as "http://127.0.0.1:8080".
    std::string getUrl() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

} // namespace server
