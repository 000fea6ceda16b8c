/*
 * Keeps one boolean for each unit in CVUserDefault and decides by it whether a battle still has to
 * introduce that unit. Pets, heroes and enemies go the same way: stop in the intro battle or if
 * the unit is met, mark it, then open the popup. Tower cards depend on the level table instead and
 * neither read nor set a flag; unlockTower() and unlockTowersOf() do the marking. The popups
 * gather in one container of the battle scene.
 */
#include "ui/handbook/HandbookAdapter.h"

#include <algorithm>
#include <map>
#include <set>

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "engine/Engine.h"
#include "framework/CVUserDefault.h"
#include "framework/Game.h"
#include "hud/UnitUnlockLayer.h"
#include "pets/screens/PetPromptLayer.h"
#include "ui/handbook/UnitType.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr int kPopupContainerZ = 10;

// The card a level shows and the towers on it. `second` keeps its default where a level introduces
// a single tower.
struct TowerIntroduction {
    UnitType card;
    const char* first;
    const char* second = "";
};

/// By level index.
const std::map<int, TowerIntroduction> kTowerIntroductions{
    {1, {UnitType::Tower, "bunker"}},
    {3, {UnitType::Tower, "barracks"}},
    {4, {UnitType::Tower, "magicTower"}},
    {5, {UnitType::Tower, "alchemist_lab", "flying_fortress"}},
    {6, {UnitType::Tower, "super_cannons", "artillery"}},
    {7, {UnitType::Tower, "steel_works", "steam_works"}},
    {8, {UnitType::Tower, "power_tower", "black_arts_tower"}},
    {9, {UnitType::TowerSkills, "alchemist_lab"}},
    {10, {UnitType::TowerSkills, "flying_fortress"}},
    {11, {UnitType::TowerSkills, "super_cannons"}},
    {12, {UnitType::TowerSkills, "artillery"}},
    {13, {UnitType::SpecialTower, "barbarianTriple"}},
    {14, {UnitType::TowerSkills, "steam_works"}},
    {15, {UnitType::TowerSkills, "power_tower"}},
    {16, {UnitType::TowerSkills, "black_arts_tower"}},
    {22, {UnitType::SpecialTower, "wareHouse"}},
    {25, {UnitType::SpecialTower, "church"}},
    {106, {UnitType::SpecialTower, "energy_tower"}},
};

/// By the index of the level whose victory brings them.
const std::map<int, std::vector<std::string>> kTowerUnlocks{
    {1, {"bunker"}},
    {2, {"cannon"}},
    {3, {"barracks"}},
    {4, {"magicTower"}},
    {5, {"alchemist_lab", "flying_fortress"}},
    {6, {"super_cannons", "artillery"}},
    {7, {"steel_works", "steam_works"}},
    {8, {"power_tower", "black_arts_tower"}},
};

// enemyShow() tests this set before it marks anything, so these enemies get no popup and are not
// recorded as met by it either.
const std::set<std::string> kUnannouncedEnemies{"Blank_knight", "WDBoss", "WDBossLeg", "WDBossHead", "WDBossSmallHead"};
// These share the prompt and the flag of the slime. Once any of them or the slime itself has been
// introduced, the others stay silent.
const std::set<std::string> kPetsIntroducedAsSlime{"turtle", "stonebaby", "imp", "gollum"};

// A key that was never written reads as not met. Pets, enemies and towers share these keys, so a
// name used by two of them would share one flag.
bool isMet(const std::string& name) { return CVUserDefault::getBoolForKey("unlock_" + name, false); }

void markMet(const std::string& name) { CVUserDefault::setBoolForKey("unlock_" + name, true); }

bool isIntroBattle() { return BattleMgr::getInstance()->getIsFirstPlayAnimation(); }

BattleScene& battleScene() { return *BattleMgr::getInstance()->getBattleScene(); }

/// Stacks a popup on those already open. One that could not be built is skipped, for nothing would resume the game.
bool openPopup(Node* popup) {
    if (!popup) return false;

    // The first popup creates the container, and later ones find it by its tag and join the same
    // stack.
    Node* container = battleScene().getChildByTag(HandbookAdapter::kPopupContainerTag);
    if (!container) {
        container = create<Layer>();
        battleScene().addChild(container, kPopupContainerZ, HandbookAdapter::kPopupContainerTag);
    }
    container->addChild(popup);
    // Has to follow addChild, so that the new popup is counted when the top one is picked.
    UnitUnlockLayer::showTopPopupOnly(*container);
    Game::getInstance()->pause();
    return true;
}

} // namespace

bool HandbookAdapter::isPetUnLocked(const std::string& name) { return isMet(name); }

// The prefix keeps heroes apart from other units of the same name: a hero "x" is stored under
// "unlock_hero_x".
bool HandbookAdapter::isHeroUnLocked(const std::string& name) { return isMet("hero_" + name); }

bool HandbookAdapter::isEnemyUnLocked(const std::string& name) { return isMet(name); }

bool HandbookAdapter::isTowerUnLocked(const std::string& name) { return isMet(name); }

void HandbookAdapter::unlockPet(const std::string& name) { markMet(name); }

void HandbookAdapter::unlockHero(const std::string& name) { markMet("hero_" + name); }

void HandbookAdapter::unlockEnemy(const std::string& name) { markMet(name); }

// Needs a battle scene to read the level from; unlockTowersOf() works without one.
void HandbookAdapter::unlockTower() { unlockTowersOf(battleScene().getLevelIndex()); }

void HandbookAdapter::unlockTowersOf(int levelIndex) {
    const auto towers = kTowerUnlocks.find(levelIndex);
    // Level 5 marks "alchemist_lab" and "flying_fortress". A level without an entry, such as 9,
    // changes nothing.
    if (towers != kTowerUnlocks.end()) std::ranges::for_each(towers->second, markMet);
}

void HandbookAdapter::petShow(const std::string& name) {
    const std::string kind = kPetsIntroducedAsSlime.contains(name) ? "slime" : name;
    if (isIntroBattle() || isPetUnLocked(kind)) return;
    // Marked before the popup opens, so a second call stops at the check above, even if the popup
    // could not be built.
    unlockPet(kind);
    openPopup(PetPromptLayer::create(kind));
}

void HandbookAdapter::heroShow(const std::string& name) {
    if (isIntroBattle() || isHeroUnLocked(name)) return;
    unlockHero(name);
    openPopup(UnitUnlockLayer::create(name, UnitType::Hero));
}

void HandbookAdapter::enemyShow(const std::string& name) {
    if (isIntroBattle() || isEnemyUnLocked(name) || kUnannouncedEnemies.contains(name)) return;
    unlockEnemy(name);
    openPopup(UnitUnlockLayer::create(name, UnitType::Enemy));
}

bool HandbookAdapter::towerShow() {
    // The level is read before the intro check, so a battle scene must exist in the intro battle
    // as well.
    const auto found = kTowerIntroductions.find(battleScene().getLevelIndex());
    if (isIntroBattle() || found == kTowerIntroductions.end()) return false;
    const auto& [card, first, second] = found->second;
    return openPopup(UnitUnlockLayer::create(first, second, card));
}
