// Every skill that the factory can make, on the unit that owns it in the shipped data, in a real battle: once with
// the skill off and once with it on, and what the battle shows of it must differ the way that the row says.
#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/level/LevelInfo.h"
#include "battle/map/MapController.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "equipment/TalentItem.h"
#include "hud/HUDInfo.h"
#include "hud/MenuController.h"
#include "pets/Pet.h"
#include "pets/PetController.h"
#include "pets/PetInfo.h"
#include "skills/BufferController.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "skills/Targets.h"
#include "skills/buffers/ControlBuffers.h"
#include "skills/tower/Miner.h"
#include "ui/heroes/HeroFactory.h"
#include "units/heroes/HeroController.h"
#include "units/towers/TowerController.h"

using namespace engine;

namespace {

enum class Owner { Tower, Hero, Soldier, Enemy, Pet };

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

std::string rowName(const testing::TestParamInfo<Row>& info) { return info.param.skill; }

void PrintTo(const Row& row, std::ostream* out) { *out << row.skill << " on " << row.name; }

void kill(Unit& unit) { unit.hurt(1e7f); }

/// A real battle before its first wave, by a player who has learnt every hero's skills, in which the level's own
/// heroes stand aside and do nothing.
class SkillSweepTest : public testing::TestWithParam<Row> {
protected:
    static constexpr int kLevel = 18;

    SkillSweepTest() : session_({.profile = "veteran"}) {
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
            hero->setIsNeutral(true);
            hero->setAwareRange(0);
            hero->setBaseAttackRange(0);
            hero->setCanUseSkill(false);
            hero->placeAt({40, 40});
            bystanders_.insert(hero->getID());
        }
        site_ = freeSite();
        spot_ = battle::map().findMiddleRoadPointInRange(battle::sitePosition(site_).value(), 120);
    }

    void TearDown() override {
        EXPECT_THAT(session_.getMissing(), testing::Each(testing::StartsWith("picture"))) << GetParam().skill;
    }

    static Tower* towerAt(int site) { return battle::towers().getTowerAtPortalIndex(site); }
    static int freeSite() {
        const auto& sites = battle::level().towerLocations;
        const auto distance = [&](int site) { return towerAt(site) ? 1e9f : sites[site].distance({480, 288}); };
        return std::ranges::min(std::views::iota(0, static_cast<int>(sites.size())), {}, distance);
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
                Tower* tower = battle::towers().buildTower(row.name, site_, false);
                while (tower->getLevel() < tower->getMaxLevel()) battle::towers().upgradeTower(tower->getID(), site_);
                return *towerAt(site_);
            }
            case Owner::Hero: return *battle::heroes().produceHero(row.name, beside, 10, PVPFaction::None);
            case Owner::Soldier: return *battle::heroes().produceNPCHero(row.name, beside, 1, PVPFaction::None);
            case Owner::Enemy:
                // Only a walker can take a short cut.
                return *battle::enemies().produceEnemy(
                    {.name = row.name, .position = spot_, .speedFactor = row.effect == Effect::OwnerMoved ? 1.f : 0.f});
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
        if (trial.row->owner == Owner::Enemy) {
            Hero* hero = battle::heroes().produceNPCHero("lv2Warrior", spot_ - Vec2(15, 0), 1, PVPFaction::None);
            trial.foes.push_back(hero->getID());
            trial.foes.push_back(battle::towers().buildTower("bunker", freeSite(), false)->getID());
        } else {
            for (const float shift : {-20, 0, 20}) {
                Enemy* enemy = battle::enemies().produceEnemy(
                    {.name = "Orc_warrior", .position = spot_ + Vec2(shift, 0), .speedFactor = 0});
                trial.foes.push_back(enemy->getID());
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
            if (row.owner == Owner::Enemy) {
                ally = battle::enemies().produceEnemy({.name = "Orc_warrior", .position = place, .speedFactor = 0});
                ally->setBaseAttack(0);
            } else if (row.owner == Owner::Tower) {
                ally = battle::towers().buildTower(i == 0 ? "cannon" : "bunker", freeSite(), false);
            } else {
                ally = battle::heroes().produceHero(i == 0 ? "Wizard" : "BombMan", place, 1, PVPFaction::None);
                ally->setCanUseSkill(false);
                static_cast<Hero*>(ally)->setAwareRange(0);
                for (const auto& [name, skill] : ally->getSkills()) skill->setEnabled(false);
            }
            if (row.effect == Effect::FriendsHealed) ally->setHPLeft(0.3f * ally->getHP());
            if (row.effect == Effect::Freed) Freeze::create(99)->applyTo(ally->getID());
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
        if (trial.row->owner == Owner::Enemy) {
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
            for (const int id : ids) found.push_back(battle::unit(id));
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
                    const Unit* foe = battle::unit(id);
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
                for (const Enemy* enemy : allEnemies()) count += alive(enemy) != nullptr;
                for (const Hero* hero : allHeroes()) count += alive(hero) != nullptr;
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
                return sum(team(trial), [](const Unit& unit) { return unit.getAttackSpeedUpFactor(); });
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
                    const Unit* foe = battle::unit(id);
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
    float attempt(const Row& row, bool on) {
        HUDInfo& hud = *battle::menu().getHUD();
        hud.setSkillCdReducePT(0);
        hud.setCannonHalfDamageRangeRatio(0);
        hud.setExtWarrior(false);
        hud.setMana(0);
        BattleMgr::getInstance()->setExtCrystal(1);

        Trial trial{.row = &row, .bystanders = bystanders_, .spot = spot_};
        Unit& owner = placeOwner(row);
        const RefPtr<Unit> keep = &owner;
        trial.owner = owner.getID();
        Skill* skill = owner.getSkill(row.skill);
        if (!skill) {
            ADD_FAILURE() << row.name << " has no " << row.skill;
            return 0;
        }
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
            trial.health[id] = battle::unit(id)->getHPLeft();
            trial.start[id] = battle::unit(id)->getPosition();
        }
        trial.start[trial.owner] = owner.getPosition();

        if (on) {
            skill->setEnabled(true);
            skill->setElapsed(skill->getCoolDownTmp());
            if (auto* chance = dynamic_cast<ChanceSkill*>(skill)) chance->setChance(100);
            owner.onSkillUpdated(row.skill);
        }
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
    int site_ = 0;
    int pets_ = 0;
    Vec2 spot_;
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
    {"miner", Owner::Tower, "artillery", Effect::Damage, 0, nullptr,
     [](Trial& trial) { static_cast<Miner*>(trial.ownerUnit().getSkill("miner"))->setMineBuryPos(trial.spot); }, 12},
    {"soulScream", Owner::Tower, "black_arts_tower", Effect::Silenced},
    {"thoundergodsWrath", Owner::Tower, "black_arts_tower", Effect::Damage},
    {"ahrimanTwine", Owner::Tower, "black_arts_tower", Effect::Weakened},
    {"forceAura", Owner::Tower, "power_tower", Effect::Stronger, 2},
    {"magicSteal", Owner::Tower, "power_tower", Effect::Mana},
    {"extAttack", Owner::Tower, "energy_tower", Effect::Stronger, 2},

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

    // Soldiers of towers, and the neutral heroes of some levels.
    {"holyLightTreatment", Owner::Soldier, "Paladin", Effect::FriendsHealed, 1},

    // Enemies; their foes are a soldier and a tower.
    {"speedUpOnHit", Owner::Enemy, "Goblin", Effect::Hasted, 0, nullptr, foesStrike},
    {"dodge", Owner::Enemy, "Stalker", Effect::OwnerSpared},
    {"invisibility", Owner::Enemy, "Stalker", Effect::Hidden, 0, nullptr, foesStrike},
    {"autoRepair", Owner::Enemy, "Troll", Effect::OwnerHealed},
    {"darkShadow", Owner::Enemy, "Cloud_ray", Effect::Hidden, 2},
    {"defenseShield", Owner::Enemy, "Royal_wizard", Effect::Shielded, 2},
    {"eyeOfDeath", Owner::Enemy, "HellDevil", Effect::Damage},
    {"stunFloor", Owner::Enemy, "Stone_golem", Effect::Held},
    {"fascinator", Owner::Enemy, "Succubus", Effect::Held},
    {"fireBall", Owner::Enemy, "Fire_elemental", Effect::Damage},
    {"iceBall", Owner::Enemy, "Frost_shaman", Effect::Held},
    {"groupHealing", Owner::Enemy, "goblin_doctor", Effect::FriendsHealed, 2},
    {"speedUp", Owner::Enemy, "Ent", Effect::Hasted, 2},
    {"towerDestroyer", Owner::Enemy, "Primal_demon", Effect::Gone},
    {"Nightmare", Owner::Enemy, "WDBoss", Effect::Hasted, 2},

    // Pets, at their highest tier.
    {"trueSight", Owner::Pet, "slime", Effect::Revealed, 0, nullptr, hiddenFoes},
    {"skillResearch", Owner::Pet, "imp", Effect::Research},
    {"bombResearch", Owner::Pet, "stonebaby", Effect::Research},
    {"extWarrior", Owner::Pet, "turtle", Effect::Research},
    {"extCrystal", Owner::Pet, "sapling", Effect::Research},
};

INSTANTIATE_TEST_SUITE_P(, SkillSweepTest, testing::ValuesIn(kRows), rowName);

TEST(SkillSweepRows, NameSkillsThatTheFactoryMakes) {
    const std::vector<std::string> names = SkillFactory::getInstance()->getNames();
    for (const Row& row : kRows) EXPECT_TRUE(std::ranges::binary_search(names, std::string(row.skill))) << row.skill;
}

} // namespace
