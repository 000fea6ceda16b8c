// A request to the game server, past its HTTP layer: the first byte picks the route, the rest is its form.
// FENBROOK_REQUEST_SEEDS may name a folder of the game's real requests, each its route on one line and then its form,
// as the reply fuzzer writes them; they are turned into this fuzzer's inputs in place.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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
        for (const char* schema : {server::Leaderboards::kSchema, server::Arena::kSchema, server::WorldBoss::kSchema})
            database.execute(schema);
        database.transact([this] {
            leaderboards.emplace(database, routes);
            // The salt of the shipped tables.
            arena.emplace(database, routes, [] { return std::string("bulrushes"); });
            worldBoss.emplace(database, routes);
        });
        for (const auto& route : routes) byNumber.push_back(&route);
    }
};

Server& theServer() {
    static Server server;
    return server;
}

void convertSeeds(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::string route;
        std::getline(file, route);
        const std::string form{std::istreambuf_iterator<char>(file), {}};
        file.close();
        const auto& routes = theServer().byNumber;
        const auto found = std::ranges::find(routes, route, [](const auto* each) { return each->first; });
        if (found == routes.end()) {
            std::filesystem::remove(entry.path(), error);
        } else {
            std::ofstream(entry.path(), std::ios::binary) << static_cast<char>(found - routes.begin()) << form;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("FENBROOK_REQUEST_SEEDS")) convertSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Server& server = theServer();
    if (size == 0) return 0;
    const auto& [name, handler] = *server.byNumber[data[0] % server.byNumber.size()];
    try {
        const server::Request request{server::Fields::parse(fuzz::asText(data + 1, size - 1)), "", 1'767'000'000};
        server.database.transact([&] { handler(request); });
    } catch (const server::Refusal&) {
    }
    return 0;
}
