/*
 * Draws equipment hints at positions gathered beforehand: addTeach stores where a control is,
 * showTeach looks up the step function and draws there, and hideTeach takes the overlay away by
 * name. All three ask needTutorial first, so a key has to be hidden before it is finished, or its
 * overlay stays.
 */
#include "tutorial/HeroTeachLayer.h"

#include <algorithm>
#include <string_view>

#include "tutorial/TutorialAdapter.h"

using namespace engine;

namespace {

struct EquipmentStep {
    std::string_view key;
    void (*show)(Node* parent, int z, Vec2 target);
    int z = 999;
};

constexpr EquipmentStep kSteps[] = {
    {TutorialKey::kSelectHeroEquipment, TutorialAdapter::add_select_hero_equipment, 9999},
    {TutorialKey::kSelectEquipmentItem, TutorialAdapter::add_select_equipment_item},
    {TutorialKey::kUpgradeEquipmentItem, TutorialAdapter::add_upgrade_equipment_item},
    {TutorialKey::kEnterHeroBag, TutorialAdapter::add_enter_hero_bag},
    {TutorialKey::kBuyEquipmentFragement, TutorialAdapter::add_buy_equipment_fragement},
};

} // namespace

void HeroTeachLayer::addTeach(const std::string& key, Vec2 position) {
    if (TutorialAdapter::needTutorial(key)) positions_.emplace(key, position);
}

void HeroTeachLayer::showTeach(const std::string& key) {
    // A key missing from kSteps, or one with no stored position, shows nothing.
    const auto* step = std::ranges::find(kSteps, key, &EquipmentStep::key);
    if (step != std::end(kSteps) && positions_.contains(key) && TutorialAdapter::needTutorial(key))
        step->show(this, step->z, positions_[key]);
}

void HeroTeachLayer::hideTeach(const std::string& key) {
    // The lookup works because each function in kSteps names its overlay after its key.
    if (TutorialAdapter::needTutorial(key)) removeChildByName(key);
}
