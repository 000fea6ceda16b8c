/*
 * Silences the enemies around a tower by way of a wave effect. The trigger only starts the
 * effects; the enemies are gathered and silenced in the wave's callback. Firing is decided by the
 * tower's attack range, while the silence reaches as far as range_.
 */
#include "skills/tower/SilenceSkill.h"

#include "skills/Moves.h"
#include "skills/buffers/ControlBuffers.h"

using namespace engine;

namespace {

// Silence alone would leave running boons in place, so they are removed one type at a time. The
// leading :: picks the global class, whatever names the using enum brings in.
void silence(const Enemy& enemy, float duration) {
    using enum BufferUniqueType;
    ::Silence::create(duration)->applyTo(enemy.getID());
    for (const auto boon : {Shield, SpeedUp, Hiding, GroupHealAura})
        battle::buffers().removeAllBuffersFromTarget(enemy.getID(), boon);
}

} // namespace

void SilenceSkill::init(const PropertyMap& properties) {
    Skill::init(properties);
    duration_ = properties.getFloat("duration");
    range_ = properties.getFloat("range");
}

bool SilenceSkill::shouldAutoTriggle() {
    auto* tower = dynamic_cast<Tower*>(ableOwner());
    if (!tower) return false;
    return tower->checkEnemy() || enemyAround(tower->getPosition(), tower->getAttackRange(),
                                              EnemyController::kNearestToExit, Hidden::Included, getpvpFT());
}

void SilenceSkill::trigger() {
    const Unit* tower = owner();
    if (!tower) return;
    const Vec2 center = tower->getPosition();
    auto wave = Effect("soulscream_down").at(center, kGroundZ).fitWidth(range_ * artScale());
    // Copies all it needs, so it uses neither the skill nor the tower later on. The enemies are
    // those in range when it runs, not when the skill fired.
    wave.playOnce([center, range = range_, duration = duration_, side = getpvpFT()] {
        for (const Enemy* enemy : enemiesAround(center, range, Hidden::Included, side)) silence(*enemy, duration);
    });
    if (wave) corvane::playEffect("skill_tg_silence");
    Effect("soulscream_up").at(center, kEffectZ).playOnce();
}

std::string SilenceSkill::getDesc() const { return describe({{"range", range_}, {"duration", duration_}}); }
