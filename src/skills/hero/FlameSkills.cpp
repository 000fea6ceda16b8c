#include "skills/hero/FlameSkills.h"

#include "battle/map/MapController.h"
#include "skills/Moves.h"
#include "skills/buffers/DamageOverTime.h"
#include "skills/buffers/HazardAreas.h"

using namespace engine;

namespace {

/// A dragon that stands this long scorches the ground under itself.
constexpr float kPatience = 3;

/// The role's living foe, while the two are at close quarters.
Enemy* closeFoeOf(const Role* role) {
    Enemy* foe = alive(foeOf(role));
    return foe && role->getIsCloseFighting() && foe->getIsCloseFighting() ? foe : nullptr;
}

bool showBreath(const Role& role) {
    auto breath = Effect::frames("flame");
    const Vec2 offset(role.isFlippedX() ? 14 : -14 - breath.size().width / 2, -5);
    breath.at(role.getStrikePoint() + artOffset(offset), 3).anchored({0, 0.5}).mirrored(!role.isFlippedX()).playOnce();
    return static_cast<bool>(breath);
}

bool isFlammable(const Enemy& enemy) {
    return !enemy.isBoss() || enemy.getName() == "WDBossLeg" || enemy.getName() == "WDBossHead";
}

} // namespace

void DragonFlame::init(const PropertyMap& properties) {
    Skill::init(properties);
    duration_ = properties.getFloat("duration", 1);
    properties.read("damagePTPS", damagePTPS_);
    properties.read("range", range_);
    properties.read("deltaDis", deltaDis_);
    drawGap();
}

void DragonFlame::drawGap() { gap_ = deltaDis_ * (0.6f + 0.6f * randomUnit()); }

void DragonFlame::update(float) {
    const Role* dragon = alive(ownerRole());
    if (!dragon || !battle::map().isReachable(dragon->getPosition())) return;
    const bool due = dragon->getTotalMoveDis() - lastMoveDis_ > gap_ || dragon->getStandTimeElapsed() > kPatience;
    if (!due || isBurningNear(*dragon)) return;
    lastMoveDis_ = dragon->getTotalMoveDis();
    trigger();
}

bool DragonFlame::isBurningNear(const Role& dragon) {
    const auto flameOf = [](int id) { return dynamic_cast<Flame*>(battle::buffers().getBufferById(id)); };
    std::erase_if(flameIds_, std::not_fn(flameOf));
    return std::ranges::any_of(
        flameIds_, [&](int id) { return flameOf(id)->getPos().distance(dragon.getPosition()) < deltaDis_ / 2; });
}

void DragonFlame::trigger() {
    const Role* dragon = ownerRole();
    if (!dragon) return;
    auto* flame = Flame::create(duration_, AreaBuffer::kDefaultInterval);
    flame->setDamagePerSecond(percentOfAttack(*dragon, damagePTPS_));
    flame->setPos(dragon->getPosition());
    flame->setRange(range_);
    flame->placeOnMap(getpvpFT());
    flameIds_.push_back(flame->getID());
    drawGap();
}

std::string DragonFlame::getDesc() const {
    return describe({{"duration", duration_}, {"damagePTPS", damagePTPS_}, {"range", range_}, {"deltaDis", deltaDis_}});
}

void Flamethrower::init(const PropertyMap& properties) {
    Skill::init(properties);
    damagePointPerSecondPT_ = properties.getFloat("damagePointPerSecondPT", 1);
    duration_ = properties.getInt("duration");
}

bool Flamethrower::shouldAutoTriggle() { return closeFoeOf(swingingRole()); }

void Flamethrower::trigger() {
    Role* role = ownerRole();
    if (!role) return;
    cast(*role, [rate = percentOfAttack(*role, damagePointPerSecondPT_), duration = duration_](Unit& caster) {
        const auto& fighter = static_cast<Role&>(caster);
        const Enemy* foe = closeFoeOf(&fighter);
        if (!foe || !showBreath(fighter)) return false;
        corvane::playEffect("skill_flamethrower");
        if (duration > 0 && isFlammable(*foe)) Burn::create(duration, rate)->applyTo(foe->getID());
        return true;
    });
}

std::string Flamethrower::getDesc() const {
    return describe(
        {{"damagePointPerSecondPT", damagePointPerSecondPT_, 1}, {"duration", static_cast<float>(duration_), 1}});
}
