#include "Checker.h"
#include "Files.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

void checkAssets(const std::string& folder, const std::string& needs, const std::string& sources) {
    const pack::Assets assets(folder);
    pack::Checker checker(assets);
    checker.checkNeeds(needs);
    checker.checkSources(sources);
    checker.checkTables();
    checker.checkKeys();
    checker.checkBattlefields();
    checker.checkRoster();
    checker.checkTalents();
    checker.checkProgress();
    checker.checkSkeletons();
    checker.checkSounds();
    checker.checkLanguages();
    const auto& problems = checker.problems();
    for (const auto& [problem, place] : problems) std::cout << problem << " (" << place << ")\n";
    if (!problems.empty()) throw std::runtime_error("problems found: " + std::to_string(problems.size()));
}

} // namespace

int main(int argc, char** argv) {
    try {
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

        std::string assets, needs = "content/needs.txt", sources = "src";
        auto* check = app.add_subcommand("check", "List what the data or the code names and the assets lack");
        check->add_option("assets", assets)->required();
        check->add_option("--needs", needs, "What the code needs by names that it puts together")
            ->capture_default_str();
        check->add_option("--sources", sources, "The game's code")->capture_default_str();
        check->callback([&] { checkAssets(assets, needs, sources); });

        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return app.exit(error);
        }
    } catch (const std::exception& error) {
        std::cerr << "fenbrook-pack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
