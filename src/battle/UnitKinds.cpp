/*
 * Turns a name into a newly constructed enemy, hero, tower, bullet or buffer by looking it up in a
 * constant table, one table for each base class. A row pairs the name with a function that
 * constructs one class; the public functions only hand their table to makeKind, which finds the
 * row and calls that function. The tables are compile-time constants, so nothing has to be
 * registered before the first call. What happens to a name without a row depends on the base class
 * and is decided at compile time.
 */
#include "battle/UnitKinds.h"

#include "skills/buffers/Mine.h"
#include "skills/buffers/Volcano.h"
#include "units/enemies/HellDevil.h"
#include "units/enemies/MeleeEnemies.h"
#include "units/enemies/RoyalWizard.h"
#include "units/enemies/ShootingEnemies.h"
#include "units/heroes/DragonWarrior.h"
#include "units/heroes/Elements.h"
#include "units/heroes/FlyingFort.h"
#include "units/heroes/Mouse.h"
#include "units/heroes/RangedHeroes.h"
#include "units/projectiles/AlchemistBullet.h"
#include "units/projectiles/ArcherBullet.h"
#include "units/projectiles/Beams.h"
#include "units/projectiles/BombBullet.h"
#include "units/projectiles/BucketBombBullet.h"
#include "units/projectiles/EmitterBallBullet.h"
#include "units/projectiles/FireRainBullet.h"
#include "units/projectiles/GrenadierBullet.h"
#include "units/projectiles/GunBullet.h"
#include "units/projectiles/MagicBullet.h"
#include "units/projectiles/Missiles.h"
#include "units/towers/AlchemistLab.h"
#include "units/towers/BarracksKinds.h"
#include "units/towers/BlackArts.h"
#include "units/towers/CannonTower.h"
#include "units/towers/EnergyTower.h"
#include "units/towers/ShooterTowers.h"
#include "units/towers/WareHouse.h"
#include "worldboss/WDBossLimbs.h"

namespace {

// One row of a table. Base is part of the type, so makeKind can deduce from the table alone what
// it returns and how it falls back.
template <class Base>
struct Kind {
    // Doesn't own its characters. As the tables are constexpr, a row can only refer to text that
    // lasts as long as the program.
    std::string_view name;
    Base* (*make)();
};

// Gives the constructors of a family one common signature, so that their addresses fit in
// Kind::make. Class must derive from Base and its header must be included, or the conversion to
// Base* on return won't compile.
template <class Base, class Class>
Base* makeAs() {
    return engine::make<Class>();
}

// Names are compared exactly, with case and underscores: "Wing_rider" makes a WingRider, while
// "WingRider" has no row and would give a plain Enemy.
constexpr Kind<Enemy> kEnemies[] = {
    {"BombCar", makeAs<Enemy, BombCar>},
    {"HellDevil", makeAs<Enemy, HellDevil>},
    {"DemonWitch", makeAs<Enemy, DemonWitch>},
    {"BombCarrier", makeAs<Enemy, BombCarrier>},
    {"OrcArcher", makeAs<Enemy, OrcArcher>},
    {"Wing_rider", makeAs<Enemy, WingRider>},
    {"Wurm", makeAs<Enemy, Wurm>},
    {"Primal_demon", makeAs<Enemy, PrimalDemon>},
    {"Royal_wizard", makeAs<Enemy, RoyalWizard>},
    {"WDBoss", makeAs<Enemy, WDBoss>},
    {"WDBossLeg", makeAs<Enemy, WDBossLeg>},
    {"WDBossHead", makeAs<Enemy, WDBossHead>},
};

// Several names may share a class, as "Wizard" and "Wizard_NPC" do. The name isn't passed to the
// constructor, so the object can't tell from here which of them was asked for.
constexpr Kind<Hero> kHeroes[] = {
    {"Infernobot_A", makeAs<Hero, FlameSolider>},
    {"Infernobot_B", makeAs<Hero, FlameSolider>},
    {"Wizard", makeAs<Hero, Wizard>},
    {"Wizard_NPC", makeAs<Hero, Wizard>},
    {"Priest", makeAs<Hero, Priest>},
    {"DragonWarrior", makeAs<Hero, DragonWarrior>},
    {"DragonWarrior_NPC", makeAs<Hero, DragonWarrior>},
    {"StormElement", makeAs<Hero, StormElement>},
    {"FireBallElement", makeAs<Hero, FireBallElement>},
    {"IceBallElement", makeAs<Hero, IceBallElement>},
    {"lv3Warrior", makeAs<Hero, Lv3Warrior>},
    {"Mouse", makeAs<Hero, Mouse>},
    {"FlyingFort_lv1", makeAs<Hero, FlyingFort>},
    {"FlyingFort_lv2", makeAs<Hero, FlyingFort>},
    {"Lancer", makeAs<Hero, Lancer>},
    {"Lancer_hard", makeAs<Hero, Lancer>},
    {"BombMan", makeAs<Hero, BombMan>},
};

// No suffix is stripped in the search, so a "_hard" name needs its own row even where it makes the
// same class as the name without it.
constexpr Kind<Tower> kTowers[] = {
    {"bunker", makeAs<Tower, BunkerTower>},
    {"barracks", makeAs<Tower, BarracksTower>},
    {"cannon", makeAs<Tower, CannonTower>},
    {"magicTower", makeAs<Tower, MagicTower>},
    {"alchemist_lab", makeAs<Tower, AlchemistLab>},
    {"flying_fortress", makeAs<Tower, FlyingFortress>},
    {"steam_works", makeAs<Tower, SteamWorks>},
    {"steel_works", makeAs<Tower, BarracksTower>},
    {"artillery", makeAs<Tower, Artillery>},
    {"super_cannons", makeAs<Tower, SuperCannon>},
    {"power_tower", makeAs<Tower, PowerTower>},
    {"black_arts_tower", makeAs<Tower, BlackArts>},
    {"wareHouse", makeAs<Tower, WareHouse>},
    {"church", makeAs<Tower, HireBarrack>},
    {"church_hard", makeAs<Tower, HireBarrack>},
    {"barbarianTriple", makeAs<Tower, HireBarrack>},
    {"barbarianTriple_hard", makeAs<Tower, HireBarrack>},
    {"shooter", makeAs<Tower, ShooterTower>},
    {"shooter_hard", makeAs<Tower, ShooterTower>},
    {"shooter_base", makeAs<Tower, ShooterBase>},
    {"shooter_base_hard", makeAs<Tower, ShooterBase>},
    {"neutralBarracks", makeAs<Tower, NeutralBarracks>},
    {"neutralBarracks_hard", makeAs<Tower, NeutralBarracks>},
    {"energy_tower", makeAs<Tower, EnergyTower>},
};

// These rows take their names from the bullet classes themselves, so renaming a bullet there
// renames it here too.
constexpr Kind<Bullet> kBullets[] = {
    {ArcherBullet::kName, makeAs<Bullet, ArcherBullet>},
    {BombBullet::kName, makeAs<Bullet, BombBullet>},
    {MagicBullet::kName, makeAs<Bullet, MagicBullet>},
    {AlchemistBullet::kName, makeAs<Bullet, AlchemistBullet>},
    {FireRainBullet::kName, makeAs<Bullet, FireRainBullet>},
    {MissileBullet::kName, makeAs<Bullet, MissileBullet>},
    {GunBullet::kName, makeAs<Bullet, GunBullet>},
    {LaserBullet::kName, makeAs<Bullet, LaserBullet>},
    {LightBeamBullet::kName, makeAs<Bullet, LightBeamBullet>},
    {EmitterBallBullet::kName, makeAs<Bullet, EmitterBallBullet>},
    {GrenadierBullet::kName, makeAs<Bullet, GrenadierBullet>},
    {Missile::kName, makeAs<Bullet, Missile>},
    {BucketBombBullet::kName, makeAs<Bullet, BucketBombBullet>},
};

constexpr Kind<Buffer> kBuffers[] = {
    {"Mine", makeAs<Buffer, Mine>},
    {"Volcano", makeAs<Buffer, Volcano>},
};

// The table comes by reference because an array passed by value would decay to a pointer and lose
// the length that std::end needs.
template <class Base, std::size_t kCount>
Base* makeKind(const Kind<Base> (&kinds)[kCount], std::string_view name) {
    // A linear search that stops at the first match: a second row with the same name would never
    // be reached.
    const auto kind = std::ranges::find(kinds, name, &Kind<Base>::name);
    if (kind != std::end(kinds)) return kind->make();
    // This has to be decided at compile time: the branch not taken is discarded, so engine::make
    // is never instantiated for Bullet or Buffer themselves.
    if constexpr (std::is_same_v<Base, Bullet> || std::is_same_v<Base, Buffer>) {
        return nullptr;
    } else {
        return engine::make<Base>();
    }
}

} // namespace

Enemy* UnitKinds::makeEnemy(std::string_view name) { return makeKind(kEnemies, name); }

Hero* UnitKinds::makeHero(std::string_view name) { return makeKind(kHeroes, name); }

Tower* UnitKinds::makeTower(std::string_view name) { return makeKind(kTowers, name); }

Bullet* UnitKinds::makeBullet(std::string_view name) { return makeKind(kBullets, name); }

Buffer* UnitKinds::makeBuffer(std::string_view name) { return makeKind(kBuffers, name); }
