/*
 * Shows a grant either as an icon picked by its name or as an award over the running scene.
 * Picture names are built from the grant's name, so a new kind needs a `ui_` picture or a branch
 * of its own.
 */
#include "tasks/screens/GrantViews.h"

#include "economy/DailyBonusController.h"
#include "economy/screens/GlobalAwardUtil.h"
#include "tasks/Claims.h"
#include "ui/Layout.h"

using namespace engine;

void addGrantIcon(Node* parent, const Grant& grant, Vec2 position, float crystalScale) {
    if (grant.name == GrantName::kEgg) {
        ui::addPicture(parent, "bonus_egg.png", {position, 0.4f});
    } else if (grant.name == GrantName::kBlueCrystal || grant.name == GrantName::kPurpleCrystal) {
        // `crystalScale` matters to the two crystals alone; other icons have fixed scales.
        ui::addPicture(parent, "bonus_" + grant.name + "_0.png", {position, crystalScale});
    } else {
        ui::addPicture(parent, "ui_" + grant.name + ".png", {position, 0.61f});
    }
}

void floatGrant(const Grant& grant) {
    if (grant.count > 0) GlobalAwardUtil::show(Director::getInstance()->getRunningScene(), grant.name, grant.count);
}
