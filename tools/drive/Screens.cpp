#include "drive/Screens.h"

#include "drive/Inspector.h"
#include "drive/Session.h"
#include "host/SystemUi.h"
#include "ui/GameUILayer.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

std::map<std::string, Screens::Open>& registry() {
    static std::map<std::string, Screens::Open> screens;
    return screens;
}

WeakPtr<GameUILayer> backdrop;

} // namespace

Screens::Screens(std::initializer_list<std::pair<const std::string, Open>> screens) { registry().insert(screens); }

const std::map<std::string, Screens::Open>& Screens::all() { return registry(); }

GameUILayer* Screens::owner() { return backdrop; }

void Screens::pressBackWhile(Session& session, const std::function<bool()>& held, const std::string& what) {
    // The back key closes one card or hint at a time; a level opens with a few at most.
    constexpr int kMostPresses = 10;
    for (int pressed = 0; held(); ++pressed) {
        if (pressed == kMostPresses) throw DriveError("the back key does not put away " + what);
        session.pressBack();
    }
}

void Screens::startBattleBare(Session& session, int levelIndex) {
    session.startBattle(levelIndex);
    session.wait(1);
    pressBackWhile(
        session, [] { return !inspect::dialogNames().empty(); }, "the battle's dialogs");
}

void Screens::open(Session& session, const std::string& name) {
    const auto found = all().find(name);
    if (found == all().end()) throw DriveError("there is no screen " + name);
    // A device dialog that the last one left up would stay over this one.
    while (session.host().getSystemUi().getPrompt()) session.host().getSystemUi().answer(false);
    backdrop = GameUILayer::create();
    ui::addBackground(backdrop, "images/ui_bg.png");
    Director::getInstance()->popToRootScene();
    ui::replaceScreen(backdrop);
    session.step();
    found->second(session);
    session.wait(1);
}
