/*
 * Steers a fighter between its post, its paths and its enemy. After the timers and skills, update
 * lets the role state pick the step: standing searches around the post, walking follows
 * movingPath_, and the other states go to Role::update. A found enemy leads through moveToEnemy
 * and move to a short walk, whose end, reached, opens the fight through beginFight. These steps
 * share eId_, movingPath_ and originStandingPos_, so a path has to be cleared before the hero may
 * stand, and the post has to be set before a walk to it starts.
 */
#include "units/heroes/Hero.h"

#include "app/StatisticAdapter.h"
#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapController.h"
#include "engine/Engine.h"
#include "framework/AudioMgr.h"
#include "framework/FileStorage.h"
#include "framework/Log.h"
#include "skills/BufferController.h"
#include "skills/buffers/StatBuffers.h"
#include "skills/hero/Transfer.h"
#include "tasks/AchievementAdapter.h"
#include "tasks/DailyTaskMgr.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/HeroController.h"
#include "units/heroes/HeroNode.h"
#include "units/heroes/HeroProto.h"

using namespace engine;
using corvane::cvlog;

namespace {

/// Three fight slots lie on an enemy's left, then three on its right, this far up from its feet.
constexpr int kSlotsPerSide = 3;
constexpr float kSlotHeights[kSlotsPerSide] = {0, 5, 8};

} // namespace

// Level 1 takes 136 (136.23, cut to a whole number) and level 2 takes 285.
int Hero::expToComplete(int level) {
    return static_cast<int>(((0.0381385 * level + 7.99864) * level + 124.6068) * level + 3.5875);
}

Hero::Hero() : Role(s_heroIDBegin++) {}

Hero::~Hero() = default;

void Hero::init(const HeroProto& proto, int level) {
    Role::init(proto);
    if (!HeroController::isMainHero(name_)) {
        level = std::min(level, proto.maxLevel);
    } else if (getpvpFT() != PVPFaction::Red) {
        // A main hero outside the red side ignores the level passed in. Units that skip this
        // branch keep expRequire_ at the int maximum, which puts a level-up out of practical
        // reach.
        level = FileStorage::getHeroLevel(name_);
        exp_ = FileStorage::getHeroTotalEXP(name_);
        expRequire_ = expToComplete(level);
    }
    setLevel(level);
    maxLevel_ = proto.maxLevel;

    // Growth counts from level 1, which has the bare prototype values: hp 100 with hpPL 10 gives
    // 100 + 10 * 2 = 120 at level 3.
    const int gained = level - 1;
    setHP(proto.hp + proto.hpPL * gained);
    setHPLeft(getHP());
    setBaseAttack(proto.baseAttack + proto.baseAttackPL * gained);
    setBaseAttackInterval(proto.attackIntervalAt(level));
    setRebornCD(std::max(proto.rebornCd - proto.rebornCdPL * gained, proto.minRebornCd));
    extExpRange_ = proto.extExpRange;
}

// Takes the present position as the post, so the position must be set before this call.
void Hero::born() {
    Role::born();
    originStandingPos_ = position_;
}

Node* Hero::createDefaultNode() {
    if (Node* skeleton = createSkeletonBody()) {
        createHeroNode(findSpriteFrame("blank.png"));
        heroNode_->setContentSize(skeleton->getContentSize());
        attach(heroNode_, skeleton, skeleton->getContentCenter(), -1);
        return skeleton;
    }
    SpriteFrame* frame = getIdleFrame();
    if (!frame) return Unit::createDefaultNode();
    createHeroNode(frame);
    heroNode_->setScale(artScale());
    return heroNode_;
}

void Hero::createHeroNode(SpriteFrame* frame) {
    heroNode_ = HeroNode::createWithSpriteFrame(frame, bound_);
    heroNode_->setHeroID(getID());
    heroNode_->setCanFollowUserOrder(canFollowUserOrder_);
    if (!canFollowUserOrder_) rescale(heroNode_->getChildByTag(HeroNode::kRingTag), 0.7f);
}

void Hero::update(float dt) {
    if (getRoleState() == RoleState::OutOfPlay) return;
    idleTimeStep(dt);
    // Role::update ticks the skills again, so their cooldowns run twice as fast in a fight. The data is tuned to that.
    updateSkills(dt * haste());
    // The exact value -1 means no limit. Other life times count down past zero, and
    // HeroController::disposeDead ends the hero once it finds them negative.
    if (lifeTime_ != kImmortal) lifeTime_ -= dt;
    hideLifeBarWhenHealed(dt);
    switch (getRoleState()) {
        case RoleState::Standing: stepStanding(dt); break;
        case RoleState::Walking: stepWalking(dt); break;
        default: Role::update(dt); break;
    }
}

void Hero::hideLifeBarWhenHealed(float dt) {
    if (getRoleState() != RoleState::Standing) {
        fullHealthTime_ = 0;
    } else if (getHPLeft() >= getHP() && (fullHealthTime_ += dt) >= 1) {
        showLifeBar(false);
        fullHealthTime_ = 0;
    }
}

void Hero::stepStanding(float dt) {
    playOnBody(getStandAnim(), dt);
    if (eId_ != kNoUnit) {
        if (awaitAttack(dt)) return;
        const Role* enemy = livingTarget();
        if (enemy && !enemy->getHiding() && enemy->getRoleState() != RoleState::OutOfPlay) return reviewTarget();
        releaseLockedEnemy();
    }
    if (findEnemy(guardPoint(), getAwareRange())) {
        moveToEnemy();
    } else if (position_ != originStandingPos_) {
        moveBackToOriginPos();
    }
}

void Hero::reviewTarget() {
    if (changeTargetEnemy(guardPoint(), getAwareRange())) moveToEnemy();
}

void Hero::stepWalking(float dt) {
    Action* walk = getAnimation(getRoleOrientation());
    playOnBody(walk ? walk : getStandAnim(), dt * (1 + getSpeedModifyFactor()));
    if (hasPathLeft()) searchOnTheWay();
    // Asked again because searchOnTheWay may have replaced the path, or cleared it through
    // reached.
    if (!hasPathLeft()) return reached();

    const bool arrived = walkTowards(movingPath_[pIndex_ + 1], dt);
    if (canFollowUserOrder_) AchievementAdapter::heroMoveDis(name_, getTotalMoveDis());
    if (!arrived) return;
    // On a path of two points the first arrival makes pIndex_ 1; then 1 + 1 < 2 fails, and
    // followPath ends the walk.
    ++pIndex_;
    followPath();
}

void Hero::followPath() {
    if (hasPathLeft()) {
        updateRoleOrientation(position_, movingPath_[pIndex_ + 1]);
    } else {
        reached();
    }
}

void Hero::searchOnTheWay() {
    // On the player's order a hero does not let itself be distracted until it is nearly there.
    const float heed = getAwareRange() * (transferAllowed_ ? 0.5f : 1);
    // With a range of 100, a walk the player ordered ignores enemies until 50 from its end, and
    // the hero's own walks until 100. A hero that already has a target skips this test.
    if (eId_ == kNoUnit && position_.distanceSquared(movingPath_.back()) >= heed * heed) return;
    if (const Role* enemy = livingTarget(); enemy && !enemy->getHiding()) return reviewTarget();
    releaseLockedEnemy();
    if (findEnemy(guardPoint(), getAwareRange())) {
        moveToEnemy();
    } else {
        // After relocate the post is the path's end, so this heads straight for it and drops the
        // points between. The new path is no order, so the full range counts from here on.
        moveBackToOriginPos();
    }
}

void Hero::move(std::vector<Vec2> path, bool transferAllowed) {
    movingPath_ = std::move(path);
    transferAllowed_ = transferAllowed;
    pIndex_ = 0;
    // A held hero keeps the stored path, and setRoleState takes it up when the hero next comes to
    // stand.
    if (isHeld() || !node_ || dead_) return;
    if (!hasPathLeft()) return reached();
    placeAt(movingPath_.front());
    if (transferAllowed && tryTransfer()) return;
    setRoleState(RoleState::Walking);
    followPath();
}

bool Hero::tryTransfer() {
    auto* transfer = getEnabledSkill<Transfer>("transfer");
    if (!transfer) return false;
    transfer->setStartPos(movingPath_.front());
    transfer->setEndPos(movingPath_.back());
    if (!transfer->shouldManualTriggle()) return false;
    transfer->manualTriggle();
    // With the path left in place, the next change to Standing would walk it after all.
    forgetPath();
    return true;
}

void Hero::forgetPath() {
    movingPath_.clear();
    transferAllowed_ = false;
}

// The old enemy goes first, or reached would start a fight with it. The post is read before the
// path is moved away, and must be set before the walk, which searches around it.
void Hero::relocate(std::vector<Vec2> path, bool transferAllowed) {
    releaseLockedEnemy();
    if (!path.empty()) originStandingPos_ = path.back();
    move(std::move(path), transferAllowed);
}

void Hero::stopMove() {
    originStandingPos_ = position_;
    reached();
}

void Hero::moveBackToOriginPos() { move({position_, originStandingPos_}, false); }

// The path must be gone before Standing is set, since setRoleState turns a stand with a path into
// a walk. A walk to an enemy also ends here, and a living target leads into beginFight.
void Hero::reached() {
    forgetPath();
    if (dead_) return;
    setRoleState(RoleState::Standing);
    if (Role* enemy = livingTarget()) beginFight(*enemy);
}

// Goes by the state Role ended up in, not by the argument. If the path has no point left,
// followPath calls reached, which empties it and asks for Standing again; the empty path stops the
// recursion.
void Hero::setRoleState(RoleState state) {
    Role::setRoleState(state);
    if (getRoleState() != RoleState::Standing || movingPath_.empty() || dead_) return;
    Role::setRoleState(RoleState::Walking);
    followPath();
}

bool Hero::findEnemy(Vec2 center, float radius) {
    return lockEnemy(center, radius, EnemyController::kUnengaged | EnemyController::kNearest | EnemyController::kNoAir);
}

bool Hero::checkEnemy() {
    if (!Role::checkEnemy()) return false;
    const Role* enemy = livingTarget();
    return !isCloseFighting_ || (enemy->isEngagedBy(getID()) && enemy->getIsCloseFighting());
}

void Hero::releaseLockedEnemy() {
    if (Role* enemy = battle::role(eId_)) enemy->releasedByHero(getID());
    eId_ = kNoUnit;
    isCloseFighting_ = false;
}

void Hero::moveToEnemy() {
    Role* enemy = battle::role(eId_);
    if (!enemy || enemy->isFlying()) return;
    cvlog("hero %d moveTo %d...", getID() % 100, eId_ % 100);
    // An enemy without an opponent turns to the hero and stops to wait. One that is held, using a
    // skill or out of play turns but keeps its state.
    if (enemy->getEId() == kNoUnit) {
        enemy->face(position_);
        const bool busy = enemy->isHeld() || enemy->getRoleState() == RoleState::UsingSkill || !enemy->isInPlay();
        if (!enemy->isDead() && !busy) enemy->setRoleState(RoleState::Standing);
    }
    const Vec2 approach = approachPointAt(*enemy);
    fightPosIndex_ = chooseFightSlot(*enemy);
    // Follows the approach point and the slot, as both are worked out from whom the enemy is
    // already engaged with.
    enemy->lockedByHero(getID());

    // A unit up or down decides who is drawn in front: a small enemy is covered, and a big one covers.
    const float depth = enemy->getBossLevel() > 1 ? 1 : -1;
    // Slot 4 gives 4 % 3 = 1 and so a height of 5, which the depth makes 4 beside a small enemy
    // and 6 beside a big one, before artOffset.
    const Vec2 jitter(-1 - battle::roll(5), kSlotHeights[fightPosIndex_ % kSlotsPerSide] + depth);
    move({position_, approach + artOffset(jitter)}, false);
}

// Half of both widths plus both attack offsets: widths of 40 and 60 with offsets of 5 and 3 give
// 50 + 8 = 58.
float Hero::fightDistanceTo(const Role& enemy) const {
    return attOffset_.x + enemy.getAttOffset().x + (bound_.size.width + enemy.getBound().size.width) / 2;
}

// Prefers the side the hero is on. If that point cannot be reached, it takes the opposite one as
// it is and turns a free enemy towards it.
Vec2 Hero::approachPointAt(Role& enemy) const {
    const Vec2 feet = enemy.getFootPoint();
    const Vec2 nearSide = artOffset({fightDistanceTo(enemy), 0}) * (position_.x > feet.x ? 1 : -1);
    if (battle::map().isReachable(feet + nearSide)) return feet + nearSide;
    if (enemy.getEId() == kNoUnit) enemy.face(feet - nearSide);
    return feet - nearSide;
}

// Takes the first slot on the hero's side that no hero engaged with this enemy holds. On a full
// side it draws one, so two heroes may share: on the right, with 3 and 4 taken, the draw covers 3
// to 5.
int Hero::chooseFightSlot(const Role& enemy) const {
    const auto isTaken = [&enemy](int slot) {
        return std::ranges::any_of(enemy.getEIds(), [slot](int id) {
            const Hero* hero = battle::heroes().getHeros().find(id);
            return hero && hero->fightPosIndex_ == slot;
        });
    };
    const bool onLeft = position_.x < enemy.getPosition().x;
    const int first = onLeft ? 0 : kSlotsPerSide;
    // The last slot on the right is only ever drawn by lot.
    for (int slot = first; slot < first + (onLeft ? kSlotsPerSide : kSlotsPerSide - 1); ++slot) {
        if (!isTaken(slot)) return slot;
    }
    return first + battle::roll(kSlotsPerSide);
}

void Hero::beginFight(Role& enemy) {
    const float gap = std::abs(position_.x - enemy.getPosition().x);
    // An arena opponent farther off than the fight distance plus a margin leaves the hero Standing
    // with its target. Enemies without an arena side skip this test.
    if (enemy.getpvpFT() != PVPFaction::None && gap > fightDistanceTo(enemy) + artOffset({10, 0}).x) return;
    if (enemy.getEId() == kNoUnit && enemy.getIsCloseFighting()) enemy.face(position_);
    face(enemy.getPosition());
    isCloseFighting_ = true;
    setRoleState(RoleState::Attacking);
}

// A dead hero still collects experience, but levels up at a later gain, once it lives. At level 1
// with 130 of 136, a gain of 500 ends at level 2 with 0.
void Hero::gainExp(float amount) {
    if (isNPC_ || getLevel() >= maxLevel_ || getpvpFT() != PVPFaction::None) return;
    exp_ += amount;
    if (exp_ >= expRequire_ && !dead_) levelUp();
}

void Hero::levelUp() {
    const int level = getLevel() + 1;
    setLevel(level);
    exp_ = 0;
    corvane::playEffect("effect_level_up");
    corvane::playEffect("hero_upgrade_" + name_);
    StatisticAdapter::hero(name_, level);
    // Must be saved before init below, which reads a main hero's level and experience back from
    // storage and would bring back the old ones.
    FileStorage::setHeroLevel(name_, level);
    FileStorage::setHeroTotalEXP(name_, 0);

    if (const HeroProto* proto = UnitFactory::getInstance()->getHeroProto(name_)) {
        StatBuffer::beneath(*this, [&] { init(*proto, level); });
    }
    updateLifeBar();
    if (node_) addAutoRemoveAnimation("upgrade", localFootPoint_, node_);
    refreshSkills();
    AchievementAdapter::heroLevelUp(this);
    DailyTaskMgr::getInstance()->updateTaskState(TaskKind::kLevelUp, 1);
}

void Hero::runOutOfLifeTime() {
    // A second call does nothing. The hero stays in the table until HeroController::disposeDead
    // sees this flag.
    if (std::exchange(ranOutOfLifeTime_, true)) return;
    dead_ = true;
    releaseLockedEnemy();
    if (node_) showDisappearance();
    battle::buffers().removeAllBuffersFromTarget(getID());
}

// A separate body on the unit layer plays the exit, since the hero's own node goes when
// disposeDead removes the hero. It plays the disappear animation if there is one, or else fades
// the idle frame out over half a second, and then removes itself.
void Hero::showDisappearance() {
    const auto leaveDouble = [this](Node* body, float scale, Action* action) {
        body->setScale(isFlippedX() ? -scale : scale, scale);
        body->setPosition(node_->getPosition());
        battle::unitLayer()->addChild(body, kHeroZ);
        runOnBattleClock(body, sequence(action, removeSelf()));
    };
    const RoleAnimationKeys& keys = animationKeys();
    if (Action* action = loadAction(keys.disappear)) {
        Node* body = useSpineAnimation_ ? makeSkeleton(keys.jsonFile, keys.atlasFile, keys.skin)
                                        : static_cast<Node*>(Sprite::create());
        leaveDouble(body, node_->getScaleY(), action);
    } else if (SpriteFrame* frame = getIdleFrame()) {
        leaveDouble(Sprite::createWithSpriteFrame(frame), roleArtScale(), fadeOut(0.5f));
    } else if (name_ == "Assassin") {
        addAutoRemoveAnimation("phantom_birth", position_);
    }
}
