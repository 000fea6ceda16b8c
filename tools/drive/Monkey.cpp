#include "drive/Monkey.h"

#include <unistd.h>

#include <csignal>
#include <random>

#include "drive/Inspector.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "engine/scene/Director.h"
#include "framework/Format.h"
#include "host/SystemUi.h"

using corvane::format;
using engine::Vec2;

namespace {

std::string doneSoFar;

void printScript() {
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, doneSoFar.data(), doneSoFar.size());
    doneSoFar.clear();
}

/// Prints the script at a fatal signal, and then lets whoever had the signal before deal with it.
void printScriptOnCrash() {
    static struct sigaction earlier[NSIG];
    struct sigaction action {};
    action.sa_handler = [](int signal) {
        printScript();
        sigaction(signal, &earlier[signal], nullptr);
        if (signal == SIGABRT) raise(signal);
    };
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, &earlier[signal]);
}

class Monkey {
public:
    Monkey(Session& session, unsigned seed) : session_(session), random_(seed) {}

    void act() {
        const int choice = roll(100);
        if (session_.host().getSystemUi().getPrompt()) {
            answer(roll(2) == 0 && inspect::screenName() != "MainmenuLayer");
        } else if (choice < 60) {
            tap(anyButton());
        } else if (choice < 85) {
            tap(anywhere());
        } else if (choice < 95) {
            drag(choice % 2 ? anyButton() : anywhere(), anywhere());
        } else {
            doneSoFar += "back\n";
            session_.pressBack();
        }
        const float pause = static_cast<float>(roll(8)) / 10;
        doneSoFar += format("wait %.1f\n", pause);
        session_.wait(pause);
    }

private:
    int roll(std::size_t count) { return static_cast<int>(random_() % count); }
    Vec2 anywhere() { return {static_cast<double>(roll(960)), static_cast<double>(roll(576))}; }

    /// The buttons drawn last are likeliest to be uncovered.
    Vec2 anyButton() {
        const auto buttons = inspect::buttons();
        if (buttons.empty()) return anywhere();
        const Vec2 point = buttons[std::max(roll(buttons.size()), roll(buttons.size()))].position;
        return {std::round(point.x), std::round(point.y)};
    }

    void tap(Vec2 point) {
        doneSoFar += format("tap %d %d\n", point.x, point.y);
        session_.tap(point);
    }

    void drag(Vec2 from, Vec2 to) {
        doneSoFar += format("drag %d %d %d %d\n", from.x, from.y, to.x, to.y);
        session_.drag(from, to);
    }

    void answer(bool yes) {
        doneSoFar += yes ? "answer yes\n" : "answer no\n";
        session_.host().getSystemUi().answer(yes);
        session_.step();
    }

    Session& session_;
    std::mt19937 random_;
};

} // namespace

void runMonkey(Session& session, float seconds, unsigned seed) {
    printScriptOnCrash();
    Monkey monkey(session, seed);
    const auto* director = engine::Director::getInstance();
    const auto lastFrame = director->getTotalFrames() + static_cast<std::uint64_t>(seconds / Session::kStep);
    try {
        while (director->getTotalFrames() < lastFrame && !session.host().hasEnded()) {
            monkey.act();
            session.requireNothingMissing();
            for (CrystalType type : {CrystalType::Blue, CrystalType::Purple}) {
                if (CrystalManager::getInstance()->getCoin(type) < 0) throw DriveError("a balance is negative");
            }
        }
    } catch (const DriveError&) {
        printScript();
        throw;
    }
}
