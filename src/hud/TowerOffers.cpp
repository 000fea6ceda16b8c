/*
 * Works out what the upper buttons of a tower's menu offer, and carries out or prices what follows
 * from them. offersOf chooses one kind of offer for the whole menu from the tower's level and
 * prototype, and small builders fill in price, range, lock and texts from the unit tables and the
 * level's limits. The player's wood plays no part in building an offer. advanceSkill checks
 * neither price nor lock, so its caller has to settle both first.
 */
#include "hud/TowerOffers.h"

#include "app/StatisticAdapter.h"
#include "arena/ArenaAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "framework/Format.h"
#include "hud/TowerIcons.h"
#include "skills/Skill.h"
#include "units/towers/Tower.h"
#include "units/towers/TowerProto.h"

namespace {

using Kind = TowerOffer::Kind;

/// The level at which the two evolutions of a kind are explained.
constexpr int kForkLevel = 2;

const TowerProperty* levelOf(const std::string& tower, int level) {
    return UnitFactory::getInstance()->getTowerProperty(tower, level);
}

// A tower without a limit entry may reach any level. With maxLevel 2, level 2 passes and level 3
// is locked.
bool mayReach(const std::string& tower, int level) {
    const TowerLimitInfo* limit = battle::level().getTowerLimitInfo(tower);
    return !limit || limit->maxLevel >= level;
}

TowerOffer makeOffer(Kind kind, const std::string& name, std::string picture) {
    TowerOffer offer;
    offer.kind = kind;
    offer.name = name;
    offer.picture = std::move(picture);
    return offer;
}

// Adds the extra range that the tower has now to the base range of the level it would reach. A
// level missing from the tables gives 0, which means no preview.
float rangeOn(const Tower& tower, const TowerProperty* level) {
    return level ? level->range.getValue() + tower.getExtraAttackRange() : 0;
}

TowerOffer upgradeOffer(const Tower& tower) {
    TowerOffer offer = makeOffer(Kind::Upgrade, tower.getName(), kUpgradeIcon);
    offer.price = tower.getUpgradePrice();
    offer.range = rangeOn(tower, levelOf(tower.getName(), tower.getLevel() + 1));
    offer.locked = !mayReach(tower.getName(), tower.getLevel() + 1);
    return offer;
}

// Leaves the offer unlocked and without texts; forkOffer adds both where two evolutions compete.
TowerOffer evolutionOffer(const Tower& tower, const Evolution& evolution) {
    TowerOffer offer = makeOffer(Kind::Evolution, evolution.name, getTowerIcon(evolution.name));
    offer.price = static_cast<int>(evolution.upgradePrice);
    offer.range = rangeOn(tower, levelOf(evolution.name, 1));
    return offer;
}

/// One of two evolutions.
TowerOffer forkOffer(const Tower& tower, const Evolution& evolution) {
    TowerOffer offer = evolutionOffer(tower, evolution);
    offer.locked = !mayReach(evolution.name, 1);
    // At other levels the keys stay empty, so the fork is offered without an explanation.
    if (const TowerProperty* target = levelOf(evolution.name, 1); target && tower.getLevel() == kForkLevel) {
        offer.titleKey = target->descNameKey;
        offer.descKey = target->descKey;
    }
    return offer;
}

TowerOffer hireOffer(const Hire& hire) {
    TowerOffer offer = makeOffer(Kind::Hire, hire.army, getArmyIcon(hire.army));
    offer.price = static_cast<int>(hire.price);
    offer.titleKey = hire.descNameKey;
    offer.descKey = hire.descKey;
    return offer;
}

TowerOffer skillOffer(const Tower& tower, const SkillInfo& info) {
    TowerOffer offer = makeOffer(Kind::Skill, info.name, getTowerSkillIcon(info.name));
    const TowerLimitInfo* limit = battle::level().getTowerLimitInfo(tower.getName());
    offer.locked = limit && !limit->skillEnabled;
    // Set even when the skill is missing, because an empty skillLevel marks an offer that isn't a
    // skill.
    offer.skillLevel = 0;
    const Skill* skill = tower.getSkill(info.name);
    if (!skill) return offer;

    const int level = skill->getLevel();
    const bool learned = skill->getEnabled();
    if (learned) offer.skillLevel = level;
    // A learned skill at level 1 of 3 costs the upgradePrice of level 1; one not yet learned costs
    // its own level's cost. At the maximum the price stays empty.
    if (level < info.getMaxLevel())
        offer.price = corvane::toInt(info.getProperty(level, learned ? "upgradePrice" : "cost"));
    // A skill without a range of its own previews the tower's present range.
    const int range = corvane::toInt(info.getProperty(level, "range"));
    offer.range = range != 0 ? range : tower.getAttackRange();
    // The text describes what the next purchase brings: level 2 for a skill learned at level 1,
    // level 1 for one still to be learned at level 1. The cap keeps a skill at 3 of 3 on the text
    // of level 3.
    const int explained = learned ? std::min(level + 1, skill->getMaxLevel()) : level;
    offer.titleKey = info.getDescNameKey(explained);
    offer.descKey = info.getDescKey(explained);
    return offer;
}

TowerOffers skillOffers(const Tower& tower, const std::vector<SkillInfo>& skills) {
    // Two skills take the outer slots and leave the top one empty; three fill the slots in order.
    // Other counts offer nothing.
    if (skills.size() != 2 && skills.size() != 3) return {};
    return {skillOffer(tower, skills.front()), skills.size() == 3 ? skillOffer(tower, skills[1]) : TowerOffer(),
            skillOffer(tower, skills.back())};
}

} // namespace

TowerOffers offersOf(const Tower& tower) {
    if (tower.getLevel() < tower.getMaxLevel()) return {TowerOffer(), upgradeOffer(tower), TowerOffer()};
    const TowerProto* proto = UnitFactory::getInstance()->getTowerProto(tower.getName());
    if (!proto) return {};

    const auto& evolutions = proto->evolutions;
    // One evolution takes the top slot, two take the outer ones. Other counts fall through to the
    // hires, and these count only as a pair; otherwise the skills are tried.
    if (evolutions.size() == 1) return {TowerOffer(), evolutionOffer(tower, evolutions[0]), TowerOffer()};
    if (evolutions.size() == 2) return {forkOffer(tower, evolutions[0]), TowerOffer(), forkOffer(tower, evolutions[1])};
    if (proto->hires.size() == 2) return {hireOffer(proto->hires[0]), TowerOffer(), hireOffer(proto->hires[1])};
    const TowerProperty* level = proto->getProperty(tower.getLevel());
    return level ? skillOffers(tower, level->getSkillInfos()) : TowerOffers();
}

// Does nothing when the tower lacks the skill or its present level doesn't list it. There is no
// check of the maximum level here: an offer without a price is the sign that a skill can't go
// higher.
void advanceSkill(Tower& tower, const std::string& name) {
    Skill* skill = tower.getSkill(name);
    const TowerProperty* level = levelOf(tower.getName(), tower.getLevel());
    if (!skill || !level) return;
    const auto info = std::ranges::find(level->getSkillInfos(), name, &SkillInfo::name);
    if (info == level->getSkillInfos().end()) return;

    // The first purchase only enables the skill at the level it already has; later ones set it up
    // again one level higher. The tower and the statistics are told afterwards, so that they read
    // the new level.
    if (skill->getEnabled()) skill->init(*info, skill->getLevel() + 1);
    skill->setEnabled(true);
    tower.onSkillUpdated(name);
    StatisticAdapter::learnTowerSkill(name, skill->getLevel(), battle::level().name);
}

int sellPriceOf(const Tower& tower) { return battle::isPVPEdit() ? arenaCostOf(tower) : tower.getSellPrice(); }

int arenaCostOf(const Tower& tower) {
    std::map<std::string, int> learned;
    // Hidden skills and those not learned add nothing to the cost. A skill learned to level 2 is
    // passed on as its name with 2.
    for (const auto& [name, skill] : tower.getSkills())
        if (!skill->getHidden() && skill->getEnabled() && skill->getLevel() > 0) learned[name] = skill->getLevel();
    return ArenaAdapter::getTowerCost(tower.getName(), tower.getLevel(), learned);
}
