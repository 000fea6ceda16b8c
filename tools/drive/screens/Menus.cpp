#include "drive/Screens.h"
#include "economy/AwardItem.h"
#include "economy/screens/GlobalAwardUtil.h"
#include "framework/KslPrefs.h"
#include "ui/Layout.h"
#include "ui/MainmenuLayer.h"
#include "ui/ModeLayer.h"
#include "ui/RateUsDialog.h"
#include "ui/SelectLanguageDialog.h"
#include "ui/SettingLayer.h"
#include "ui/ToBattleDialog.h"
#include "ui/WarnLayer.h"
#include "ui/campaign/GameMode.h"
#include "ui/campaign/LevelLayer.h"
#include "ui/campaign/MissionLayer.h"

using ui::replaceScreen;
using ui::showOnScene;

namespace {

void showAwards(Session&) {
    AwardItem award;
    award.blueCrystal = 120;
    award.purpleCrystal = 5;
    award.freezeAll = 2;
    GlobalAwardUtil::show(Screens::owner(), award);
}

const Screens menus{
    {"MainmenuLayer", [](Session&) { replaceScreen(MainmenuLayer::create()); }},
    {"ModeLayer", [](Session&) { replaceScreen(ModeLayer::create()); }},
    {"MissionLayer", [](Session&) { replaceScreen(MissionLayer::create()); }},
    {"LevelLayer", [](Session&) { showOnScene(LevelLayer::create(Screens::owner(), 1, GameMode::kNormal)); }},
    {"SettingLayer", [](Session&) { showOnScene(SettingLayer::create(Screens::owner())); }},
    {"SelectLanguageDialog", [](Session&) { showOnScene(SelectLanguageDialog::create(KslPrefs::getLocale())); }},
    {"RateUsDialog", [](Session&) { showOnScene(RateUsDialog::create(Screens::owner())); }},
    {"WarnLayer", [](Session&) { showOnScene(WarnLayer::create(Screens::owner(), "Exchange?", {})); }},
    {"ToBattleDialog",
     [](Session&) { showOnScene(ToBattleDialog::create(Screens::owner(), 2, 3, GameMode::kHard, "Iron")); }},
    {"GlobalAwardUtil", showAwards},
};

} // namespace
