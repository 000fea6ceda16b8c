/*
 * Decides whether a tutorial step is due and keeps the record of finished ones. Each key belongs
 * to a gate in kGates, whose condition reads the campaign level, the mode settings, the pets or
 * the running battle afresh on every question. A step is due when its gate is open and its stored
 * flag has not been cleared, so progress alone can end a step that was never finished.
 */
#include "tutorial/TutorialAdapter.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "app/GlobalConfig.h"
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "engine/Engine.h"
#include "framework/CVUserDefault.h"
#include "pets/PetSystem.h"
#include "ui/campaign/LevelTunables.h"

using namespace corvane;
using namespace engine;

namespace {

using namespace TutorialKey;

/// Steps that share the moment at which they become due.
struct Gate {
    std::function<bool()> isOpen;
    std::vector<std::string_view> keys;
};

// The match is exact: steps for level 1 are no longer due once the level is 2.
auto atLevel(int level) {
    return [=] { return LevelTunables::getCurrentGlobalLevel() == level; };
}

/// A mode of the mode screen: the switch that can turn it off, and the campaign level that opens it.
struct Mode {
    const char* switchKey;
    const char* limitKey;
};

constexpr Mode kDailyTasks{"open_Daily_tasks", "Daily_tasks_limit_level"};
constexpr Mode kExpedition{"open_Expedition", "Expedition_limit_level"};
constexpr Mode kEndlessTrial{"open_Endless_tria", "Endless_tria_limit_level"};
constexpr Mode kArena{"open_Arena", "Arena_limit_level"};

/// Negative while the mode is locked or switched off.
float levelsPastUnlock(const Mode& mode) {
    // With a limit of 3, level 3 gives 0 and level 5 gives 2. A mode that is switched off gives -1
    // at any level.
    const auto* config = GlobalConfigAdapter::getInstance();
    if (!config->getBoolValue(mode.switchKey)) return -1;
    return static_cast<float>(LevelTunables::getCurrentGlobalLevel()) - config->getFloatValue(mode.limitKey);
}

auto fromUnlock(const Mode& mode) {
    // The lambda keeps a reference, so the mode must live as long as kGates; a temporary would
    // dangle.
    return [&mode] { return levelsPastUnlock(mode) >= 0; };
}

constexpr int kPetLessonLevel = 4;

// With no pets at all this is false, so the steps for giving one wait until a pet without a hero
// exists.
bool canGivePet() {
    return atLevel(kPetLessonLevel)() && std::ranges::any_of(PetSystem::getInstance()->getPetInfos(),
                                                             [](const PetInfo* pet) { return pet->bindHero.empty(); });
}

auto inBattle(int levelIndex) {
    // The instance is checked first, so a question asked from a menu never reaches getInstance.
    return [=] { return BattleMgr::hasInstance() && BattleMgr::getInstance()->getLevelIndex() == levelIndex; };
}

// The first gate that lists a key decides, so a key belongs in one gate only. The daily task step
// compares with 0 and is due just on the level that unlocks the mode, while the other modes stay
// open from their unlock onwards.
const Gate kGates[] = {
    {[] { return true; }, {kLanguage}},
    {atLevel(0), {kSelectBattleMode, kSelectFirstLevel, kSelectSublevel}},
    {atLevel(1),
     {kSelectSecondLevel, kSelectSecondSublevel, kSelectTalent, kSelectTalentTower, kSelectTalentItem, kUpgradeTalent,
      kExitTalent}},
    {atLevel(2),
     {kEnterHero, kBattleHero, kSelectHeroSkill, kSelectSkillItem, kUpgradeSkillItem, kSelectHeroEquipment,
      kSelectEquipmentItem, kUpgradeEquipmentItem, kEnterHeroBag, kBuyEquipmentFragement}},
    {atLevel(kPetLessonLevel), {kEnterPet, kIncubateEgg, kSelectComposeBtn, kComposePet, kComposeRule, kExitPet}},
    {canGivePet, {kEnterHeroChoosePet, kEnterChoosePet, kChoosePet, kExitChoosePet}},
    {[] { return levelsPastUnlock(kDailyTasks) == 0; }, {kDailyTaskMode}},
    {fromUnlock(kExpedition), {kStartTaskMode}},
    {fromUnlock(kEndlessTrial), {kStartEndlessMode, kStartEndlessFirstLevel, kEndlessToSelectHero, kEndlessSelectHero}},
    {fromUnlock(kArena),
     {kStartPvpMode, kPvpRule, kPvpToSelectHero, kPvpSelectHero, kPvpToSelectSkill, kPvpSelectSkill, kPvpEdit,
      kPvpChoosePlayer, kPvpToBattle}},
    {inBattle(1),
     {kFirstBattle, kFirstBuild, kFirstConfirmBuild, kFirstUpgrade, kFirstConfirmUpgrade, kSecondBattle, kSecondBuild,
      kSecondConfirmBuild, kEnemyDestination, kCallSolider, kManaRecover, kNextWave, kWood, kLife, kWave, kSpeedUp}},
    {inBattle(2), {kSelectHero, kBuildCannon, kFreeze}},
    {inBattle(3), {kBuildBarracks, kAssambleArmy, kFireRain}},
    {inBattle(4), {kPropBag, kBuildMagicTower}},
    {inBattle(7), {kNeutralArrow}},
    {inBattle(LevelAdapter::kPVPEditLevel), {kPvpEditBuild}},
    {inBattle(LevelAdapter::kPVPLevel), {kPvpFight}},
};

} // namespace

bool TutorialAdapter::needTutorial(const std::string& key) {
    // No step is due during this animation, whatever its gate or flag says.
    if (BattleMgr::hasInstance() && BattleMgr::getInstance()->getIsFirstPlayAnimation()) return false;

    const auto* gate =
        std::ranges::find_if(kGates, [&](const Gate& each) { return std::ranges::count(each.keys, key); });
    // A key without a gate is never due. A flag that was never stored reads as true, so new
    // players see the step.
    return gate != std::end(kGates) && gate->isOpen() && CVUserDefault::getBoolForKey(key, true);
}

// The flag means "still to be shown", which is why finishing stores false.
void TutorialAdapter::finishTutorial(const std::string& key) { CVUserDefault::setBoolForKey(key, false); }

// Restores only the flag; the gate of the key must still be open for the step to return.
void TutorialAdapter::resetTutorial(const std::string& key) { CVUserDefault::setBoolForKey(key, true); }

void TutorialAdapter::remove_shadowLayer(Node* parent) {
    // Looks among direct children only, and does nothing if there is no overlay.
    if (Node* overlay = parent->getChildByTag(kLayerTag)) overlay->removeFromParent();
}
