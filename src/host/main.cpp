/*
 * Reads the flags, plays the game until its loop ends, and reports an exception both to standard
 * error and in a window.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/Host.h"
#include "host/StartupAlert.h"
#include "host/WindowLoop.h"

int main(int argc, char** argv) {
    CLI::App app("Fenbrook, a tower-defence game.", "fenbrook");
    HostOptions options;
    options.addFlags(app);
    // Returns from main by itself after a request for help or a bad flag.
    CLI11_PARSE(app, argc, argv);
    try {
        Host host(options);
        WindowLoop loop(host);
        host.launch();
        loop.run();
    } catch (const std::exception& error) {
        // The host and the loop are already destroyed here, so the alert can open a window of its
        // own.
        std::cerr << "fenbrook: " << error.what() << '\n';
        // Started from a desktop menu, nobody reads the line above.
        StartupAlert::of(options, error).show();
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
