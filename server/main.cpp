/*
 * Starts the game server with its command-line options and keeps it up until SIGINT or SIGTERM
 * comes. The main thread only waits for the signal; leaving the block then destroys the server
 * before the program returns.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/GameServer.h"

int main(int argc, char** argv) {
    try {
        // The assets are found from the executable and not from the working directory:
        // /opt/game/bin/server reads /opt/game/assets. The data folder is relative unless --data
        // gives a full path.
        server::Options options{
            .assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets",
            .dataFolder = "fenbrook-server-data",
            .port = 8471};
        CLI::App app(
            "The Fenbrook game server. It knows a player only by an id, so keep it to a network that you trust.");
        app.add_option("--port", options.port, "Listen on this port; 0 takes a free one")
            ->check(CLI::Range(0, 65535))
            ->capture_default_str();
        app.add_option("--bind", options.address, "Listen on this address")
            ->type_name("ADDRESS")
            ->capture_default_str();
        app.add_option("--data", options.dataFolder, "Keep the database here")->type_name("DIR")->capture_default_str();
        // The macro returns from main itself after --help or a bad option, so nothing below runs
        // then.
        CLI11_PARSE(app, argc, argv);

        // Blocked before the server's threads start, so that they inherit it.
        sigset_t endings;
        sigemptyset(&endings);
        sigaddset(&endings, SIGINT);
        sigaddset(&endings, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &endings, nullptr);
        const server::GameServer server(options);
        std::cout << "Serving at " << server.getUrl() << std::endl;
        int received = 0;
        sigwait(&endings, &received);
    } catch (const std::exception& error) {
        std::cerr << "fenbrook-server: " << error.what() << '\n';
        return 1;
    }
}
