/*
 * Lists the screens of the endless and task modes. The two maps replace the current screen through
 * openMap, and their dialogs are laid over whatever scene is showing.
 */
#include "drive/Screens.h"
#include "framework/KslPrefs.h"
#include "framework/SysUtil.h"
#include "modes/screens/EndlessChooseHeroLayer.h"
#include "modes/screens/EndlessLevelLayer.h"
#include "modes/screens/EndlessMapLayer.h"
#include "modes/screens/RankListLayers.h"
#include "modes/screens/TaskEnergyPayDialog.h"
#include "modes/screens/TaskLevelLayer.h"
#include "modes/screens/TaskMapLayer.h"

using namespace ui;

namespace {

/// Without an offer over it.
template <class Map>
void openMap() {
    // Records a dialog as shown just now, so that the map takes its offer as already made. This
    // has to come before the map is created, or the offer could still cover the screen that is to
    // be looked at.
    KslPrefs::setDialogLastShowTime(SysUtil::currentTimeSeconds());
    replaceScreen(Map::create());
}

// The numbers are fixed, so that each visit opens the same entry.
const Screens modes{
    {"EndlessMapLayer", [](Session&) { openMap<EndlessMapLayer>(); }},
    {"EndlessLevelLayer", [](Session&) { showOnScene(EndlessLevelLayer::create(Screens::owner(), 2)); }},
    {"EndlessChooseHeroLayer", [](Session&) { showOnScene(EndlessChooseHeroLayer::create(Screens::owner(), 5)); }},
    {"EndlessRankListLayer", [](Session&) { showOnScene(EndlessRankListLayer::create(Screens::owner(), 1)); }},
    {"TaskMapLayer", [](Session&) { openMap<TaskMapLayer>(); }},
    {"TaskLevelLayer", [](Session&) { showOnScene(TaskLevelLayer::create(Screens::owner(), 3)); }},
    {"TaskRankListLayer", [](Session&) { showOnScene(TaskRankListLayer::create(Screens::owner())); }},
    {"TaskEnergyPayDialog", [](Session&) { showOnScene(TaskEnergyPayDialog::create(Screens::owner())); }},
};

} // namespace
