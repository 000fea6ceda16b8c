#include "worldboss/skills/WDBossSummon.h"

#include <cmath>

#include "battle/level/EnemyInfo.h"
#include "framework/Format.h"
#include "skills/Moves.h"
#include "worldboss/WDBossLimbs.h"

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

void hitBack(Enemy& head) {
    fadeLifeBar(head, false);
    head.setCanFreezeOrDizzy(false);
    head.setIsNeutral(true);
    head.useSkillOnce(WDBossHead::kBackAnimation);
    head.setSkillFinishedCallback([](Unit* unit) {
        static_cast<Role*>(unit)->setRoleState(RoleState::OutOfPlay);
        unit->getNode()->setVisible(false);
        return true;
    });
}

} // namespace

void WDBossSummon::init(const PropertyMap& properties) {
    Skill::init(properties);
    properties.read("duration", duration_);
    properties.read("damageEach", damageEach_);
    properties.read("damageTimes", damageTimes_);
    properties.read("gainTimesPS", gainTimesPS_);
}

std::string WDBossSummon::getDesc() const {
    return corvane::format("duration:%ddamageEach:%ddamageTimes:%dgainTimesPS:%d", static_cast<int>(duration_),
                           damageEach_, damageTimes_, gainTimesPS_);
}

bool WDBossSummon::shouldAutoTriggle() {
    const WDBoss* caster = readyBoss();
    return caster && !isSummoning_ &&
           std::ranges::any_of(kCorners, [&](Corner corner) { return alive(caster->getLeg(corner)) != nullptr; });
}

void WDBossSummon::trigger() {
    WDBoss* caster = shown(boss());
    if (!caster) return;
    summonEffect_ = Effect("wdboss_summon_down");
    if (summonEffect_.at(caster->getPosition(), kGroundZ)) {
        summonEffect_.run(sequence(summonEffect_.clip("summon_start"),
                                   call(whileAlive(this, [this] { summonEffect_.loopClip("summon_loop"); }))));
    }
    caster->releaseAllLegs();
    damageTimes_ = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{damageTimes_} + gainTimesPS_, 1, INT_MAX));
    isSummoning_ = true;
    needBack_ = false;
    caster->getNode()->setSortOffset(0);
    corvane::playEffect("BOSS_summon");
    cvlog("WDBossSummon begin.");
    caster->useSkillOnce(animationFor(*caster));
    shakeMap(0.5f, 0.02f, 2, 1);

    tallies_ = {};
    headCount_ = 0;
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
    if (info.pointIndex + 1 >= std::ssize(roadPoints(info.roadIndex))) return;
    Enemy* head = shown(battle::enemies().produceEnemy(info));
    if (!head) return;
    ++headCount_;
    tallies_[corner].raised = true;
    caster.setHeadId(corner, head->getID());
    head->setHP(leg.getHP());
    head->setHPLeft(leg.getHPLeft());
    head->hurt(1);
    head->setBaseAttack(caster.getBaseAttack());
    leg.getLifebar()->setVisible(false);
    leg.getLifebarBg()->setVisible(false);

    const bool lastsQuota = static_cast<double>(damageEach_) * damageTimes_ <= leg.getHPLeft();
    if (lastsQuota) addHitPGBar(*head, tallies_[corner]);
    cvlog("WDBossSummon create %s_head.%s", nameOf(corner), lastsQuota ? "" : " hp not enough");
}

void WDBossSummon::addHitPGBar(const Enemy& head, Tally& tally) {
    const auto add = [&head](const char* picture) {
        Sprite* sprite = makePicture(picture);
        const Size size = sprite->getContentSize();
        const Rect& bound = head.getBound();
        sprite->setAnchorPoint({0, 0});
        attach(sprite, head.getNode(),
               {std::trunc(bound.midX() - size.width / 2), std::trunc(bound.maxY() + size.height)}, -1);
        return sprite;
    };
    tally.barBg = add("lifebar_bg_boss.png");
    tally.bar = add("map_boss_bar.png");
    tally.counter = {static_cast<int>(head.getHPLeft())};
    fadeLifeBar(head, false);
}

void WDBossSummon::update(float dt) {
    Skill::update(dt);
    WDBoss* caster = boss();
    if (!caster || !isSummoning_) return;
    const bool warIsOver = caster->getEnabledSkill<Skill>("Doomsday");
    if (warIsOver) cvlog("WDBossSummon gameover, force back");
    const bool forced = warIsOver || needBack_;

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
        setElapsed(0);
        needBack_ |= heads < headCount_;
    } else {
        caster->setUsingSkillDurationLeft(0);
        isSummoning_ = false;
        cvlog("WDBossSummon hit back all.");
    }
}

void WDBossSummon::watchHead(Enemy& head, Corner corner, bool forced) {
    Tally& tally = tallies_[corner];
    if (!tally.bar) {
        if (!forced || isInState(&head, RoleState::UsingSkill) || isInState(&head, RoleState::OutOfPlay)) return;
        cvlog("WDBossSummon hit back %s_head 2.", nameOf(corner));
        return hitBack(head);
    }
    if (!tally.bar->isVisible()) return;
    const int hits = tally.counter.count(head.getHPLeft(), damageEach_, kMostHitsAtOnce);
    tally.hitTimes += std::min(hits, damageTimes_ - tally.hitTimes);
    tally.bar->setScaleX(1 - static_cast<float>(tally.hitTimes) / damageTimes_);
    if (!forced && tally.hitTimes < damageTimes_) return;
    needBack_ = true;
    tally.bar->setVisible(false);
    tally.barBg->setVisible(false);
    cvlog("WDBossSummon hit back %s_head.", nameOf(corner));
    hitBack(head);
}

Unit::SkillCallback WDBossSummon::thenStep(void (WDBossSummon::*step)(WDBoss&)) {
    return [self = WeakPtr<WDBossSummon>(this), step](Unit* caster) {
        if (self) (self.get()->*step)(static_cast<WDBoss&>(*caster));
        return true;
    };
}

void WDBossSummon::onSummonDownEnd(WDBoss& caster) {
    if (!isSummoning_) return onSummonEnd(caster);
    caster.useSkillContinuous("summon_loop", kLongestSummon);
    caster.setSkillFinishedCallback(thenStep(&WDBossSummon::onSummonEnd));
}

void WDBossSummon::onSummonEnd(WDBoss& caster) {
    cvlog("WDBossSummon end.");
    for (const Corner corner : kCorners) {
        Enemy* head = alive(caster.getHead(corner));
        const float healthLeft = head ? head->getHPLeft() : 0;
        if (head) head->setRoleState(RoleState::Dead);
        cvlog(head ? "WDBossSummon rlease %s_head." : "WDBossSummon %s_head dead.", nameOf(corner));
        if (Enemy* leg = alive(caster.getLeg(corner)); leg && tallies_[corner].raised) leg->setHPLeft(healthLeft);
        caster.setHeadId(corner, kNoUnit);
    }
    shakeMap(0.5f, 0.02f, 5, 4);
    caster.useSkillOnce("summon_end");
    summonEffect_.close("summon_end");
    caster.setSkillKeyFrameCallback(thenStep(&WDBossSummon::onSummonEndKeyFrame));
}

void WDBossSummon::onSummonEndKeyFrame(WDBoss& caster) {
    caster.restoreAllLegs();
    if (caster.isDead()) return;
    caster.restoreSortOffset();
    setElapsed(0);
}
