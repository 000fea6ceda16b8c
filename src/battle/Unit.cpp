/*
 * Supplies what units share: identity and side, hit points, skills, the scene node and the
 * animations on it. Actions are stepped by hand: a skill or a swing adds dt to its own counter,
 * moves the action through playOnBody() or play(), and compares the counter with FrameData to find
 * the key frame and the end. useSkillOnce() or useSkillContinuous() sets up a skill, stepSkill()
 * runs it and finishSkill() closes it. A unit can lack a node, so code that touches node_ has to
 * allow for null.
 */
#include "battle/Unit.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "framework/AnimationProto.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "skills/Skill.h"
#include "units/enemies/Enemy.h"

using namespace engine;
using corvane::cvlog;

namespace {

// Skeleton animations have no frames of their own, so frameDataOf() cuts their length into steps
// this small to keep the rounding slight.
constexpr float kSkeletonFrameTime = 0.0001f;

const AnimationProto* findAnimation(const std::string& key) {
    return UnitFactory::getInstance()->getAnimationProto(key);
}

// An interval of zero means the prototype's own frame time.
float frameTimeOf(const AnimationProto& proto, float interval) { return interval != 0 ? interval : proto.interval; }

// With a parent the effect is attached to it and the point is passed on as given; without one it
// goes to the unit layer at art scale. Null means the effect could not be made.
template <class Kind>
Node* playOnceAt(const Kind& effect, Vec2 point, Node* parent) {
    if (!effect) return nullptr;
    if (parent) {
        attach(effect.node, parent, point, kAttachedEffectZ);
    } else {
        addToUnitLayer(effect.node, point, kEffectZ);
        effect.node->setScale(artScale());
    }
    effect.playOnce();
    return effect.node;
}

} // namespace

Unit::Unit(int id) : id_(id), side_(battle::isPVP() ? PVPFaction::Blue : PVPFaction::None) {}

// Qualified because the derived parts are already destroyed here and only this version can run.
Unit::~Unit() { Unit::removeNode(); }

// Numbers are handed out again after this, so an id kept from before may come to name another
// unit.
void Unit::resetIds() {
    s_towerIDBegin = s_bulletIDBegin = s_bufferIDBegin = 0;
    s_heroIDBegin = kFirstHeroId;
    s_enemyIDBegin = kFirstEnemyId;
}

PVPFaction Unit::getInversePVPFT(PVPFaction side) {
    if (side == PVPFaction::None) return side;
    return side == PVPFaction::Red ? PVPFaction::Blue : PVPFaction::Red;
}

void Unit::setPVPFT(PVPFaction side) {
    side_ = side;
    // Each skill keeps its own side, so a change must reach all of them.
    for (const auto& [name, skill] : skills_) skill->setpvpFT(side);
}

void Unit::hurt(float damage, HurtType, HurtBy, int) {
    // Negative final damage heals, but not beyond full: 90 of 100 with -30 gives 100. Nothing here
    // stops the value at zero, as Role::hurt() does.
    setHPLeft(std::min(getHPLeft() - getFinalDamage(damage), getHP()));
}

void Unit::recover(float amount) { setHPLeft(getHPLeft() + amount); }

bool Unit::lockEnemy(Vec2 center, float radius, int preferences) {
    const Enemy* enemy = battle::enemies().searchEnemyInRange(center, radius, preferences, false, side_);
    // Keeps the id and not the pointer. When nobody is found the earlier lock stays as it was, so
    // callers must look at the result.
    if (enemy) eId_ = enemy->getID();
    return enemy != nullptr;
}

bool Unit::canKeepInRange(const Unit& target) const {
    // A tenth of slack keeps a target at the edge from being dropped: with a range of 100 it is
    // held up to 110.
    return isInRange(position_, 1.1f * getAttackRange(), target.position_);
}

void Unit::decorateSkill(Skill* skill) {
    if (!skill) return;
    skill->setTarget(id_);
    skill->setpvpFT(side_);
    // A skill of the same name is replaced.
    skills_[skill->getName()] = skill;
}

Skill* Unit::getSkill(std::string_view name) const {
    const auto found = skills_.find(name);
    return found != skills_.end() ? found->second.get() : nullptr;
}

void Unit::updateSkills(float dt) {
    for (const auto& [name, skill] : skills_) {
        // With skills barred, the death split is still updated.
        if (skill->getEnabled() && (canUseSkill_ || name == kDeathSplitSkill)) skill->update(dt);
    }
}

void Unit::refreshSkills() {
    for (const auto& [name, skill] : skills_) {
        if (skill->getEnabled()) skill->refresh();
    }
}

void Unit::useSkillOnce(const std::string& key, float interval, float timeScale) {
    if (dead_) return;
    // Zero marks a single use. useSkillContinuous() relies on this and sets its duration only
    // after calling here.
    skillDuration_ = 0;
    skillAnimElapsed_ = 0;
    skillKeyFrameDone_ = false;
    stop(useSkillAnim_);
    useSkillAnim_ = nullptr;
    skillFrames_ = {};
    // An empty key is allowed. The frame data stays empty, and stepSkill() then runs the key frame
    // and the end in one step.
    if (key.empty()) return;
    if (Action* action = loadAction(key, interval, timeScale)) {
        useSkillAnim_ = looped(action);
        skillFrames_ = frameDataOf(key, action);
        if (node_) useSkillAnim_->startWithTarget(node_);
    } else {
        // No animation under this key, so the attack animation and its timing stand in for it,
        // stopped so that it starts from the beginning.
        useSkillAnim_ = getAttackAnim();
        skillFrames_ = attackFrames_;
        stop(useSkillAnim_);
    }
}

void Unit::useSkillContinuous(const std::string& key, float duration, float interval, float timeScale) {
    if (dead_) return;
    useSkillOnce(key, interval, timeScale);
    skillDuration_ = usingSkillDurationLeft_ = duration;
}

void Unit::clearSkillCallbacks() {
    skillKeyFrameCallback_ = nullptr;
    skillFinishedCallback_ = nullptr;
}

// The callbacks are called through copies, because one that starts the next skill clears them both.
void Unit::stepSkill(float dt, float restShare) {
    const bool continuous = skillDuration_ > 0;
    const bool animated = skillFrames_.duration() != 0;
    if (animated) {
        skillAnimElapsed_ += dt;
        playOnBody(useSkillAnim_, dt);
    }
    if (continuous) {
        // A continuous skill ends by time alone and never calls the key frame callback. With a
        // duration of 2 and steps of 0.5, four steps leave 0 and the fifth ends it.
        usingSkillDurationLeft_ -= dt;
        if (usingSkillDurationLeft_ < 0) finishSkill(restShare);
        return;
    }
    if (!animated || (!skillKeyFrameDone_ && skillAnimElapsed_ > skillFrames_.keyTime())) {
        skillKeyFrameDone_ = true;
        const SkillCallback atKeyFrame = skillKeyFrameCallback_;
        // A callback that returns false cuts the rest of the animation short.
        if (atKeyFrame && !atKeyFrame(this) && animated) returnToIdle();
    }
    if (!animated || skillAnimElapsed_ > skillFrames_.duration()) finishSkill(restShare);
}

void Unit::finishSkill(float restShare) {
    stop(useSkillAnim_);
    const SkillCallback takesOver = skillFinishedCallback_;
    // A callback that returns true has taken over, so the unit neither goes idle nor starts its
    // countdown. Otherwise an attack interval of 2 with a rest share of 0.5 leaves 1 second until
    // the next attack.
    if (takesOver && takesOver(this)) return;
    attackCountdown_ = getAttackInterval() * restShare;
    returnToIdle();
}

void Unit::placeAt(Vec2 position) {
    position_ = position;
    if (node_) node_->setPosition(toScreen(position));
}

Vec2 Unit::getStrikePoint() const { return position_ + artOffset({0, bound_.size.height / 2}); }

void Unit::initBound(Rect bound) {
    bound_ = bound;
    // The foot is the middle of the lower edge. A bound at the origin, 40 wide and 60 high, puts
    // the foot at (20, 0) and the strike point at (20, 30).
    localFootPoint_ = {bound.midX(), bound.minY()};
    localStrikePoint_ = bound.center();
}

Node* Unit::createDefaultNode() { return makePicture({}); }

void Unit::createNode(float scale) {
    node_ = createDefaultNode();
    rescale(node_, scale);
    // A bound without a width takes the size of the node, so the node must be made first.
    if (bound_.size.width == 0) initBound({bound_.origin, node_->getContentSize()});
}

void Unit::removeNode() {
    // Lets the destructor follow an earlier removal without harm.
    if (!node_) return;
    node_->removeAllListeners();
    node_->removeFromParent();
    node_ = nullptr;
}

void Unit::addHurtShader() {
    if (!hurtFlashEnabled_ || !hurtFlashReady_ || !node_) return;
    hurtFlashReady_ = false;
    showHurtTint(node_, true);
    // The tint lasts 0.15 seconds and the next must wait 0.5 more, so rapid hits flash at most
    // once in 0.65 seconds.
    runOnBattleClock(node_, sequence(delay(0.15f), call([](Node* node) { showHurtTint(node, false); }), delay(0.5f),
                                     call(whileAlive(this, [this] { hurtFlashReady_ = true; }))));
}

void Unit::showInfo() const { postNotification(Notify::kDisplayUnitInfo, id_); }

Animate* Unit::loadAnimation(const std::string& key, float interval) {
    const AnimationProto* proto = findAnimation(key);
    if (!proto) {
        // An empty key stands for having no animation and is not reported.
        if (!key.empty()) reportMissing("animation", key);
        return nullptr;
    }
    if (proto->frames.empty()) {
        cvlog("loadAnimation frames error, size=0 -> %s", key);
        return nullptr;
    }
    std::vector<SpriteFrame*> frames;
    for (const std::string& name : proto->frames) {
        if (SpriteFrame* frame = findSpriteFrame(name)) {
            frames.push_back(frame);
        } else {
            cvlog("loadAnimation error, get frame from cache failed -> %s", name);
        }
    }
    auto* animation = Animation::create(frames, frameTimeOf(*proto, interval));
    animation->setRestoreOriginalFrame(true);
    return animate(animation);
}

Action* Unit::loadAction(const std::string& key, float interval, float timeScale) const {
    if (key.empty()) return nullptr;
    // A skeleton uses the time scale and ignores the interval; frame animations do the opposite.
    if (useSpineAnimation_) return SkAnimate::createFor(node_, key, timeScale);
    return loadAnimation(key, interval);
}

float Unit::getAnimationKeyFrame(const std::string& key, float interval) {
    const AnimationProto* proto = findAnimation(key);
    // The index of the key frame times the frame time: frame 6 at 0.05 seconds gives 0.3. An
    // unknown key gives 0.
    return proto ? proto->keyFrame * frameTimeOf(*proto, interval) : 0;
}

float Unit::getAnimationDuration(const std::string& key, float interval) {
    const AnimationProto* proto = findAnimation(key);
    return proto ? proto->frames.size() * frameTimeOf(*proto, interval) : 0;
}

Node* Unit::addAutoRemoveAnimation(const std::string& key, Vec2 point, Node* parent) {
    const AnimationProto* proto = findAnimation(key);
    return proto && proto->isSpine ? playOnceAt(makeSkeletonEffect(key), point, parent)
                                   : playOnceAt(makeFrameEffect(key), point, parent);
}

Unit::FrameData Unit::frameDataOf(const std::string& key, Action* action) {
    if (const auto* skeletal = dynamic_cast<SkAnimate*>(action)) {
        // An animation of 0.5 seconds becomes about 5000 steps, and a key frame at 0.2 seconds has
        // a share of 0.4, so it falls near step 2000. The share of 1 for an empty animation avoids
        // a division by zero.
        const int count = static_cast<int>(skeletal->getDuration() / kSkeletonFrameTime);
        const float keyShare = count == 0 ? 1 : skeletal->getKeyFrameTime() / skeletal->getDuration();
        return {kSkeletonFrameTime, count, static_cast<int>(count * keyShare)};
    }
    const AnimationProto* proto = findAnimation(key);
    if (!proto) return {};
    return {proto->interval, static_cast<int>(proto->frames.size()), static_cast<int>(proto->keyFrame)};
}

float Unit::getAttackAnimTimePerFrame() {
    // The result is dropped: the call is there so that the animation is loaded before
    // attackFrames_ is read.
    getAttackAnim();
    const float frameTime = attackFrames_.frameTime / haste();
    const float interval = getAttackInterval();
    // Squeezes the swing into the attack interval. Ten frames of 0.1 seconds at haste 2 take 0.5
    // seconds; with an interval of 0.4 each frame is cut from 0.05 to 0.04.
    return attackFrames_.frameCount * frameTime > interval ? interval / attackFrames_.frameCount : frameTime;
}

Unit::Swing Unit::advanceSwing(Node* node, float dt) {
    attackAnimElapsed_ += dt;
    const float frameTime = getAttackAnimTimePerFrame();
    // The counter runs in battle time, but the action still has its original length, so its step
    // is stretched. If frames of 0.1 seconds must pass in 0.05, a dt of 0.016 moves the action by
    // 0.032.
    const float animationDt = frameTime > 0 ? dt * attackFrames_.frameTime / frameTime : dt;
    if (node == node_) {
        playOnBody(getAttackAnim(), animationDt);
    } else {
        play(getAttackAnim(), node, animationDt);
    }
    // Stays true on later steps until hitDone_ is set, which is left to the caller.
    return {.strikes = !hitDone_ && attackAnimElapsed_ > frameTime * attackFrames_.keyFrame,
            .ends = attackAnimElapsed_ > frameTime * attackFrames_.frameCount};
}

void Unit::restartSwing() {
    // Without this reset the old count would report the next swing as ended at once.
    attackAnimElapsed_ = 0;
    hitDone_ = false;
    stop(attackAnim_.peek());
}

Action* Unit::looped(Action* action) { return action ? repeatForever(action) : nullptr; }

// A looped action hides the real one inside it; any other is returned unchanged.
Action* Unit::unlooped(Action* action) {
    const auto* loop = dynamic_cast<RepeatForever*>(action);
    return loop ? loop->getInnerAction() : action;
}

// Null for skeleton actions and for animations without frames.
SpriteFrame* Unit::firstFrameOf(Action* action) {
    const auto* frames = dynamic_cast<Animate*>(unlooped(action));
    return frames && !frames->getAnimation()->getFrames().empty() ? frames->getAnimation()->getFrames().front().get()
                                                                  : nullptr;
}

SpriteFrame* Unit::getIdleFrame() {
    const auto* sprite = dynamic_cast<Sprite*>(node_.get());
    return sprite ? sprite->getSpriteFrame() : nullptr;
}

void Unit::restoreIdleFrame() {
    auto* sprite = dynamic_cast<Sprite*>(node_.get());
    if (SpriteFrame* frame = sprite ? getIdleFrame() : nullptr) sprite->setSpriteFrame(frame);
}

void Unit::play(Action* action, Node* node, float dt) {
    if (!action || !node) return;
    // Starting resets the action, so it is done only when the node changes.
    if (action->getTarget() != node) action->startWithTarget(node);
    action->step(dt);
}

void Unit::playOnBody(Action* action, float dt) {
    if (!action || !node_) return;
    // An earlier action may still have this node as its target, and play() alone would go on from
    // where it broke off. Remembering the last action on the body makes each switch start from the
    // beginning.
    if (action != bodyAnim_) {
        bodyAnim_ = action;
        action->startWithTarget(node_);
    }
    play(action, node_, dt);
}

void Unit::stop(Action* action) const {
    if (!action) return;
    // Without a node the action is not told to stop, since its target may be gone. Clearing the
    // target in either case makes play() start it afresh next time.
    if (node_ && action->getTarget()) action->stop();
    action->setTarget(nullptr);
}
