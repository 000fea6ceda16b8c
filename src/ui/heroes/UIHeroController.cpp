/*
 * Answers questions about heroes from several stores and keeps little itself: the table of
 * fragment levels, filled by load, and a weak pointer to the teach layer. The other answers are
 * worked out anew on each call, so they follow changes in stock, bonds and preferences without
 * being told.
 */
#include "ui/heroes/UIHeroController.h"

#include <algorithm>

#include "battle/UnitFactory.h"
#include "equipment/EquipmentSystem.h"
#include "framework/CVUserDefault.h"
#include "framework/FileStorage.h"
#include "framework/KslPrefs.h"
#include "framework/StringUtil.h"
#include "framework/Xml.h"
#include "pets/PetInfo.h"
#include "pets/PetSystem.h"
#include "tutorial/HeroTeachLayer.h"
#include "ui/heroes/HeroFactory.h"

using namespace corvane;
using namespace engine;

void UIHeroController::load() {
    // A second load replaces the table instead of adding to it.
    fragmentLevels_.clear();

    const xml::Element root = xml::load("data/equipment_level.xml");
    for (const auto& fragment : root.child("fragments").children("f")) {
        std::vector<FragementAndLevelItem> levels;
        for (const auto& level : fragment.children("levelitem")) levels.emplace_back().load(level);
        // When a fragment is listed twice, try_emplace keeps the first entry.
        fragmentLevels_.try_emplace(fragment.getString("n"), std::move(levels));
    }
}

const FragementAndLevelItem* UIHeroController::getFragementLevelByName(const std::string& fragment) const {
    const auto levels = fragmentLevels_.find(fragment);
    // An unknown fragment and one without levels both give null. The pointer leads into the table
    // and is no longer valid after another load.
    return levels == fragmentLevels_.end() || levels->second.empty() ? nullptr : &levels->second.front();
}

bool UIHeroController::hasEquipmentUpgrade(const std::string& hero, const std::string& piece) const {
    auto* equipment = EquipmentSystem::getInstance();
    const EquipmentInfo* info = equipment->getEquipmentInfo(hero, piece);
    if (!equipment->canUpgradeEquipment(info) || !equipment->getEquipmentProto(hero, piece)) return false;
    // Every need must be met: for needs of 3 and 2, a stock of 3 and 1 is not enough. An empty
    // list of needs counts as met.
    return std::ranges::all_of(equipment->getUpgradeNeeds(*info), [](const FragmentCount& need) {
        return FileStorage::getEquipFragmentCount(need.name) >= need.count;
    });
}

bool UIHeroController::hasHeroEquipmentUpgrade(const std::string& hero) const {
    // Ownership is tested first, so the pieces of a hero not yet bought are not looked at.
    return KslPrefs::getHeroHasBuy(hero) && std::ranges::any_of(EquipmentPiece::kAll, [&](const char* piece) {
               return hasEquipmentUpgrade(hero, piece);
           });
}

std::vector<std::string> UIHeroController::getBattleHeros(std::vector<std::string> defaults) const {
    const std::string stored = CVUserDefault::getStringForKey(kBattleListKey, "");
    if (stored.empty()) return defaults;
    return strutil::split(stored, ",");
}

std::vector<std::string> UIHeroController::getHeroList() const {
    return UnitFactory::getInstance()->getMainHeroNames();
}

std::vector<std::string> UIHeroController::getHeroSkills(const std::string& hero) const {
    const auto& names = HeroFactory::getSkillNames();
    // A hero without an entry gets an empty list, where at() alone would throw.
    return names.contains(hero) ? names.at(hero) : std::vector<std::string>{};
}

std::vector<const PetInfo*> UIHeroController::getHeroBlindPets() const {
    std::vector<const PetInfo*> pets;
    for (const auto& hero : getHeroList()) {
        // Heroes without a pet are left out, so an index here is not an index into the hero list.
        if (const PetInfo* pet = PetSystem::getInstance()->getBindPetInfoForHero(hero)) pets.push_back(pet);
    }
    return pets;
}

bool UIHeroController::isPetHasBlinded(const PetInfo* pet) const {
    // Pets are compared by uId, not by address. A null pet is not bound.
    return pet && std::ranges::count(getHeroBlindPets(), pet->uId, &PetInfo::uId) > 0;
}

HeroTeachLayer* UIHeroController::getHeroTeachLayer() const { return heroTeachLayer_; }

void UIHeroController::setHeroTeachLayer(HeroTeachLayer* layer) { heroTeachLayer_ = layer; }

void UIHeroController::addTeach(const std::string& key, Vec2 position) {
    // Without a teach layer the request is dropped and not kept for later, so callers need not ask
    // whether a lesson runs.
    if (heroTeachLayer_) heroTeachLayer_->addTeach(key, position);
}

void UIHeroController::showTeach(const std::string& key) {
    if (heroTeachLayer_) heroTeachLayer_->showTeach(key);
}

void UIHeroController::hideTeach(const std::string& key) {
    if (heroTeachLayer_) heroTeachLayer_->hideTeach(key);
}
