/*
 * Lends a unit changed values and later restores them. StatBuffer decides when: firstTick applies
 * to a suitable living unit, lastTick takes back, and a stronger refresh does both in turn. The
 * subclasses decide what changes, and those that overwrite a base value remember the unit's own
 * one in apply. Each apply therefore needs a takeBack before the next, or a raised value would be
 * remembered as the unit's own.
 */
#include "skills/buffers/StatBuffers.h"

#include <utility>

#include "skills/Moves.h"
#include "units/heroes/FlyingFort.h"

using namespace engine;

namespace {

/// True if the mark was not there before.
bool markTower(const Unit& tower, const char* effect, Mark mark, int zOrder) {
    return static_cast<bool>(Effect(effect).marking(tower, mark, tower.getNode()->getContentCenter(), zOrder).loop());
}

} // namespace

void enhanceAttack(Unit& unit, float share) {
    constexpr float kRoundingError = 1e-5f;
    const float factor = unit.getAttackEnhancementFactor() + share;
    // Float sums may not cancel exactly, so anything under 0.00001, negative results included,
    // becomes 0.
    unit.setAttackEnhancementFactor(factor < kRoundingError ? 0 : factor);
}

void StatBuffer::beneath(Unit& unit, const std::function<void()>& rebuild) {
    std::vector<StatBuffer*> lifted;
    for (Buffer* buffer : battle::buffers().getBuffers()) {
        auto* stat = buffer->getTarget() == unit.getID() ? dynamic_cast<StatBuffer*>(buffer) : nullptr;
        if (stat && stat->applied_) lifted.push_back(stat);
    }
    // All applied buffers come off before the rebuild. Otherwise a later takeBack would restore
    // the value from before the upgrade and wipe it out.
    for (StatBuffer* stat : lifted) stat->takeBack(unit);
    rebuild();
    for (StatBuffer* stat : lifted) stat->apply(unit);
}

bool StatBuffer::suits(Unit& unit) const { return dynamic_cast<Tower*>(&unit); }

void StatBuffer::firstTick() {
    Unit* unit = livingUnit();
    applied_ = unit && suits(*unit);
    if (applied_) apply(*unit);
}

void StatBuffer::lastTick() {
    Unit* unit = battle::unit(getTarget());
    // The flag is cleared as it is read, so a second call cannot take back twice.
    if (std::exchange(applied_, false) && unit) takeBack(*unit);
}

bool StatBuffer::refrehBuffer(Buffer* newcomer) {
    const auto* stat = dynamic_cast<StatBuffer*>(newcomer);
    if (stat && stat->strength_ > strength_) {
        Unit* unit = applied_ ? shownUnit() : nullptr;
        // Take back first: a base attack of 100 raised by 20 percent to 120 returns to 100, and a
        // newcomer of 35 makes it 135, not 162.
        if (unit) takeBack(*unit);
        strength_ = stat->strength_;
        if (unit) apply(*unit);
    }
    return BufferInterval::refrehBuffer(newcomer);
}

void AttackBuffer::apply(Unit& unit) {
    ownAttack_ = unit.getBaseAttack();
    unit.setBaseAttack(ownAttack_ + ownAttack_ * strength_ / 100);
    markTower(unit, "endless_attackup", Mark::ExtAttack, 11);
}

void AttackBuffer::takeBack(Unit& unit) {
    unit.setBaseAttack(ownAttack_);
    removeMark(&unit, Mark::ExtAttack);
}

void AttackSpeedBuffer::apply(Unit& unit) {
    ownInterval_ = unit.getBaseAttackInterval();
    // More shots mean a shorter interval: 1.5 seconds at 50 percent becomes 1.0.
    unit.setBaseAttackInterval(ownInterval_ / (1 + strength_ / 100));
    markTower(unit, "endless_attackspeed", Mark::ExtAttackSpeed, 12);
}

void AttackSpeedBuffer::takeBack(Unit& unit) {
    unit.setBaseAttackInterval(ownInterval_);
    removeMark(&unit, Mark::ExtAttackSpeed);
}

void ForceBuffer::apply(Unit& unit) {
    // Remembered apart from strength_, which setPercent can change meanwhile, so that takeBack
    // subtracts exactly what was added.
    given_ = strength_ / 100;
    enhanceAttack(unit, given_);
    marked_ = markTower(unit, "attackup", Mark::AttackUp, -2);
}

void ForceBuffer::takeBack(Unit& unit) {
    enhanceAttack(unit, -given_);
    if (marked_) removeMark(&unit, Mark::AttackUp);
}

bool FuryBuffer::suits(Unit& unit) const { return StatBuffer::suits(unit) || dynamic_cast<FlyingFort*>(&unit); }

void FuryBuffer::apply(Unit& unit) {
    unit.setAttackSpeedUpFactor(strength_ / 100);
    if (auto* fort = dynamic_cast<FlyingFort*>(&unit)) {
        fort->setSpeedAttack(true);
    } else {
        markTower(unit, "berserk_tower", Mark::Berserk, 10);
    }
}

void FuryBuffer::takeBack(Unit& unit) {
    unit.setAttackSpeedUpFactor(0);
    if (auto* fort = dynamic_cast<FlyingFort*>(&unit)) fort->setSpeedAttack(false);
    removeMark(&unit, Mark::Berserk);
}

bool BattleHowlBuffer::suits(Unit& unit) const { return dynamic_cast<Role*>(&unit); }

void BattleHowlBuffer::firstTick() {
    StatBuffer::firstTick();
    // ownArmor_ is set only if apply could place the mark, so a howl that changed nothing stays
    // silent.
    if (ownArmor_) corvane::playEffect("skill_battleHowl");
}

void BattleHowlBuffer::apply(Unit& unit) {
    auto shield = Effect("hero_shield").marking(unit, Mark::BattleHowl, unit.getLocalFootPoint(), 25);
    if (!shield) return;
    // Fits the picture to the unit's height: a unit 90 high with a picture of 60 gives scale 1.5.
    // The test avoids dividing by zero.
    if (shield.size().height > 0) shield.scaled(unit.getBound().size.height / shield.size().height);
    shield.loop();
    ownArmor_ = unit.getArmor();
    unit.setArmor(*ownArmor_ + strength_);
}

void BattleHowlBuffer::takeBack(Unit& unit) {
    if (!ownArmor_) return;
    unit.setArmor(*ownArmor_);
    ownArmor_.reset();
    removeMark(&unit, Mark::BattleHowl);
}
