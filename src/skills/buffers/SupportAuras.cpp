/*
 * Lets a hero strengthen its neighbours through endless auras. SupportAura draws the halos and, at
 * each search, moves its position to the hero's feet before a subclass collects the beneficiaries.
 * Hero auras change a factor and show a mark on entry, and undo both on exit. Tower auras instead
 * work from unitTick and record in raised_ which towers they strengthened, because a tower that
 * already wears the mark must wait.
 */
#include "skills/buffers/SupportAuras.h"

#include "framework/DebugDraw.h"
#include "skills/Moves.h"
#include "skills/buffers/StatBuffers.h"
#include "units/towers/CannonTower.h"
#include "units/towers/MagicTower.h"

using namespace engine;

void SupportAura::firstTick() {
    const Hero* hero = alive(shown(heroById(getTarget())));
    if (!hero) return;
    for (const Halo& halo : halos_) {
        // The hero's own halo takes the place of the mark that a neighbour's aura gave it.
        removeMark(hero, halo.mark);
        const auto effect = Effect(halo.name).marking(*hero, halo.mark, hero->getLocalFootPoint(), halo.zOrder).loop();
        drawEllipseOnUnit(effect.node(), {}, getRange(), 0, engine::Node::kNoTag);
    }
}

void SupportAura::findUnitsInRange(std::vector<Unit*>& units) {
    const Hero* hero = alive(heroById(getTarget()));
    if (!hero) return;
    setPos(hero->getFootPoint());
    findBeneficiaries(units);
}

void SupportAura::lastTick() {
    for (const Halo& halo : halos_) removeMark(heroById(getTarget()), halo.mark);
    Aura::lastTick();
}

void HeroSupportAura::findBeneficiaries(std::vector<Unit*>& units) const {
    // The hero is dereferenced unchecked: findUnitsInRange has just made sure that it exists and
    // lives.
    append(units, fellowHeroes(*heroById(getTarget()), getRange()));
}

void HeroSupportAura::showMark(Unit& unit) const {
    Effect::frames(look_.name)
        .marking(unit, look_.mark, unit.getLocalFootPoint(), look_.zOrder)
        .visible(!findMark(unit, rival_))
        .loop();
}

void HeroSupportAura::dropMark(Unit& unit) const {
    // A neighbour with this same aura wears the mark as its own halo, which must outlast the
    // support from here.
    const bool isOwnHalo = battle::buffers().hasBuffer(&unit, getUnique());
    if (!isOwnHalo) removeMark(&unit, look_.mark);
    if (Node* rival = findMark(unit, rival_)) rival->setVisible(true);
}

CourageAura::CourageAura()
    : HeroSupportAura(BufferUniqueType::CourageAura, {"couragehalo", -6, Mark::Courage}, "courage_aura", Mark::Rage) {}

void CourageAura::unitEnter(Unit& unit) {
    // A percentage of 15 adds 0.15 to the factor.
    enhanceAttack(unit, share());
    showMark(unit);
}

void CourageAura::unitExit(Unit& unit) {
    enhanceAttack(unit, -share());
    dropMark(unit);
}

HeroFuryAura::HeroFuryAura()
    : HeroSupportAura(BufferUniqueType::HeroFuryAura, {"violenthalo", -5, Mark::Rage}, "attack_speed", Mark::Courage) {}

void HeroFuryAura::unitEnter(Unit& unit) {
    unit.setAttackSpeedUpFactor(share());
    showMark(unit);
}

void HeroFuryAura::unitExit(Unit& unit) {
    unit.setAttackSpeedUpFactor(0);
    dropMark(unit);
}

void TowerSupportAura::findBeneficiaries(std::vector<Unit*>& units) const {
    for (Tower* tower : towersAround(getPos(), getRange(), opposite(getpvpFT()))) {
        if (supports(*tower)) units.push_back(tower);
    }
}

// Tried at every tick, so a tower that wore another's mark on entering is raised once that has gone.
void TowerSupportAura::unitTick(Unit& unit, float) {
    // The mark is tested first, so a tower raised by another source is not entered in raised_. The
    // insertion fails for a tower already in the set, which keeps the share from being added
    // twice.
    if (findMark(unit, mark_) || !raised_.insert(unit.getID()).second) return;
    enhanceAttack(unit, share());
    Effect("attackup").marking(unit, mark_, unit.getNode()->getContentCenter(), -4).loop();
}

void TowerSupportAura::unitExit(Unit& unit) {
    // Towers that were in range but never raised by this aura keep their factor and their mark.
    if (!raised_.erase(unit.getID())) return;
    enhanceAttack(unit, -share());
    removeMark(&unit, mark_);
}

ExpAura::ExpAura() : TowerSupportAura({{"exp_aura", -4, Mark::ExpAura}}) {}

bool ExpAura::supports(const Unit& tower) const { return dynamic_cast<const CannonTower*>(&tower); }

// The first halo's mark is also the one that towers wear, so the order matters. ForceBuffer uses
// AttackUp too, and a tower wearing it from there is passed over until it is gone.
MagicResonanceAura::MagicResonanceAura()
    : TowerSupportAura(
          {{"sympatheticmagic_down", -4, Mark::AttackUp}, {"sympatheticmagic_up", 29, Mark::MagicResonance}}) {}

bool MagicResonanceAura::supports(const Unit& tower) const { return dynamic_cast<const MagicTower*>(&tower); }
