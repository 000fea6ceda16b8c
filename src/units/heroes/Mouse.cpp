/*
 * Walks a mine from a tower's door to its spot and buries it there. leaveTower sets the path,
 * reached starts the burying animation, and the end of that animation calls buryMine, which ends
 * the mouse. The mine's values are read only then, so they must be set before the animation ends.
 */
#include "units/heroes/Mouse.h"

#include "battle/BattleNodes.h"
#include "battle/map/MapController.h"
#include "skills/Moves.h"
#include "skills/buffers/Mine.h"
#include "skills/tower/Miner.h"
#include "tasks/AchievementAdapter.h"

using namespace engine;

void Mouse::leaveTower(float doorwayDepth, Vec2 spot) {
    face(spot);
    std::vector<Vec2> path{position_};
    // If the map finds no route, the mouse walks straight to the spot.
    if (!battle::map().routePath(path, position_ - Vec2(0, doorwayDepth), spot, false)) path.push_back(spot);
    move(std::move(path), false);

    // A speed of 0 would make the division below fail. At speed 60, a doorway 30 deep gives half a
    // second of growing and brightening.
    if (!node_ || getSpeed() <= 0) return;
    const float seconds = doorwayDepth / getSpeed();
    node_->setScale(0.75f * artScale());
    node_->setColor(kGray);
    runOnBattleClock(node_, spawn(tintTo(seconds, kWhite), scaleTo(seconds, artScale())));
}

void Mouse::reached() {
    Hero::reached();
    useSkillOnce(getDefaultUseSkillAnimKey());
    setSkillFinishedCallback([](Unit* mouse) {
        static_cast<Mouse*>(mouse)->buryMine();
        return false;
    });
}

void Mouse::buryMine() {
    auto* mine = make<Mine>();
    mine->setDamage(damage_);
    mine->setDamageRange(damageRange_);
    mine->setRange(mineAwareRange_);
    mine->setExplosionDelay(explosionDelay_);
    mine->setPos(position_);
    mine->setFlipX(isFlippedX());
    mine->setDuration(kNever);
    mine->placeOnMap(getpvpFT());
    // If the tower has no miner to register with, the mine is still placed.
    if (Miner* miner = Miner::of(towerById(towerId_))) miner->insertMine(mine->getID(), p1_, p2_);

    AchievementAdapter::deployMine();
    corvane::playEffect("effect_ready_mine");
    setRoleState(RoleState::Dead);
}
