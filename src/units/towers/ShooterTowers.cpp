/*
 * Launches the shots of two shooting towers and dresses the foundation that comes before one. Both
 * attacks choose their starting point by the height of the aim: low aims leave from the side that
 * faces the enemy, high ones from above the tower.
 */
#include "units/towers/ShooterTowers.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "units/enemies/Enemy.h"
#include "units/projectiles/ArcherBullet.h"
#include "units/projectiles/BulletController.h"
#include "units/projectiles/GunBullet.h"

using namespace engine;

namespace {

/// The attack offset is given for a shot to the left.
Vec2 offsetTowards(const Tower& tower, Vec2 aim) {
    // An offset of (-12, 5) is kept for an aim to the left and becomes (12, 5) for any other.
    const Vec2 offset = tower.getAttOffset();
    return {aim.x < tower.getPosition().x ? offset.x : -offset.x, offset.y};
}

} // namespace

bool BunkerTower::attack() {
    const Enemy* enemy = target();
    if (!enemy) return false;
    const Vec2 aim = ArcherBullet::leadAim(*enemy);
    const Vec2 from = aim.y < position_.y ? position_ + offsetTowards(*this, aim) : position_;
    auto* arrow = battle::bullets().produceBullet<ArcherBullet>(from, aim);
    arrow->armFrom(*this);
    // An upward shot started at the tower's own position, so half the height of its bounds is
    // handed over separately.
    if (aim.y > position_.y) arrow->setOffsetY(bound_.size.height / 2);
    arrow->getNode()->setScale(artScale());
    corvane::playEffect("atk_bunker");
    return true;
}

bool ShooterTower::attack() {
    const Enemy* enemy = target();
    if (!enemy) return false;
    const Vec2 aim = enemy->getStrikePoint();
    // Aims less than 40 above the tower still use the side. For a tower at y 100, an aim at 139
    // does and one at 140 leaves from the middle, 33 above the usual offset.
    const Vec2 offset = aim.y < position_.y + 40 ? offsetTowards(*this, aim) : Vec2(0, attOffset_.y + 33);
    auto* shot = battle::bullets().produceBullet<GunBullet>(position_ + offset, aim, 2);
    shot->armFrom(*this);
    shot->setOriginSpeed(600);
    corvane::playEffect("atk_shooter");
    return true;
}

void ShooterBase::born() {
    Tower::born();
    Sprite* badge = addCentered(makePicture("ui_tower_skill_bg.png"));
    attach(makePicture("ui_bulid_hammer.png"), badge, badge->getContentCenter());
    Action* shrink = scaleBy(0.66f, 0.92f);
    // The reverse undoes the scaling, so the badge swings between full size and 0.92 without
    // shrinking further.
    badge->runAction(repeatForever(sequence(shrink, shrink->reverse())));
}
