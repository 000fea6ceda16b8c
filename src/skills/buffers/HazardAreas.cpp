/*
 * Runs two kinds of ground fire and a poison cloud. The fires search for victims themselves at
 * every triggle, while the cloud supplies findUnitsInRange and the enter, tick and exit steps to
 * Aura. All three choose victims through victimsOf, and damage is a rate per second times dt.
 */
#include "skills/buffers/HazardAreas.h"

#include "battle/BattleMgr.h"
#include "battle/BattleScene.h"
#include "battle/map/MapLayer.h"
#include "framework/Random.h"
#include "skills/Moves.h"
#include "skills/buffers/DamageOverTime.h"
#include "skills/buffers/SpeedBuffers.h"

using namespace engine;

namespace {

/// The ground enemies and the heroes in the area, as far as it is meant for them.
std::vector<Unit*> victimsOf(const AreaBuffer& area, Hidden hidden, PVPFaction sparedHeroes) {
    // Heroes leaves out the enemies and Enemies leaves out the heroes; another type takes both
    // groups.
    std::vector<Unit*> victims;
    if (area.getDamageType() != AoeDamageType::Heroes) {
        append(victims, groundEnemiesAround(area.getPos(), area.getRange(), hidden, area.getpvpFT()));
    }
    if (area.getDamageType() != AoeDamageType::Enemies) {
        append(victims, heroesAround(area.getPos(), area.getRange(), hidden, sparedHeroes));
    }
    return victims;
}

} // namespace

void BurnArea::firstTick() {
    fire_ = Effect("burn_ground_down").at(getPos(), kGroundZ);
    fire_.fitWidth(artScale() * getRange() * BattleMgr::s_firerain_scale).loopClip("loop");
}

void BurnArea::triggle(float dt) {
    for (Unit* unit : victimsOf(*this, Hidden::Included, getpvpFT())) {
        unit->hurt(dt * getDamagePerSecond());
        // A unit that already burns is passed over, because even a burn of no damage would start
        // the time of a real fire again.
        if (!battle::buffers().hasBuffer(unit, BufferUniqueType::Burn))
            Burn::create(getTimeLeft(), 0)->applyTo(unit->getID());
    }
}

void BurnArea::lastTick() { fire_.close("end", 2); }

void Flame::firstTick() {
    fire_ = Effect("dragon_flame");
    if (!fire_) return;
    fire_.mirrored(battleRand() % 2 == 0);
    fire_.scaled(artScale() * (0.6f + 0.6f * randomUnit())).at(getPos(), kGroundZ).open("birth");
}

void Flame::triggle(float dt) {
    // With another damage type the flame is only a picture.
    if (getDamageType() != AoeDamageType::Enemies) return;
    for (Unit* enemy : victimsOf(*this, Hidden::Included, getpvpFT())) {
        enemy->hurt(dt * getDamagePerSecond());
        // Renewed at each tick, so the flames last at most 0.2 seconds after the enemy leaves,
        // unless a fire that hurts is already running.
        Burn::create(0.2f, 0)->applyTo(enemy->getID(), getpvpFT());
    }
}

void Flame::lastTick() { fire_.close("die"); }

void PoisionArea::firstTick() {
    constexpr float kWidestDrawn = 100;
    Effect::flash("venom_up", getPos());
    cloud_ = Effect("venom_down").in(battle::scene().getMapLayer(), toScreen(getPos()), 0);
    // Only the picture is capped: a cloud of range 150 is drawn as if it were 100, yet still
    // catches units at 150.
    cloud_.fitWidth(std::min(getRange(), kWidestDrawn) * artScale() / 0.65f).open();
}

void PoisionArea::findUnitsInRange(std::vector<Unit*>& units) {
    units = victimsOf(*this, Hidden::Skipped, PVPFaction::None);
}

void PoisionArea::unitEnter(Unit& unit) {
    auto* slow = SlowDown::create(getDuration(), percent_);
    // The type decides what unitExit can take back. The slow from a cloud meant for heroes keeps
    // the type it was created with and runs its full time.
    if (getDamageType() != AoeDamageType::Heroes) slow->setUnique(BufferUniqueType::CloudSlowDown);
    slow->applyTo(unit.getID(), getpvpFT());
}

void PoisionArea::unitTick(Unit& unit, float dt) { unit.hurt(dt * damagePerSecond_, HurtType::Piercing); }

void PoisionArea::unitExit(Unit& unit) {
    battle::buffers().removeAllBuffersFromTarget(unit.getID(), BufferUniqueType::CloudSlowDown);
}

void PoisionArea::lastTick() {
    Aura::lastTick();
    cloud_.close();
}
