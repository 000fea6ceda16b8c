#include "battle/Role.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/EffectAdapter.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "equipment/EquipmentAdapter.h"
#include "framework/AnimationProto.h"
#include "framework/AudioMgr.h"
#include "framework/AudioResConfig.h"
#include "framework/Log.h"
#include "pets/PetSystem.h"
#include "skills/BufferController.h"
#include "skills/SkillFactory.h"
#include "skills/buffers/SpeedBuffers.h"
#include "skills/hero/BlowSkills.h"
#include "tasks/AchievementAdapter.h"
#include "tasks/DailyTaskMgr.h"

using namespace engine;
using corvane::cvlog;

namespace {

constexpr float kMaxArmor = 80;

bool isAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool isRobot(std::string_view name) {
    return isAmong(name,
                   {"Mechanikeg_A", "Mechanikeg_B", "Mechanoid_A", "Mechanoid_B", "Infernobot_A", "Infernobot_B"});
}

bool hasNoFlesh(std::string_view name) { return isAmong(name, {"BombCar", "Skeleton_Warrior", "Hopper2"}); }

Action* lingerAndBlink() { return sequence(delay(1), blink(0.5f, 3)); }

} // namespace

Role::Role(int id) : Unit(id), idleInterval_(4 + lrand48() % 4) {}

Role::~Role() { removeTombstone(); }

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
    createNode(BattleMgr::s_role_scale);
    addLifeBar();
    if (getBornAnim()) setRoleState(RoleState::Born);
}

Node* Role::createDefaultNode() {
    Node* node = createSkeletonBody();
    if (!node) {
        SpriteFrame* frame = getIdleFrame();
        if (!frame) return Unit::createDefaultNode();
        node = Sprite::createWithSpriteFrame(frame);
        const Size picture = node->getContentSize();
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
    useSpineAnimation_ = true;
    const Size size = skeleton->getContentSize();
    initBound({{-size.width / 2, 0}, size});
    return skeleton;
}

void Role::showInfoOnTouch(Node& node) {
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
        bar->setAnchorPoint({0, 0});
        bar->setVisible(false);
        attach(bar, node_, {std::trunc(bound_.midX() - size.width / 2), std::trunc(bound_.maxY() + size.height)}, -1);
        return bar;
    };
    lifebarBg_ = addBar(isBoss() ? "lifebar_bg_boss.png" : "lifebar_bg.png");
    lifebar_ = addBar(isBoss() ? "lifebar_boss.png" : isEnemy() ? "lifebar_enemy.png" : "lifebar_hero.png");
}

void Role::showLifeBar(bool visible) {
    if (!lifebar_) return;
    lifebar_->setVisible(visible);
    lifebarBg_->setVisible(visible);
}

void Role::updateLifeBar() {
    const float full = getHP();
    if (lifebar_) lifebar_->setScaleX(full > 0 ? getHPLeft() / full : 0);
}

const RoleAnimationKeys& Role::animationKeys() const {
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
    if (auto* skeletal = dynamic_cast<SkAnimate*>(action)) skeletal->setRestoreOriginFrame(false);
    return sequence(action, call([id = getID(), atEnd] {
                        if (Role* role = battle::role(id)) atEnd(*role);
                    }));
}

Action* Role::getAttackAnim() {
    return attackAnim_.get([this] {
        Action* action = loadAction(getDefaultAttackAnimKey());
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
    auto* pose = dynamic_cast<SkAnimate*>(unlooped(getAttackAnim() ? getAttackAnim() : getWalkAnim()));
    if (!pose || !node_) return;
    pose->setTarget(node_);
    pose->restoreOriginFrame();
    pose->stop();
}

void Role::setRoleState(RoleState state) {
    if (state_ == RoleState::Dead || (state == state_ && state != RoleState::UsingSkill)) return;
    state_ = state;
    if (state != RoleState::Walking) velocity_ = {};
    switch (state) {
        case RoleState::Standing:
            stop(standAnim_.peek());
            restoreIdleFrame();
            break;
        case RoleState::Born: bornAnim_.reset(); break;
        case RoleState::Walking:
            for (const auto* walk : {&walkAnim_, &walkUpAnim_, &walkDownAnim_}) stop(walk->peek());
            break;
        case RoleState::Attacking: beginAttack(); break;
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
            dieAnim_.reset();
            releaseLockedEnemy();
            break;
        case RoleState::Dead: enterDead(); break;
    }
}

void Role::update(float dt) {
    updateSkills(dt * haste());
    switch (state_) {
        case RoleState::Born:
            if (!getBornAnim()) return returnToIdle();
            playOnBody(getBornAnim(), dt);
            break;
        case RoleState::Standing:
            playOnBody(getStandAnim(), dt);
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
    standTimeElapsed_ = state_ == RoleState::Walking ? 0 : standTimeElapsed_ + dt;
    if (state_ != RoleState::Standing) {
        idleTime_ = 0;
        return;
    }
    noneHurtTimeElapsed_ += dt;
    idleTime_ += dt;
    if (idleTime_ < idleInterval_) return;
    idleTime_ = 0;
    idleInterval_ = 6 + lrand48() % 4;
    setRoleOrientation(isFlippedX() ? RoleOrientation::Left : RoleOrientation::Right);
}

bool Role::awaitAttack(float dt) {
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
    getAttackAnim();
    if (attackFrames_.duration() == 0) {
        hitDone_ = attack();
        if (!hitDone_) return giveUp();
        attackCountdown_ = getAttackInterval();
        return returnToIdle();
    }
    const Swing swing = advanceSwing(node_, dt);
    if (swing.strikes) hitDone_ = attack();
    if (swing.strikes && !hitDone_) {
        attackCountdown_ = 0;
        giveUp();
    }
    if (swing.ends) {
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

bool Role::checkEnemy() {
    const Role* target = livingTarget();
    return target && !target->hiding_ && target->isInPlay();
}

bool Role::isEngagedBy(int heroId) const { return std::ranges::find(eIds_, heroId) != eIds_.end(); }

bool Role::attack() {
    Role* target = livingTarget();
    if (!target || target->hiding_) return false;
    const Blow blow = prepareBlow(true);
    target->hurt(blow.damage, HurtType::Weapon, blowSource_, getID());
    AudioResConfig::getInstance()->playRoleAttack(this, blow.critical);
    return true;
}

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
    node->setPositionY(node->getPositionY() - 1);
}

bool Role::getCanUseSkill() const {
    if (!Unit::getCanUseSkill() || dead_) return false;
    if (state_ == RoleState::Walking) return eId_ == kNoUnit;
    return isInPlay() && !isHeld() && state_ != RoleState::UsingSkill;
}

void Role::useSkillOnce(const std::string& key, float interval, float timeScale) {
    if (dead_) return;
    Unit::useSkillOnce(key, interval, timeScale);
    setRoleState(RoleState::UsingSkill);
}

void Role::hurt(float damage, HurtType type, HurtBy by, int attackerId) {
    if (getInvincible()) return;
    if (isEnemy()) damage *= BattleMgr::getInstance()->getDamageFactor();
    noneHurtTimeElapsed_ = 0;
    if (!isInPlay() || state_ == RoleState::Dying || damage <= 0 || getHPLeft() < kFatalHP) return;
    addHurtShader();
    if (type != HurtType::Piercing) damage *= (1 + getWeakenedFactor()) * (1 - std::min(getArmor(), kMaxArmor) / 100);
    if (type == HurtType::Weapon && defendsAgainst(damage, attackerId)) return;

    setHPLeft(std::max(getHPLeft() - damage, 0.0f));
    showLifeBar(true);
    updateLifeBar();
    if (type == HurtType::Weapon) EffectAdapter::addUnitHitEffect(this, attackerId);
    if (type == HurtType::Bleeding) EffectAdapter::addUnitHurtEffect(this);
    if (isEnemy() && getHPLeft() <= kFatalHP) {
        if (!splitsOnDeath()) chooseDeathType(type);
        AchievementAdapter::enemyKilledBy(this, by);
    }
}

bool Role::defendsAgainst(float damage, int attackerId) {
    if (auto* dodge = rollSkill<Dodge>("dodge")) {
        dodge->manualTriggle();
        return true;
    }
    if (auto* blade = getEnabledSkill<Blade>("blade")) {
        blade->setEId(attackerId);
        blade->setOriginDamage(damage);
        blade->manualTriggle();
    }
    return false;
}

void Role::chooseDeathType(HurtType type) {
    if (type == HurtType::Explosive && !isBoss() && !hasNoFlesh(name_)) {
        deathType_ = DeathType::BodyExplosion;
    } else if (type == HurtType::Explosive && isFlying()) {
        deathType_ = DeathType::AirExplosion;
    } else if (type == HurtType::Vanishing && getBossLevel() < 2) {
        deathType_ = DeathType::Vanish;
    }
}

void Role::recover(float amount) {
    if (state_ == RoleState::Dying || amount <= 0) return;
    setHPLeft(std::min(getHPLeft() + amount, getHP()));
    showLifeBar(true);
    updateLifeBar();
}

void Role::die() {
    cvlog("Role::die --> %s", name_);
    Unit::die();
    showLifeBar(false);
    setHPLeft(0);
    updateLifeBar();
    setRoleState(RoleState::Dying);
    if (isEnemy() && !BattleMgr::getInstance()->getIsFirstPlayAnimation()) reportEnemyDeath();
    if (deathType_ == DeathType::Normal) AudioResConfig::getInstance()->playRoleDie(this);
    battle::buffers().removeAllBuffersFromTarget(getID());
}

void Role::reportEnemyDeath() {
    AchievementAdapter::enemyDie(this);
    if (!battle::isPVP()) {
        EquipmentAdapter::enemyDie(this);
        PetSystem::getInstance()->enemyDie(this);
    } else if (getpvpFT() == PVPFaction::Red) {
        return;
    }
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kKill, 1, name_);
}

void Role::stepDying(float dt) {
    if (Action* fall = getDieAnim()) return playOnBody(fall, dt);
    const Role* enemy = isEnemy() ? this : nullptr;
    if (deathType_ == DeathType::BodyExplosion) {
        EffectAdapter::addDeathBodyExplosionEffect(enemy);
        addBloodDecal();
    } else if (deathType_ == DeathType::AirExplosion) {
        EffectAdapter::addDeathBodyExplosion_AirEffect(enemy);
        addBloodDecal();
    } else if (deathType_ == DeathType::Vanish || isFlying()) {
        EffectAdapter::addDeathDisappearEffect(enemy);
        if (deathType_ != DeathType::Vanish) addBloodDecal();
    } else if (deathType_ == DeathType::Phantom) {
        addAutoRemoveAnimation("phantom_birth", position_);
    }
    setRoleState(RoleState::Dead);
}

void Role::addBloodDecal() {
    const RoleProto* proto = UnitFactory::getInstance()->getRoleProto(name_);
    if (!proto || !proto->bloodstain || deathType_ == DeathType::NoRemains) return;
    Sprite* decal = makePicture("blood_decal.png");
    addToUnitLayer(decal, position_ + (isFlippedX() ? -dieOffset_ : dieOffset_), kGroundZ);
    runOnBattleClock(decal, sequence(delay(2), fadeOut(5), removeSelf()));
}

void Role::enterDead() {
    showLifeBar(false);
    releaseLockedEnemy();
    battle::buffers().removeAllBuffersFromTarget(getID());
    if (rebornCD_ > 0) return awaitRebirth();
    if (!node_) return;
    if (leavesCorpse()) {
        leaveCorpse();
    } else {
        node_->setVisible(false);
    }
}

bool Role::leavesCorpse() {
    return dead_ && getHPLeft() <= 0 && deathType_ != DeathType::NoRemains && getDieAnim() && !splitsOnDeath();
}

void Role::leaveCorpse() {
    const AnimationProto* fall = UnitFactory::getInstance()->getAnimationProto(animationKeys().die);
    if (fall && !fall->frames.empty()) {
        Sprite* corpse = makePicture(fall->frames.back());
        corpse->setFlippedX(isFlippedX());
        corpse->setScale(node_->getScale());
        corpse->setPosition(node_->getPosition());
        battle::unitLayer()->addChild(corpse, kCorpseZ);
        runOnBattleClock(corpse, sequence(delay(1), fadeOut(2.5f), removeSelf()));
        node_->setVisible(false);
    } else if (useSpineAnimation_) {
        const RefPtr<Node> body = std::exchange(node_, nullptr);
        if (name_ == "WDBoss") return body->removeFromParent();
        runOnBattleClock(body, sequence(lingerAndBlink(), removeSelf()));
    }
}

void Role::awaitRebirth() {
    rebornCDLeft_ = rebornCD_;
    if (!useSpineAnimation_) return;
    runOnBattleClock(node_, sequence(deathType_ == DeathType::NoRemains ? nullptr : lingerAndBlink(),
                                     call(whileAlive(this, [this] { placeTombstone(); }))));
}

void Role::placeTombstone() {
    if (node_) node_->setVisible(false);
    tombstone_ = makePicture("tombstone.png");
    tombstone_->setAnchorPoint({0.5, 0.3529412});
    addToUnitLayer(tombstone_, position_, kHeroZ);
}

void Role::removeTombstone() {
    if (tombstone_) tombstone_->removeFromParent();
    tombstone_ = nullptr;
}

void Role::stepDead(float dt) {
    const float before = std::exchange(rebornCDLeft_, rebornCDLeft_ - dt);
    if (dead_ && before > 0 && rebornCDLeft_ <= 0) beginRebirth();
}

void Role::beginRebirth() {
    const auto light = makeSkeletonEffect("rebirth");
    if (!light) return reborn();
    if (tombstone_) tombstone_->setVisible(false);
    addInFront(light.node, kHeroZ);
    light.playOnce();
    runAfterBattleDelay(light.action->getKeyFrameTime(), call([id = getID()] {
                            // A revival cast while the light shows starts a second rebirth.
                            if (Role* role = battle::role(id); role && role->isDead()) role->reborn();
                        }));
}

void Role::reborn() {
    dead_ = false;
    if (node_) {
        node_->setLocalZOrder(kHeroZ);
        node_->stopAllActions();
        node_->setVisible(true);
    }
    setHPLeft(getHP() * std::exchange(rebornHpPercent_, 100) / 100);
    updateLifeBar();
    removeTombstone();
    refreshSkills();
    velocity_ = {};
    state_ = RoleState::Standing;
    stop(standAnim_.peek());
    restoreIdleFrame();
    corvane::playEffect("reborn_" + name_);
    Stun::create(0.3f, 99)->applyTo(getID());
    if (getBornAnim()) setRoleState(RoleState::Born);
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
    const bool arrives = distance == 0 || distance < speed * dt;
    velocity_ = distance > 0 ? way * (speed / distance) : Vec2();
    totalMoveDis_ += speed * dt;
    placeAt(arrives ? point : position_ + velocity_ * dt);
    return arrives;
}

void Role::setRoleOrientation(RoleOrientation orientation) {
    if (std::exchange(orientation_, orientation) == orientation) return;
    switch (orientation) {
        case RoleOrientation::Up: stop(walkUpAnim_.peek()); break;
        case RoleOrientation::Down: stop(walkDownAnim_.peek()); break;
        case RoleOrientation::Left: setFlippedX(false); break;
        case RoleOrientation::Right: setFlippedX(true); break;
        case RoleOrientation::None: break;
    }
}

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
