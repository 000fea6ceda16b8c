/*
 * Asks whether to go to the level where a fragment drops. The button leads to fight, which checks
 * the level's range and whether it is unlocked before LevelTunables changes the scene.
 */
#include "ui/ToBattleDialog.h"

#include "ui/Layout.h"
#include "ui/UIToast.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelTunables.h"
#include "ui/campaign/Mission.h"

namespace {

// Modes other than these four give an empty name, which leaves a gap in the text.
std::string modeName(const std::string& mode) {
    if (mode == GameMode::kNormal) return StringTunables::getString("game_normal");
    if (mode == GameMode::kHard) return StringTunables::getString("game_hard");
    if (mode == GameMode::kTask) return StringTunables::getString("game_mission");
    if (mode == GameMode::kEndless) return StringTunables::getString("game_endless");
    return {};
}

} // namespace

ToBattleDialog* ToBattleDialog::create(GameUILayer* owner, int mapIndex, int subLevel, const std::string& mode,
                                       const std::string& fragmentName) {
    auto* dialog = engine::make<ToBattleDialog>(owner);
    return dialog->init(mapIndex, subLevel, mode, fragmentName) ? dialog : nullptr;
}

bool ToBattleDialog::init(int mapIndex, int subLevel, const std::string& mode, const std::string& fragmentName) {
    if (!NoTouchLayer::init(true, true)) return false;
    addPaperPanel();
    addCloseButton();
    addTitle(StringTunables::getString("dialog_tip_title"));
    addBody(StringTunables::format("dialog_to_battle", modeName(mode), mapIndex, subLevel, fragmentName));
    // The lambda copies its values, the mode string included, because the references given to init
    // may be gone by the time of the tap.
    addMainButton("ui_button_fight", ui::withSound([=, this] { fight(mapIndex, subLevel, mode); }));
    popIn();
    return true;
}

void ToBattleDialog::fight(int mapIndex, int subLevel, const std::string& mode) {
    // A level beyond the campaign's bounds is ignored without a message. One that exists but is
    // still locked gets a toast, and the dialog stays open behind it.
    if (subLevel > Mission::kLevelsPerMap || mapIndex > Mission::kMapCount) return;
    if (LevelTunables::canLevelBattle(mapIndex, subLevel, mode)) {
        LevelTunables::toBattle(mapIndex, subLevel, mode);
    } else {
        UIToast::showKey(this, "toast_short_level");
    }
}
