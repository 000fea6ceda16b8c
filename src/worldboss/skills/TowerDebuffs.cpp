#include "worldboss/skills/TowerDebuffs.h"

#include <cmath>
#include <numbers>

#include "battle/level/EnemyInfo.h"
#include "skills/Moves.h"
#include "skills/Skill.h"
#include "units/towers/TowerController.h"
#include "worldboss/WDBossLimbs.h"

using namespace engine;

namespace {

constexpr float kSmallHeadHP = 10000000;
constexpr int kMostCrushHitsAtOnce = 8;
constexpr float kLongestImprisonment = 8;

/// Just in front of the tower.
Effect wrapTower(const std::string& name, const Tower& tower) {
    Effect effect(name);
    if (effect.at(tower.getPosition(), kTowerZ)) effect.node()->setSortOffset(-1);
    return effect;
}

void unlockTower(int towerId) {
    if (Tower* tower = shown(towerById(towerId))) tower->setTowerState(TowerState::Idle);
}

void blowUp(const Tower& tower) {
    Effect("tower_destroy_explosion").at(tower.getPosition(), kEffectZ).playOnce();
    runOnField(0.2f, [towerId = tower.getID()] {
        if (!towerById(towerId)) return;
        corvane::playEffect("tower_exp");
        battle::towers().removeTower(towerId);
    });
}

Vec2 middleOf(const Tower& tower) { return tower.getPosition() + artOffset({0, tower.getBound().size.height / 2}); }

} // namespace

int HitCounter::count(float hpLeft, int damageEach, int mostAtOnce) {
    const double damage = static_cast<double>(lastHPLeft) - hpLeft;
    const int step = std::max(1, damageEach);
    if (damage <= step) return 0;
    lastHPLeft = static_cast<int>(hpLeft);
    return static_cast<int>(std::min<double>(damage / step, mostAtOnce));
}

bool WDBossCrush::holds(int towerId) {
    for (const Buffer* buffer : battle::buffers().getBuffers()) {
        if (buffer->getTarget() == towerId && buffer->isLive() && dynamic_cast<const WDBossCrush*>(buffer)) return true;
    }
    return false;
}

void WDBossCrush::giveLegsBack(WDBoss& boss) {
    boss.restoreAllLegs();
    boss.showLowerLifeBars(true);
}

WDBossCrush::WDBossCrush(float duration, const Terms& terms, int bossId) : terms_(terms), wdBossId_(bossId) {
    setDuration(duration);
    terms_.damageTimes = std::max(1, terms_.damageTimes);
}

void WDBossCrush::firstTick() {
    Tower* tower = shown(towerById(getTarget()));
    if (tower) crushNode_ = wrapTower("violence_gaze", *tower);
    if (!crushNode_) return setValid(false);
    crushPoint_ = tower->getPosition();
    tower->setTowerState(TowerState::Stunned);
    crushNode_.open("start", whileAlive(this, [this] { raiseHeads(); }));
    addBar();
    addHits(0.9f * terms_.damageTimes);
}

void WDBossCrush::addBar() {
    barBg_ = makePicture("map_bar_bg.png");
    bar_ = makePicture("map_bar.png");
    const Size size = barBg_->getContentSize();
    for (Sprite* sprite : {barBg_.get(), bar_.get()}) {
        sprite->setAnchorPoint({0, 0.5});
        attach(sprite, crushNode_.node(), {std::trunc(-size.width / 2), size.height / 2 + 75}, -1);
    }
}

void WDBossCrush::addHits(float hits) {
    hitTimes_ = std::clamp<float>(hitTimes_ + hits, 0, terms_.damageTimes);
    if (bar_) bar_->setScaleX(1 - hitTimes_ / terms_.damageTimes);
}

void WDBossCrush::raiseHeads() {
    if (!crushNode_ || !WDBoss::find(wdBossId_)) return;
    Vec2 offset = artOffset({-boneWorldPosition(crushNode_.node(), "tudui").x, 0});
    for (Head& head : heads_) {
        EnemyInfo info;
        info.name = "WDBossSmallHead";
        info.position = crushPoint_ + offset;
        offset.x = -offset.x;
        Enemy* enemy = shown(battle::enemies().produceEnemy(info));
        if (!enemy) continue;
        fadeLifeBar(*enemy, false);
        enemy->getNode()->setSortOffset(-5);
        enemy->setHP(kSmallHeadHP);
        enemy->setHPLeft(kSmallHeadHP);
        head = {enemy->getID(), {static_cast<int>(kSmallHeadHP)}};
    }
    headsReady_ = true;
}

void WDBossCrush::step(float dt) {
    BufferInterval::step(dt);
    addHits(-terms_.gainTimesPS * dt);
    terms_.gainTimesPS += terms_.gainTimesPSAccel * dt;
    if (!headsReady_) return;
    if (battle::role(heads_[0].id) && battle::role(heads_[1].id)) stepFight();
    if (!shown(towerById(getTarget()))) setValid(false);
}

void WDBossCrush::stepFight() {
    for (Head& head : heads_)
        addHits(head.hits.count(battle::role(head.id)->getHPLeft(), terms_.damageEach, kMostCrushHitsAtOnce));
    const bool saved = hitTimes_ >= terms_.damageTimes;
    if (!saved && hitTimes_ > 0.01f) return setElapsed(0);
    bar_->setVisible(false);
    barBg_->setVisible(false);
    setValid(false);
}

void WDBossCrush::lastTick() {
    const bool lost = hitTimes_ < terms_.damageTimes;
    for (const Head& head : heads_) {
        if (Role* role = battle::role(head.id)) role->setRoleState(RoleState::Dead);
    }
    if (const Tower* tower = shown(towerById(getTarget())); tower && lost && crushNode_) blowUp(*tower);
    crushNode_.close(lost ? "end2" : "end");
    releaseBoss(lost);
}

void WDBossCrush::releaseBoss(bool lost) const {
    const int savedTowerId = lost ? kNoUnit : getTarget();
    WDBoss* boss = alive(WDBoss::find(wdBossId_));
    if (auto* destroy = boss ? boss->getEnabledSkill<Skill>("WDBossDestroy") : nullptr) destroy->setElapsed(0);
    if (!boss || !boss->isPlayingSkill(kBossStareAnimation)) return unlockTower(savedTowerId);

    boss->useSkillOnce("violence_gaze_end");
    boss->setSkillFinishedCallback([savedTowerId](Unit* unit) {
        unlockTower(savedTowerId);
        giveLegsBack(static_cast<WDBoss&>(*unit));
        return false;
    });
}

bool WDBossImprison::holds(const Tower* tower) {
    return battle::buffers().getBuffer(tower, BufferUniqueType::WDBossImprison);
}

WDBossImprison::WDBossImprison(const Terms& terms, bool canInfect, int sourceId)
    : delay_(terms.delay), range_(terms.range), canInfect_(canInfect), sourceId_(sourceId) {
    setUnique(BufferUniqueType::WDBossImprison);
    setDuration(terms.duration);
}

void WDBossImprison::firstTick() {
    Tower* tower = shown(towerById(getTarget()));
    if (tower) imprisonNode_ = wrapTower("wdboss_imprisoned", *tower);
    if (!imprisonNode_) return;
    imprisonNode_.open("start", whileAlive(this, [this] { infectNext(); }));
    tower->setTowerState(TowerState::Stunned);
    addLine(*tower);
}

void WDBossImprison::addLine(const Tower& tower) {
    Vec2 start = middleOf(tower);
    Vec2 end = start;
    if (const WDBoss* boss = shown(WDBoss::find(sourceId_))) {
        start = boss->getPosOfBone("shoot");
    } else if (const Tower* source = towerById(sourceId_)) {
        end = middleOf(*source);
    }
    Effect line("wdboss_imprisoned_line");
    if (!line.at(end, kEffectZ).anchored({1, 0.5})) return;
    if (const float width = line.size().width; width > 0) {
        const Vec2 span = toScreen(end) - toScreen(start);
        line.node()->setScaleX(std::hypot(span.x, span.y) / width / 2);
        line.node()->setRotation(-std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
    }
    if (canInfect_) {
        lineNode_ = line.open();
    } else {
        line.run(sequence(line.clip("start"), line.clip("end"), removeSelf()));
    }
}

void WDBossImprison::step(float dt) {
    BufferInterval::step(dt);
    infectElapsed_ += dt;
    setDuration(std::min(getDuration(), kLongestImprisonment));
    const WDBoss* boss = WDBoss::find(sourceId_);
    if ((boss && boss->isDead()) || !shown(towerById(getTarget())) || getElapsed() > getDuration())
        return setValid(false);
    if (infectElapsed_ > delay_ && getElapsed() < getDuration() / 2) {
        infectNext();
        infectElapsed_ = 0;
    }
}

void WDBossImprison::infectNext() const {
    const Tower* tower = shown(towerById(getTarget()));
    if (!isValid() || !canInfect_ || !tower) return;
    std::vector<Tower*> free = towersAround(tower->getPosition(), range_, PVPFaction::None);
    std::erase_if(free, [&](const Tower* other) { return other == tower || holds(other); });
    if (free.empty()) return;
    const Tower* nearest = std::ranges::min(free, {}, [&](const Tower* other) {
        const Vec2 gap = other->getPosition() - tower->getPosition();
        return std::hypot(gap.x, gap.y);
    });
    const Terms terms{getDuration(), delay_ * (0.8f + 0.4f * randomUnit()), range_};
    make<WDBossImprison>(terms, true, getTarget())->applyTo(nearest->getID());
}

void WDBossImprison::lastTick() {
    if (!imprisonNode_) return;
    runOnField(0.2f, [net = std::exchange(imprisonNode_, {}), line = std::exchange(lineNode_, {}),
                      towerId = getTarget(), holderId = canInfect_ ? sourceId_ : kNoUnit]() mutable {
        runOnField(net.clip("end")->getDuration(), [towerId] { unlockTower(towerId); });
        net.close();
        line.close();
        // A boss that has gone on to another skill must not be broken off: that skill would never end.
        WDBoss* boss = WDBoss::find(holderId);
        if (boss && (isAtLeisure(boss) || boss->isPlayingSkill(kBossLoopAnimation)))
            boss->useSkillOnce(kBossEndAnimation);
    });
}
