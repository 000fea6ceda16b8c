#include "battle/LevelAdapter.h"
#include "drive/Inspector.h"
#include "drive/Screens.h"
#include "drive/Session.h"
#include "economy/screens/ShopLayer.h"
#include "host/SystemUi.h"
#include "ui/ConfirmDialog.h"
#include "ui/Layout.h"
#include "ui/MessageDialog.h"
#include "ui/ProgressLayer.h"
#include "ui/UIToast.h"

using ui::pushScreen;
using ui::showOnScene;

namespace {

std::string text(const char* key) { return StringTunables::getString(key); }

/// As a player redeems a code: the crystal shop's code box, with a code typed into its field. The spinner of the code
/// stands only for the server's answer, which the local server gives at once.
void typeCode(Session& session) {
    pushScreen(ShopLayer::create(true, false));
    session.wait(1);
    session.tap(inspect::findNamed("ui_promecode_btn.png").value());
    session.host().getSystemUi().type("FB7Q2KXA");
}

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
    {"FreeCodeLayer", typeCode},
    {"UIToast", [](Session&) { UIToast::showKey(Screens::owner(), "network_error", 2); }},
    {"BattleScene", [](Session& session) { session.startBattle(5); }},
};

} // namespace
