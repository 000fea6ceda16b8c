/*
 * Drives a fighter frame by frame: update picks the step for the current state, and setRoleState
 * is the gate through which the states change, doing the entry work of each. Animations are loaded
 * on demand from keys in the role's prototype, and the one-shot ones end by moving the role to its
 * next state. A standing role with a locked target counts down to an attack, swings, strikes
 * through attack and prepareBlow, then stands again. Targets are held as ids and looked up at each
 * use, so a role that has left the battle is simply not found.
 */
#include "battle/Role.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/EffectAdapter.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "framework/AudioResConfig.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "skills/SkillFactory.h"
#include "skills/hero/BlowSkills.h"

using namespace engine;
using corvane::cvlog;

namespace {

/// A role waits from four to seven seconds between its idle moves.
constexpr int kShortestIdle = 4;
constexpr int kIdleSpread = 4;

// Needs the full name, in the same case. init marks the blows of these units as a gunner's.
bool isRobot(std::string_view name) {
    constexpr std::string_view kRobots[] = {"Mechanikeg_A", "Mechanikeg_B", "Mechanoid_A",
                                            "Mechanoid_B",  "Infernobot_A", "Infernobot_B"};
    return std::ranges::find(kRobots, name) != std::end(kRobots);
}

} // namespace

// The remainder is 0 to 3, so the first wait is 4 to 7 whole seconds and roles born together need
// not turn together.
Role::Role(int id) : Unit(id), idleInterval_(kShortestIdle + battleRand48() % kIdleSpread) {}

// removeNode may have removed the tombstone already, so removeTombstone has to bear a second call.
Role::~Role() { removeTombstone(); }

// Can run again on a living role, as at a level-up. Hit points are then refilled and the rebirth
// countdown starts from its full length.
void Role::init(const RoleProto& proto) {
    name_ = proto.name;
    setHP(proto.hp);
    setHPLeft(proto.hp);
    setBaseAttack(proto.baseAttack);
    setOriginSpeed(proto.speed);
    setBaseAttackInterval(proto.attackInterval);
    setBaseAttackRange(proto.attackRange);
    setAwareRange(proto.awareRange);
    // A level-up must not undo the fitting of the bound to the node.
    if (!node_ && proto.bound.size.width != 0) initBound(proto.bound);
    setArmor(proto.armor);
    isNeutral_ = proto.isNeutral;
    displayInfo_ = proto.displayInfo;
    attOffset_ = roleOffset(proto.attOffset);
    dieOffset_ = roleOffset(proto.dieOffset);
    rebornCD_ = rebornCDLeft_ = proto.rebornCd;
    roleType_ = proto.moveType;
    blowSource_ = isRobot(name_) ? HurtBy::Gunner : HurtBy::None;
    SkillFactory::getInstance()->initUnitSkills(this, proto.skillInfos, 1);
}

void Role::born() {
    Unit::born();
    // Must come before addLifeBar, which hangs the bars on node_ and places them by the bound
    // fitted here.
    createNode(BattleMgr::s_role_scale);
    addLifeBar();
    // Without a born animation the role skips this state and can act at once.
    if (getBornAnim()) setRoleState(RoleState::Born);
}

// Tries a skeleton first, then the idle frame as a sprite, then the base class's node. That last
// one is returned as it is, without the scale or the touch listener added below.
Node* Role::createDefaultNode() {
    Node* node = createSkeletonBody();
    if (!node) {
        SpriteFrame* frame = getIdleFrame();
        if (!frame) return Unit::createDefaultNode();
        node = Sprite::createWithSpriteFrame(frame);
        const Size picture = node->getContentSize();
        // Centres the bound across the picture and sets its lower edge at half the picture's
        // height. A 100 by 80 picture with a 40 by 50 bound gives the origin (30, 40).
        initBound({Vec2(picture.width - bound_.size.width, picture.height) / 2, bound_.size});
    }
    node->setScale(artScale() * getBodyScale());
    showInfoOnTouch(*node);
    return node;
}

Node* Role::createSkeletonBody() {
    const RoleAnimationKeys& keys = animationKeys();
    if (!keys.isSpine) return nullptr;
    Node* skeleton = makeSkeleton(keys.jsonFile, keys.atlasFile, keys.skin);
    if (!skeleton) {
        cvlog("Role::createDefaultNode error, cannot load skeleton %s of %s", keys.jsonFile, name_);
        return nullptr;
    }
    // Set only once the skeleton has loaded, since restoreIdleFrame chooses its way of posing by
    // this flag.
    useSpineAnimation_ = true;
    const Size size = skeleton->getContentSize();
    // A skeleton's origin lies at the middle of its feet, unlike a sprite's corner: a size of 60
    // by 90 spans x from -30 to 30 and y from 0 to 90.
    initBound({{-size.width / 2, 0}, size});
    return skeleton;
}

void Role::showInfoOnTouch(Node& node) {
    // The listener belongs to the node and may be called after the role is gone or has dropped its
    // node, hence the weak pointer and both checks.
    node.addTouchListener([self = WeakPtr<Role>(this)](const Touch& touch) {
        if (!self || !self->node_) return false;
        const float margin = 4 * artScale();
        if (!self->bound_.expanded(margin, margin).contains(self->node_->convertTouchToNodeSpace(touch))) return false;
        self->showInfo();
        return true;
    });
}

void Role::removeNode() {
    removeTombstone();
    Unit::removeNode();
}

void Role::addLifeBar() {
    const auto addBar = [this](const char* picture) {
        Sprite* bar = makePicture(picture);
        const Size size = bar->getContentSize();
        // Anchored at the left end, so that updateLifeBar's scaling shortens the bar from the
        // right.
        bar->setAnchorPoint({0, 0});
        bar->setVisible(false);
        attach(bar, node_, {std::trunc(bound_.midX() - size.width / 2), std::trunc(bound_.maxY() + size.height)}, -1);
        return bar;
    };
    lifebarBg_ = addBar(isBoss() ? "lifebar_bg_boss.png" : "lifebar_bg.png");
    // The boss test comes first, so an enemy boss gets the boss bar and not the enemy one.
    lifebar_ = addBar(isBoss() ? "lifebar_boss.png" : isEnemy() ? "lifebar_enemy.png" : "lifebar_hero.png");
}

void Role::showLifeBar(bool visible) {
    // addLifeBar makes both bars together, so testing one covers the other.
    if (!lifebar_) return;
    lifebar_->setVisible(visible);
    lifebarBg_->setVisible(visible);
}

void Role::updateLifeBar() {
    const float full = getHP();
    // With 30 of 120 hit points the scale is 0.25. A full value of zero empties the bar instead of
    // dividing by it.
    if (lifebar_) lifebar_->setScaleX(full > 0 ? getHPLeft() / full : 0);
}

const RoleAnimationKeys& Role::animationKeys() const {
    // Static because a reference to it is returned.
    static const RoleAnimationKeys none;
    const RoleProto* proto = UnitFactory::getInstance()->getRoleProto(name_);
    return proto ? proto->animationKeys : none;
}

Action* Role::getStandAnim() {
    return standAnim_.get([this] { return looped(loadAction(animationKeys().stand)); });
}

Action* Role::getWalkAnim() {
    return walkAnim_.get([this] { return looped(loadAction(animationKeys().walk)); });
}

Action* Role::getWalk_upAnim() {
    return walkUpAnim_.get([this] { return looped(loadAction(animationKeys().walkUp)); });
}

Action* Role::getWalk_downAnim() {
    return walkDownAnim_.get([this] { return looped(loadAction(animationKeys().walkDown)); });
}

// Up and down fall back to the plain walk when they have no animation of their own. Left and right
// share that walk and differ by the flip alone.
Action* Role::getAnimation(RoleOrientation orientation) {
    if (orientation == RoleOrientation::None) return nullptr;
    if (orientation == RoleOrientation::Up && getWalk_upAnim()) return getWalk_upAnim();
    if (orientation == RoleOrientation::Down && getWalk_downAnim()) return getWalk_downAnim();
    return getWalkAnim();
}

Action* Role::getBornAnim() {
    return bornAnim_.get([this] {
        return loadOneShot(animationKeys().born, [](Role& role) { role.setRoleState(RoleState::Standing); });
    });
}

// Null for a death that an effect shows, unless the role splits on death. The choice is made when
// the action is built, so the death type must be set before the role enters Dying, which resets
// the cached action.
Action* Role::getDieAnim() {
    return dieAnim_.get([this]() -> Action* {
        const bool shownByEffect = deathType_ != DeathType::Normal && deathType_ != DeathType::NoRemains;
        if (shownByEffect && !splitsOnDeath()) return nullptr;
        return loadOneShot(animationKeys().die, [](Role& role) {
            role.addBloodDecal();
            role.setRoleState(RoleState::Dead);
        });
    });
}

Action* Role::loadOneShot(const std::string& key, void (*atEnd)(Role&)) const {
    Action* action = loadAction(key);
    if (!action) return nullptr;
    // Keeps the last pose on show instead of jumping back to the first when the animation ends.
    if (auto* skeletal = dynamic_cast<SkAnimate*>(action)) skeletal->setRestoreOriginFrame(false);
    // Captures the id and not the pointer, since the role may be gone by the time the action ends.
    return sequence(action, call([id = getID(), atEnd] {
                        if (Role* role = battle::role(id)) atEnd(*role);
                    }));
}

Action* Role::getAttackAnim() {
    return attackAnim_.get([this] {
        Action* action = loadAction(getDefaultAttackAnimKey());
        // Filled only when the action is built, so stepAttack has to call this method before it
        // reads attackFrames_. The data is taken before the action is wrapped in a loop.
        attackFrames_ = frameDataOf(animationKeys().attack, action);
        return looped(action);
    });
}

std::string Role::getDefaultAttackAnimKey() const { return animationKeys().attack; }

std::string Role::getDefaultUseSkillAnimKey() const {
    const RoleAnimationKeys& keys = animationKeys();
    return keys.useSkill.empty() ? keys.attack : keys.useSkill;
}

SpriteFrame* Role::getIdleFrame() { return firstFrameOf(getAttackAnim() ? getAttackAnim() : getWalkAnim()); }

void Role::restoreIdleFrame() {
    if (!useSpineAnimation_) return Unit::restoreIdleFrame();
    // Borrows the attack animation, or the walk if there is none, to put the skeleton back in its
    // starting pose. It has to be aimed at the node first, and is stopped at once so that it
    // doesn't play on.
    auto* pose = dynamic_cast<SkAnimate*>(unlooped(getAttackAnim() ? getAttackAnim() : getWalkAnim()));
    if (!pose || !node_) return;
    pose->setTarget(node_);
    pose->restoreOriginFrame();
    pose->stop();
}

void Role::setRoleState(RoleState state) {
    // Entering the current state again does nothing, except for UsingSkill, so that one skill can
    // follow another directly.
    if (state_ == RoleState::Dead || (state == state_ && state != RoleState::UsingSkill)) return;
    // Stored before the entry work, so that code called from the switch already sees the new
    // state.
    state_ = state;
    if (state != RoleState::Walking) velocity_ = {};
    switch (state) {
        case RoleState::Standing:
            stop(standAnim_.peek());
            restoreIdleFrame();
            break;
        case RoleState::Born: bornAnim_.reset(); break;
        case RoleState::Walking:
            // peek takes no loader, so walks that were never used aren't loaded just to be
            // stopped.
            for (const auto* walk : {&walkAnim_, &walkUpAnim_, &walkDownAnim_}) stop(walk->peek());
            break;
        case RoleState::Attacking: beginAttack(); break;
        // Drops the callbacks of the skill before; those for the new skill must be added after
        // this point.
        case RoleState::UsingSkill: clearSkillCallbacks(); break;
        case RoleState::Dizzy:
        case RoleState::Frozen:
            noneHurtTimeElapsed_ = 0;
            for (Action* action : {standAnim_.peek(), walkAnim_.peek(), getUseSkillAnim(), attackAnim_.peek()}) {
                stop(action);
            }
            restoreIdleFrame();
            break;
        case RoleState::OutOfPlay: releaseLockedEnemy(); break;
        case RoleState::Dying:
            clearSkillCallbacks();
            // Forces getDieAnim to build the action anew for the death type of this death.
            dieAnim_.reset();
            releaseLockedEnemy();
            break;
        case RoleState::Dead: enterDead(); break;
    }
}

void Role::update(float dt) {
    // Runs in every state, even when the role is held or dead; haste speeds up the skills' clocks
    // but not the steps below.
    updateSkills(dt * haste());
    switch (state_) {
        case RoleState::Born:
            if (!getBornAnim()) return returnToIdle();
            playOnBody(getBornAnim(), dt);
            break;
        case RoleState::Standing:
            playOnBody(getStandAnim(), dt);
            // Comes last because it may switch to Attacking, whose first step then runs in the
            // next frame.
            if (eId_ != kNoUnit) awaitAttack(dt);
            break;
        case RoleState::Walking: playOnBody(getAnimation(orientation_), dt); break;
        case RoleState::Attacking: stepAttack(dt); break;
        case RoleState::UsingSkill: stepSkill(dt, 1 / 3.0f); break;
        case RoleState::Dying: stepDying(dt); break;
        case RoleState::Dead: stepDead(dt); break;
        case RoleState::Dizzy:
        case RoleState::Frozen:
        case RoleState::OutOfPlay: break;
    }
}

void Role::idleTimeStep(float dt) {
    // Runs on through every state but Walking, fights included, while the two clocks below advance
    // only in Standing.
    standTimeElapsed_ = state_ == RoleState::Walking ? 0 : standTimeElapsed_ + dt;
    if (state_ != RoleState::Standing) {
        idleTime_ = 0;
        return;
    }
    noneHurtTimeElapsed_ += dt;
    idleTime_ += dt;
    if (idleTime_ < idleInterval_) return;
    idleTime_ = 0;
    // Later waits are longer than the first: 6 to 9 seconds.
    idleInterval_ = 6 + battleRand48() % 4;
    // Flipped means facing right, so this turns the role to the other side.
    setRoleOrientation(isFlippedX() ? RoleOrientation::Left : RoleOrientation::Right);
}

bool Role::awaitAttack(float dt) {
    // The frame that uses up the countdown still answers false: 0.01 left with a dt of 0.016 goes
    // below zero, and the attack starts on the next call.
    if (attackCountdown_ > 0) {
        attackCountdown_ -= dt;
        return false;
    }
    setRoleState(RoleState::Attacking);
    return true;
}

void Role::beginAttack() {
    showLifeBar(true);
    restartSwing();
    if (auto* batter = rollSkill<Batter>("batter")) batter->manualTriggle();
    AudioResConfig::getInstance()->playRoleAttackBegin(this);
}

void Role::stepAttack(float dt) {
    const auto giveUp = [this] {
        releaseLockedEnemy();
        returnToIdle();
    };
    if (!hitDone_ && !checkEnemy()) giveUp();
    // Called for its side effect of filling attackFrames_.
    getAttackAnim();
    // With no swing to play, the blow lands at once and the whole attack interval is waited out
    // standing.
    if (attackFrames_.duration() == 0) {
        hitDone_ = attack();
        if (!hitDone_) return giveUp();
        attackCountdown_ = getAttackInterval();
        return returnToIdle();
    }
    const Swing swing = advanceSwing(node_, dt);
    if (swing.strikes) hitDone_ = attack();
    if (swing.strikes && !hitDone_) {
        // The target slipped away at the moment of the blow, so the role may attack its next one
        // without waiting.
        attackCountdown_ = 0;
        giveUp();
    }
    if (swing.ends) {
        // The time spent swinging counts towards the interval: 1.5 seconds less a swing of 0.6
        // leaves 0.9. The small minimum makes even a role whose swing outlasts its interval stand
        // for a frame between attacks.
        attackCountdown_ = std::max(getAttackInterval() - attackAnimElapsed_, 0.001f);
        if (!hitDone_) releaseLockedEnemy();
        returnToIdle();
    }
}

Role* Role::livingTarget() const {
    Role* target = battle::role(eId_);
    return target && !target->dead_ ? target : nullptr;
}

Role* Role::faceTarget() {
    Role* target = livingTarget();
    if (target) face(target->position_);
    return target;
}

// Stricter than attack, which doesn't ask whether the target is in play.
bool Role::checkEnemy() {
    const Role* target = livingTarget();
    return target && !target->hiding_ && target->isInPlay();
}

bool Role::isEngagedBy(int heroId) const { return std::ranges::find(eIds_, heroId) != eIds_.end(); }

// False means that no blow was struck; stepAttack then lets go of the target.
bool Role::attack() {
    Role* target = livingTarget();
    if (!target || target->hiding_) return false;
    const Blow blow = prepareBlow(true);
    target->hurt(blow.damage, HurtType::Weapon, blowSource_, getID());
    AudioResConfig::getInstance()->playRoleAttack(this, blow.critical);
    return true;
}

// The order matters: the critical hit settles the damage first, and the life steal and splash that
// follow work from that final figure.
Role::Blow Role::prepareBlow(bool mayStealGold) {
    Blow blow{getAttack(), false};
    if (auto* crit = rollSkill<CritHit>("critHit")) {
        crit->setEId(eId_);
        crit->manualTriggle();
        blow = {crit->getFinalDamage(blow.damage), true};
    }
    if (auto* leech = getEnabledSkill<LifeSteal>("lifeSteal"); leech && leech->getLifeSteal(blow.damage) > 0) {
        leech->manualTriggle();
    }
    // Tested before the roll, so a critical blow never steals gold and doesn't even roll for it.
    if (mayStealGold && !blow.critical) {
        if (auto* theft = rollSkill<GoldSteal>("goldSteal")) theft->manualTriggle();
    }
    if (auto* splash = getEnabledSkill<Sputtering>("sputtering")) {
        splash->setOriginDamage(blow.damage);
        splash->manualTriggle();
    }
    return blow;
}

Vec2 Role::launchPoint(Vec2 pixels) const {
    // The art faces left, so a point at (-20, 30) becomes (20, 30) for a role facing right.
    if (orientation_ == RoleOrientation::Right) pixels.x = -pixels.x;
    return position_ + roleOffset(pixels);
}

Node* Role::showInFront(const std::string& key, int z) const {
    const auto effect = makeSkeletonEffect(key);
    if (!effect) return nullptr;
    addInFront(effect.node, z);
    flipNode(effect.node, isFlippedX());
    effect.playOnce();
    return effect.node;
}

void Role::addInFront(Node* node, int z) const {
    addToUnitLayer(node, position_, z);
    // One unit lower than the role's own point, which puts the node in front of it.
    node->setPositionY(node->getPositionY() - 1);
}

bool Role::getCanUseSkill() const {
    if (!Unit::getCanUseSkill() || dead_) return false;
    // A walking role may use a skill only while it has no target; on its way to a locked one it
    // may not.
    if (state_ == RoleState::Walking) return eId_ == kNoUnit;
    return isInPlay() && !isHeld() && state_ != RoleState::UsingSkill;
}

void Role::useSkillOnce(const std::string& key, float interval, float timeScale) {
    if (dead_) return;
    Unit::useSkillOnce(key, interval, timeScale);
    // Follows the base call and clears the skill callbacks, even when the role was using a skill
    // already.
    setRoleState(RoleState::UsingSkill);
}

void Role::unFreeze() {
    if (state_ != RoleState::Frozen) return;
    if (node_ && (node_->getChildByTag(EffectAdapter::kDizzyTag) || node_->getChildByTag(kCharmTag))) return;
    returnToIdle();
}

bool Role::walkTowards(Vec2 point, float dt) {
    const Vec2 way = point - position_;
    const float distance = way.length();
    const float speed = getSpeed();
    // A distance of 5 at speed 100 and a dt of 0.1 is within the step of 10, so the role lands on
    // the point without overshooting. Zero is tested apart because a speed of zero would fail the
    // comparison.
    const bool arrives = distance == 0 || distance < speed * dt;
    velocity_ = distance > 0 ? way * (speed / distance) : Vec2();
    totalMoveDis_ += speed * dt;
    placeAt(arrives ? point : position_ + velocity_ * dt);
    return arrives;
}

void Role::setRoleOrientation(RoleOrientation orientation) {
    // Keeping the same facing changes nothing, so a walk under way isn't interrupted.
    if (std::exchange(orientation_, orientation) == orientation) return;
    switch (orientation) {
        case RoleOrientation::Up: stop(walkUpAnim_.peek()); break;
        case RoleOrientation::Down: stop(walkDownAnim_.peek()); break;
        // The art faces left, so left is the unflipped side. Up and down leave the flip as it was.
        case RoleOrientation::Left: setFlippedX(false); break;
        case RoleOrientation::Right: setFlippedX(true); break;
        case RoleOrientation::None: break;
    }
}

// Right covers 60 degrees to either side of level, left the same on its side, and up and down the
// rest. The flip is settled apart from the facing: at 70 degrees the role faces up and is flipped,
// at 85 it faces up and keeps its flip, at 110 it faces up unflipped.
void Role::updateRoleOrientation(Vec2 from, Vec2 to) {
    const float angle = toDegrees((to - from).angle());
    if (angle > -60 && angle <= 60) {
        setRoleOrientation(RoleOrientation::Right);
    } else if (angle > 120 || angle <= -120) {
        setRoleOrientation(RoleOrientation::Left);
    } else {
        setRoleOrientation(angle > 0 ? RoleOrientation::Up : RoleOrientation::Down);
    }
    // Walking nearly straight up or down keeps the flip, or a winding road would make the role flicker.
    if (std::abs(std::abs(angle) - 90) >= 10) setFlippedX(std::abs(angle) < 90);
}

void Role::face(Vec2 point) {
    setRoleOrientation(point.x > position_.x ? RoleOrientation::Right : RoleOrientation::Left);
}

void Role::setFlippedX(bool flipped) { flipNode(node_, flipped); }

bool Role::isFlippedX() const { return isNodeFlipped(node_); }
