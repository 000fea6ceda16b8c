#include <CLI/CLI.hpp>
#include <iostream>

#include "host/Host.h"
#include "host/WindowLoop.h"

int main(int argc, char** argv) {
    try {
        CLI::App app("Fenbrook, a tower-defence game.", "fenbrook");
        HostOptions options;
        options.addFlags(app);
        CLI11_PARSE(app, argc, argv);

        Host host(options);
        WindowLoop loop(host);
        host.launch();
        loop.run();
    } catch (const std::exception& error) {
        std::cerr << "fenbrook: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
