/*
 * Reads the command line, opens one Session and plays one of four things in it: a script, a tour
 * of the screens, the bot's battles or random touches. The choice becomes a function that drive()
 * runs, so that errors, the final check and the failure picture are handled in one place. A
 * DriveError ends there with its text and a screenshot, while an error from before the play
 * reaches the handlers in main. The exit status tells a script that does not parse from other
 * failures.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Bot.h"
#include "drive/Inspector.h"
#include "drive/Monkey.h"
#include "drive/Screens.h"
#include "drive/Script.h"
#include "drive/Session.h"

namespace {

// The exit status for a script that cannot be read as one, apart from EXIT_FAILURE, so that a
// caller can tell a bad script from a failed play.
constexpr int kDoesNotParse = 2;

/// Plays, and on a failure says what went wrong and leaves a picture of it.
int drive(const SessionOptions& options, const std::function<void(Session&)>& play) {
    // Outside the try, because the handler below still needs the session for its picture. An error
    // thrown while it opens therefore goes on to main.
    Session session(options);
    try {
        play(session);
        // Reached only when the play itself has thrown nothing. A DriveError from here is reported
        // with a picture like one from the play.
        session.requireNothingMissing();
        return EXIT_SUCCESS;
    } catch (const DriveError& error) {
        std::cerr << error.what() << '\n';
        // The process id keeps runs that go on side by side from writing over each other's
        // picture.
        const auto picture =
            std::filesystem::temp_directory_path() / ("fenbrook-failure-" + std::to_string(getpid()) + ".png");
        if (session.host().saveScreenshot(picture)) std::cerr << "screenshot: " << picture.string() << '\n';
        return EXIT_FAILURE;
    }
}

/// Opens every screen, and fails at the end if a text on any of them ran outside its board or off the screen, lay
/// under a board drawn over it or over a picture beside it, or touched another text.
void showScreens(Session& session, const HostOptions& host, const std::filesystem::path& shots) {
    // Counted rather than thrown at once, so that one run reports the faults of every screen.
    int strays = 0, covered = 0, crowded = 0;
    for (const auto& [name, open] : Screens::all()) {
        std::cout << name << std::endl;
        Screens::open(session, name);
        if (!shots.empty()) session.saveScreenshot(shots / (name + ".png"));
        // Called only for a text at fault. It ends with an opening quote, which each message
        // closes after the text.
        const auto where = [&] {
            return name + " (" + host.locale + ", " + std::to_string(std::lround(host.size.width)) + 'x' +
                   std::to_string(std::lround(host.size.height)) + "): \"";
        };
        for (const inspect::StrayText& stray : inspect::strayTexts()) {
            std::cerr << where() << stray.text << "\" runs " << std::lround(stray.overrun) << " over " << stray.board
                      << '\n';
            ++strays;
        }
        for (const inspect::CoveredText& text : inspect::coveredTexts()) {
            std::cerr << where() << text.text << "\" lies " << std::lround(text.depth) << " under " << text.board
                      << '\n';
            ++covered;
        }
        for (const inspect::CrowdedText& text : inspect::crowdedTexts()) {
            std::cerr << where() << text.text << "\" comes " << std::lround(text.depth) << " too near "
                      << text.neighbour << '\n';
            ++crowded;
        }
    }
    // Thrown after the last screen, so the failure picture that drive() takes shows that screen,
    // not necessarily the one at fault.
    if (strays > 0 || covered > 0 || crowded > 0)
        throw DriveError(std::to_string(strays) + " texts run outside their boards, " + std::to_string(covered) +
                         " lie under a board, " + std::to_string(crowded) + " lie over a picture or touch a text");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Fenbrook from a script, on a fixed step and a clock of its own.", "fenbrook-drive");
    // Exactly one subcommand must be given. The fallthrough lets the common options stand after it
    // too, as in "run FILE --seed 3".
    app.require_subcommand(1)->fallthrough();
    SessionOptions options;
    bool inWindow = false, byMouse = false;
    options.host.addFlags(app);
    app.add_option("--seed", options.seed, "The seed of the random numbers");
    app.add_option("--now", options.now, "The wall clock at the start, in Unix seconds");
    app.add_flag("--window", inWindow, "Draw every frame in a window");
    app.add_flag("--mouse", byMouse, "Tap and drag with a mouse rather than a finger");
    // Kept to tell later whether the option was given, which the value alone would not show.
    const auto* profile =
        app.add_option("--profile", options.profile, "fresh, veteran, or the campaign level to be played next");

    std::string file, shots;
    std::vector<int> levels;
    BotStyle style;
    float seconds = 0;
    auto* run = app.add_subcommand("run", "Run a script");
    run->add_option("FILE", file, "The script; - is standard input")->required();
    auto* screens = app.add_subcommand("screens", "Open every screen and dialog");
    screens->add_option("--shots", shots, "A folder for a picture of each");
    auto* autoplay = app.add_subcommand("autoplay", "Have the bot play levels");
    autoplay->add_option("LEVEL", levels, "Level indices")->required();
    autoplay->add_flag("--idle", style.idle, "Only call the waves");
    autoplay->add_option("--only", style.onlyKind, "Build towards one evolved kind of tower alone");
    autoplay->add_flag("--lessons", style.answersLessons, "Do what the tutorial's hints show, by touches");
    app.add_subcommand("monkey", "Touch at random")->add_option("SECONDS", seconds, "Of game time")->required();
    CLI11_PARSE(app, argc, argv);

    using Display = HostOptions::Display;
    // A window wins over everything. Otherwise autoplay draws nothing, and the rest draw offscreen
    // so that pictures can be taken.
    options.host.display = inWindow ? Display::Window : *autoplay ? Display::None : Display::Offscreen;
    // Only a default: a profile given on the command line stands.
    if (*screens && !*profile) options.profile = "veteran";
    if (byMouse) options.pointer = engine::Pointer::Mouse;
    try {
        // The script is parsed as the argument is built, before drive() opens a session, so a bad
        // script ends with kDoesNotParse and no picture.
        if (*run) return drive(options, [script = Script(file)](Session& session) { script.run(session); });
        if (*screens) return drive(options, [&](Session& session) { showScreens(session, options.host, shots); });
        // What is left is the monkey, since one subcommand is required.
        if (!*autoplay) return drive(options, [&](Session& session) { runMonkey(session, seconds, options.seed); });
        return drive(options, [&](Session& session) {
            // All levels share one session, so each battle starts from the save that the one
            // before it left. A DriveError in one ends the run without the rest.
            for (int level : levels) {
                session.startBattle(level);
                std::cout << Bot(session, style).play().json() << std::endl;
            }
        });
    } catch (const ScriptError& error) {
        std::cerr << error.what() << '\n';
        return kDoesNotParse;
    } catch (const std::runtime_error& error) {
        std::cerr << "fenbrook-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
