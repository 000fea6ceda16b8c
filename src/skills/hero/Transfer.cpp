/*
 * A blink runs in three steps: trigger plays the vanishing move, its finished callback hides the
 * hero and schedules appear, and appear plays a flash whose key frame calls arrive. Between steps
 * only the hero's id and the two points are passed on, so each step looks the hero up again.
 */
#include "skills/hero/Transfer.h"

#include "skills/Moves.h"

using namespace engine;

namespace {

void arrive(int heroId, Vec2 destination) {
    Role* hero = shown(battle::role(heroId));
    if (!hero) return;
    // Comes before the death check, so a hero that died while hidden is seen again.
    hero->getNode()->setVisible(true);
    if (hero->isDead()) return;
    corvane::cvlog("transfer---> blink_app keyFrame");
    corvane::cvlog("transfer---> unit->useSkillOnce(blink2_)");
    hero->useSkillOnce("blink2_");
    hero->placeAt(destination);
}

void appear(int heroId, Vec2 from, Vec2 to) {
    Role* hero = alive(battle::role(heroId));
    auto flash = hero ? Effect("blink_app") : Effect();
    if (hero) hero->setRoleOrientation(to.x > from.x ? RoleOrientation::Right : RoleOrientation::Left);
    if (!flash) return arrive(heroId, to);

    flash.at(to, kEffectZ).after(flash.keyFrameTime(), [=] { arrive(heroId, to); }).playOnce();
    hero->setRoleState(RoleState::OutOfPlay);
    corvane::cvlog("transfer---> blink_app start");
}

} // namespace

void Transfer::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("minDis", minDis_);
}

// Compares squares to spare a root; a walk of exactly minDis_ does not count.
bool Transfer::shouldManualTriggle() { return startPos_.distanceSquared(endPos_) > minDis_ * minDis_; }

void Transfer::trigger() {
    Role* hero = shown(ownerRole());
    if (!hero) return;
    corvane::playEffect("skill_transfer");
    hero->useSkillOnce(animationFor(*hero));
    Effect::flash("blink_dis", hero->getFootPoint());
    corvane::cvlog("transfer---> blink_dis");

    hero->setSkillFinishedCallback([from = startPos_, to = endPos_](Unit* unit) {
        corvane::cvlog("transfer---> blink_dis finished");
        unit->getNode()->setVisible(false);
        runOnField(0, [id = unit->getID(), from, to] { appear(id, from, to); });
        // Clearing the callback may destroy the running closure, so its captures are read before
        // this.
        unit->setSkillFinishedCallback({});
        return false;
    });
}

std::string Transfer::getDesc() const { return describe({{"minDis", minDis_}}); }
