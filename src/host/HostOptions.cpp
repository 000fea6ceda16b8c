/*
 * Declares the command line with CLI11, binding each flag to a field of HostOptions so that
 * parsing fills the object in place. The object must therefore outlive the parse.
 */
#include "host/HostOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

engine::Size parseSize(const std::string& text) {
    int width = 0, height = 0, length = 0;
    // The %n stores how many characters were read, and stays 0 if the scan stops early. "1280x768"
    // gives 8, its whole length; "1280x768px" also gives 8 but is 10 long, so it is refused.
    // "1280" leaves the height at 0, below the shortest side.
    std::sscanf(text.c_str(), "%5dx%5d%n", &width, &height, &length);
    const bool fits = std::min(width, height) >= kShortestSide && std::max(width, height) <= kLongestSide;
    if (!fits || length != std::ssize(text)) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x768, from " + std::to_string(kShortestSide) +
                                                 " to " + std::to_string(kLongestSide) + " a side");
    }
    return engine::Size(width, height);
}

std::string checkUrl(const std::string& url) {
    // CLI11 takes an empty string as approval and any other as the error to show.
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
}

} // namespace

std::string HostOptions::getAssetsFolder() const {
    if (!assetsFolder.empty()) return assetsFolder;
    // Two levels up from the running program, through Linux's link to it: /opt/fenbrook/bin/game
    // gives /opt/fenbrook/assets, whatever the working folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

void HostOptions::addFlags(CLI::App& app) {
    const auto setSize = [this](const std::string& text) { size = parseSize(text); };
    // Built before parsing, so the help shows the size that the object holds by default.
    const std::string sizeHelp = "Size of the picture (" + std::to_string(static_cast<int>(size.width)) + "x" +
                                 std::to_string(static_cast<int>(size.height)) + ")";
    app.add_option_function<std::string>("--size", setSize, sizeHelp)->type_name("WxH");
    app.add_flag("--fullscreen", fullScreen, "Start in full screen; F11 switches");
    app.add_option("--save-dir", saveFolder, "Where progress is kept")->type_name("DIR");
    app.add_option("--cache-dir", cacheFolder, "Where what the game can make again is kept")->type_name("DIR");
    app.add_option("--assets", assetsFolder, "Where the built assets are")->type_name("DIR");
    app.add_option("--channel", channel, "Play the edition of another distribution channel")->type_name("NAME");
    app.add_option("--locale", locale, "The device's locale: us, cn, tw, ru, de, pt or es")->type_name("CODE");
    auto* server = app.add_option("--server", serverUrl, "Use this game server")->type_name("URL")->check(checkUrl);
    app.add_flag("--offline", offline, "Use no game server")->excludes(server);
    app.add_flag("--mute", mute, "Play no sound");
    app.add_flag("--verbose", verbose, "Write the log to standard error");
    app.set_version_flag("--version", "Fenbrook " FENBROOK_VERSION, "Print the version and exit");
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
}
