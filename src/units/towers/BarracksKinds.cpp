/*
 * Adapts the barracks cycle of free slots, waiting list and production to four special towers. The
 * hiring one waits for orders instead of replacing its dead, so it goes round the countdown in
 * `BarracksTower::update`. The neutral one takes its army and places from properties given to it,
 * and the steam one only adds smoke. The fortress sends out a single fort that flies and needs no
 * road.
 */
#include "units/towers/BarracksKinds.h"

#include "battle/BattleAccess.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/UnitFactory.h"
#include "engine/Engine.h"
#include "framework/AudioResConfig.h"
#include "framework/Log.h"
#include "framework/StringUtil.h"
#include "skills/Skill.h"
#include "units/heroes/Hero.h"
#include "units/heroes/HeroController.h"
#include "units/heroes/HeroProto.h"
#include "units/towers/TowerProto.h"

using namespace engine;
using corvane::cvlog;

namespace {

/// The fortress flies above the units on the ground and their effects, below the missiles.
constexpr int kFortressZ = 10;

} // namespace

void HireBarrack::init(const TowerProto& proto, int level) {
    BarracksTower::init(proto, level);
    const TowerProperty* property = proto.getProperty(level);
    if (!property) return;
    maxNum_ = 3;
    property->extProperty.read("maxNum", maxNum_);
    maxNum_ = std::max(maxNum_, 0);
    produceInterval_ = 0;
}

bool HireBarrack::findEnemy(Vec2, float) {
    // Lost slots come back with `kNever`, so no countdown ends in a replacement; only a hire fills
    // them again.
    for (int lost = releaseLostSlots(kNever); lost > 0; --lost) {
        cvlog("HireBarrack:: hero die, release posId = %d", posInfo_[posInfo_.size() - lost].posId);
    }
    return !waitingList_.empty() && !posInfo_.empty();
}

void HireBarrack::hairHero(const std::string& name) {
    waitingList_.push_back(name);
    attackCountdown_ = 0;
}

bool HireBarrack::attack() {
    if (waitingList_.empty() || posInfo_.empty()) return false;
    // A copy, since `pop_back` destroys the string in the list. The latest hire goes out first.
    const std::string name = waitingList_.back();
    waitingList_.pop_back();
    Hero* hire = battle::heroes().produceNPCHero(name, muzzle(), 1, PVPFaction::None);
    if (!hire) return false;
    const int posId = takeSlot(*hire, posInfo_.begin());
    walkOut(*hire, posId, 0.25f, 0);
    cvlog("HireBarrack::produce new hero, heroId = %d, posId = %d, name = %s", hire->getID(), posId, name);
    AudioResConfig::getInstance()->playHireHero(name);
    return true;
}

void NeutralBarracks::init(const TowerProto& proto, int level) {
    // Calls `Tower::init`, not the barracks' own, which would read an army from the tower data
    // over the one from `initWithExtProperty`.
    Tower::init(proto, level);
    const TowerProperty* property = proto.getProperty(level);
    if (!property) return;
    setBaseAttackInterval(1);
    produceInterval_ = property->attackInterval;
}

void NeutralBarracks::initWithExtProperty(const PropertyMap& properties) {
    int maxNum = 0;
    std::string places;
    properties.read("army", army_);
    properties.read("maxNum", maxNum);
    properties.read("pos", places);
    maxNum_ = std::max(maxNum, 0);
    assamblePositions_.clear();
    for (const std::string& place : corvane::split(places, ' ')) {
        // Places beyond `maxNum_` are dropped, so it must be set before this loop. With fewer
        // places than soldiers, `rallyPoint` gives the last one to the rest.
        if (!place.empty() && std::ssize(assamblePositions_) < maxNum_) assamblePositions_.push_back(parseVec2(place));
    }
}

void SteamWorks::born() {
    BarracksTower::born();
    // A frame later, a tower that the battle starts with has reached its level.
    runOnBattleClock(node_, sequence(delay(0), call(whileAlive(this, [this] { addSmoke(); }))));
}

void SteamWorks::addSmoke() const {
    const auto smoke = makeSkeletonEffect("workshopsomke");
    if (!smoke || !node_) return;
    attach(smoke.node, node_, node_->getContentCenter() + Vec2(0, getLevel() == 2 ? 2 : 0), -1);
    smoke.loop();
}

FlyingFortress::FlyingFortress() {
    maxNum_ = 1;
    multiTargetNum_ = 4;
}

void FlyingFortress::update(float dt) {
    // In the idle state `BarracksTower::update` does not go on to `Tower::update`, so the skills
    // are run from here.
    if (getTowerState() == TowerState::Idle) updateSkills(dt);
    BarracksTower::update(dt);
}

void FlyingFortress::updateSkills(float dt) {
    if (auto* longsight = getEnabledSkill<Skill>("longsight")) longsight->update(dt);
}

void FlyingFortress::upgrade() {
    // These animations belong to a level, so they are dropped before it rises and loaded anew when
    // next asked for.
    if (getLevel() < maxLevel_) {
        for (CachedAction* animation : {&prepareAnim_, &reversePrepareAnim_, &furyAttackAnim_}) animation->reset();
    }
    BarracksTower::upgrade();
}

bool FlyingFortress::attack() {
    BarracksTower::attack();
    // The fort may have left by now, so the cached animation is dropped and `getIdleAnim` chooses
    // again between the full and the empty dock.
    idleAnim_.reset();
    return true;
}

// Replaces the base's walk from the door: the fort goes in a straight line, gets the tower's
// attack with no pet share split off, and has its armor set to the bonus, not raised by it.
void FlyingFortress::deploy(Hero& fort, int posId, int) {
    const Vec2 post = rallyPoint(posId);
    fort.getNode()->setLocalZOrder(kFortressZ);
    fort.face(post);
    fort.setBaseAttack(getBaseAttack());
    fort.setBaseAttackInterval(fort.getBaseAttackInterval() * (1 - attackIntervalReduction_));
    fort.setArmor(armorBonus_);
    fort.relocate({muzzle(), post}, false);
    cvlog("FlyingFortress::produce new hero, heroId = %d, posId = %d", fort.getID(), posId);
}

// `deploy` has cut the fort's interval, so dividing by the same share gives the data's value back:
// with a reduction of 0.25, 2 seconds became 1.5, and 1.5 / 0.75 is 2. This needs a reduction
// below 1. Without a fort the value comes from the data, at the fort's top level if the tower is
// above that, and is cut here.
FlyingFortress::Volleys FlyingFortress::getFortVolleys() const {
    const float kept = 1 - attackIntervalReduction_;
    for (const HeroSlot& slot : heroes_) {
        if (const Hero* fort = livingSoldier(slot))
            return {fort->getBaseAttackInterval() / kept, fort->getAttackInterval()};
    }
    const HeroProto* proto = UnitFactory::getInstance()->getHeroProto(army_, getpvpFT());
    const float base = proto ? proto->attackIntervalAt(std::min(getLevel(), proto->maxLevel)) : kNever;
    return {base, base * kept};
}

void FlyingFortress::assambleArmy(Vec2 point) {
    assamblePositions_.assign(maxNum_, point);
    for (const HeroSlot& slot : heroes_) {
        if (Hero* fort = livingSoldier(slot)) fort->relocate({fort->getPosition(), point}, false);
    }
    cvlog("FlyingFortress::assambleArmy to pos {%.0f, %.0f}", point.x, point.y);
}

Action* FlyingFortress::getIdleAnim() {
    if (heroes_.empty()) return BarracksTower::getIdleAnim();
    return idleAnim_.get(
        [this] { return looped(loadAnimation(getLevel() == 1 ? "bunk_d1_bottom" : "bunk_d2_bottom")); });
}

Action* FlyingFortress::getPrepareAnim() {
    return prepareAnim_.get([this] { return loadAnimation(animationKeys().prepare); });
}

Action* FlyingFortress::getReversePrepareAnim() {
    return reversePrepareAnim_.get([this] { return getPrepareAnim() ? getPrepareAnim()->reverse() : nullptr; });
}

Action* FlyingFortress::getFuryAttackAnim() {
    return furyAttackAnim_.get([this] { return looped(loadAnimation(animationKeys().furyAttack)); });
}
