// The ten arena skills, as they act in a fight.

#include "arena/ArenaAdapter.h"
#include "arena/ArenaMgr.h"
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/map/MapInfo.h"
#include "framework/AudioMgr.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "hud/FieldStrikes.h"
#include "hud/MenuController.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "skills/SkillInfo.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/buffers/Shield.h"
#include "skills/buffers/SpeedBuffers.h"
#include "units/enemies/Enemy.h"

using namespace engine;

namespace {

/// One use of a skill by one side.
class Firing {
public:
    // What the value means depends on the skill: startle and fade take it as a duration, freeze as
    // the most units to hit, and the strikes as a number of points.
    Firing(bool mine, float value) : mine_(mine), value_(value) {}

    void shield() const {
        buffArmy([this] { return Shield::create(6, value_); });
        corvane::playEffect("skill_defenseShield");
    }
    void hide() const {
        buffArmy([this] { return Hiding::create(value_); });
    }
    void accelerate() const {
        buffArmy([this] { return SpeedUp::create(value_, 100); });
    }
    void protect() const {
        buffArmy([this] { return Invincible::create(count()); });
    }
    void startle() const { teachArmy("speedUpOnHit", "percent", "300"); }
    void fade() const { teachArmy("invisibility", "coolDown", "40"); }
    void rainFire() const { strikes::rainFire(choose(map().getFireRainLocations()), side()); }
    void callSoldiers() const { strikes::dropSoldiers(choose(map().getCallSoliderLocations()), side()); }
    void freeze() const;
    void recoverLife() const {
        strikes::sendHearts(
            count(), {.counter = Vec2(mine_ ? 278 : 674, 537) * artScale(), .fadeIn = 0.5f, .forOpponent = !mine_});
    }

private:
    static const MapInfo& map() { return *BattleMgr::getInstance()->getMapInfo(); }
    static std::vector<Enemy*> enemiesOf(PVPFaction side) {
        return battle::enemies().searchEnemiesInRange({}, kAnyDistance, true, side);
    }

    PVPFaction side() const { return mine_ ? PVPFaction::Blue : PVPFaction::Red; }
    // The fraction is dropped and a negative value becomes 0, so 3.7 gives 3 and -1 gives 0.
    // Without the lower bound, a negative count would turn into a huge unsigned one in choose and
    // freeze, and everything would be taken.
    int count() const { return std::max(0, static_cast<int>(value_)); }
    /// The side's own walkers, which are the other side's enemies.
    std::vector<Enemy*> army() const;
    void buffArmy(const std::function<Buffer*()>& makeBuffer) const;
    void teachArmy(const char* skill, const char* key, const char* setting) const;
    /// Some of the left side's points at random, moved to this side.
    std::vector<Vec2> choose(std::vector<Vec2> points) const;

    bool mine_;
    float value_;
};

// Freezes the other side's units that are closest to the exit, for the time that this side's HUD
// gives.
void Firing::freeze() const {
    const HUDInfo* hud = mine_ ? battle::menu().getHUD() : battle::menu().getHUDArena();
    // The lambda holds copies and not this, because the Firing is a temporary that is gone once
    // useArenaSkill returns. The units are looked up when the lambda runs, so the choice fits the
    // field at that moment.
    strikes::letItSnow([side = side(), most = count(), seconds = hud->getFreezeDuration()] {
        std::vector<Enemy*> leaders = enemiesOf(side);
        // Shortest distance first, and equal distances keep the order of the search. With
        // distances 50, 10 and 30 and a count of 2, the units at 10 and 30 are frozen.
        std::ranges::stable_sort(leaders, {}, &Enemy::getDistanceToExit);
        // The smaller of the two sizes is used, as growing the list would fill it with null
        // pointers.
        leaders.resize(std::min<std::size_t>(leaders.size(), most));
        for (const Enemy* enemy : leaders) Freeze::create(seconds)->applyTo(enemy->getID());
    });
}

std::vector<Enemy*> Firing::army() const {
    std::vector<Enemy*> units = enemiesOf(mine_ ? PVPFaction::Red : PVPFaction::Blue);
    // Units that are dead or have no node are left out, so no buffer or skill is put on them.
    std::erase_if(units, [](const Enemy* unit) { return unit->isDead() || !unit->getNode(); });
    return units;
}

// makeBuffer is called once per unit, so each gets a buffer of its own. It all happens before this
// returns, which is why the callers' lambdas may hold this.
void Firing::buffArmy(const std::function<Buffer*()>& makeBuffer) const {
    for (const Enemy* unit : army()) makeBuffer()->applyTo(unit->getID());
}

// Builds a skill with a single level from the duration and one more setting, and creates a
// separate copy of it for each unit. Startle with a value of 8 gives a duration of "8" and a
// percent of "300".
void Firing::teachArmy(const char* skill, const char* key, const char* setting) const {
    const SkillInfo info{.name = skill, .levels = {{1, {{"duration", std::to_string(count())}, {key, setting}}}}};
    for (Enemy* unit : army()) unit->decorateSkill(SkillFactory::getInstance()->createSkill(info, 1));
}

std::vector<Vec2> Firing::choose(std::vector<Vec2> points) const {
    // Shuffling before the cut is what makes the choice random. Of 5 points, a count of 3 keeps
    // three, and a count of 9 keeps all five.
    corvane::makeOrderless(points, battleRand);
    points.resize(std::min<std::size_t>(points.size(), count()));
    if (!mine_) std::ranges::transform(points, points.begin(), mirrorInArena);
    return points;
}

} // namespace

// Finds the side's skill, level and value, then fires it. The opponent's skill and level come from
// the defence held by ArenaMgr, so that has to be in place before the fight.
void ArenaAdapter::useArenaSkill(bool mine) {
    // A skill is found by its exact name, so a name changed here alone would make that skill do
    // nothing.
    static const std::map<std::string, void (Firing::*)() const> skills{{"Shield", &Firing::shield},
                                                                        {"Stealth", &Firing::hide},
                                                                        {"Accelerate", &Firing::accelerate},
                                                                        {"Startle", &Firing::startle},
                                                                        {"Fade", &Firing::fade},
                                                                        {"RainFire", &Firing::rainFire},
                                                                        {"SoldierArmy", &Firing::callSoldiers},
                                                                        {"Freeze", &Firing::freeze},
                                                                        {"RecoverLife", &Firing::recoverLife},
                                                                        {"Invincible", &Firing::protect}};

    const ArenaDefense& opponent = ArenaMgr::getInstance()->getEnemyDefense();
    std::string name = mine ? getArenaSkill() : opponent.skill;
    // The default is set before the level is looked up, so that the player's level is the one of
    // Shield and not of an empty name.
    if (name.empty()) name = "Shield";
    const int level = mine ? getArenaSkillLevel(name) : opponent.skillLevel;
    const float value = getArenaSkillValue(name, level);
    corvane::cvlog("ArenaAdapter::useArenaSkill(left = %d), name = %s, level = %d, value = %.1f", mine, name, level,
                   value);
    // A name that is not in the table has no effect beyond the log line above.
    if (skills.contains(name)) std::invoke(skills.at(name), Firing(mine, value));
}
