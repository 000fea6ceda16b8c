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
#include "ui/heroes/HeroBagInfoWidget.h"

using ui::replaceScreen;
using ui::showOnScene;

namespace {

constexpr char kFragment[] = "bog_iron";

/// Each award is in full view only for a moment as it fades in, before it rises and fades out: the last of the row
/// comes into view as the screen is looked at.
void showAwards(Session&) {
    AwardItem award;
    award.blueCrystal = 120;
    GlobalAwardUtil::show(Screens::owner(), award);
    GlobalAwardUtil::show(Screens::owner(), "purple_crystal", 5, 1.5f);
}

const Screens menus{
    {"MainmenuLayer", [](Session&) { replaceScreen(MainmenuLayer::create()); }},
    {"ModeLayer", [](Session&) { replaceScreen(ModeLayer::create()); }},
    {"MissionLayer", [](Session&) { replaceScreen(MissionLayer::create()); }},
    {"LevelLayer", [](Session&) { showOnScene(LevelLayer::create(Screens::owner(), 1, GameMode::kNormal)); }},
    {"SettingLayer", [](Session&) { showOnScene(SettingLayer::create(Screens::owner())); }},
    {"SelectLanguageDialog", [](Session&) { showOnScene(SelectLanguageDialog::create(KslPrefs::getLocale())); }},
    {"RateUsDialog", [](Session&) { showOnScene(RateUsDialog::create(Screens::owner())); }},
    // Each with the words that the hero's bag gives it for a fragment.
    {"WarnLayer",
     [](Session&) {
         showOnScene(WarnLayer::create(Screens::owner(), HeroBagInfoWidget::exchangeQuestion(kFragment), {}));
     }},
    {"ToBattleDialog",
     [](Session&) {
         showOnScene(
             ToBattleDialog::create(Screens::owner(), 2, 3, GameMode::kHard, StringTunables::getString(kFragment)));
     }},
    {"GlobalAwardUtil", showAwards},
};

} // namespace
