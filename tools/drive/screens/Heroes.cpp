#include "battle/LevelAdapter.h"
#include "drive/Inspector.h"
#include "drive/Screens.h"
#include "drive/Session.h"
#include "equipment/screens/EquipmentUpgradeDialog.h"
#include "equipment/screens/FragementBuyDialog.h"
#include "equipment/screens/TalentLayer.h"
#include "ui/Layout.h"
#include "ui/handbook/HandBookLayer.h"
#include "ui/handbook/HandBookTunables.h"
#include "ui/handbook/HandbookAdapter.h"
#include "ui/heroes/ChooseHeroDialog.h"
#include "ui/heroes/HeroLayer.h"

using namespace ui;

namespace {

EquipmentInfo& weapon() {
    return *EquipmentSystem::getInstance()->getEquipmentInfo("Warrior", EquipmentPiece::kWeapon);
}

/// Marks every enemy met in the save, and every tower that the campaign brings, as they are for a player who has played
/// it through.
void meetEveryEnemyAndTower() {
    for (int enemy = 0; enemy < HandBookTunables::getEnemySize(); ++enemy) HandBookTunables::saveEnemyUnlock(enemy);
    for (int level = 1; level <= LevelAdapter::kLastNormalLevel; ++level) HandbookAdapter::unlockTowersOf(level);
}

/// The handbook at one entry of a tab, as a player who has met every enemy and tower finds it: by turning the pages to
/// it. The save of any profile is brought to that, so that the entry's ratings are checked on each.
Screens::Open handbookAt(const char* tab, const std::string& picture) {
    return [=](Session& session) {
        // The handbook has a few pages to a tab.
        constexpr int kMostPages = 8;
        meetEveryEnemyAndTower();
        pushScreen(HandBookLayer::create());
        session.wait(1);
        session.tap(inspect::findText(StringTunables::getString(tab)).value());
        for (int turned = 0; !inspect::findNamed(picture); ++turned) {
            if (turned == kMostPages) throw DriveError("the handbook shows no " + picture);
            session.tap(inspect::findNamed("handbook_right_select.png").value());
        }
        session.tap(*inspect::findNamed(picture));
    };
}

const ChooseHeroDialog::Boards kBoards{{"board_1", "Warrior"}, {"board_2", "open"}, {"board_3", "lock"}};

const Screens heroes{
    {"HeroLayer", [](Session&) { pushScreen(HeroLayer::create()); }},
    {"TalentLayer", [](Session&) { pushScreen(TalentLayer::create()); }},
    {"HandBookLayer", [](Session&) { pushScreen(HandBookLayer::create()); }},
    // The entries of the longest ratings: the strongest and the swiftest enemy, a slow cannon, a sturdy barracks.
    {"HandBookLayer.StrongEnemy", handbookAt("ui_header_tab_enemies", "Primal_demon.png")},
    {"HandBookLayer.SwiftEnemy", handbookAt("ui_header_tab_enemies", "Marsh_wolf.png")},
    {"HandBookLayer.Cannon", handbookAt("ui_header_tab_towers", "artillery1.png")},
    {"HandBookLayer.Barracks", handbookAt("ui_header_tab_towers", "steel_works1.png")},
    {"ChooseHeroDialog", [](Session&) { showOnScene(ChooseHeroDialog::create(Screens::owner(), kBoards)); }},
    {"FragementBuyDialog", [](Session&) { showOnScene(FragementBuyDialog::create(Screens::owner(), weapon(), {})); }},
    {"EquipmentUpgradeDialog",
     [](Session&) { showOnScene(EquipmentUpgradeDialog::create(Screens::owner(), weapon(), {})); }},
};

} // namespace
