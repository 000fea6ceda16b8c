// A request to the game server, past its HTTP layer: the first byte picks the route, the rest is its form.
#include <filesystem>

#include "fuzz/Scratch.h"
#include "server/Arena.h"
#include "server/Leaderboards.h"
#include "server/WorldBoss.h"

namespace {

struct Server {
    server::Database database{fuzz::scratchFolder() + "server.db"};
    server::Routes routes;
    std::optional<server::Leaderboards> leaderboards;
    std::optional<server::Arena> arena;
    std::optional<server::WorldBoss> worldBoss;
    std::vector<const server::Routes::value_type*> byNumber;

    Server() {
        database.transact([this] {
            leaderboards.emplace(database, routes);
            arena.emplace(database, routes);
            worldBoss.emplace(database, routes);
        });
        for (const auto& route : routes) byNumber.push_back(&route);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    if (size == 0) return 0;
    const auto& [name, handler] = *server.byNumber[data[0] % server.byNumber.size()];
    try {
        const server::Request request{server::Fields::parse(fuzz::asText(data + 1, size - 1)), "", 1'767'000'000};
        server.database.transact([&] { handler(request); });
    } catch (const server::Refusal&) {
    }
    return 0;
}
