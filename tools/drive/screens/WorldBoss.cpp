/*
 * Lists the world boss's map, pushed as a screen, and the dialog about one boss, laid over the
 * current scene.
 */
#include "drive/Screens.h"
#include "drive/Session.h"
#include "ui/Layout.h"
#include "worldboss/screens/BossInfoDialog.h"
#include "worldboss/screens/WorldBossMapLayer.h"

using namespace ui;

namespace {

const Screens worldBoss{
    {"WorldBossMapLayer", [](Session&) { pushScreen(WorldBossMapLayer::create()); }},
    {"BossInfoDialog",
     [](Session&) { showOnScene(BossInfoDialog::create(Screens::owner(), BossInfoDialog::kDevourer)); }},
};

} // namespace
