#include "battle/LevelAdapter.h"
#include "drive/Screens.h"
#include "drive/Session.h"
#include "economy/screens/FreeCodeLayer.h"
#include "ui/ConfirmDialog.h"
#include "ui/Layout.h"
#include "ui/MessageDialog.h"
#include "ui/ProgressLayer.h"
#include "ui/UIToast.h"

using ui::showOnScene;

namespace {

std::string text(const char* key) { return StringTunables::getString(key); }

const Screens dialogs{
    {"ConfirmDialog",
     [](Session&) { showOnScene(ConfirmDialog::create(Screens::owner(), text("dialog_tip_title"), text("tips_0"))); }},
    {"MessageDialog",
     [](Session&) {
         showOnScene(MessageDialog::create(Screens::owner(), text("dialog_tip_title"), text("tips_1"), 20));
     }},
    {"ProgressLayer", [](Session&) { showOnScene(ProgressLayer::create(Screens::owner())); }},
    {"WaitingLayer",
     [](Session&) {
         showOnScene(WaitingLayer::create(
             Screens::owner(), "never", [] {}, [] {}));
     }},
    {"FreeCodeLayer", [](Session&) { showOnScene(FreeCodeLayer::create(Screens::owner(), "unknown")); }},
    {"UIToast", [](Session&) { UIToast::showKey(Screens::owner(), "network_error", 2); }},
    {"BattleScene", [](Session& session) { session.startBattle(5); }},
};

} // namespace
