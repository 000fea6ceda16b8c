/*
 * Holds the battle's heroes from placement to removal. init produces the preset heroes and, in an
 * arena battle, the saved opponents; then it counts survivors, hands out pets and times the
 * entrance, in that order because the later steps go through heroes_. The ways of producing a hero
 * meet in enlist, which gives it a position, a birth, a table entry and a place on the unit layer.
 * After that update steps the heroes, while disposeDead turns spent hit points or life time into
 * death and later removal. Searches and experience sharing read the same table.
 */
#include "units/heroes/HeroController.h"

#include "app/StatisticAdapter.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapController.h"
#include "battle/map/MapInfo.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/FileStorage.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "pets/Pet.h"
#include "pets/PetController.h"
#include "pets/PetSystem.h"
#include "units/heroes/Hero.h"

using namespace engine;
using corvane::cvlog;

namespace {

bool isArena() { return battle::isPVP() || battle::isPVPEdit(); }

bool isMain(const Hero* hero) { return HeroController::isMainHero(hero->getName()); }

bool isFound(const Hero& hero, Vec2 center, float radius, bool includeHidden, PVPFaction excludedSide) {
    return hero.isFoundBy(center, radius, includeHidden, excludedSide) && !hero.getIsNeutral();
}

bool isWalking(const Hero* hero) { return hero->getRoleState() == RoleState::Walking; }

/// The unique id of the pet bound to the hero; empty for none.
std::string boundPetOf(const Hero& hero) {
    // Heroes outside the red side look their pet up in the player's own PetSystem. A red hero has
    // one just in an arena battle, taken from the opponent's saved defence, where an empty petName
    // means none.
    if (hero.getpvpFT() != PVPFaction::Red) {
        const PetInfo* pet = PetSystem::getInstance()->getBindPetInfoForHero(hero.getName());
        return pet ? pet->uId : "";
    }
    if (!battle::isPVP()) return {};
    const auto& opponents = ArenaMgr::getInstance()->getEnemyDefense().heroes;
    const auto saved = std::ranges::find(opponents, hero.getName(), &ArenaHeroes::name);
    return saved != opponents.end() && !saved->petName.empty() ? saved->petUId : "";
}

} // namespace

bool HeroController::isMainHero(const std::string& name) {
    const auto& names = UnitFactory::getInstance()->getMainHeroNames();
    return std::ranges::find(names, name) != names.end();
}

void HeroController::init() {
    for (const HeroInfo& info : BattleMgr::getInstance()->getPresetHeroes()) produceHero(info);
    if (battle::isPVP()) produceOpponents();
    // The mission's number is taken from the survivors actually placed, so the heroes must be
    // produced first. From then on remove lowers the count shown in the HUD.
    if (LevelMission* mission = battle::level().missionOfKind(LevelMission::Kind::ProtectSurvivors)) {
        mission->count = std::ranges::count_if(heroes_.scan(), &Hero::getIsSurvivors);
    }
    adoptPets();
    if (!isArena()) scheduleEntrance();
}

void HeroController::produceOpponents() {
    const auto& presets = battle::level().heroes;
    auto preset = presets.begin();
    for (const ArenaHeroes& saved : ArenaMgr::getInstance()->getEnemyDefense().heroes) {
        Vec2 position(saved.posX, saved.posY);
        // A -1 in either coordinate means no saved place. The preset iterator advances just for
        // such heroes: if the second of three has no place, it gets the first preset. Once the
        // presets run out, (240, 330) serves. The result is mirrored either way.
        if (saved.posX == -1 || saved.posY == -1)
            position = preset != presets.end() ? preset++->position : Vec2(240, 330);
        produceHero(saved.name, mirrorInArena(position), saved.level, PVPFaction::Red);
    }
}

void HeroController::scheduleEntrance() {
    constexpr float kOpening = 0.3f;
    int count = 0;
    for (Hero* hero : heroes_.scan() | std::views::filter(isMain)) {
        hero->getNode()->setVisible(false);
        // Main heroes appear at 0.3, 0.45, 0.6 seconds and so on, with the sound at 0.8. The
        // callback keeps the id and not the pointer, because the hero may be gone by then;
        // showEntrance looks it up again.
        runAfterBattleDelay(kOpening + 0.15f * count++, call([id = hero->getID()] { showEntrance(id); }));
    }
    runAfterBattleDelay(kOpening + 0.5f, call([] { battle::heroes().playEntranceSound(); }));
}

void HeroController::showEntrance(int heroId) {
    const Hero* hero = battle::heroes().heroes_.find(heroId);
    if (!hero || !hero->getNode()) return;
    hero->getNode()->setVisible(true);
    animateHero(hero);
}

void HeroController::animateHero(const Hero* hero) {
    if (!hero) return;
    Unit::addAutoRemoveAnimation("hero_show_" + hero->getName(), hero->getPosition());
    Unit::addAutoRemoveAnimation("hero_birth", hero->getFootPoint());
}

void HeroController::playEntranceSound() const {
    std::vector<Hero*> heroes;
    std::ranges::copy(heroes_.scan(), std::back_inserter(heroes));
    // Shuffled so that the first main hero found is a random one; a single hero is heard, however
    // many enter.
    corvane::makeOrderless(heroes, battleRand);
    if (const auto first = std::ranges::find_if(heroes, isMain); first != heroes.end()) {
        corvane::playEffect("hero_show_" + (*first)->getName());
    }
}

Hero* HeroController::produceHero(const std::string& name, Vec2 position, int level, PVPFaction side) {
    cvlog("HeroController::produceHero --> %s, pos{%.0f, %.0f}", name, position.x, position.y);
    Hero* hero = UnitFactory::getInstance()->createHero(name, level, side);
    if (!hero) return nullptr;
    enlist(*hero, position);
    // Statistics and the avatar are for main heroes outside the red side. This follows enlist, so
    // the hero is already in the table when the menu gets its id.
    if (isMain(hero) && side != PVPFaction::Red) {
        StatisticAdapter::heroShow(name, FileStorage::getHeroLevel(name), battle::level().name);
        battle::menu().addHeroAvatar(hero->getID());
    }
    return hero;
}

Hero* HeroController::produceNPCHero(const std::string& name, Vec2 position, int level, PVPFaction side) {
    cvlog("HeroController::produceNPCHero --> %s", name);
    Hero* hero = UnitFactory::getInstance()->createHero(name, level, side);
    if (!hero) return nullptr;
    // Both flags are set before enlist, so the hero is born and enters the table already marked as
    // beyond the player's command.
    hero->setIsNPC(true);
    hero->setCanFollowUserOrder(false);
    enlist(*hero, position);
    return hero;
}

// The position comes before born, which records it as the post. In the other order the hero would
// walk off to wherever it stood before.
void HeroController::enlist(Hero& hero, Vec2 position) {
    hero.setPosition(position);
    hero.born();
    heroes_.insert(hero.getID(), &hero);
    addToUnitLayer(hero.getNode(), position, kHeroZ);
}

Hero* HeroController::produceHero(const std::string& name, int roadIndex, int pointIndex, int level, bool npc,
                                  PVPFaction side) {
    const auto& roads = BattleMgr::getInstance()->getMapInfo()->getRoads();
    const bool hasRoad = roadIndex >= 0 && roadIndex < std::ssize(roads);
    // The road is checked first, as the point's limit is read from that road. The log names the
    // index that failed, and the road counts first if both are wrong.
    if (!hasRoad || pointIndex < 0 || pointIndex >= std::ssize(roads[roadIndex].points)) {
        cvlog("produceHero error, wrong %s --> ri = %d, pi = %d", hasRoad ? "pointIndex" : "roadIndex", roadIndex,
              pointIndex);
        return nullptr;
    }
    return produce(name, roads[roadIndex].points[pointIndex].position, level, npc, side);
}

Hero* HeroController::produce(const std::string& name, Vec2 position, int level, bool npc, PVPFaction side) {
    return npc ? produceNPCHero(name, position, level, side) : produceHero(name, position, level, side);
}

Hero* HeroController::produceHero(const HeroInfo& info) {
    // A -1 for either index means the hero is placed by its coordinates. isSurvivors doubles as
    // the NPC flag, so a survivor gets no avatar and takes no orders.
    Hero* hero =
        info.roadIndex == -1 || info.pointIndex == -1
            ? produce(info.name, info.position, info.level, info.isSurvivors, PVPFaction::None)
            : produceHero(info.name, info.roadIndex, info.pointIndex, info.level, info.isSurvivors, PVPFaction::None);
    if (!hero) return nullptr;
    // The side is set after production, so whatever produceHero decides by side was decided for
    // PVPFaction::None.
    hero->setPVPFT(info.pvpFT);
    hero->setIsSurvivors(info.isSurvivors);
    hero->setRoleOrientation(info.flipX ? RoleOrientation::Right : RoleOrientation::Left);
    return hero;
}

void HeroController::adoptPets() {
    const auto pets = BattleMgr::getInstance()->getPetController()->getPets() | std::views::values;
    for (const Hero* hero : heroes_.scan()) {
        const auto found = std::ranges::find(pets, boundPetOf(*hero), [](const auto& pet) { return pet->getUId(); });
        if (found == pets.end()) continue;
        Pet& pet = **found;
        pet.setHeroId(hero->getID());
        pet.placeAt(hero->getPosition() + pet.getStandOffset());
        if (pet.isFlying() && pet.getNode()) {
            // The scaled height is negated and lowered by one: at an art scale of 1, a pet 40
            // above its hero gets -41.
            pet.getNode()->setSortOffset(static_cast<int>(-artScale() * pet.getStandOffset().y - 1));
        }
    }
}

void HeroController::update(float dt) {
    for (Hero* hero : heroes_) hero->update(dt);
}

// The order of the cases matters. A hero that has run out of life time, or is Dead with no reborn
// cooldown, is removed; other dead heroes are passed over, so die is not called on them again.
// Lost hit points come before a spent life time, so a hero with both dies instead of expiring. A
// hero that expires here is removed on the next pass. remove erases from heroes_ inside this loop,
// so the table has to allow that.
void HeroController::disposeDead() {
    for (Hero* hero : heroes_) {
        if ((hero->getRoleState() == RoleState::Dead && hero->getRebornCD() <= 0) || hero->getRunOutOfLifeTime()) {
            remove(*hero);
        } else if (hero->isDead()) {
            continue;
        } else if (hero->getHPLeft() <= Role::kFatalHP) {
            hero->die();
        } else if (hero->getLifeTime() < 0 && hero->getLifeTime() != Hero::kImmortal) {
            hero->runOutOfLifeTime();
        }
    }
}

void HeroController::remove(Hero& hero) {
    // The HUD counts down just for survivors, and just when the level has a mission to protect
    // them.
    if (hero.getIsSurvivors() && battle::level().missionOfKind(LevelMission::Kind::ProtectSurvivors)) {
        HUDInfo* hud = battle::menu().getHUD();
        hud->setMissionCount(hud->getMissionCount() - 1);
    }
    hero.removeNode();
    heroes_.erase(hero.getID());
}

Vec2 HeroController::getPVPBasePos(PVPFaction side) const {
    const Hero* base =
        heroes_.findIf([side](const Hero& hero) { return hero.getpvpFT() == side && hero.getName() == "PVPBase"; });
    // A side without a base gets the fixed point (288, 288).
    return base ? base->getPosition() : Vec2(288, 288);
}

// Gives the first match in the table's order, which need not be the nearest hero.
Hero* HeroController::searchHeroInRange(Vec2 center, float radius, bool includeHidden, bool reachableOnly,
                                        PVPFaction excludedSide) const {
    return heroes_.findIf([&](const Hero& hero) {
        return isFound(hero, center, radius, includeHidden, excludedSide) && !isWalking(&hero) &&
               (!reachableOnly || battle::map().isReachable(hero.getPosition()));
    });
}

std::vector<Hero*> HeroController::searchHeroesInRange(Vec2 center, float radius, bool includeHidden,
                                                       PVPFaction excludedSide) const {
    auto found = searchHeroesInRangeWithWalking(center, radius, includeHidden, excludedSide);
    std::erase_if(found, isWalking);
    return found;
}

std::vector<Hero*> HeroController::searchHeroesInRangeWithWalking(Vec2 center, float radius, bool includeHidden,
                                                                  PVPFaction excludedSide) const {
    std::vector<Hero*> found;
    for (Hero* hero : heroes_.scan()) {
        if (isFound(*hero, center, radius, includeHidden, excludedSide)) found.push_back(hero);
    }
    return found;
}

void HeroController::gainHeroExp(Vec2 position, int amount) {
    if (isArena()) return;
    std::vector<Hero*> nearby;
    for (Hero* hero : heroes_.scan()) {
        if (hero->getIsNPC() || hero->isDead()) continue;
        const int range = battle::menu().getHUD()->getExpRange() + hero->getExtExpRange();
        // The HUD's range and the hero's own bonus add up: 100 and 20 reach to just under 120.
        // Squares are compared, which saves a root.
        if (hero->getPosition().distanceSquared(position) < range * range) nearby.push_back(hero);
    }
    // The heroes are gathered first because the share depends on their number: 100 among three
    // gives 33.3 each, the cast keeping the fraction. A hero at its top level still counts in the
    // division, and gainExp drops its share. With nobody near, the loop does not run and nothing
    // is divided.
    for (Hero* hero : nearby) hero->gainExp(static_cast<float>(amount) / nearby.size());
}

// levelUp saves at each new level; this keeps the progress made since. The fraction is cut off, so
// 35.9 is stored as 35. Arena battles, and the editing of an arena defence, save nothing.
void HeroController::flushHeroExp() const {
    if (isArena()) return;
    for (const Hero* hero : heroes_.scan() | std::views::filter(isMain)) {
        FileStorage::setHeroLevel(hero->getName(), hero->getLevel());
        FileStorage::setHeroTotalEXP(hero->getName(), static_cast<int>(hero->getExp()));
    }
}
