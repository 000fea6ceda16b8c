/*
 * Tells whether the hero chapter still has open steps, prepares its hero for them and closes them
 * together. Progress is kept by TutorialAdapter, and the presence of a teach layer in
 * UIHeroController tells whether a screen is teaching.
 */
#include "ui/heroes/HeroTutorial.h"

#include <algorithm>

#include "equipment/EquipmentSystem.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/heroes/HeroFactory.h"
#include "ui/heroes/UIHeroController.h"

namespace HeroTutorial {

namespace {

using namespace TutorialKey;

// The order carries no meaning here, as the list is only searched and walked through.
constexpr const char* kSteps[] = {kBattleHero,           kSelectSkillItem,     kSelectHeroSkill,
                                  kUpgradeSkillItem,     kSelectHeroEquipment, kSelectEquipmentItem,
                                  kUpgradeEquipmentItem, kEnterHeroBag,        kBuyEquipmentFragement};

} // namespace

bool isDue() { return std::ranges::any_of(kSteps, TutorialAdapter::needTutorial); }

void prepareHero() {
    HeroFactory::getInstance()->upgradeSkill(kHero, "necromastery", 0);

    auto* equipment = EquipmentSystem::getInstance();
    EquipmentInfo* weapon = equipment->getEquipmentInfo(kHero, EquipmentPiece::kWeapon);
    if (!weapon) return;
    weapon->setOverallLevel(1);
    for (const auto& [fragment, count] : equipment->getUpgradeNeeds(*weapon)) {
        // The stock is set to exactly what is needed, which is enough for hasEquipmentUpgrade.
        FileStorage::setEquipFragmentCount(fragment, count);
    }
}

bool isTeaching(const char* step) {
    return UIHeroController::getInstance()->getHeroTeachLayer() && TutorialAdapter::needTutorial(step);
}

void finish() {
    // This step is not in kSteps, so isDue ignores it.
    TutorialAdapter::finishTutorial(kEnterHero);
    std::ranges::for_each(kSteps, TutorialAdapter::finishTutorial);
    KslPrefs::flush();
}

} // namespace HeroTutorial
