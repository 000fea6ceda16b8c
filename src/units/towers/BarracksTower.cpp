/*
 * Keeps a squad of soldiers posted around a rally point. Each place in the squad is either a free
 * slot with a countdown in `posInfo_` or, with its soldier, an entry in `heroes_`; `takeSlot` and
 * `releaseLostSlots` move it between the two. While the tower is idle, `watchSoldiers` puts due
 * slots on the waiting list and switches to the attacking state. `attack` then makes the soldiers
 * and sends them out through `deploy` and `walkOut`. An upgrade or the tower's end breaks up the
 * squad and starts the slots afresh.
 */
#include "units/towers/BarracksTower.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/EnemyController.h"
#include "battle/UnitFactory.h"
#include "battle/map/MapController.h"
#include "engine/Engine.h"
#include "framework/Log.h"
#include "skills/Skill.h"
#include "skills/buffers/SpeedBuffers.h"
#include "units/enemies/Enemy.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"

using namespace engine;
using corvane::cvlog;

namespace {

struct FormationPlace {
    Vec2 offset;  ///< from the rally point, in art pixels
    Vec2 retreat; ///< one step back towards it
};

constexpr FormationPlace kFormation[] = {{{0, -23}, {0, 5}}, {{23, 1}, {-5, 0}}, {{-23, -1}, {5, 0}}};

FormationPlace placeOf(int posId) { return posId < std::ssize(kFormation) ? kFormation[posId] : FormationPlace{}; }

/// Keeps a soldier back for a moment, so that a squad does not move as one.
void holdBack(const Hero& soldier, float seconds) {
    if (seconds > 0) Stun::create(seconds, Stun::kHeldPercent)->applyTo(soldier.getID(), soldier.getpvpFT());
}

} // namespace

void BarracksTower::init(const TowerProto& proto, int level) {
    Tower::init(proto, level);
    const TowerProperty* property = proto.getProperty(level);
    if (!property) return;
    property->extProperty.read("army", army_);
    attackIntervalReduction_ = property->attackIntervalReduction;
    armorBonus_ = property->soldierArmor;
    // The data's attack interval is the time to replace a soldier here, so the tower's own
    // interval is the length of its attack animation.
    setBaseAttackInterval(getAnimationDuration(property->keys.attack));
    produceInterval_ = property->attackInterval;
}

void BarracksTower::born() {
    Tower::born();
    if (assamblePositions_.empty()) chooseRallyPoint();
    resetSlots();
}

void BarracksTower::chooseRallyPoint() {
    const Enemy* enemy = battle::enemies().searchEnemyInRange(position_, getAttackRange(),
                                                              EnemyController::kNearestToExit, false, getpvpFT());
    const Vec2 point = enemy ? enemy->getPosition()
                             : battle::map().findMiddleRoadPointInRange(position_, getAttackRange()) +
                                   battle::rollPoint(21, 21) - Vec2(10, 10);
    assamblePositions_.assign(maxNum_, point);
    cvlog("BarracksTower::born(), assamblePos %.1f, %.1f", point.x, point.y);
}

void BarracksTower::resetSlots() {
    heroes_.clear();
    waitingList_.clear();
    posInfo_.clear();
    // A countdown of 0 is already due, so a full squad is asked for at the next check.
    for (int posId = 0; posId < maxNum_; ++posId) posInfo_.push_back({0, posId});
    attackCountdown_ = 0;
}

void BarracksTower::update(float dt) {
    const TowerState state = getTowerState();
    if (state == TowerState::Idle || state == TowerState::Attacking) {
        // Slots on `kNever` are counted down too, and `attack` looks for exactly that value, so
        // `kNever` must be too large for a step to change it.
        for (PosInfo& slot : posInfo_) slot.cd -= dt;
    }
    if (state != TowerState::Idle) return Tower::update(dt);

    playIdleAnimations(dt * haste(), dt);
    if (attackCountdown_ > 0) {
        attackCountdown_ -= dt;
    } else {
        watchSoldiers();
    }
}

void BarracksTower::watchSoldiers() {
    for (int lost = releaseLostSlots(produceInterval_); lost > 0; --lost) {
        // `releaseLostSlots` appends, so the new slots are the last ones: with 3 slots and 2 lost,
        // indices 1 and 2.
        const long index = std::ssize(posInfo_) - lost;
        cvlog("BarracksTower::need produce new hero, release posId = %d, cd[%ld] = %.0f", posInfo_[index].posId, index,
              produceInterval_);
    }
    for (int i = 0; i < std::ssize(posInfo_); ++i) {
        if (posInfo_[i].cd > 0) continue;
        // Marks the slot as asked for, so that it is not asked for twice; `waitingList_` gets one
        // entry for each slot marked here.
        posInfo_[i].cd = kNever;
        waitingList_.push_back(army_);
        cvlog("BarracksTower::will produce new hero cd[%d] = INT_MAX, _waitingList.size() = %ld", i,
              std::ssize(waitingList_));
    }
    if (!waitingList_.empty()) setTowerState(TowerState::Attacking);
}

int BarracksTower::releaseLostSlots(float countdown) {
    // The test also frees the slot of each soldier it removes, which works since `erase_if` asks
    // once per element.
    return std::erase_if(heroes_, [&](const HeroSlot& slot) {
        if (livingSoldier(slot)) return false;
        posInfo_.push_back({countdown, slot.posId});
        return true;
    });
}

Hero* BarracksTower::livingSoldier(const HeroSlot& slot) {
    Hero* soldier = battle::heroes().getHeros().find(slot.heroId);
    return soldier && !soldier->isDead() ? soldier : nullptr;
}

bool BarracksTower::attack() {
    const int waiting = std::ssize(waitingList_);
    for (int turn = 0; turn < waiting; ++turn) {
        const auto slot = std::ranges::find(posInfo_, kNever, &PosInfo::cd);
        if (slot == posInfo_.end()) break;
        if (Hero* soldier = battle::heroes().produceNPCHero(army_, muzzle(), getLevel(), getpvpFT())) {
            // `takeSlot` erases the slot, so the iterator must not be used after this call.
            deploy(*soldier, takeSlot(*soldier, slot), turn);
        } else {
            // The slot waits out another interval and asks again, as if its soldier had fallen.
            slot->cd = produceInterval_;
        }
        waitingList_.pop_back();
    }
    onSkillUpdated({});
    return true;
}

int BarracksTower::takeSlot(const Hero& soldier, std::vector<PosInfo>::iterator slot) {
    const int posId = slot->posId;
    posInfo_.erase(slot);
    heroes_.push_back({soldier.getID(), posId});
    return posId;
}

void BarracksTower::deploy(Hero& soldier, int posId, int turn) {
    // What a pet has added to the barracks' attack shows on the soldier as a bonus.
    const TowerProto* proto = UnitFactory::getInstance()->getTowerProto(name_, getpvpFT());
    const float petShare = proto ? std::max(proto->petAttackBonus, 0.0f) : 0;
    // An attack of 120 with a pet share of 0.2 gives a base of 100 and a bonus of 0.2.
    soldier.setBaseAttack(getBaseAttack() / (1 + petShare));
    soldier.setAttackEnhancementFactor(petShare);
    soldier.setHP(getHP());
    soldier.setHPLeft(getHP());
    soldier.setBaseAttackInterval(soldier.getBaseAttackInterval() * (1 - attackIntervalReduction_));
    soldier.setArmor(soldier.getArmor() + armorBonus_);
    // Soldiers made together leave 0.3 seconds apart: the third waits 0.6.
    walkOut(soldier, posId, 0.5f, turn * 0.3f);
}

// Sends the soldier from the door to its place, by road if there is a route and else straight. It
// brightens from gray and grows from 0.8 of its size while it crosses the doorstep: with a height
// of 100, a share of 0.5 and a speed of 50, that is 50 units in 1 second.
void BarracksTower::walkOut(Hero& soldier, int posId, float heightShare, float wait) const {
    const Vec2 door = muzzle();
    const Vec2 place = station(soldier, posId);
    soldier.face(place);
    soldier.setOriginStandingPos(place);

    const float doorstep = bound_.size.height * heightShare;
    std::vector<Vec2> path;
    if (!battle::map().routePath(path, door - Vec2(0, doorstep), place, false)) path = {place};
    path.insert(path.begin(), door);
    soldier.move(std::move(path), false);

    const float seconds = soldier.getSpeed() > 0 ? doorstep / soldier.getSpeed() : 0;
    // Held for as long as the node stays hidden, or it would walk off unseen.
    holdBack(soldier, wait);
    Node* node = soldier.getNode();
    const float scale = node->getScale();
    node->setVisible(false);
    node->setScale(scale * 0.8f);
    node->setColor(kGray);
    runOnBattleClock(node, sequence(delay(wait), show(), spawn(tintTo(seconds, kWhite), scaleTo(seconds, scale))));
}

Vec2 BarracksTower::station(Hero& soldier, int posId) const {
    const Vec2 rally = rallyPoint(posId);
    Vec2 place = getHeroPos(rally, posId);
    adjustDestPos(place, posId);
    // Taken after the adjustment, so it leads from the place really used back to the rally point.
    soldier.setStandingOffset(rally - place);
    return place;
}

// With fewer points than soldiers the rest share the last one; with none, the tower's own position
// serves.
Vec2 BarracksTower::rallyPoint(int posId) const {
    if (assamblePositions_.empty()) return position_;
    return posId < std::ssize(assamblePositions_) ? assamblePositions_[posId] : assamblePositions_.back();
}

Vec2 BarracksTower::getHeroPos(Vec2 rallyPoint, int posId) const {
    return rallyPoint + artOffset(placeOf(posId).offset);
}

void BarracksTower::adjustDestPos(Vec2& point, int posId) const {
    // Takes at most five steps back: before scaling, an offset of {23, 1} can come down to {-2,
    // 1}. If no step helps, the last point is used as it is.
    for (int tries = 0; tries < 5 && !battle::map().isReachable(point); ++tries) {
        point += artOffset(placeOf(posId).retreat);
    }
}

void BarracksTower::setAssamblePositions(std::vector<Vec2> points) {
    if (!points.empty()) assamblePositions_ = std::move(points);
}

void BarracksTower::assambleArmy(Vec2 point) {
    assamblePositions_.assign(maxNum_, point);
    for (int i = 0; i < std::ssize(heroes_); ++i) {
        const auto [heroId, posId] = heroes_[i];
        Hero* soldier = livingSoldier(heroes_[i]);
        if (!soldier) continue;
        // `station` renews the standing offset first; without a route the soldier goes straight to
        // its unadjusted formation place.
        if (!battle::map().routeHero(heroId, station(*soldier, posId), false)) {
            soldier->relocate({soldier->getPosition(), getHeroPos(point, posId)}, false);
        }
        holdBack(*soldier, i * 0.06f);
    }
    cvlog("BarracksTower::assambleArmy to pos {%.0f, %.0f}", point.x, point.y);
}

// Copies the state and level of each listed skill that tower and soldier both have by name. The
// argument is not used, so a call refreshes them all.
void BarracksTower::onSkillUpdated(const std::string&) {
    const TowerProperty* property = getProperty();
    if (!property) return;
    for (const HeroSlot& slot : heroes_) {
        const Hero* soldier = battle::heroes().getHeros().find(slot.heroId);
        if (!soldier) continue;
        for (const auto* infos : {&property->skillInfos, &property->hiddenSkillInfos}) {
            for (const SkillInfo& info : *infos) {
                const Skill* own = getSkill(info.name);
                Skill* theirs = soldier->getSkill(info.name);
                if (!own || !theirs) continue;
                theirs->setEnabled(own->getEnabled());
                theirs->init(info, own->getLevel());
            }
        }
    }
}

std::vector<int> BarracksTower::getHeroIds() const {
    std::vector<int> ids;
    for (const HeroSlot& slot : heroes_) ids.push_back(slot.heroId);
    return ids;
}

void BarracksTower::breakupArmy() {
    for (const HeroSlot& slot : heroes_) {
        if (Hero* soldier = battle::heroes().getHeros().find(slot.heroId)) soldier->setRoleState(RoleState::Dead);
    }
    // Clearing the slots here keeps `releaseLostSlots` from starting a replacement interval for
    // these soldiers; the next squad is due at once.
    resetSlots();
}

void BarracksTower::upgrade() {
    breakupArmy();
    Tower::upgrade();
    resetSlots(); // the new level may have more of them
}

void BarracksTower::die() {
    breakupArmy();
    Tower::die();
}
