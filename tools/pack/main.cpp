#include "Files.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app("Enciphers Fenbrook's data files, and checks its assets.");
    app.require_subcommand(1);

    std::vector<std::string> files;
    auto* encipher = app.add_subcommand("encipher", "Encipher files in place");
    encipher->add_option("files", files)->required();
    encipher->callback([&] {
        for (const auto& file : files) pack::writeEnciphered(file, pack::readFile(file));
    });

    auto* show = app.add_subcommand("show", "Print enciphered files in the clear");
    show->add_option("files", files)->required();
    show->callback([&] {
        for (const auto& file : files) std::cout << pack::readEnciphered(file);
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::runtime_error& error) {
        std::cerr << "fenbrook-pack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
