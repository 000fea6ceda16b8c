/*
 * Turns battle events into progress on achievements. Each event is filtered by side, hero or kind
 * of enemy, and then goes through advance, which drops it in battles that do not count, or through
 * the stricter variant for arena editing. Kill streaks are the exception: they update the tunables
 * directly, so enemyDie checks the battle before it counts a kill. One death can advance several
 * achievements.
 */
#include "tasks/AchievementAdapter.h"

#include <cstdint>
#include <set>

#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "battle/Role.h"
#include "battle/UnitFactory.h"
#include "framework/FileStorage.h"
#include "framework/SysUtil.h"
#include "tasks/AchievementTunables.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/heroes/HeroProto.h"

namespace {

constexpr float kMarathonDistance = 10000;
constexpr int kTopHeroLevel = 99;
constexpr int kTopHeroesNeeded = 3;

/// The kills counted since some moment. Both streak achievements share it, and it runs on from battle to battle.
class KillStreak {
public:
    void countKill() {
        const auto now = SysUtil::currentTimeSeconds();
        // The clock starts at the first kill, not at the start of a battle.
        if (kills_++ == 0) start_ = now;
        judge(AchievementName::ShortKillStreak, 100, 10, now);
        judge(AchievementName::LongKillStreak, 300, 30, now);
    }

private:
    void judge(AchievementName name, int killsToBeat, int seconds, std::int64_t now) {
        // The time is looked at only once the count is beaten. With 100 kills to beat in 10
        // seconds and a start at second 50, the 101st kill counts at second 59. At second 60 the
        // streak starts over, with that kill as its first.
        if (kills_ <= killsToBeat || AchievementAdapter::isFinished(name)) return;
        if (now - start_ < seconds) {
            AchievementTunables::updateAndSave(name);
        } else {
            kills_ = 1;
            start_ = now;
        }
    }

    int kills_ = 0;
    std::int64_t start_ = 0;
};

int levelIndex() { return BattleMgr::getInstance()->getLevelIndex(); }

// Leaves out the first-play animation and PVP levels.
bool battleCounts() {
    return !BattleMgr::getInstance()->getIsFirstPlayAnimation() && !LevelAdapter::isPVP(levelIndex());
}

void advance(AchievementName name) {
    if (battleCounts()) AchievementTunables::updateAndSave(name);
}

/// For what a player could repeat for free while editing an arena defence.
void advanceUnlessEditing(AchievementName name) {
    if (!LevelAdapter::isPVPEdit(levelIndex())) advance(name);
}

/// Neither a boss that splits on death nor a part of the world boss is a trophy.
bool isTrophyBoss(const Role& role) {
    static const std::set<std::string> worldBossParts{"WDBoss", "WDBossLeg", "WDBossHead", "WDBossSmallHead"};
    const auto* enemy = dynamic_cast<const Enemy*>(&role);
    // The boss level must be above 2; a role that is not an Enemy fails the cast and is no trophy.
    return enemy && enemy->getBossLevel() > 2 && !enemy->getSkill("deathDivisive") &&
           !worldBossParts.contains(enemy->getName());
}

} // namespace

bool AchievementAdapter::isFinished(AchievementName name) { return AchievementTunables::isFinished(name); }

void AchievementAdapter::enemyKilledBy(const Role* enemy, HurtBy hurtBy) {
    // Deaths on the Red side earn nothing, here and in enemyDie.
    if (enemy->getpvpFT() == PVPFaction::Red) return;
    switch (hurtBy) {
        case HurtBy::FireRain: return advance(AchievementName::FireRainKills);
        case HurtBy::Poison: return advance(AchievementName::AlchemyKills);
        case HurtBy::SuperCannon: return advance(AchievementName::SuperCannonKills);
        case HurtBy::Lightning: return advance(AchievementName::LightningKills);
        case HurtBy::Gunner: return advance(AchievementName::GunKills);
        case HurtBy::Missile: return advance(AchievementName::MissileKills);
        case HurtBy::None: return;
    }
}

void AchievementAdapter::enemyDie(const Role* enemy) {
    // Tested here although advance tests it too, because countKill does not go through advance.
    if (enemy->getpvpFT() == PVPFaction::Red || !battleCounts()) return;

    using enum AchievementName;
    // Static, so the count outlives a single battle.
    static KillStreak streak;
    advance(Kills1);
    if (enemy->getSpeedModifyFactor() > 0) advance(HastedKills);
    if (enemy->getHiding()) advance(HiddenKills);
    streak.countKill();
    if (isTrophyBoss(*enemy)) advance(BossKills);
    if (enemy->getRoleType() == RoleType::Air) advance(FlyingKills);
    if (enemy->getName() == "Blank_knight") advance(BlankKnightKills);
    if (enemy->getName() == "Orc_minion") advance(OrcMinionKills);
    for (const auto tier : {Kills2, Kills3, Kills4}) advance(tier);
}

void AchievementAdapter::enemyFreezed() { advance(AchievementName::EnemiesFrozen); }

void AchievementAdapter::callSolider() { advance(AchievementName::SoldiersCalled); }

void AchievementAdapter::useProp() { advance(AchievementName::PropsUsed); }

void AchievementAdapter::heroShow(const Hero* hero) {
    if (HeroController::isMainHero(hero->getName())) advanceUnlessEditing(AchievementName::HeroesFielded);
}

void AchievementAdapter::heroBeenEaten(const Hero* hero) {
    if (HeroController::isMainHero(hero->getName())) advance(AchievementName::HeroEaten);
}

// Starts counting only when the hero passed in has reached level 99. The count then goes by the
// levels FileStorage returns, so the new level must be stored before this call to be included.
// With two main heroes at their prototype's top level nothing happens; with three the achievement
// advances.
void AchievementAdapter::heroLevelUp(const Hero* hero) {
    if (hero->getLevel() < kTopHeroLevel) return;

    int topHeroes = 0;
    for (const auto& name : UnitFactory::getInstance()->getMainHeroNames()) {
        const HeroProto* proto = UnitFactory::getInstance()->getHeroProto(name);
        // One missing prototype ends the whole count without progress, even if three heroes were
        // already found.
        if (!proto) return;
        if (FileStorage::getHeroLevel(name) >= proto->maxLevel) ++topHeroes;
    }
    if (topHeroes >= kTopHeroesNeeded) advance(AchievementName::HeroesAtTopLevel);
}

// No distances are added up here: the value passed must itself exceed 10000, and exactly 10000 is
// not enough.
void AchievementAdapter::heroMoveDis(const std::string& hero, float distance) {
    if (distance > kMarathonDistance && HeroController::isMainHero(hero)) {
        advanceUnlessEditing(AchievementName::HeroMarathon);
    }
}

void AchievementAdapter::petShow() { advanceUnlessEditing(AchievementName::BattlesWithPets); }

void AchievementAdapter::buildTower() { advanceUnlessEditing(AchievementName::TowersBuilt); }

void AchievementAdapter::towerDestroyed() { advance(AchievementName::TowersLost); }

void AchievementAdapter::deployMine() { advanceUnlessEditing(AchievementName::MinesBuried); }

void AchievementAdapter::saveMilkSister() { advance(AchievementName::CaptiveFreed); }
