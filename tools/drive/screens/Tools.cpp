#include "devtools/DebugLayer.h"
#include "devtools/MapEditorLayer.h"
#include "devtools/SelfTests.h"
#include "devtools/SpeedControlLayer.h"
#include "drive/Screens.h"
#include "drive/Session.h"
#include "tutorial/IntroPlayLayer.h"
#include "ui/Layout.h"

namespace {

constexpr int kToolZ = 100;

template <class Tool>
void open(Session&) {
    ui::showOnScene(engine::create<Tool>(), kToolZ);
}

/// Once the battle's new-unit cards are put away, as a developer would before using the tool.
template <class Tool>
void openOverBattle(Session& session) {
    Screens::startBattleBare(session, 5);
    open<Tool>(session);
}

/// Its first page, which the first touch shows.
template <class Test>
void openFirstPage(Session& session) {
    open<Test>(session);
    session.tap({480, 288});
}

/// When the champion and the title are in, past the opening flash.
void playIntro(Session& session) {
    open<IntroPlayLayer>(session);
    session.wait(5.5f);
}

const Screens tools{
    {"DebugLayer", open<DebugLayer>},
    {"SpeedControlLayer", openOverBattle<SpeedControlLayer>},
    {"MapEditorLayer", openOverBattle<MapEditorLayer>},
    {"AchievementTest", openFirstPage<AchievementTest>},
    {"UnitUnlocTest", openFirstPage<UnitUnlocTest>},
    {"IntroPlayLayer", playIntro},
};

} // namespace
