#include "drive/Screens.h"
#include "drive/Session.h"
#include "equipment/screens/EquipmentUpgradeDialog.h"
#include "equipment/screens/FragementBuyDialog.h"
#include "equipment/screens/TalentLayer.h"
#include "ui/Layout.h"
#include "ui/handbook/HandBookLayer.h"
#include "ui/heroes/ChooseHeroDialog.h"
#include "ui/heroes/HeroLayer.h"

using namespace ui;

namespace {

EquipmentInfo& weapon() {
    return *EquipmentSystem::getInstance()->getEquipmentInfo("Warrior", EquipmentPiece::kWeapon);
}

const ChooseHeroDialog::Boards kBoards{{"board_1", "Warrior"}, {"board_2", "open"}, {"board_3", "lock"}};

const Screens heroes{
    {"HeroLayer", [](Session&) { pushScreen(HeroLayer::create()); }},
    {"TalentLayer", [](Session&) { pushScreen(TalentLayer::create()); }},
    {"HandBookLayer", [](Session&) { pushScreen(HandBookLayer::create()); }},
    {"ChooseHeroDialog", [](Session&) { showOnScene(ChooseHeroDialog::create(Screens::owner(), kBoards)); }},
    {"FragementBuyDialog", [](Session&) { showOnScene(FragementBuyDialog::create(Screens::owner(), weapon(), {})); }},
    {"EquipmentUpgradeDialog",
     [](Session&) { showOnScene(EquipmentUpgradeDialog::create(Screens::owner(), weapon(), {})); }},
};

} // namespace
