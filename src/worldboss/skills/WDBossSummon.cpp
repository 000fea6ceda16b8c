/*
 * Runs the summon from the boss's first animation to the return of its legs. trigger raises heads
 * for the living legs, and from then on two chains run side by side: the boss's animation
 * callbacks lead from the start through the loop to the end, while update watches the heads and
 * sends them back. They meet in isSummoning and in the time left of the boss's loop, which update
 * sets to zero when no head is out. needBack carries the order to retreat from one update to the
 * next, and onSummonEnd hands the heads' health to the legs.
 */
#include "worldboss/skills/WDBossSummon.h"

#include <cmath>

#include "battle/level/EnemyInfo.h"
#include "framework/Format.h"
#include "skills/Moves.h"
#include "worldboss/WDBossLimbs.h"
#include "worldboss/skills/TowerDebuffs.h"

using namespace engine;
using corvane::cvlog;

namespace {

struct Burrow {
    int roadIndex;
    int pointIndex;
};
constexpr PerCorner<Burrow> kBurrows{{{{26, 14}, {32, 10}, {29, 15}, {35, 12}}}};
constexpr float kLongestSummon = 90;
constexpr int kMostHitsAtOnce = 5;
constexpr int kBarTag = 88888;
constexpr int kBarBgTag = 88889;

/// What the summon writes to the log about each place.
struct CornerLines {
    const char* created;
    const char* createdShort;
    const char* hitBack;
    const char* hitBackWithoutBar;
    const char* released;
    const char* dead;
};
constexpr PerCorner<CornerLines> kLines{{{
    {"WDBossSummon create left_up_head.", "WDBossSummon create left_up_head. hp not enough",
     "WDBossSummon hit back left_up_head.", "WDBossSummon hit back left_up_head 2.",
     "WDBossSummon rlease left_up_head.", "WDBossSummon left_up_head dead."},
    {"WDBossSummon create left_down_head.", "WDBossSummon create left_down_head. hp not enough",
     "WDBossSummon hit back left_down_head.", "WDBossSummon hit back left_down_head 2.",
     "WDBossSummon rlease left_down_head.", "WDBossSummon left_down_head dead."},
    {"WDBossSummon create right_up_head.", "WDBossSummon create right_up_head. hp not enough",
     "WDBossSummon hit back right_up_head.", "WDBossSummon hit back right_up_head 2.",
     "WDBossSummon rlease right_up_head.", "WDBossSummon right_up_head dead."},
    {"WDBossSummon create right_down_head.", "WDBossSummon create right_down_head. hp not enough",
     "WDBossSummon hit back right_down_head.", "WDBossSummon hit back right_down_head 2.",
     "WDBossSummon rlease right_down_head.", "WDBossSummon right_down_head dead."},
}}};

// kSetters has to keep the order of kLines, left before right and up before down, or a head's id
// would land at another corner.
void setHeadId(WDBoss& boss, Corner corner, int id) {
    constexpr PerCorner<void (WDBoss::*)(int)> kSetters{{&WDBoss::setLeft_up_head_id, &WDBoss::setLeft_down_head_id,
                                                         &WDBoss::setRight_up_head_id, &WDBoss::setRight_down_head_id}};
    (boss.*kSetters[corner])(id);
}

// The head becomes neutral and can no longer be frozen or dizzied on its way back, and onHeadBack
// takes it out of play when the animation ends.
void hitBack(Enemy& head, const char* line) {
    fadeLifeBar(head, false);
    head.setCanFreezeOrDizzy(false);
    head.setIsNeutral(true);
    head.useSkillOnce(WDBossHead::kBackAnimation);
    cvlog(line);
    head.setSkillFinishedCallback(WDBossSummon::onHeadBack);
}

Node* childOf(const Enemy& head, int tag) { return head.getNode() ? head.getNode()->getChildByTag(tag) : nullptr; }

} // namespace

void WDBossSummon::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("duration", duration);
    properties.read("damageEach", damageEach);
    properties.read("damageTimes", damageTimes);
    properties.read("gainTimesPS", gainTimesPS);
}

std::string WDBossSummon::getDesc() const {
    return corvane::format("duration:%ddamageEach:%ddamageTimes:%dgainTimesPS:%d", static_cast<int>(duration),
                           damageEach, damageTimes, gainTimesPS);
}

bool WDBossSummon::shouldAutoTriggle() {
    const WDBoss* caster = readyBoss();
    return caster && !isSummoning &&
           std::ranges::any_of(kCorners, [&](Corner corner) { return alive(caster->getLeg(corner)) != nullptr; });
}

bool WDBossSummon::onSummonKeyFrame(Unit*) { return true; }

void WDBossSummon::loopSummonEffect(Effect& effect) { effect.loopClip("summon_loop"); }

bool WDBossSummon::onHeadBack(Unit* head) {
    static_cast<Role*>(head)->setRoleState(RoleState::OutOfPlay);
    head->getNode()->setVisible(false);
    return true;
}

void WDBossSummon::trigger() {
    WDBoss* caster = shown(boss());
    if (!caster) return;
    summonEffect = Effect("wdboss_summon_down");
    if (summonEffect.at(caster->getPosition(), kGroundZ)) {
        summonEffect.run(sequence(summonEffect.clip("summon_start"),
                                  call(whileAlive(this, [this] { loopSummonEffect(summonEffect); }))));
    }
    caster->releaseAllLegs();
    // The quota grows with each summon and stays grown: 20 hits with a gain of 5 become 25, then
    // 30. Adding in 64 bits keeps a quota of INT_MAX from overflowing, and the lower bound of 1
    // keeps watchHead from dividing by zero.
    damageTimes = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{damageTimes} + gainTimesPS, 1, INT_MAX));
    isSummoning = true;
    needBack = false;
    caster->getNode()->setSortOffset(0);
    corvane::playEffect("BOSS_summon");
    cvlog("WDBossSummon begin.");
    caster->useSkillOnce(animationFor(*caster));
    caster->setSkillKeyFrameCallback(onSummonKeyFrame);
    shakeMap(0.5f, 0.02f, 2, 1);

    hitTimes = {};
    lastHPLeft = {};
    raised_ = {};
    headCount = 0;
    for (const Corner corner : kCorners) {
        if (const Enemy* leg = alive(caster->getLeg(corner))) raiseHead(*caster, corner, *leg);
    }
    caster->setSkillFinishedCallback(thenStep(&WDBossSummon::onSummonDownEnd));
}

void WDBossSummon::raiseHead(WDBoss& caster, Corner corner, const Enemy& leg) {
    EnemyInfo info;
    info.name = "WDBossHead";
    info.roadIndex = kBurrows[corner].roadIndex;
    info.pointIndex = kBurrows[corner].pointIndex;
    // A head needs a point beyond its burrow to make for: with point 14 the road must have at
    // least 16 points. Otherwise the leg gets no head and raised_ stays false.
    if (info.pointIndex + 1 >= std::ssize(roadPoints(info.roadIndex))) return;
    Enemy* head = shown(battle::enemies().produceEnemy(info));
    if (!head) return;
    ++headCount;
    raised_[corner] = true;
    setHeadId(caster, corner, head->getID());
    head->setHP(leg.getHP());
    head->setHPLeft(leg.getHPLeft());
    head->hurt(1);
    head->setBaseAttack(caster.getBaseAttack());
    leg.getLifebar()->setVisible(false);
    leg.getLifebarBg()->setVisible(false);

    // A quota that takes more damage than the leg has health left could not be met, so the head
    // gets no bar: 100 times 20 against 1500 gives none, against 2000 gives one. The product is
    // taken in double because two ints near INT_MAX would overflow.
    if (static_cast<double>(damageEach) * damageTimes > leg.getHPLeft()) return cvlog(kLines[corner].createdShort);
    addHitPGBar(*head);
    // Read after the hurt(1) above, so that this loss is not taken for a hit.
    lastHPLeft[corner] = static_cast<int>(head->getHPLeft());
    cvlog(kLines[corner].created);
}

void WDBossSummon::addHitPGBar(const Enemy& head) {
    const auto add = [&head](const char* picture, int tag) {
        Sprite* sprite = makePicture(picture);
        const Size size = sprite->getContentSize();
        const Rect& bound = head.getBound();
        sprite->setAnchorPoint({0, 0});
        sprite->setTag(tag);
        attach(sprite, head.getNode(),
               {std::trunc(bound.midX() - size.width / 2), std::trunc(bound.maxY() + size.height)}, -1);
    };
    add("lifebar_bg_boss.png", kBarBgTag);
    add("map_boss_bar.png", kBarTag);
    fadeLifeBar(head, false);
}

Node* WDBossSummon::getHitPGBar(const Enemy& head) { return childOf(head, kBarTag); }

Node* WDBossSummon::getHitPGBarBg(const Enemy& head) { return childOf(head, kBarBgTag); }

void WDBossSummon::update(float dt) {
    Skill::update(dt);
    WDBoss* caster = boss();
    if (!caster || !isSummoning) return;
    const bool warIsOver = caster->getEnabledSkill<Skill>("Doomsday");
    if (warIsOver) cvlog("WDBossSummon gameover, force back");
    // Fixed before the loop, so a head that uses up its quota in this pass sends the others back
    // on the next update.
    const bool forced = warIsOver || needBack;

    int heads = 0;
    bool anyOut = false;
    for (const Corner corner : kCorners) {
        Enemy* head = alive(caster->getHead(corner));
        if (!head) continue;
        if (!isInState(head, RoleState::Dead)) ++heads;
        watchHead(*head, corner, forced);
        anyOut |= !isInState(head, RoleState::OutOfPlay);
    }
    if (anyOut) {
        // The cooldown is held at zero while a head is out, and so runs only from their return.
        setElapsed(0);
        // Fewer living heads than were raised means that one has died, so the rest are called
        // back.
        needBack |= heads < headCount;
    } else {
        // Ends the boss's loop early, which brings on onSummonEnd. If the loop has not begun yet,
        // the cleared isSummoning makes onSummonDownEnd skip it.
        caster->setUsingSkillDurationLeft(0);
        isSummoning = false;
        cvlog("WDBossSummon hit back all.");
    }
}

void WDBossSummon::watchHead(Enemy& head, Corner corner, bool forced) {
    Node* bar = getHitPGBar(head);
    if (!bar) {
        // A head without a bar goes back only when forced. Its skill state shows that it is
        // already on its way; without this test each update would start the animation anew.
        if (!forced || isInState(&head, RoleState::UsingSkill) || isInState(&head, RoleState::OutOfPlay)) return;
        return hitBack(head, kLines[corner].hitBackWithoutBar);
    }
    // The bar is hidden when its head is sent back, so a hidden one marks a head already dealt
    // with.
    if (!bar->isVisible()) return;
    const int hits = countHits(lastHPLeft[corner], head.getHPLeft(), damageEach, kMostHitsAtOnce);
    hitTimes[corner] = std::clamp<float>(hitTimes[corner] + hits, 0, damageTimes);
    // With 5 of 20 hits taken, the bar is scaled to 0.75.
    bar->setScaleX(1 - hitTimes[corner] / damageTimes);
    if (!forced && hitTimes[corner] < damageTimes) return;
    needBack = true;
    bar->setVisible(false);
    if (Node* barBg = getHitPGBarBg(head)) barBg->setVisible(false);
    hitBack(head, kLines[corner].hitBack);
}

Unit::SkillCallback WDBossSummon::thenStep(void (WDBossSummon::*step)(WDBoss&)) {
    // The weak pointer lets the callback outlive the skill: the step is then left out, but the
    // boss gets the same return value.
    return [self = WeakPtr<WDBossSummon>(this), step](Unit* caster) {
        if (self) (self.get()->*step)(static_cast<WDBoss&>(*caster));
        return true;
    };
}

void WDBossSummon::onSummonDownEnd(WDBoss& caster) {
    if (!isSummoning) return onSummonEnd(caster);
    caster.useSkillContinuous("summon_loop", kLongestSummon);
    caster.setSkillFinishedCallback(thenStep(&WDBossSummon::onSummonEnd));
}

void WDBossSummon::onSummonEnd(WDBoss& caster) {
    cvlog("WDBossSummon end.");
    for (const Corner corner : kCorners) {
        Enemy* head = alive(caster.getHead(corner));
        // A head that has died counts as no health, and its leg is set to 0. raised_ spares a leg
        // that got no head, which would otherwise be set to 0 as well.
        const float healthLeft = head ? head->getHPLeft() : 0;
        if (head) head->setRoleState(RoleState::Dead);
        cvlog(head ? kLines[corner].released : kLines[corner].dead);
        if (Enemy* leg = alive(caster.getLeg(corner)); leg && raised_[corner]) leg->setHPLeft(healthLeft);
        setHeadId(caster, corner, kNoUnit);
    }
    shakeMap(0.5f, 0.02f, 5, 4);
    caster.useSkillOnce("summon_end");
    summonEffect.close("summon_end");
    caster.setSkillKeyFrameCallback(thenStep(&WDBossSummon::onSummonEndKeyFrame));
}

void WDBossSummon::onSummonEndKeyFrame(WDBoss& caster) {
    caster.restoreAllLegs();
    // A crush that ended while the heads were out left the lower legs' life bars hidden for this end to show again.
    if (!WDBossCrush::crushes(caster)) caster.showLowerLifeBars(true);
    if (caster.isDead()) return;
    caster.restoreSortOffset();
    setElapsed(0);
}
