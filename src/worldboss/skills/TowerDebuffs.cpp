/*
 * Holds towers in two ways, by a crush that is fought over and by a net that spreads. In both,
 * firstTick() puts an effect on the tower and stuns it, step() ends the hold by making the buffer
 * invalid, and lastTick() clears up and settles what becomes of the tower and the boss. Towers,
 * heads and boss are kept as ids and looked up again when needed, since they can vanish in
 * between.
 */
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
constexpr int kBarTag = 88888;
constexpr int kBarBgTag = 88889;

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

bool hasHeadsOut(const WDBoss& boss) {
    return std::ranges::any_of(kCorners, [&](Corner corner) { return alive(boss.getHead(corner)) != nullptr; });
}

Vec2 middleOf(const Tower& tower) { return tower.getPosition() + artOffset({0, tower.getBound().size.height / 2}); }

} // namespace

// A fall from 1000 to 750 with 100 for a hit gives 2 and moves the mark to 750, so the odd 50 is
// gone. With a limit of 8, a fall of 3000 gives 8, and the rest is gone too.
int countHits(int& lastHPLeft, float hpLeft, int damageEach, int mostAtOnce) {
    // Data without a size of a hit earns none, rather than one for every point of health.
    if (damageEach <= 0) return 0;
    const double damage = static_cast<double>(lastHPLeft) - hpLeft;
    // A loss of exactly one hit still waits, and a healed head earns nothing. The mark stays where
    // it was, so small losses add up over the calls.
    if (damage <= damageEach) return 0;
    lastHPLeft = static_cast<int>(hpLeft);
    return static_cast<int>(std::min<double>(std::trunc(damage) / damageEach, mostAtOnce));
}

bool WDBossCrush::holds(int towerId) {
    for (const Buffer* buffer : battle::buffers().getBuffers()) {
        if (buffer->getTarget() == towerId && buffer->isLive() && dynamic_cast<const WDBossCrush*>(buffer)) return true;
    }
    return false;
}

bool WDBossCrush::crushes(const WDBoss& boss) {
    for (const Buffer* buffer : battle::buffers().getBuffers()) {
        const auto* crush = dynamic_cast<const WDBossCrush*>(buffer);
        if (crush && crush->isLive() && crush->getWdBossId() == boss.getID()) return true;
    }
    return false;
}

void WDBossCrush::giveLegsBack(WDBoss& boss) {
    boss.restoreAllLegs();
    boss.showLowerLifeBars(true);
}

Node* WDBossCrush::getHitPGBar() const { return crushNode ? crushNode.node()->getChildByTag(kBarTag) : nullptr; }

Node* WDBossCrush::getHitPGBarBg() const { return crushNode ? crushNode.node()->getChildByTag(kBarBgTag) : nullptr; }

// The heads rise later, from the callback of the start clip, so the field point is kept for them.
// The bar must exist before addHits() scales it; that call starts the counter at nine tenths, 45
// out of 50.
void WDBossCrush::firstTick() {
    Tower* tower = shown(towerById(getTarget()));
    if (tower) crushNode = wrapTower("violence_gaze", *tower);
    if (!crushNode) return setValid(false);
    crushPoint_ = tower->getPosition();
    tower->setTowerState(TowerState::Stunned);
    crushNode.open("start", whileAlive(this, [this] { raiseHeads(); }));
    addBar();
    addHits(0.9f * topOfCounter());
}

void WDBossCrush::addBar() {
    Sprite* barBg = makePicture("map_bar_bg.png");
    Sprite* bar = makePicture("map_bar.png");
    const Size size = barBg->getContentSize();
    for (Sprite* sprite : {barBg, bar}) {
        sprite->setAnchorPoint({0, 0.5});
        attach(sprite, crushNode.node(), {std::trunc(-size.width / 2), size.height / 2 + 75}, -1);
    }
    barBg->setTag(kBarBgTag);
    bar->setTag(kBarTag);
}

// The bar shows the danger, not the hits: at 45 out of 50 it has a tenth of its width, and it is
// full when the counter is empty.
void WDBossCrush::addHits(float hits) {
    hitTimes = std::clamp<float>(hitTimes + hits, 0, topOfCounter());
    if (Node* bar = getHitPGBar()) bar->setScaleX(1 - hitTimes / topOfCounter());
}

void WDBossCrush::raiseHeads() {
    if (!crushNode || !WDBoss::find(wdBossId)) return;
    Vec2 offset = artOffset({-boneWorldPosition(crushNode.node(), "tudui").x, 0});
    // std::tie makes references, so id and hp write to the members. The offset is mirrored before
    // the early continue, so the second head keeps its own side even if the first is not produced.
    for (auto [id, hp] : {std::tie(firstHeadId, firstHeadHP), std::tie(secondHeadId, secondHeadHP)}) {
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
        id = enemy->getID();
        hp = static_cast<int>(kSmallHeadHP);
    }
    headsReady = true;
}

// The counter falls from the first step on, even before the heads are up, but only stepFight()
// judges it. With a gain of 2 and an acceleration of 0.5, it loses about 4 a second after 4
// seconds.
void WDBossCrush::step(float dt) {
    BufferInterval::step(dt);
    addHits(-gainTimesPS * dt);
    gainTimesPS += gainTimesPSAccel * dt;
    if (!headsReady) return;
    if (battle::role(firstHeadId) && battle::role(secondHeadId)) stepFight();
    if (!shown(towerById(getTarget()))) setValid(false);
}

void WDBossCrush::stepFight() {
    addHits(countHits(firstHeadHP, battle::role(firstHeadId)->getHPLeft(), damageEach, kMostCrushHitsAtOnce));
    addHits(countHits(secondHeadHP, battle::role(secondHeadId)->getHPLeft(), damageEach, kMostCrushHitsAtOnce));
    const bool saved = hitTimes >= topOfCounter();
    // While neither side has won, the clock goes back to zero, so that the buffer does not run out
    // in the middle of the fight. The top can be tested exactly because addHits() clamps to it.
    if (!saved && hitTimes > 0.01f) return setElapsed(0);
    for (Node* bar : {getHitPGBar(), getHitPGBarBg()}) {
        if (bar) bar->setVisible(false);
    }
    setValid(false);
}

// The counter alone tells who won, so an end for any other reason, short of the top, counts as
// lost. The effect is tested for the explosion before close() is called on it.
void WDBossCrush::lastTick() {
    const bool lost = hitTimes < topOfCounter();
    for (const int headId : {firstHeadId, secondHeadId}) {
        if (Role* role = battle::role(headId)) role->setRoleState(RoleState::Dead);
    }
    if (const Tower* tower = shown(towerById(getTarget())); tower && lost && crushNode) blowUp(*tower);
    crushNode.close(lost ? "end2" : "end");
    releaseBoss(lost);
}

// A lost tower is passed on as kNoUnit, so that nothing unlocks it while it waits to be removed.
// If the boss still stares, the closing animation plays first, and its end unlocks a saved tower
// and returns the legs.
void WDBossCrush::releaseBoss(bool lost) const {
    const int savedTowerId = lost ? kNoUnit : getTarget();
    WDBoss* boss = alive(WDBoss::find(wdBossId));
    if (auto* destroy = boss ? boss->getEnabledSkill<Skill>("WDBossDestroy") : nullptr) destroy->setElapsed(0);
    if (!boss || !boss->isPlayingSkill(kBossStareAnimation)) {
        unlockTower(savedTowerId);
        // The boss stopped staring before the end (at the war's time-out, for one), so no closing animation will
        // bring the legs back. Heads that are out hold their legs until the summon gives them back itself.
        if (boss && !hasHeadsOut(*boss)) giveLegsBack(*boss);
        return;
    }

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

WDBossImprison::WDBossImprison() { setUnique(BufferUniqueType::WDBossImprison); }

bool WDBossImprison::containsId(int id) const { return std::ranges::find(eIds, id) != eIds.end(); }

void WDBossImprison::firstTick() {
    Tower* tower = shown(towerById(getTarget()));
    if (tower) imprisonNode = wrapTower("wdboss_imprisoned", *tower);
    if (!imprisonNode) return;
    imprisonNode.open("start", whileAlive(this, [this] { infectNext(); }));
    tower->setTowerState(TowerState::Stunned);
    addLine(*tower);
}

// Only a source tower goes into eIds, not the boss. If neither is found, start and end are the
// same point and the line has no length.
void WDBossImprison::addLine(const Tower& tower) {
    Vec2 start = middleOf(tower);
    Vec2 end = start;
    if (const WDBoss* boss = shown(WDBoss::find(wdBossId))) {
        start = boss->getPosOfBone("shoot");
    } else if (const Tower* source = towerById(wdBossId)) {
        end = middleOf(*source);
        eIds.push_back(source->getID());
    }
    Effect line("wdboss_imprisoned_line");
    if (!line.at(end, kEffectZ).anchored({1, 0.5})) return;
    if (const float width = line.size().width; width > 0) {
        const Vec2 span = toScreen(end) - toScreen(start);
        line.node()->setScaleX(std::hypot(span.x, span.y) / width / 2);
        line.node()->setRotation(-std::atan2(span.y, span.x) * 180 / std::numbers::pi_v<float>);
    }
    if (canInfect) {
        lineNode = line.open();
    } else {
        line.run(sequence(line.clip("start"), line.clip("end"), removeSelf()));
    }
}

void WDBossImprison::step(float dt) {
    BufferInterval::step(dt);
    infectElapsed += dt;
    setDuration(std::min(getDuration(), kLongestImprisonment));
    const WDBoss* boss = WDBoss::find(wdBossId);
    // A source that is a tower, or a boss already removed, gives null here and does not end the
    // net; a boss found dead does.
    if ((boss && boss->isDead()) || !shown(towerById(getTarget())) || getElapsed() > getDuration())
        return setValid(false);
    // With 8 seconds and a delay of 1.5, the net tries soon after 1.5 and 3; the next try would
    // fall past the half at 4. A try that finds no free tower also restarts the wait.
    if (infectElapsed > delay && getElapsed() < getDuration() / 2) {
        infectNext();
        infectElapsed = 0;
    }
}

void WDBossImprison::infectNext() const {
    const Tower* tower = shown(towerById(getTarget()));
    if (!isValid() || !canInfect || !tower) return;
    std::vector<Tower*> free = towersAround(tower->getPosition(), range, PVPFaction::None);
    std::erase_if(free, [&](const Tower* other) { return other == tower || holds(other); });
    if (free.empty()) return;
    const Tower* nearest = std::ranges::min(free, {}, [&](const Tower* other) {
        const Vec2 gap = other->getPosition() - tower->getPosition();
        return std::hypot(gap.x, gap.y);
    });
    // The new net names this tower as its source and keeps the default canInfect, so it can spread
    // in its turn. Its delay is 80 to 120 percent of this one's: 2 gives 1.6 to 2.4.
    auto* spread = make<WDBossImprison>();
    spread->setDuration(getDuration());
    spread->setDelay(delay * (0.8f + 0.4f * randomUnit()));
    spread->setRange(range);
    spread->setWdBossId(getTarget());
    spread->applyTo(nearest->getID());
}

void WDBossImprison::lastTick() {
    if (!imprisonNode) return;
    // The effects move into the callback, as it runs when the buffer may be gone. The tower stays
    // stunned until the end clip is over. A net that cannot infect, or that came from a tower,
    // finds no boss here and leaves its animation alone.
    runOnField(0.2f, [net = std::exchange(imprisonNode, {}), line = std::exchange(lineNode, {}), towerId = getTarget(),
                      holderId = canInfect ? wdBossId : kNoUnit]() mutable {
        runOnField(net.clip("end")->getDuration(), [towerId] { unlockTower(towerId); });
        net.close();
        line.close();
        // A boss that has gone on to another skill must not be broken off: that skill would never end.
        WDBoss* boss = WDBoss::find(holderId);
        if (boss && (isAtLeisure(boss) || boss->isPlayingSkill(kBossLoopAnimation)))
            boss->useSkillOnce(kBossEndAnimation);
    });
}
