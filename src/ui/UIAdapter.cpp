/*
 * Chooses the screen that follows a battle from the name of the mode. backToUIMap builds that
 * screen through createMap, then either shows it or puts the mode select screen in its place.
 */
#include "ui/UIAdapter.h"

#include <algorithm>

#include "arena/screens/PvpMapLayer.h"
#include "modes/screens/EndlessMapLayer.h"
#include "modes/screens/TaskMapLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "tutorial/TutorialKey.h"
#include "ui/Layout.h"
#include "ui/ModeLayer.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/MissionLayer.h"
#include "worldboss/screens/WorldBossMapLayer.h"

namespace {

bool isNewModeToBeShown() {
    const char* const steps[] = {TutorialKey::kStartEndlessMode, TutorialKey::kStartTaskMode,
                                 TutorialKey::kDailyTaskMode, TutorialKey::kStartPvpMode};
    return std::ranges::any_of(steps, TutorialAdapter::needTutorial);
}

} // namespace

GameUILayer* UIAdapter::createMap(const std::string& mode) {
    // Normal and hard share a screen, which is not told here which of them was played.
    if (mode == GameMode::kNormal || mode == GameMode::kHard) return MissionLayer::create();
    if (mode == GameMode::kTask) return TaskMapLayer::create();
    if (mode == GameMode::kEndless) return EndlessMapLayer::create();
    if (mode == GameMode::kWorldBoss) return WorldBossMapLayer::create();
    if (mode == GameMode::kPvp || mode == GameMode::kPvpEdit) return PvpMapLayer::create();
    return ModeLayer::create();
}

void UIAdapter::backToUIMap(const std::string& mode) {
    // The map is made in any case, since making it uses up what the battle left for it.
    GameUILayer* map = createMap(mode);
    // Editing the defence never detours, nor does a map that is the mode select screen already.
    // After an endless battle with a tutorial step pending, the EndlessMapLayer is made but
    // ModeLayer is shown.
    const bool detours = mode != GameMode::kPvpEdit && !dynamic_cast<ModeLayer*>(map) && isNewModeToBeShown();
    ui::replaceScreen(detours ? ModeLayer::create() : map);
}
