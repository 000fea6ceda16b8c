#include "drive/Monkey.h"

#include <unistd.h>

#include <csignal>
#include <random>

#include "battle/BattleAccess.h"
#include "drive/Inspector.h"
#include "drive/Pupil.h"
#include "drive/Session.h"
#include "economy/CrystalManager.h"
#include "economy/SupplyTunables.h"
#include "engine/scene/Director.h"
#include "framework/FileStorage.h"
#include "framework/Format.h"
#include "host/DesktopPhone.h"
#include "host/SystemUi.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "modes/TaskModeMgr.h"
#include "pets/PetAdapter.h"

using corvane::format;
using engine::Vec2;

namespace {

/// The device's question before the game closes, which the monkey always answers "stay": a run is only over when its
/// time is up. The back key on the bare home screen asks it too.
constexpr char kLeaveTitleKey[] = "device_leave_title";
/// How long a screen and its dialogs may stay as they are before the monkey looks for a way out of them.
constexpr float kSecondsBeforeLookingForWayOut = 240;
/// What a way out may take to show: a scene's change or a dialog's opening.
constexpr float kSecondsForWayOut = 3;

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

void requireAtLeastZero(const std::string& what, double amount) {
    if (amount < 0) throw DriveError(format("a balance is negative: %s is %g", what, amount));
}

/// Everything that the player holds or spends, which no path may take below nothing.
void requireNoNegativeBalance(const Session& session) {
    const auto* wallet = CrystalManager::getInstance();
    requireAtLeastZero("blue crystals", wallet->getCoin(CrystalType::Blue));
    requireAtLeastZero("purple crystals", wallet->getCoin(CrystalType::Purple));
    for (const char* prop : {PropKey::kFreeze, PropKey::kFireRain, PropKey::kReinforcement, PropKey::kLives})
        requireAtLeastZero(prop, SupplyTunables::getSupplyCount(prop));
    requireAtLeastZero("pet eggs", FileStorage::getPetEggsCount());
    requireAtLeastZero("merge stones", PetAdapter::getMergeStoneCount());
    requireAtLeastZero("expedition energy", TaskModeMgr::getInstance()->getEnergyNum());
    if (!session.isInBattle()) return;
    const HUDInfo* hud = battle::menu().getHUD();
    if (!hud) return;
    requireAtLeastZero("wood", hud->getWood());
    requireAtLeastZero("lives", hud->getLife());
    requireAtLeastZero("mana", hud->getMana());
}

/// The screen and the dialogs over it, which the monkey must be able to leave.
std::string view() {
    std::string names = inspect::screenName();
    for (const std::string& dialog : inspect::dialogNames()) names += " > " + dialog;
    return names;
}

class Monkey {
public:
    Monkey(Session& session, unsigned seed) : session_(session), random_(seed) {}

    void act() {
        const int choice = roll(100);
        if (const Prompt* prompt = session_.host().getSystemUi().getPrompt()) {
            answer(prompt->title != session_.host().getPhone().word(kLeaveTitleKey) && roll(2) == 0);
        } else if (choice < 60) {
            tap(anyButton());
        } else if (choice < 85) {
            tap(anywhere());
        } else if (choice < 95) {
            drag(choice % 2 ? anyButton() : anywhere(), anywhere());
        } else {
            back();
        }
        pause(static_cast<float>(roll(8)) / 10);
    }

    /// Fails if the view has stayed the same for long, and neither the back key, the tutorial's hint nor any button
    /// leads away from it.
    void requireWayOut() {
        if (std::string shown = view(); shown != lastView_) {
            lastView_ = std::move(shown);
            viewSince_ = now();
            return;
        }
        if (now() - viewSince_ < kSecondsBeforeLookingForWayOut) return;
        viewSince_ = now();
        const std::string stuckOn = lastView_;
        const auto leads = [&] {
            pause(kSecondsForWayOut);
            return session_.host().getSystemUi().getPrompt() || view() != stuckOn || session_.host().hasEnded();
        };
        back();
        if (leads()) return;
        // A tutorial's hint may point at what is no button, such as a building site.
        doneSoFar += format("follow %.1f\n", kSecondsForWayOut);
        followHints(session_, kSecondsForWayOut);
        if (leads()) return;
        for (const auto& button : inspect::buttons()) {
            tap({std::round(button.position.x), std::round(button.position.y)});
            if (leads()) return;
        }
        throw DriveError("stuck on " + stuckOn + ": neither the back key, a hint nor any of its buttons leads away");
    }

private:
    int roll(std::size_t count) { return static_cast<int>(random_() % count); }
    Vec2 anywhere() { return {static_cast<double>(roll(960)), static_cast<double>(roll(576))}; }
    static float now() { return engine::Director::getInstance()->getTotalFrames() * Session::kStep; }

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

    void back() {
        doneSoFar += "back\n";
        session_.pressBack();
    }

    void pause(float seconds) {
        doneSoFar += format("wait %.1f\n", seconds);
        session_.wait(seconds);
    }

    void answer(bool yes) {
        doneSoFar += yes ? "answer yes\n" : "answer no\n";
        session_.host().getSystemUi().answer(yes);
        session_.step();
    }

    Session& session_;
    std::mt19937 random_;
    std::string lastView_;
    float viewSince_ = 0;
};

} // namespace

void runMonkey(Session& session, float seconds, unsigned seed) {
    printScriptOnCrash();
    Monkey monkey(session, seed);
    const auto* director = engine::Director::getInstance();
    const auto lastFrame = director->getTotalFrames() + static_cast<std::uint64_t>(seconds / Session::kStep);
    try {
        while (director->getTotalFrames() < lastFrame) {
            if (session.host().hasEnded()) throw DriveError("the game closed by itself");
            monkey.act();
            session.requireNothingMissing();
            requireNoNegativeBalance(session);
            monkey.requireWayOut();
        }
    } catch (const DriveError&) {
        printScript();
        throw;
    }
}
