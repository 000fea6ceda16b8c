// Every skill that the factory can make, on the unit that owns it in the shipped data, in a real battle: once with
// the skill off and once with it on, and what the battle shows of it must differ the way that the row says.
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapController.h"
#include "battle/map/MapInfo.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "equipment/TalentItem.h"
#include "hud/BattleControlsTest.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "pets/Pet.h"
#include "pets/PetController.h"
#include "pets/PetInfo.h"
#include "skills/BufferController.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "skills/SkillInfo.h"
#include "skills/Targets.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/tower/Miner.h"
#include "ui/heroes/HeroFactory.h"
#include "units/heroes/DragonWarrior.h"
#include "units/heroes/HeroController.h"
#include "units/heroes/HeroProto.h"
#include "units/towers/BarracksTower.h"
#include "units/towers/TowerController.h"

using namespace engine;

/// Those of the world boss and its heads, which need a war of their own.
std::vector<std::string> bossSkillsSwept();

namespace {

/// An enemy stands by its foes, unless it is a walker: that one comes down its road from the start.
enum class Owner { Tower, Hero, Soldier, Enemy, Walker, Pet };

/// What the battle shows of a skill's work.
enum class Effect {
    Damage,         // the foes lose health
    OwnerHealed,    // the hurt owner gets health back
    FriendsHealed,  // hurt or fallen friends get health back
    OwnerSpared,    // the owner loses less health to its foes
    Wood,           // the wood counter rises
    Mana,           // the mana counter rises
    Summons,        // units come onto the field
    Slowed,         // the foes are slowed
    Held,           // the foes are dazed, frozen, charmed or jailed
    Hidden,         // the owner's side hides
    Revealed,       // hidden foes are seen
    Stronger,       // the owner's side hits harder or has more health
    Armoured,       // the owner's side has more armour
    FasterAttack,   // the owner's side attacks sooner
    LongerRange,    // the owner's side reaches further
    Hasted,         // the owner's side moves faster
    Shielded,       // the owner's side carries buffers
    Silenced,       // the foes can use no skills
    Weakened,       // the foes take more damage
    Gone,           // foes leave the field
    Displaced,      // foes are moved
    OwnerMoved,     // the owner is moved
    Freed,          // held friends are let go
    QuickerRebirth, // the owner waits less to be born again
    Research,       // the side's spells, cannons, barracks or crystal drops are bettered
    OwnMove,        // the owner's blow becomes the skill's own move
    Placed,         // something is set down on the field, such as a portal
};

struct Trial;

struct Row {
    const char* skill;
    Owner owner;
    const char* name;
    Effect effect;
    /// Units of the owner's side beside it: enemies for an enemy, towers for a tower, else heroes.
    int friends = 0;
    /// A tower of the owner's side, for a hero or pet that supports towers.
    const char* tower = nullptr;
    /// Adjusts the owner, its foes and its friends before each try.
    std::function<void(Trial&)> prepare = {};
    float seconds = 8;
};

/// The units of one try, by id.
struct Trial {
    const Row* row = nullptr;
    bool on = false;
    int owner = kNoUnit;
    std::vector<int> foes, friends;
    std::map<int, float> health;
    std::map<int, Vec2> start;
    std::set<int> bystanders;
    Vec2 spot;

    Unit& ownerUnit() const { return *battle::unit(owner); }
    Role& ownerRole() const { return *battle::role(owner); }
    Unit& foe(int index = 0) const { return *battle::unit(foes.at(index)); }
    Unit& ally(int index = 0) const { return *battle::unit(friends.at(index)); }
    /// Makes another of the owner's skills ready, which the row's skill works with.
    void arm(const char* skill) const {
        Skill* other = ownerUnit().getSkill(skill);
        other->setEnabled(true);
        other->setElapsed(other->getCoolDownTmp());
    }
    /// The foes strike back.
    void foesAttack(float attack = 20) const {
        for (const int id : foes) battle::unit(id)->setBaseAttack(attack);
    }
};

constexpr float kTough = 1e5;

bool isEnemy(const Row& row) { return row.owner == Owner::Enemy || row.owner == Owner::Walker; }

/// A tower is no unit of the battle's registry.
Unit* find(int id) {
    Unit* unit = battle::unit(id);
    return unit ? unit : towerById(id);
}

/// An enemy that stands on a road here, and knows where on it: as if it had walked there.
Enemy* enemyAt(const std::string& name, Vec2 place, float speedFactor = 0) {
    Enemy* enemy = battle::enemies().produceEnemy({.name = name, .position = place, .speedFactor = speedFactor});
    const auto& roads = BattleMgr::getInstance()->getMapInfo()->getRoads();
    int bestRoad = 0, bestPoint = 0;
    for (int road = 0; road < std::ssize(roads); ++road) {
        for (int point = 0; point < std::ssize(roads[road].points); ++point) {
            if (place.distance(roads[road].points[point].position) <
                place.distance(roads[bestRoad].points[bestPoint].position)) {
                bestRoad = road;
                bestPoint = point;
            }
        }
    }
    moveAlongRoad(*enemy, bestRoad, bestPoint, place, 0);
    return enemy;
}

std::string rowName(const testing::TestParamInfo<Row>& info) { return info.param.skill; }

void PrintTo(const Row& row, std::ostream* out) { *out << row.skill << " on " << row.name; }

void kill(Unit& unit) { unit.hurt(1e7f); }

/// A real battle before its first wave, by a player who has learnt every hero's skills, in which the level's own
/// heroes stand aside and do nothing.
class SweepBattle : public testing::Test {
protected:
    static constexpr int kLevel = 18;

    SweepBattle() : session_({.profile = "veteran"}) {
        for (const auto& [hero, skills] : HeroFactory::getSkillNames()) {
            for (const std::string& skill : skills) {
                if (TalentItem* talent = HeroFactory::getInstance()->produceSkill(hero, skill))
                    talent->upgrade(talent->getMaxLevel());
            }
        }
        session_.startBattle(kLevel);
        play(2);
        battle::towers().removeAllTowers();
        for (Hero* hero : battle::heroes().getHeros()) {
            standAside(*hero);
            hero->placeAt({40, 40});
            bystanders_.insert(hero->getID());
        }
        blastRatio_ = battle::menu().getHUD()->getCannonHalfDamageRangeRatio();
        site_ = freeSite();
        spot_ = battle::map().findMiddleRoadPointInRange(battle::sitePosition(site_).value(), 120);
    }

    void TearDown() override { EXPECT_THAT(session_.getMissing(), testing::IsEmpty()); }

    static Tower* towerAt(int site) { return battle::towers().getTowerAtPortalIndex(site); }
    /// The free site nearest to that point, by default the middle.
    static int freeSite(Vec2 near = {480, 288}) {
        const auto& sites = battle::level().towerLocations;
        const auto distance = [&](int site) { return towerAt(site) ? 1e9f : sites[site].distance(near); };
        return std::ranges::min(std::views::iota(0, static_cast<int>(sites.size())), {}, distance);
    }

    /// The free site that has another free site nearest to it.
    static int siteWithNeighbour() {
        const auto& sites = battle::level().towerLocations;
        const auto gap = [&](int site) {
            float nearest = 1e9f;
            for (int other = 0; other < std::ssize(sites); ++other) {
                if (other != site && !towerAt(other)) nearest = std::min(nearest, sites[site].distance(sites[other]));
            }
            return towerAt(site) ? 1e9f : nearest;
        };
        return std::ranges::min(std::views::iota(0, static_cast<int>(sites.size())), {}, gap);
    }

    /// Runs the battle, and closes what a unit met for the first time opens over it.
    void play(float seconds) {
        session_.wait(seconds);
        while (!inspect::dialogNames().empty()) session_.pressBack();
    }

    Unit& placeOwner(const Row& row) {
        const Vec2 beside = spot_ + Vec2(20, 0);
        switch (row.owner) {
            case Owner::Tower: {
                // A tower that reaches out to its neighbours' sites stands where it has one.
                ownerSite_ = row.effect == Effect::LongerRange ? siteWithNeighbour() : site_;
                Tower* tower = battle::towers().buildTower(row.name, ownerSite_, false);
                while (tower->getLevel() < tower->getMaxLevel())
                    battle::towers().upgradeTower(tower->getID(), ownerSite_);
                if (auto* barracks = dynamic_cast<BarracksTower*>(towerAt(ownerSite_))) barracks->assambleArmy(spot_);
                return *towerAt(ownerSite_);
            }
            case Owner::Hero: return *battle::heroes().produceHero(row.name, beside, 10, PVPFaction::None);
            case Owner::Soldier: return *battle::heroes().produceNPCHero(row.name, beside, 1, PVPFaction::None);
            case Owner::Enemy: return *enemyAt(row.name, spot_);
            case Owner::Walker: return *battle::enemies().produceEnemy({.name = row.name});
            case Owner::Pet: {
                const PetInfo info{.uId = "sweep" + std::to_string(++pets_),
                                   .name = row.name,
                                   .level = PetInfo::kMaxLevel,
                                   .skillName = row.skill};
                Pet* pet = BattleMgr::getInstance()->getPetController()->producePet(&info);
                pet->placeAt(beside);
                return *pet;
            }
        }
        throw std::logic_error("no such owner");
    }

    /// The owner's opponents, who stand still and do not strike unless the row says: three enemies on the road by a
    /// tower, a hero or a pet; a soldier and a tower for an enemy.
    void placeFoes(Trial& trial) {
        if (isEnemy(*trial.row)) {
            Hero* hero = battle::heroes().produceNPCHero("lv2Warrior", spot_ - Vec2(15, 0), 1, PVPFaction::None);
            trial.foes.push_back(hero->getID());
            trial.foes.push_back(battle::towers().buildTower("bunker", freeSite(), false)->getID());
        } else {
            for (const float shift : {-20, 0, 20}) {
                trial.foes.push_back(enemyAt("Orc_warrior", spot_ + Vec2(shift, 0))->getID());
            }
        }
        for (const int id : trial.foes) {
            Unit& foe = *battle::unit(id);
            foe.setHP(kTough);
            foe.setHPLeft(kTough);
            foe.setBaseAttack(0);
            if (trial.row->effect == Effect::Revealed) static_cast<Role&>(foe).setHiding(true);
        }
    }

    void placeFriends(Trial& trial) {
        const Row& row = *trial.row;
        for (int i = 0; i < row.friends; ++i) {
            const Vec2 place = spot_ + Vec2(-25 + 50 * i, 12);
            Unit* ally = nullptr;
            if (isEnemy(row)) {
                ally = enemyAt("Orc_warrior", place);
                ally->setBaseAttack(0);
            } else if (row.owner == Owner::Tower) {
                const int site = freeSite(battle::sitePosition(ownerSite_).value());
                ally = battle::towers().buildTower(i == 0 ? "cannon" : "bunker", site, false);
            } else {
                ally = battle::heroes().produceHero(i == 0 ? "Wizard" : "BombMan", place, 1, PVPFaction::None);
                ally->setCanUseSkill(false);
                static_cast<Hero*>(ally)->setAwareRange(0);
                for (const auto& [name, skill] : ally->getSkills()) skill->setEnabled(false);
            }
            if (row.effect == Effect::FriendsHealed) ally->setHPLeft(0.3f * ally->getHP());
            if (row.effect == Effect::Freed) Freeze::create(99)->applyTo(ally->getID());
            if (row.effect == Effect::Freed) play(0.1f);
            trial.friends.push_back(ally->getID());
        }
        if (row.tower) trial.friends.push_back(battle::towers().buildTower(row.tower, freeSite(), false)->getID());
    }

    /// The units of the owner's side that the try brought, summoned ones among them.
    std::vector<const Unit*> team(const Trial& trial) const {
        std::vector<const Unit*> units{battle::unit(trial.owner)};
        const auto add = [&](const Unit* unit) {
            if (alive(unit) && unit->getID() != trial.owner && !bystanders_.contains(unit->getID()) &&
                std::ranges::find(trial.foes, unit->getID()) == trial.foes.end())
                units.push_back(unit);
        };
        if (isEnemy(*trial.row)) {
            for (const Enemy* enemy : allEnemies()) add(enemy);
        } else {
            for (const Hero* hero : allHeroes()) add(hero);
            for (const Tower* tower : allTowers()) add(tower);
        }
        std::erase(units, nullptr);
        return units;
    }

    /// How the battle stands on the row's measure: more is what the skill should bring.
    float measure(const Trial& trial) const {
        const auto sum = [](const auto& units, auto value) {
            float total = 0;
            for (const Unit* unit : units) {
                if (unit) total += value(*unit);
            }
            return total;
        };
        const auto units = [](const std::vector<int>& ids) {
            std::vector<const Unit*> found;
            for (const int id : ids) found.push_back(find(id));
            return found;
        };
        const auto held = [](const Unit& unit) {
            const auto* role = dynamic_cast<const Role*>(&unit);
            const auto* tower = dynamic_cast<const Tower*>(&unit);
            return (role && (role->isHeld() || role->getRoleState() == RoleState::Frozen)) ||
                   (tower && tower->getTowerState() == TowerState::Stunned);
        };
        const auto hiding = [](const Unit& unit) {
            const auto* role = dynamic_cast<const Role*>(&unit);
            return role && role->getHiding();
        };
        const Unit* owner = battle::unit(trial.owner);
        HUDInfo& hud = *battle::menu().getHUD();
        switch (trial.row->effect) {
            case Effect::Damage: {
                float lost = 0;
                for (const int id : trial.foes) {
                    const Unit* foe = find(id);
                    lost += foe && !foe->isDead() ? trial.health.at(id) - foe->getHPLeft() : kTough;
                }
                return lost;
            }
            case Effect::OwnerHealed:
            case Effect::OwnerSpared: return owner && !owner->isDead() ? owner->getHPLeft() : 0;
            case Effect::FriendsHealed:
                return sum(units(trial.friends), [](const Unit& unit) { return unit.isDead() ? 0 : unit.getHPLeft(); });
            case Effect::Wood: return hud.getWood();
            case Effect::Mana: return hud.getMana();
            case Effect::Summons: {
                float count = 0;
                const auto counts = [&](const Unit* unit) { return alive(unit) && unit->getID() != trial.owner; };
                for (const Enemy* enemy : allEnemies()) count += counts(enemy);
                for (const Hero* hero : allHeroes()) count += counts(hero);
                return count;
            }
            case Effect::Slowed: return -sum(units(trial.foes), std::mem_fn(&Unit::getSpeedModifyFactor));
            case Effect::Held: return sum(units(trial.foes), [&](const Unit& unit) { return held(unit) ? 1.f : 0.f; });
            case Effect::Hidden: return sum(team(trial), [&](const Unit& unit) { return hiding(unit) ? 1.f : 0.f; });
            case Effect::Revealed:
                return sum(units(trial.foes), [&](const Unit& unit) { return hiding(unit) ? 0.f : 1.f; });
            case Effect::Stronger:
                return sum(team(trial), [](const Unit& unit) {
                    return unit.getAttack() + 100 * unit.getAttackEnhancementFactor() + unit.getHP() / 100;
                });
            case Effect::Armoured: return sum(team(trial), std::mem_fn(&Unit::getArmor));
            case Effect::FasterAttack:
                return sum(team(trial), [](const Unit& unit) {
                    return unit.getAttackInterval() > 0 ? 1 / unit.getAttackInterval() : 0;
                });
            case Effect::LongerRange: return sum(team(trial), std::mem_fn(&Unit::getAttackRange));
            case Effect::Hasted: return sum(team(trial), std::mem_fn(&Unit::getSpeedModifyFactor));
            case Effect::Shielded: {
                float count = 0;
                for (const Buffer* buffer : battle::buffers().getBuffers()) {
                    count += std::ranges::any_of(
                        team(trial), [&](const Unit* unit) { return unit->getID() == buffer->getTarget(); });
                }
                return count;
            }
            case Effect::Silenced:
                return sum(units(trial.foes), [](const Unit& unit) { return unit.getCanUseSkill() ? 0.f : 1.f; });
            case Effect::Weakened: return sum(units(trial.foes), std::mem_fn(&Unit::getWeakenedFactor));
            case Effect::Gone: {
                float gone = 0;
                for (const int id : trial.foes) {
                    const Unit* foe = find(id);
                    const auto* role = dynamic_cast<const Role*>(foe);
                    gone += !foe || foe->isDead() || (role && !role->isInPlay());
                }
                return gone;
            }
            case Effect::Displaced:
                return sum(units(trial.foes),
                           [&](const Unit& unit) { return unit.getPosition().distance(trial.start.at(unit.getID())); });
            case Effect::OwnerMoved: return owner ? owner->getPosition().distance(trial.start.at(trial.owner)) : 0;
            case Effect::Freed:
                return sum(units(trial.friends), [&](const Unit& unit) { return held(unit) ? 0.f : 1.f; });
            case Effect::QuickerRebirth: {
                const auto* role = dynamic_cast<const Role*>(owner);
                return role ? -role->getRebornCD() : 0;
            }
            case Effect::Placed: {
                float count = 0;
                for (const Buffer* buffer : battle::buffers().getBuffers())
                    count += buffer->isLive() && buffer->getTarget() == kNoUnit;
                return count;
            }
            case Effect::OwnMove: {
                const auto* role = dynamic_cast<const Role*>(owner);
                return role && role->getRoleState() == RoleState::UsingSkill ? 1 : 0;
            }
            case Effect::Research:
                return 100 * hud.getSkillCdReducePT() + 100 * hud.getCannonHalfDamageRangeRatio() +
                       100 * hud.getExtWarrior() + 100 * BattleMgr::getInstance()->getExtCrystal();
        }
        return 0;
    }

    /// Effects that last only while the skill acts are taken at their peak, the others at the end.
    static bool atPeak(Effect effect) {
        switch (effect) {
            case Effect::Damage:
            case Effect::OwnerHealed:
            case Effect::FriendsHealed:
            case Effect::OwnerSpared:
            case Effect::Wood:
            case Effect::Mana:
            case Effect::QuickerRebirth:
            case Effect::Research: return false;
            default: return true;
        }
    }

    /// One try: the owner comes with its foes and friends, acts for the row's time, and they all go again. Answers
    /// how far the measure moved.
    /// The owner comes with its foes and friends, its skill on or off and, if on, ready to fire at once.
    Trial stage(const Row& row, bool on) {
        HUDInfo& hud = *battle::menu().getHUD();
        hud.setSkillCdReducePT(0);
        hud.setCannonHalfDamageRangeRatio(blastRatio_);
        hud.setExtWarrior(false);
        hud.setMana(0);
        BattleMgr::getInstance()->setExtCrystal(1);

        Trial trial{.row = &row, .on = on, .bystanders = bystanders_, .spot = spot_};
        Unit& owner = placeOwner(row);
        trial.owner = owner.getID();
        Skill* skill = owner.getSkill(row.skill);
        if (!skill) throw std::logic_error(std::string(row.name) + " has no " + row.skill);
        for (const auto& [name, other] : owner.getSkills()) other->setEnabled(false);
        if (row.owner != Owner::Tower) {
            owner.setHP(std::max(owner.getHP(), 1000.f));
            owner.setHPLeft(owner.getHP());
        }
        placeFoes(trial);
        placeFriends(trial);
        if (row.effect == Effect::OwnerHealed) owner.setHPLeft(0.3f * owner.getHP());
        if (row.effect == Effect::OwnerSpared) trial.foesAttack();
        if (row.prepare) row.prepare(trial);
        for (const int id : trial.foes) {
            trial.health[id] = find(id)->getHPLeft();
            trial.start[id] = find(id)->getPosition();
        }
        trial.start[trial.owner] = owner.getPosition();

        // A workshop's soldiers come out first, and take on its skills when they are bought.
        if (const auto* barracks = dynamic_cast<const BarracksTower*>(&owner))
            session_.waitUntil([&] { return !barracks->getHeroIds().empty(); }, 5);
        if (on) {
            skill->setEnabled(true);
            skill->setElapsed(skill->getCoolDownTmp());
            if (auto* chance = dynamic_cast<ChanceSkill*>(skill)) chance->setChance(100);
            owner.onSkillUpdated(row.skill);
            // A workshop hands its skills to its soldiers, whose clocks start then.
            if (const auto* barracks = dynamic_cast<const BarracksTower*>(&owner)) {
                for (const int id : barracks->getHeroIds()) {
                    const Unit* soldier = battle::unit(id);
                    if (Skill* theirs = soldier ? soldier->getSkill(row.skill) : nullptr)
                        theirs->setElapsed(theirs->getCoolDownTmp());
                }
            }
        }
        return trial;
    }

    /// One try: what the row's measure moved by in the row's time.
    float attempt(const Row& row, bool on) {
        const Trial trial = stage(row, on);
        const RefPtr<Unit> keep = &trial.ownerUnit();
        Skill* skill = trial.ownerUnit().getSkill(row.skill);
        const float before = measure(trial);
        float peak = before;
        for (float left = row.seconds; left > 0; left -= 0.1f) {
            play(0.1f);
            peak = std::max(peak, measure(trial));
        }
        const float result = (atPeak(row.effect) ? peak : measure(trial)) - before;
        skill->setEnabled(false);
        clear(trial);
        return result;
    }

    void clear(const Trial& trial) {
        for (const int id : trial.foes) remove(id);
        for (const int id : trial.friends) remove(id);
        remove(trial.owner);
        for (Enemy* enemy : allEnemies()) enemy->die();
        for (Hero* hero : allHeroes()) {
            if (!bystanders_.contains(hero->getID())) hero->runOutOfLifeTime();
        }
        battle::towers().removeAllTowers();
        play(3);
    }

    static void remove(int id) {
        Unit* unit = battle::unit(id);
        if (!unit) return;
        if (auto* tower = dynamic_cast<Tower*>(unit)) return battle::towers().removeTower(tower->getID());
        if (auto* pet = dynamic_cast<Pet*>(unit)) {
            pet->setCanUseSkill(false);
            return pet->placeAt({40, 60});
        }
        if (auto* hero = dynamic_cast<Hero*>(unit)) return hero->runOutOfLifeTime();
        unit->die();
    }

    Session session_;
    std::set<int> bystanders_;
    float blastRatio_ = 0;
    int site_ = 0;
    int ownerSite_ = 0;
    int pets_ = 0;
    Vec2 spot_;
};

class SkillSweepTest : public SweepBattle, public testing::WithParamInterface<Row> {};

/// What goes in the middle of a cast.
enum class Loss { Owner, Targets };

class MidCastTest : public SweepBattle, public testing::WithParamInterface<std::tuple<Row, Loss>> {
protected:
    /// Sells a tower; kills anything else.
    static void lose(const Unit& unit) {
        if (const auto* tower = dynamic_cast<const Tower*>(&unit)) return battle::towers().sellTower(tower->getID());
        if (Unit* still = battle::unit(unit.getID())) kill(*still);
    }

    /// Whether the owner has begun to act: its clock started over, or it shows its skill.
    static bool casting(const Unit& owner, const Skill& skill, float elapsedBefore) {
        if (skill.getElapsed() < elapsedBefore) return true;
        if (const auto* tower = dynamic_cast<const Tower*>(&owner))
            return tower->getTowerState() == TowerState::UsingSkill;
        const auto* role = dynamic_cast<const Role*>(&owner);
        return role && role->getRoleState() == RoleState::UsingSkill;
    }
};

TEST_P(SkillSweepTest, HasItsEffectOnTheBattle) {
    const Row& row = GetParam();
    const float without = attempt(row, false);
    const float with = attempt(row, true);
    EXPECT_GT(with, without + 0.001f) << row.skill << " on " << row.name << ": " << with << " with it, " << without
                                      << " without";
}

/// A hero away from the fight, where it stands idle.
void standApart(Trial& trial) {
    auto& hero = static_cast<Hero&>(trial.ownerUnit());
    hero.placeAt(trial.spot + Vec2(0, 140));
    hero.setOriginStandingPos(hero.getPosition());
    hero.setAwareRange(0);
}

void killOwner(Trial& trial) { kill(trial.ownerUnit()); }

/// The soldier keeps where it was set, beside the enemy, rather than walk off to its place for the fight and out of
/// the stamp's reach.
void soldierStays(Trial& trial) {
    auto& soldier = static_cast<Hero&>(trial.foe());
    soldier.setOriginStandingPos(soldier.getPosition());
    soldier.setAwareRange(0);
}

/// The foes stand further down the road, beyond a sniper's short range.
void foesFar(Trial& trial) {
    for (const int id : trial.foes) {
        auto& foe = static_cast<Enemy&>(*find(id));
        const auto road = roadPoints(foe.getRoadIndex());
        int point = foe.getPIndex();
        while (point + 1 < std::ssize(road) && road[point].position.distance(trial.spot) < 170) ++point;
        moveAlongRoad(foe, foe.getRoadIndex(), point, road[point].position, 0);
    }
}

/// The foes keep out of reach for now.
void foesAway(Trial& trial) {
    for (const int id : trial.foes) find(id)->placeAt({-300, -300});
}

/// A shooter keeps its distance, near the edge of its range.
void atRange(Trial& trial) {
    auto& hero = static_cast<Hero&>(trial.ownerUnit());
    hero.placeAt(trial.spot - Vec2(0.8f * hero.getAttackRange(), 0));
    hero.setOriginStandingPos(hero.getPosition());
}

/// The hero wears what gives the skill its strength: the key takes that value at every level.
auto equip(const char* skill, const char* key, const char* value, std::function<void(Trial&)> then = {}) {
    return [=](Trial& trial) {
        const Unit& hero = trial.ownerUnit();
        const auto& infos = UnitFactory::getInstance()->getHeroProto(hero.getName())->getSkillInfos();
        SkillInfo info = *std::ranges::find(infos, std::string(skill), &SkillInfo::name);
        for (auto& [level, properties] : info.levels) properties[key] = value;
        Skill* owned = hero.getSkill(skill);
        owned->init(info, owned->getLevel());
        if (then) then(trial);
    };
}

/// The dragon warrior's summoners take turns; this one is next.
auto nextSummoner(const char* skill) {
    return [=](Trial& trial) {
        auto& order = static_cast<DragonWarrior&>(trial.ownerUnit()).getSkillOrder();
        order = {};
        order.push(skill);
    };
}

/// The owner's foe hides, and strikes it.
void hiddenFoes(Trial& trial) {
    for (const int id : trial.foes) Hiding::create(99)->applyTo(id);
}

/// The foes strike the owner.
void foesStrike(Trial& trial) { trial.foesAttack(); }

const Row kRows[] = {
    // Towers, at the level that sells their skills.
    {"poisionArea", Owner::Tower, "alchemist_lab", Effect::Damage},
    {"midas", Owner::Tower, "alchemist_lab", Effect::Wood},
    {"strength", Owner::Tower, "steel_works", Effect::Stronger},
    {"stunMoment", Owner::Tower, "super_cannons", Effect::Slowed},
    {"burnBomb", Owner::Tower, "super_cannons", Effect::Damage},
    {"missileLauncher", Owner::Tower, "artillery", Effect::Damage},
    {"miner", Owner::Tower, "artillery", Effect::Summons, 0, nullptr,
     [](Trial& trial) {
         // The mice go out while the tower has no one to shoot at.
         foesAway(trial);
         static_cast<Miner*>(trial.ownerUnit().getSkill("miner"))->setMineBuryPos(trial.spot);
     }},
    {"soulScream", Owner::Tower, "black_arts_tower", Effect::Silenced},
    {"thoundergodsWrath", Owner::Tower, "black_arts_tower", Effect::Damage},
    {"ahrimanTwine", Owner::Tower, "black_arts_tower", Effect::Weakened},
    {"forceAura", Owner::Tower, "power_tower", Effect::Stronger, 2},
    {"magicSteal", Owner::Tower, "power_tower", Effect::Mana},
    {"sniper", Owner::Tower, "steam_works", Effect::Damage, 0, nullptr, foesFar, 12},
    {"furyAura", Owner::Tower, "flying_fortress", Effect::FasterAttack, 2},
    {"longsight", Owner::Tower, "flying_fortress", Effect::LongerRange, 2, nullptr, foesAway},
    {"extAttack", Owner::Tower, "energy_tower", Effect::Stronger, 2},
    {"spwanBomb", Owner::Tower, "super_cannons", Effect::Damage},
    {"energyShock", Owner::Tower, "power_tower", Effect::Damage},
    {"extAttackSpeed", Owner::Tower, "energy_tower", Effect::FasterAttack, 2},
    {"flamethrower", Owner::Tower, "steam_works", Effect::Damage, 0, nullptr, {}, 12},
    {"rapidFire", Owner::Tower, "steam_works", Effect::Damage},
    {"grenadier", Owner::Tower, "steel_works", Effect::Damage},

    // The main heroes, with every skill learnt.
    {"battleHowl", Owner::Hero, "Warrior", Effect::Armoured, 2},
    {"courageAuraSkill", Owner::Hero, "Warrior", Effect::Stronger, 2},
    {"hammerStrike", Owner::Hero, "Warrior", Effect::Held},
    {"hammerWhirly", Owner::Hero, "Warrior", Effect::Damage},
    {"rejuvenation", Owner::Hero, "Assassin", Effect::OwnerHealed, 0, nullptr, standApart},
    {"batter", Owner::Hero, "Assassin", Effect::Damage},
    {"critHit", Owner::Hero, "Assassin", Effect::Damage},
    {"goldSteal", Owner::Hero, "Assassin", Effect::Wood},
    {"heroFurySkill", Owner::Hero, "Assassin", Effect::FasterAttack, 2},
    {"phantom", Owner::Hero, "Assassin", Effect::Summons},
    {"magicResonanceSkill", Owner::Hero, "Wizard", Effect::Stronger, 0, "magicTower"},
    {"summonSprite", Owner::Hero, "Wizard", Effect::Summons},
    {"woodRain", Owner::Hero, "Wizard", Effect::Damage},
    {"HolyLightGroup", Owner::Hero, "Priest", Effect::FriendsHealed, 2},
    {"HolyLightStrike", Owner::Hero, "Priest", Effect::Damage},
    {"Revival", Owner::Hero, "Priest", Effect::FriendsHealed, 1, nullptr,
     [](Trial& trial) {
         kill(trial.ally());
         standApart(trial);
         trial.ownerUnit().placeAt(trial.ally().getPosition() + Vec2(30, 0));
     }},
    {"LifeAura", Owner::Hero, "Priest", Effect::FriendsHealed, 2},
    {"DragonFlame", Owner::Hero, "DragonWarrior", Effect::Damage, 0, nullptr,
     [](Trial& trial) {
         auto& hero = static_cast<Hero&>(trial.ownerUnit());
         hero.setAwareRange(0);
         hero.relocate({hero.getPosition(), trial.spot - Vec2(60, 0)}, false);
     }},
    {"FireBallSummoner", Owner::Hero, "DragonWarrior", Effect::Summons},
    {"BucketBombSkill", Owner::Hero, "BombMan", Effect::Damage},
    {"DizzyBucketBomb", Owner::Hero, "BombMan", Effect::Held, 0, nullptr,
     [](Trial& trial) { trial.arm("BucketBombSkill"); }},
    {"DeathExp", Owner::Hero, "BombMan", Effect::Damage, 0, nullptr, killOwner},
    {"ExpAura", Owner::Hero, "BombMan", Effect::Stronger, 0, "cannon"},

    {"ReduceRebornCD", Owner::Hero, "BombMan", Effect::QuickerRebirth, 0, nullptr,
     equip("ReduceRebornCD", "reduceTime", "5")},
    {"imprison", Owner::Hero, "Wizard", Effect::Held, 0, nullptr, atRange},
    {"StunAttack", Owner::Hero, "Priest", Effect::Slowed, 0, nullptr, atRange},
    {"ExpBullet", Owner::Hero, "DragonWarrior", Effect::Damage, 0, nullptr, equip("ExpBullet", "damagePT", "60")},
    {"StormSummoner", Owner::Hero, "DragonWarrior", Effect::Summons, 0, nullptr, nextSummoner("StormSummoner")},
    {"IceBallSummoner", Owner::Hero, "DragonWarrior", Effect::Summons, 0, nullptr, nextSummoner("IceBallSummoner")},
    {"sendBack", Owner::Hero, "Wizard", Effect::Displaced},
    {"transfer", Owner::Hero, "Wizard", Effect::OwnerMoved, 0, nullptr,
     [](Trial& trial) {
         auto& hero = static_cast<Hero&>(trial.ownerUnit());
         // The order comes once the skill is there.
         hero.getSkill("transfer")->setEnabled(trial.on);
         hero.relocate({hero.getPosition(), trial.spot - Vec2(0, 220)}, true);
     },
     1.5f},
    {"closeFight", Owner::Hero, "Priest", Effect::OwnMove},

    // Soldiers of towers, and the neutral heroes of some levels.
    {"sputtering", Owner::Soldier, "Royal_champion", Effect::Damage},
    {"holyLightTreatment", Owner::Soldier, "Paladin", Effect::FriendsHealed, 1},

    // Enemies; their foes are a soldier and a tower.
    {"speedUpOnHit", Owner::Enemy, "Goblin", Effect::Hasted, 0, nullptr, foesStrike},
    {"dodge", Owner::Enemy, "Stalker", Effect::OwnerSpared},
    {"invisibility", Owner::Enemy, "Stalker", Effect::Hidden, 0, nullptr, foesStrike},
    {"autoRepair", Owner::Enemy, "Troll", Effect::OwnerHealed},
    {"darkShadow", Owner::Enemy, "Cloud_ray", Effect::Hidden, 2},
    {"defenseShield", Owner::Enemy, "Royal_wizard", Effect::Shielded, 2},
    {"eyeOfDeath", Owner::Enemy, "HellDevil", Effect::Damage},
    {"stunFloor", Owner::Enemy, "Stone_golem", Effect::Held, 0, nullptr, soldierStays},
    {"fascinator", Owner::Enemy, "Succubus", Effect::Held},
    {"fireBall", Owner::Enemy, "Fire_elemental", Effect::Damage},
    {"iceBall", Owner::Enemy, "Frost_shaman", Effect::Held},
    {"groupHealing", Owner::Enemy, "goblin_doctor", Effect::FriendsHealed, 2},
    {"speedUp", Owner::Enemy, "Ent", Effect::Hasted, 2},
    {"towerDestroyer", Owner::Enemy, "Primal_demon", Effect::Gone},
    {"blade", Owner::Enemy, "Blank_knight", Effect::Damage, 0, nullptr, foesStrike},
    {"lifeSteal", Owner::Enemy, "Succubus", Effect::OwnerHealed},
    {"deathDivisive", Owner::Enemy, "Boar_rider", Effect::Summons, 0, nullptr, killOwner},
    {"devour", Owner::Enemy, "Wurm", Effect::OwnMove},
    {"devourer", Owner::Enemy, "Wurm", Effect::Gone, 0, nullptr,
     [](Trial& trial) {
         auto& prey = static_cast<Hero&>(trial.foe());
         prey.placeAt(trial.spot + Vec2(0, 140));
         prey.setOriginStandingPos(prey.getPosition());
     },
     12},
    {"summonDead", Owner::Walker, "Skeleton_King", Effect::Summons, 0, nullptr, {}, 12},
    {"spwanWorm", Owner::Walker, "Spirist_Imbiber", Effect::Summons, 0, nullptr, {}, 12},
    {"magicPortal", Owner::Walker, "DemonWitch", Effect::Placed},
    {"Nightmare", Owner::Enemy, "WDBoss", Effect::Hasted, 2},

    // Pets, at their highest tier.
    {"godBlessing", Owner::Pet, "gollum", Effect::Freed, 1},
    {"trueSight", Owner::Pet, "slime", Effect::Revealed, 0, nullptr, hiddenFoes},
    {"skillResearch", Owner::Pet, "imp", Effect::Research},
    {"bombResearch", Owner::Pet, "stonebaby", Effect::Research},
    {"extWarrior", Owner::Pet, "turtle", Effect::Research},
    {"extCrystal", Owner::Pet, "sapling", Effect::Research},
};

INSTANTIATE_TEST_SUITE_P(, SkillSweepTest, testing::ValuesIn(kRows), rowName);

// What the skill left to happen later finds its owner, or its targets, gone: it must do nothing, or act without
// them, and leave nothing dangling. The sanitizer build makes this test worth most.
TEST_P(MidCastTest, IsCleanWhenOwnerOrTargetsGo) {
    const auto& [row, loss] = GetParam();
    const Trial trial = stage(row, true);
    const RefPtr<Unit> owner = &trial.ownerUnit();
    const Skill& skill = *owner->getSkill(row.skill);
    const float elapsed = skill.getElapsed();
    session_.waitUntil([&] { return casting(*owner, skill, elapsed); }, 3);
    play(0.1f);
    if (loss == Loss::Owner) {
        lose(*owner);
    } else {
        for (const int id : trial.foes) {
            if (const Unit* foe = find(id)) lose(*foe);
        }
    }
    play(6);
    clear(trial);
    EXPECT_TRUE(session_.isInBattle());
}

INSTANTIATE_TEST_SUITE_P(, MidCastTest,
                         testing::Combine(testing::ValuesIn(kRows), testing::Values(Loss::Owner, Loss::Targets)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).skill) +
                                    (std::get<1>(info.param) == Loss::Owner ? "_OwnerGone" : "_TargetsGone");
                         });

TEST_F(SweepBattle, APriestsLifeAuraHealsAtOneRateThroughItsLevelUps) {
    Hero& priest = *battle::heroes().produceHero("Priest", spot_ + Vec2(0, 140), 1, PVPFaction::None);
    Hero& patient = *battle::heroes().produceHero("Wizard", spot_ + Vec2(20, 140), 1, PVPFaction::None);
    for (Hero* hero : {&priest, &patient}) {
        hero->setAwareRange(0);
        hero->setOriginStandingPos(hero->getPosition());
    }
    patient.setCanUseSkill(false);
    const auto healedInTwoSeconds = [&] {
        patient.setHPLeft(patient.getHP() / 4);
        play(2);
        return patient.getHPLeft() - patient.getHP() / 4;
    };
    play(1);
    const float rate = healedInTwoSeconds();
    ASSERT_GT(rate, 0);
    const int level = priest.getLevel();
    for (int rise = 0; rise < 3; ++rise) {
        priest.gainExp(static_cast<float>(priest.getExpRequire()));
        play(0.5f);
    }
    ASSERT_EQ(priest.getLevel(), level + 3);
    EXPECT_NEAR(healedInTwoSeconds(), rate, rate * 0.1f);
}

TEST(SkillSweepRows, CoverEveryNameThatTheFactoryMakes) {
    std::set<std::string> swept;
    for (const Row& row : kRows) swept.insert(row.skill);
    for (const std::string& name : bossSkillsSwept()) swept.insert(name);
    const std::vector<std::string> names = SkillFactory::getInstance()->getNames();
    EXPECT_EQ(swept, std::set<std::string>(names.begin(), names.end()));
}
} // namespace
