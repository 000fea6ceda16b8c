/*
 * Moves walking ground enemies from the entrance of a portal pair to its exit. Each step gathers
 * the enemies near the entrance, drops those that may not travel, moves the rest and shows one
 * passage for the whole group.
 */
#include "skills/buffers/MagicPortalEntity.h"

#include "skills/Moves.h"

using namespace engine;

namespace {

// Enemies are caught closer in than the pictures' range: at a range of 100, within 85.
constexpr float kCatchShare = 0.85f;

bool mayTravel(const Enemy& enemy) {
    return isInState(&enemy, RoleState::Walking) && !enemy.isBoss() && !enemy.isFlying() &&
           enemy.getName() != "DemonWitch";
}

} // namespace

void MagicPortalEntity::firstTick() {
    pictures_ = {
        Effect("magic_portal_in_up").at(startPoint_, 4), Effect("magic_portal_in_down").at(startPoint_, kGroundZ),
        Effect("magic_portal_out_up").at(endPoint_, 4), Effect("magic_portal_out_down").at(endPoint_, kGroundZ)};
    for (Effect& picture : pictures_) picture.fitPortalRange(range_).open();
}

void MagicPortalEntity::step(float dt) {
    BufferInterval::step(dt);
    auto travellers = enemiesAround(startPoint_, kCatchShare * range_, Hidden::Included, opposite(getpvpFT()));
    std::erase_if(travellers, [](const Enemy* enemy) { return !mayTravel(*enemy); });
    for (Enemy* enemy : travellers) moveAlongRoad(*enemy, roadIndex_, pointIndex_, endPoint_, distance_);
    if (!travellers.empty()) showPassage(*travellers.front());
}

void MagicPortalEntity::showPassage(Enemy& traveller) const {
    corvane::playEffect("skill_magic_portal_triggle");
    Effect::flash("magic_portal_triggle", startPoint_);
    // The exit point is copied, so the delayed flash does not depend on this buffer still being
    // there.
    runAfter(traveller.getNode(), 0.35f, [exit = endPoint_] { Effect::flash("magic_portal_triggle", exit); });
}

void MagicPortalEntity::lastTick() {
    for (Effect& picture : pictures_) picture.close();
}
