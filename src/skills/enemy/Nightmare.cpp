/*
 * Lays a haste aura where an idle world boss stands. trigger() stores the aura's id, and
 * shouldAutoTriggle() refuses for as long as a buffer with that id is found.
 */
#include "skills/enemy/Nightmare.h"

#include "skills/Moves.h"
#include "skills/buffers/NightmareAura.h"

void Nightmare::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("duration", duration_);
    properties.read("atkSpeedUpPT", atkSpeedUpPT_);
    properties.read("speedUpPT", speedUpPT_);
}

bool Nightmare::shouldAutoTriggle() {
    const Role* boss = ableRole();
    return isWorldBoss(boss) && isAtLeisure(boss) && !battle::buffers().getBufferById(lastAuraId_);
}

void Nightmare::trigger() {
    Role* boss = shown(ownerRole());
    if (!isWorldBoss(boss)) return;
    corvane::playEffect("BOSS_nightmare");
    boss->useSkillOnce(animationFor(*boss));

    // The aura is placed in the same call that starts the boss's animation, without waiting for a
    // moment in it.
    auto* aura = NightmareAura::create(duration_, Aura::kDefaultInterval);
    aura->setAtkSpeedUpPT(atkSpeedUpPT_);
    aura->setSpeedUpPT(speedUpPT_);
    aura->setPos(boss->getPosition());
    aura->placeOnMap();
    lastAuraId_ = aura->getID();
}

std::string Nightmare::getDesc() const { return describe({{"duration", duration_}, {"atkSpeedUpPT", atkSpeedUpPT_}}); }
