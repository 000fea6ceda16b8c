/*
 * Fills the battle's build sites with towers and keeps those towers in one table, looked up by id.
 * Each tower enters through `buildTower`, which claims a portal, and leaves through `tearDown`,
 * which frees it; replacing runs the second and then the first on the same site. At the start of a
 * battle `init` builds level-1 towers from the arena defences or the level's list, then raises
 * them and switches on their skills. The portal state is what keeps two towers off one site, so
 * the order of claiming and freeing matters.
 */
#include "units/towers/TowerController.h"

#include "app/StatisticAdapter.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/Portal.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "hud/MenuLayer.h"
#include "hud/UnitInfoBoard.h"
#include "skills/tower/Miner.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/CannonTower.h"

using namespace engine;
using corvane::cvlog;

namespace {

constexpr int kPresetSkillLevel = 3;

const std::string& levelName() { return battle::level().name; }

void reportBuilt(const Tower& tower) { StatisticAdapter::buildTower(tower.getName(), tower.getLevel(), levelName()); }

/// Switches on each skill of the tower's level for which `levelOf` gives a positive level.
void restoreSkills(Tower& tower, const TowerProperty* property, const std::function<int(const Skill&)>& levelOf) {
    // Does nothing for a level without a record. A skill that the record lists but the tower lacks
    // counts as level 0, so it is passed over like one that `levelOf` turns down.
    if (!property) return;
    for (const SkillInfo& info : property->skillInfos) {
        Skill* skill = tower.getSkill(info.name);
        const int level = skill ? levelOf(*skill) : 0;
        if (level <= 0) continue;
        skill->setEnabled(true);
        skill->init(info, level);
        tower.onSkillUpdated(info.name);
    }
}

UnitInfoBoard* infoBoard() {
    const MenuLayer* menu = battle::scene().getMenuLayer();
    return menu ? menu->getUnitInfoBoard() : nullptr;
}

bool isInfoBoardShowing() { return infoBoard() && infoBoard()->isDisplaying(); }

/// Raises a tower that the battle starts with, without the figures that a player's upgrade shows.
void upgradeUnseen(Tower& tower) {
    // Read before the upgrade, which can bring the board up: a board that was already open stays
    // open, and one that the upgrade opened is hidden again.
    const bool wasShowing = isInfoBoardShowing();
    tower.upgrade();
    if (!wasShowing && infoBoard()) infoBoard()->hide();
}

// Like a preset tower, a saved one is raised by one level at the most.
void restore(Tower& tower, const ArenaTower& saved) {
    std::optional<Vec2> point;
    // A saved point counts only if both coordinates are positive, so (0, 300) is taken as no point
    // at all.
    if (saved.assPosX > 0 && saved.assPosY > 0) point = Vec2(saved.assPosX, saved.assPosY);
    // Both sides' points are saved in the same half of the field, so Red's is mirrored to its own.
    if (point && tower.getpvpFT() == PVPFaction::Red) point = mirrorInArena(*point);
    if (auto* barracks = dynamic_cast<BarracksTower*>(&tower); barracks && point) {
        barracks->setAssamblePositions({*point, *point, *point});
    }
    // `buildTower` makes level-1 towers, so one saved at level 1 ends here with its skills
    // untouched. The rally point is set above this check so that a level-1 barracks gets it too.
    if (saved.level <= tower.getLevel()) return;
    upgradeUnseen(tower);
    // A skill that the save does not name yields 0 and is left as it is.
    restoreSkills(tower, tower.getProperty(), [&saved](const Skill& skill) {
        const auto found = saved.skills.find(skill.getName());
        return found != saved.skills.end() ? found->second : 0;
    });
    // Comes after `restoreSkills`, which may be what enables the miner.
    if (auto* miner = tower.getEnabledSkill<Miner>(Miner::kName); miner && point) miner->setMineBuryPos(*point);
}

} // namespace

void TowerController::init() {
    if (battle::isPVP()) {
        buildDefense(ArenaMgr::getInstance()->getMyDefense(), PVPFaction::Blue);
        buildDefense(ArenaMgr::getInstance()->getEnemyDefense(), PVPFaction::Red);
    } else if (battle::isPVPEdit()) {
        // While the defence is edited only the player's own towers stand, and with no side, so
        // neither sites nor points are moved to Red's half.
        buildDefense(ArenaMgr::getInstance()->getMyDefense(), PVPFaction::None);
    } else {
        buildPresetTowers();
    }
}

void TowerController::buildDefense(const ArenaDefense& defense, PVPFaction side) {
    for (const ArenaTower& saved : defense.towers) {
        // Red's sites follow Blue's in the battle's numbering: saved portal 2 stays 2 for Blue and
        // becomes 2 + `kArenaSitesPerSide` for Red.
        const int portalIndex = saved.portal + (side == PVPFaction::Red ? kArenaSitesPerSide : 0);
        if (Tower* tower = buildTower(saved.name, portalIndex, false, nullptr, side)) restore(*tower, saved);
    }
}

void TowerController::buildPresetTowers() {
    for (const TowerInfo& info : battle::level().towers) {
        Tower* tower = buildTower(info.name, info.portalIndex, false, &info.extProperty);
        if (!tower) continue;
        tower->setPVPFT(info.pvpFT);
        // The portal needs no null check, as `buildTower` returns a tower only where it found one.
        if (!info.portalVisible) battle::portal(info.portalIndex)->setVisible(false);
        if (info.level <= tower->getLevel()) continue;
        upgradeUnseen(*tower);
        if (!info.skillEnabled) continue;
        // The record is fetched after the upgrade, so it lists the skills of the new level. A
        // skill that is already enabled yields 0 and keeps its level; the others start at level 3.
        restoreSkills(*tower, UnitFactory::getInstance()->getTowerProperty(info.name, tower->getLevel()),
                      [](const Skill& skill) { return skill.getEnabled() ? 0 : kPresetSkillLevel; });
    }
}

void TowerController::update(float dt) {
    for (Tower* tower : towers_) tower->update(dt);
}

Tower* TowerController::buildTower(const std::string& name, int portalIndex, bool construct,
                                   const PropertyMap* extProperty, PVPFaction side) {
    cvlog("TowerController::buildTower --> %s, portalIndex = %d", name, portalIndex);
    Portal* portal = battle::portal(portalIndex);
    // The site needs both a portal and a position; with either missing, no tower is created.
    if (!portal || !battle::sitePosition(portalIndex)) {
        cvlog("error, wrong portal index");
        return nullptr;
    }
    Tower* tower = UnitFactory::getInstance()->createTower(name, 1, extProperty, side);
    if (!tower) return nullptr;
    if (portal->getPortalState() != PortalState::Empty) {
        cvlog("error, portal not empty!");
        return nullptr;
    }
    // Claimed before `born`, so from here on another build on this site is refused, even for a
    // tower that stands at once.
    portal->setPortalState(PortalState::UnderConstruction);
    tower->setPortalIndex(portalIndex);
    tower->setNeedConstruct(construct);
    tower->born();
    towers_.insert(tower->getID(), tower);
    battle::unitLayer()->addChild(tower->getNode(), kTowerZ);
    // Preset, saved and replacement towers come with `construct` false, so they make no sound and
    // are not counted here; `replaceTower` reports its own.
    if (construct) {
        corvane::playEffect("ui_build_tower");
        reportBuilt(*tower);
    }
    return tower;
}

void TowerController::sellTower(int id) {
    Tower* tower = towers_.find(id);
    if (!tower) return;
    cvlog("TowerController::sellTower --> %d, portalIndex = %d", id, tower->getPortalIndex());
    // The animation and the report take their data from the tower, so both come before it is torn
    // down.
    Unit::addAutoRemoveAnimation("selltower", tower->getPosition());
    StatisticAdapter::sellTower(tower->getName(), tower->getLevel(), levelName());
    tearDown(*tower);
}

void TowerController::upgradeTower(int id, int portalIndex) {
    cvlog("TowerController::upgradeTower --> %d, portalIndex = %d", id, portalIndex);
    Tower* tower = towers_.find(id);
    // At the top level nothing happens and nothing is reported. `portalIndex` serves only the log.
    if (!tower || tower->getLevel() >= tower->getMaxLevel()) return;
    tower->upgrade();
    reportBuilt(*tower);
}

void TowerController::replaceTower(int id, const std::string& name, int portalIndex) {
    cvlog("TowerController::replaceTower --> %d, portalIndex = %d", id, portalIndex);
    const auto* oldBarracks = dynamic_cast<BarracksTower*>(towers_.find(id));
    // Copied before the old tower goes. An unknown id or another kind of tower gives an empty
    // list.
    const auto rallyPoints = oldBarracks ? oldBarracks->getAssamblePositions() : std::vector<Vec2>();
    // The old tower has to go first, because `buildTower` turns down a portal that is not empty.
    removeTower(id);
    Tower* tower = buildTower(name, portalIndex, false);
    if (!tower) return;
    if (auto* barracks = dynamic_cast<BarracksTower*>(tower)) barracks->setAssamblePositions(rallyPoints);
    reportBuilt(*tower);
    // An open board may still show the tower just removed, so the new one takes it over.
    if (isInfoBoardShowing()) tower->showInfo();
}

void TowerController::removeTower(int id) {
    Tower* tower = towers_.find(id);
    if (!tower) return;
    cvlog("TowerController::removeTower --> %d, portalIndex = %d", id, tower->getPortalIndex());
    tearDown(*tower);
}

void TowerController::removeAllTowers() {
    for (const Tower* tower : towers_) removeTower(tower->getID());
}

void TowerController::tearDown(Tower& tower) {
    // Frees the site, so that `buildTower` accepts it again at once, as `replaceTower` needs.
    if (Portal* portal = battle::portal(tower.getPortalIndex())) portal->setPortalState(PortalState::Empty);
    tower.die();
    tower.removeNode();
    keepForFrame(&tower); // one of its own skills or touches may be what removes it
    towers_.erase(tower.getID());
}

Tower* TowerController::getTowerAtPortalIndex(int portalIndex) const {
    return towers_.findIf([portalIndex](const Tower& tower) { return tower.getPortalIndex() == portalIndex; });
}

std::vector<Tower*> TowerController::searchTowersInRange(Vec2 center, float radius, PVPFaction excludedSide) const {
    std::vector<Tower*> found;
    for (Tower* tower : towers_.scan()) {
        if (tower->isDead() || !tower->getNode() || tower->getTowerState() == TowerState::Building) continue;
        if (tower->getIsNeutral() || isExcluded(tower->getpvpFT(), excludedSide)) continue;
        // `kAnyDistance` is matched exactly and skips the distance test, so `center` then plays no
        // part.
        if (radius == kAnyDistance || isInRange(center, radius, tower->getPosition())) found.push_back(tower);
    }
    return found;
}
