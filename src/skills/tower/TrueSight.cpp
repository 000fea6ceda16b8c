/*
 * Watches for hidden enemies on the ground around its owner and, once there is one, casts an aura
 * that lasts five seconds.
 */
#include "skills/tower/TrueSight.h"

#include "skills/Moves.h"
#include "skills/buffers/SightAuras.h"

namespace {

constexpr float kSightDuration = 5;

} // namespace

void TrueSight::init(const PropertyMap& properties) {
    Skill::init(properties);
    range_ = properties.getFloat("range");
}

bool TrueSight::shouldAutoTriggle() {
    const Unit* seer = ableOwner();
    // Hidden enemies must be included in the search, or the test for hiding could never succeed.
    // Flying ones do not set the skill off.
    return seer && std::ranges::any_of(groundEnemiesAround(seer->getPosition(), range_, Hidden::Included, getpvpFT()),
                                       &Role::getHiding);
}

void TrueSight::trigger() {
    Unit* seer = owner();
    if (!seer) return;
    Effect::flashAtFeet(*seer, "anti_stealth_up");
    Effect::flash("anti_stealth_down", seer->getPosition()).reorder(1);
    // The range is copied, so the callback needs only the caster it is given.
    cast(*seer, [range = range_](Unit& caster) {
        auto* aura = engine::make<TrueSightAura>(kSightDuration);
        aura->setRange(range);
        aura->applyTo(caster.getID(), caster.getpvpFT());
        corvane::cvlog("TrueSight::trigger");
    });
}

std::string TrueSight::getDesc() const { return describe({{"range", range_}}); }
