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

template <class Tool>
void openOverBattle(Session& session) {
    session.startBattle(5);
    open<Tool>(session);
}

const Screens tools{
    {"DebugLayer", open<DebugLayer>},
    {"SpeedControlLayer", openOverBattle<SpeedControlLayer>},
    {"MapEditorLayer", openOverBattle<MapEditorLayer>},
    {"AchievementTest", open<AchievementTest>},
    {"UnitUnlocTest", open<UnitUnlocTest>},
    {"IntroPlayLayer", open<IntroPlayLayer>},
};

} // namespace
